/*
 * Turns anchors, pivot, position and size delta into a rectangle and the owner's local position.
 * The setters and drivers write those fields and go through Refresh, which works out the size from
 * the parent's rectangle, moves the owner and, if the rectangle changed, refreshes those below
 * before raising SizeChanged. OnMoved goes the other way and reads a move made elsewhere back into
 * the position. Sizes given through the public setters are also kept in _ownSize; those driven by
 * layout are not, so layout cannot overwrite what the rectangle asks for.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/layout/layout.h"

namespace plumbay {
namespace {

struct NamedAnchors {
  std::string_view Name;
  float MinX, MinY, MaxX, MaxY;
};

// Y grows upwards, so 1 is the top. Equal Min and Max pin the rectangle to a point; different ones
// stretch it along that axis. A template without a pivot gets the middle of its anchors:
// "top-stretch" yields (0.5, 1), so the rectangle hangs from the parent's top edge.
constexpr NamedAnchors AnchorNames[] = {
    {"top-left", 0, 1, 0, 1},      {"top", 0.5f, 1, 0.5f, 1},          {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5f, 0, 0.5f},    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"right", 1, 0.5f, 1, 0.5f},
    {"bottom-left", 0, 0, 0, 0},   {"bottom", 0.5f, 0, 0.5f, 0},       {"bottom-right", 1, 0, 1, 0},
    {"stretch", 0, 0, 1, 1},       {"stretch-x", 0, 0.5f, 1, 0.5f},    {"stretch-y", 0.5f, 0, 0.5f, 1},
    {"top-stretch", 0, 1, 1, 1},   {"bottom-stretch", 0, 0, 1, 0},     {"left-stretch", 0, 0, 0, 1},
    {"right-stretch", 1, 0, 1, 1},
};

}  // namespace

Rect Insets::Shrink(const Rect& rect) const {
  return Rect::FromCorners(rect.Min() + Vector2(Left, Bottom), rect.Max() - Vector2(Right, Top));
}

void Codec<Insets>::Read(const JsonReader& in, Insets& value) {
  Vector4 sides(0);
  if (in.IsArray() && in.Size() == 2) {
    in.Floats(&sides.x, 2);
    // [8, 4] becomes left 8, top 4, right 8, bottom 4. Other forms are left to the Vector4 reader.
    sides = {sides.x, sides.y, sides.x, sides.y};
  } else {
    Codec<Vector4>::Read(in, sides);
  }
  value = {sides[0], sides[1], sides[2], sides[3]};
}

void Codec<Insets>::Write(const Insets& value, const JsonWriter& out) {
  Codec<Vector4>::Write({value.Left, value.Top, value.Right, value.Bottom}, out);
}

void Codec<Anchors>::Read(const JsonReader& in, Anchors& value) {
  if (!in.IsString()) {
    Vector4 shares(0);
    Codec<Vector4>::Read(in, shares);
    value = {{shares[0], shares[1]}, {shares[2], shares[3]}};
    return;
  }
  const auto named = std::ranges::find(AnchorNames, in.String(), &NamedAnchors::Name);
  // An unknown name throws before `value` is touched.
  if (named == std::end(AnchorNames)) throw JsonError("no anchor is called \"" + in.String() + '"');
  value = {{named->MinX, named->MinY}, {named->MaxX, named->MaxY}};
}

void Codec<Anchors>::Write(const Anchors& value, const JsonWriter& out) {
  Codec<Vector4>::Write({value.Min, value.Max}, out);
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  // "size" is the size delta: along a stretched axis it is added to the span between the anchors,
  // so 0 means exactly that span.
  type.Base<Component>()
      .Field("anchor", &RectTransform::_anchors)
      .Field("pivot", &RectTransform::_pivot)
      .Field("position", &RectTransform::_position)
      .Field("size", &RectTransform::_sizeDelta)
      .Field("insets", &RectTransform::_insets);
}

void RectTransform::OnAttached() {
  // Fixes the pivot, which followed the anchors until now, so that later anchor changes leave it
  // alone.
  _pivot = Pivot();
  // The exchange empties _insets, so they are applied once. Along a stretched axis, left 10 and
  // right 30 with pivot 0.5 take 40 from the size delta and shift the position by 5 - 15 = -10.
  // Along a pinned axis the size stays and the position moves: at pivot 0 by the left or bottom
  // inset, at pivot 1 back by the right or top one.
  if (const std::optional<Insets> insets = std::exchange(_insets, std::nullopt)) {
    const Vector2 low(insets->Left, insets->Bottom), high(insets->Right, insets->Top);
    for (const Axis axis : {AxisX, AxisY}) {
      if (_anchors.Min[axis] != _anchors.Max[axis]) _sizeDelta[axis] -= low[axis] + high[axis];
      _position[axis] += LerpUnclamped(low[axis], -high[axis], Pivot()[axis]);
    }
  }
  _ownSize = _sizeDelta;
  Refresh();
}

void RectTransform::OnEnabled() { Layout::MarkSwitched(*this, *this); }

// Its group places it no more, and forgets it then. What it noted of the group stays, for while the group
// is inactive with it.
void RectTransform::OnDisabled() {
  if (RectTransform* parent = Parent()) Layout::MarkSwitched(*this, *parent);
}

void RectTransform::OnMoved() {
  // Refresh raises this flag round its own move, which must not be read back as a new position.
  if (_isMovingOwner) return;
  const Vector2 anchorPoint = AnchorPoint(ParentRect());
  const Vector2 position(Owner().LocalPosition());
  // Turning or scaling the object must not wear the position down by rounding.
  if (position != anchorPoint + _position) _position = position - anchorPoint;
}

void RectTransform::OnParentChanged() {
  ForgetPlacement();
  Refresh();
  Layout::MarkDirty(*this);
}

void RectTransform::OnChildrenChanged() {
  Layout::MarkDirty(*this);
  CanvasSystem::Get().MarkStructureChanged();
}

RectTransform* RectTransform::Parent() const {
  return Owner().FindFirstInParents<RectTransform>(
      [this](const RectTransform& rect) { return &rect != this; });
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = Parent();
  return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
  return parent.Min() + parent.Size() * (_anchors.Min + (_anchors.Max - _anchors.Min) * Pivot());
}

void RectTransform::Refresh() {
  if (Owner().IsTemplate()) return;
  const Rect parent = ParentRect();
  const Vector2 oldSize = std::exchange(_size, parent.Size() * (_anchors.Max - _anchors.Min) + _sizeDelta);

  const Vector3 position(AnchorPoint(parent) + _position, Owner().LocalPosition().z);
  if (position != Owner().LocalPosition()) {
    _isMovingOwner = true;
    Owner().SetLocalPosition(position);
    _isMovingOwner = false;
  }

  // Children depend on the rectangle in the owner's own space, which a mere move leaves alone, so
  // a move ends here. A new pivot does shift it: at width 100, going from pivot 0 to 1 turns
  // 0..100 into -100..0. The children then refresh, but SizeChanged stays silent.
  if (std::exchange(_rectSeenByChildren, GetRect()) == GetRect()) return;
  Scene::MarkChanged();
  RefreshChildren(Owner());
  if (_size == oldSize) return;
  Layout::MarkResized(*this);
  SizeChanged();
}

// Goes down each branch as far as its first rectangle, whose own Refresh carries on from there if
// it has changed.
void RectTransform::RefreshChildren(const SceneObject& object) {
  for (const Ref<SceneObject>& child : object.Children()) {
    if (!child) continue;
    if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) {
      rect->Refresh();
    } else {
      RefreshChildren(*child);
    }
  }
}

void RectTransform::SetAnchors(Anchors anchors) {
  _anchors = anchors;
  Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
  _pivot = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  _position = position;
  Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  _sizeDelta = sizeDelta;
  KeepAsOwnSize(AxisX);
  KeepAsOwnSize(AxisY);
  Refresh();
}

void RectTransform::SetSize(Axis axis, float size) {
  DriveSize(axis, size);
  KeepAsOwnSize(axis);
}

// Call it once _sizeDelta has its new value. Giving the same size again marks nothing.
void RectTransform::KeepAsOwnSize(Axis axis) {
  if (std::exchange(_ownSize[axis], _sizeDelta[axis]) != _sizeDelta[axis]) Layout::MarkDirty(*this);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // The inverse of OffsetMin and OffsetMax. The position is stored without a refresh, since
  // SetSizeDelta makes one for both.
  _position = min + (max - min) * Pivot();
  SetSizeDelta(max - min);
}

void RectTransform::PlaceFromEdge(Edge edge, float inset, float size) {
  const Axis axis = edge == Edge::Left || edge == Edge::Right ? AxisX : AxisY;
  Place(axis, edge == Edge::Right || edge == Edge::Top ? 1 : 0, inset, size);
  KeepAsOwnSize(axis);
}

void RectTransform::StretchOverParent() {
  _anchors = Anchors::Stretch();
  SetOffsets(Vector2(0), Vector2(0));
}

void RectTransform::DriveSize(Axis axis, float size) {
  // Takes off what the anchors already give: 300 in a parent of 1000 with anchors 0 and 1 needs a
  // delta of -700.
  _sizeDelta[axis] = size - ParentRect().Size()[axis] * (_anchors.Max[axis] - _anchors.Min[axis]);
  Refresh();
}

void RectTransform::DrivePlace(Axis axis, float start, float size) {
  Place(axis, axis == AxisX ? 0 : 1, start, size);
}

// `anchor` is 0 or 1, the near or the far edge. From the far edge, inset 20, size 100 and pivot
// 0.5 give -20 - 100 + 50 = -70, so the rectangle spans -120 to -20 from that edge.
void RectTransform::Place(Axis axis, float anchor, float inset, float size) {
  _anchors.Min[axis] = _anchors.Max[axis] = anchor;
  _sizeDelta[axis] = size;
  _position[axis] = (anchor == 0 ? inset : -inset - size) + size * Pivot()[axis];
  Refresh();
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
  const Vector2 min = GetRect().Min(), max = GetRect().Max();
  return {Vector3(min, 0), Vector3(min.x, max.y, 0), Vector3(max, 0), Vector3(max.x, min.y, 0)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  std::array<Vector3, 4> corners = LocalCorners();
  for (Vector3& corner : corners) corner = Owner().TransformPoint(corner);
  return corners;
}

Rect RectTransform::BoundsIn(const SceneObject& space) const {
  // Climbing through local transforms is exact, and works while an ancestor is scaled to nothing.
  const bool isInside = Owner().IsInside(space);
  Vector2 min(INFINITY), max(-INFINITY);
  for (Vector3 corner : LocalCorners()) {
    if (isInside) {
      // IsInside vouches that the climb meets `space`; the loop itself does not check for a
      // missing parent.
      for (const SceneObject* object = &Owner(); object != &space; object = object->Parent().Get()) {
        corner = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * corner);
      }
    } else {
      corner = space.InverseTransformPoint(Owner().TransformPoint(corner));
    }
    min = glm::min(min, Vector2(corner));
    max = glm::max(max, Vector2(corner));
  }
  return Rect::FromCorners(min, max);
}

ValueTween<Vector2> RectTransform::AnchoredMoveTo(Vector2 position, float seconds) {
  return Tweens::Property(*this, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                          position, seconds);
}

ValueTween<float> RectTransform::AnchoredMoveXTo(float x, float seconds) {
  return Tweens::To<float>(
      this, [this] { return _position.x; }, [this](float value) { SetAnchoredX(value); }, x, seconds);
}

ValueTween<float> RectTransform::AnchoredMoveYTo(float y, float seconds) {
  return Tweens::To<float>(
      this, [this] { return _position.y; }, [this](float value) { SetAnchoredY(value); }, y, seconds);
}

ValueTween<Vector2> RectTransform::SizeDeltaTo(Vector2 sizeDelta, float seconds) {
  return Tweens::Property(*this, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

RectTransform& RectOf(SceneObject& object) {
  Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  if (!rect) {
    rect = object.AddComponent<RectTransform>();
    rect->StretchOverParent();
  }
  return *rect;
}

}  // namespace plumbay
