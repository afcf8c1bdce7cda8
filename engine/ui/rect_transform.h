// A rectangle hung on its parent's. The anchors are shares of the parent's rectangle; the size is the
// distance between them plus the size delta; the pivot is the share of the rectangle that lies at the
// object's position. It drives that position and follows it when someone else sets it. Every value is valid
// straight after a change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout/layout_sizes.h"

namespace plumbay {

// Plain, because an axis also indexes vectors.
enum Axis { AxisX, AxisY };
constexpr auto NamesOf(Axis) { return NamesInOrder<Axis>("X", "Y"); }

enum class Edge { Left, Right, Top, Bottom };

// In templates: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  Vector2 Total() const { return {Left + Right, Top + Bottom}; }
  Rect Shrink(const Rect& rect) const;
  bool operator==(const Insets&) const = default;
};

template <>
struct Codec<Insets> {
  static void Read(const JsonReader& in, Insets& value);
  static void Write(const Insets& value, const JsonWriter& out);
};

// In templates: a name such as "top-left" or "stretch", or [min x, min y, max x, max y].
struct Anchors {
  Vector2 Min{0.5f};
  Vector2 Max{0.5f};

  static Anchors Stretch() { return {Vector2(0), Vector2(1)}; }
  bool operator==(const Anchors&) const = default;
};

template <>
struct Codec<Anchors> {
  static void Read(const JsonReader& in, Anchors& value);
  static void Write(const Anchors& value, const JsonWriter& out);
};

class RectTransform final : public Component {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  // Also raised on inactive objects. The children already have their new rectangles.
  Event<> SizeChanged;

  // In the object's own space, so the pivot is at (0, 0).
  Rect GetRect() const { return Rect::FromCorners(-Pivot() * Size(), (1.0f - Pivot()) * Size()); }
  Vector2 Size() const { return Owner().IsTemplate() ? _sizeDelta : _size; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Whatever the anchors are; they and the pivot stay.
  void SetSize(Axis axis, float size);
  void SetWidth(float width) { SetSize(AxisX, width); }
  void SetHeight(float height) { SetSize(AxisY, height); }

  Vector2 AnchorMin() const { return _anchors.Min; }
  Vector2 AnchorMax() const { return _anchors.Max; }
  void SetAnchors(Anchors anchors);
  void SetAnchorMin(Vector2 min) { SetAnchors({min, _anchors.Max}); }
  void SetAnchorMax(Vector2 max) { SetAnchors({_anchors.Min, max}); }

  Vector2 Pivot() const { return _pivot.value_or((_anchors.Min + _anchors.Max) / 2.0f); }
  void SetPivot(Vector2 pivot);

  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta);

  // Of the pivot, from the matching point between the anchors.
  Vector2 AnchoredPosition() const { return _position; }
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, _position.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({_position.x, y}); }

  // Of the lower left and upper right corners from their anchors. Setting one leaves the other corner alone.
  Vector2 OffsetMin() const { return _position - _sizeDelta * Pivot(); }
  Vector2 OffsetMax() const { return _position + _sizeDelta * (1.0f - Pivot()); }
  void SetOffsets(Vector2 min, Vector2 max);
  void SetOffsetMin(Vector2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vector2 max) { SetOffsets(OffsetMin(), max); }

  // Anchors it to that edge of the parent; the other axis stays as it is.
  void PlaceFromEdge(Edge edge, float inset, float size);
  void StretchOverParent();

  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;
  // The upright box round it, in another object's space.
  Rect BoundsIn(const SceneObject& space) const;

  // The nearest above it: objects without a rectangle only group their children.
  RectTransform* Parent() const;

  ValueTween<Vector2> AnchoredMoveTo(Vector2 position, float seconds);
  ValueTween<float> AnchoredMoveXTo(float x, float seconds);
  ValueTween<float> AnchoredMoveYTo(float y, float seconds);
  ValueTween<Vector2> SizeDeltaTo(Vector2 sizeDelta, float seconds);

  // For layout controllers. What they set does not replace the size that the rectangle was given, which
  // remains what it asks for when it has no other wish.
  float OwnSize(Axis axis) const { return std::max(_ownSize[axis], 0.0f); }
  void DriveSize(Axis axis, float size);
  // `start` is measured from the parent's left or top edge.
  void DrivePlace(Axis axis, float start, float size);

  // How the parent's layout group last placed it along an axis: what it asked for (none where the group did
  // not ask) and the size it got. A change inside it that alters neither leaves the group's layout as it was.
  // Forgotten when it comes, goes or changes parent.
  struct Placement {
    std::optional<LayoutSizes> Wants;
    float Size = 0;
  };
  void NotePlacement(Axis axis, std::optional<LayoutSizes> wants) {
    _placements[axis] = {wants, Size()[axis]};
  }
  void ForgetPlacement() { _placements = {}; }
  const std::optional<Placement>& NotedPlacement(Axis axis) const { return _placements[axis]; }

 private:
  friend class LayoutQueue;

  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnMoved() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  Rect ParentRect() const;
  Vector2 AnchorPoint(const Rect& parent) const;
  void Place(Axis axis, float anchor, float inset, float size);
  void KeepAsOwnSize(Axis axis);
  void Refresh();
  static void RefreshChildren(const SceneObject& object);

  Anchors _anchors;
  std::optional<Vector2> _pivot;  // Follows the anchors in a template; always set in the scene.
  Vector2 _position{0};
  Vector2 _sizeDelta{0};
  std::optional<Insets> _insets;  // A template's way to state offsets; spent on arrival in the scene.

  Vector2 _ownSize{0};
  Vector2 _size{0};
  Rect _rectSeenByChildren;
  std::array<std::optional<Placement>, 2> _placements;
  // The layout's clock: when the rectangle was last marked, made due, resized, passed on the way to a change
  // and laid out along each axis.
  std::uint64_t _layoutMarkedAt = 0;
  std::uint64_t _layoutDueAt = 0;
  std::uint64_t _layoutResizedAt = 0;
  std::uint64_t _layoutPathPass = 0;
  std::array<std::uint64_t, 2> _layoutDoneAt{};
  bool _isMovingOwner = false;
  bool _isQueuedForLayout = false;
};

// The object's rectangle. An object that has none gets one that covers its parent.
RectTransform& RectOf(SceneObject& object);
inline RectTransform& RectOf(const Component& component) { return RectOf(component.Owner()); }

}  // namespace plumbay
