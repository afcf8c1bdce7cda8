/*
 * Flattens the hierarchy under a root canvas into layers of items, then draws or hit-tests by
 * running over them. Collect writes an object's items, then its children's, and closes the
 * object's spans with End; DrawItems and HitItems enter a span by calling themselves on it.
 * Drawing goes from the lowest layer up, hit-testing from the highest down, stopping at the first
 * layer that is hit.
 */
#include "engine/ui/canvas/display_list.h"

#include <algorithm>
#include <array>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/graphics/graphic.h"

namespace plumbay {
namespace {

// With a scale of zero on either axis the transform has no inverse to bring the point into local
// space, so such an object covers nothing.
bool Covers(const SceneObject& object, const Rect& rect, Vector3 worldPoint) {
  const Vector3 scale = object.WorldScale();
  return scale.x != 0 && scale.y != 0 && rect.Contains(Vector2(object.InverseTransformPoint(worldPoint)));
}

}  // namespace

// The first member of each role on an object, enabled or not, as a search for that type would find it.
class DisplayList::Members {
 public:
  explicit Members(const SceneObject& object) {
    // The components lie all over the heap: they are fetched together rather than one after another.
    for (const auto& component : object.Components()) __builtin_prefetch(component.get());
    for (const auto& component : object.Components()) {
      CanvasMember* const member = CastComponent<CanvasMember>(component.get());
      if (!member) continue;
      CanvasMember*& first = _first[static_cast<size_t>(member->MemberRole())];
      if (!first) first = member;
    }
  }

  template <class T>
  T* First() const {
    // The cast relies on a type's OwnRole being the value that its MemberRole returns.
    return static_cast<T*>(_first[static_cast<size_t>(T::OwnRole)]);
  }
  template <class T>
  T* Enabled() const {
    T* const found = First<T>();
    return found && found->IsEnabled() ? found : nullptr;
  }

 private:
  std::array<CanvasMember*, CanvasMember::RoleCount> _first{};
};

void DisplayList::Refresh() {
  const uint64_t revision = CanvasSystem::Get().StructureRevision();
  // The list's revision starts at 0 and the system's at 1, so the first call collects.
  if (std::exchange(_revision, revision) == revision) return;
  _layers.assign(1, {_root.SortingOrder(), 0, {}});
  Collect(_root.Owner(), 0);
  std::ranges::sort(_layers, {},
                    [](const Layer& layer) { return std::pair(layer.SortingOrder, layer.Place); });
}

void DisplayList::Collect(const SceneObject& object, size_t layer) {
  // Objects lie all over the heap too, and the driver's work between frames pushes them out of the cache:
  // the children arrive while this object's members are listed.
  for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).PrefetchHierarchy();
  const Members members(object);
  // The root itself is exempt; a disabled canvas below it takes its whole subtree out of the list.
  if (const Canvas* canvas = members.First<Canvas>(); canvas && canvas != &_root) {
    if (!canvas->IsEnabled()) return;
    if (canvas->OverridesSorting()) layer = AddLayer(canvas->SortingOrder(), layer);
  }
  const size_t first = _layers[layer].Items.size();
  AddMembers(members, _layers[layer].Items);
  const size_t last = _layers[layer].Items.size();

  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActiveSelf()) Collect(object.Child(i), layer);
  }
  // Looked up only after the recursion: a canvas among the children may have added a layer, which
  // can move the layers and leave an earlier reference dangling.
  std::vector<Item>& items = _layers[layer].Items;
  // With a group and a graphic at 0 and 1 and the children's items at 2 to 4, both get End 5.
  // Until then SIZE_MAX marks them as open, which AddLayer relies on.
  for (size_t i = first; i < last; ++i) items[i].End = items.size();
}

// A layer stays within the groups and raycasters round it, but escapes the masks.
size_t DisplayList::AddLayer(int sortingOrder, size_t outerLayer) {
  Layer layer{sortingOrder, _layers.size(), {}};
  for (const Item& item : _layers[outerLayer].Items) {
    const bool isOpen = item.End == SIZE_MAX;
    // The copies keep SIZE_MAX as their End, since Collect closes only the originals; drawing and
    // hit-testing cut it to the size of the layer.
    if (isOpen && (item.What == Kind::Group || item.What == Kind::Raycaster)) layer.Items.push_back(item);
  }
  _layers.push_back(std::move(layer));
  return _layers.size() - 1;
}

// The order decides what affects what: group and raycaster come before the object's own graphic
// and so apply to it, while the masks come after it and cut only the children.
void DisplayList::AddMembers(const Members& members, std::vector<Item>& items) {
  if (auto* group = members.Enabled<CanvasGroup>()) items.push_back({Kind::Group, group});
  // Listed even when disabled, for then it has to silence what follows it; HitItems reads its
  // state on each test.
  if (auto* raycaster = members.First<GraphicRaycaster>()) items.push_back({Kind::Raycaster, raycaster});
  if (auto* graphic = members.Enabled<Graphic>()) {
    const Mask* mask = members.Enabled<Mask>();
    if (!mask || mask->ShowsGraphic()) items.push_back({Kind::Graphic, graphic});
    if (mask) items.push_back({mask->IsInverted() ? Kind::InvertedMask : Kind::Mask, graphic});
  }
  if (auto* clip = members.Enabled<RectMask>()) items.push_back({Kind::RectMask, clip});
}

void DisplayList::Draw(DrawList& list, const std::function<bool(int)>& beginLayer) {
  Refresh();
  for (const Layer& layer : _layers) {
    if (beginLayer(layer.SortingOrder)) DrawItems(list, layer, 0, layer.Items.size(), 1);
  }
}

// Alpha multiplies on the way down: a graphic tinted at 0.8 inside two groups at 0.5 is drawn at
// 0.2.
void DisplayList::DrawItems(DrawList& list, const Layer& layer, size_t begin, size_t end, float alpha) {
  if (alpha <= 0) return;
  for (size_t next = begin; next < end;) {
    const Item& item = layer.Items[next++];
    // Moves the cursor past the span before drawing it, so that the loop goes on behind it and no
    // item is drawn twice.
    const auto drawInside = [&](float innerAlpha) {
      const size_t innerEnd = std::min(item.End, end);
      DrawItems(list, layer, std::exchange(next, innerEnd), innerEnd, innerAlpha);
    };
    switch (item.What) {
      case Kind::Graphic: {
        auto& graphic = static_cast<Graphic&>(*item.Member);
        const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * alpha);
        if (tint.a > 0) graphic.Draw(list, tint);
        break;
      }
      case Kind::Group: {
        const auto& group = static_cast<const CanvasGroup&>(*item.Member);
        const float innerAlpha = alpha * group.Alpha();
        // A flattened group is one piece of the groups round it, so their fading goes on its layer too.
        if (group.IsFlattened() && innerAlpha > 0 && innerAlpha < 1) {
          list.PushLayer(innerAlpha);
          // The layer carries the fade already; passing it on as well would turn 0.5 into 0.25.
          drawInside(1);
          list.PopLayer();
        } else {
          drawInside(innerAlpha);
        }
        break;
      }
      case Kind::Raycaster:
        break;
      case Kind::RectMask: {
        const Rect rect = item.Member->Rectangle().GetRect();
        list.PushClip(rect.Min(), rect.Max(), item.Member->Owner().LocalToWorld());
        drawInside(alpha);
        list.PopClip();
        break;
      }
      case Kind::Mask:
      case Kind::InvertedMask:
        item.What == Kind::Mask ? list.BeginMask() : list.BeginInvertedMask();
        // White at full alpha, so that neither the graphic's tint nor a fading group weakens the
        // mask.
        static_cast<Graphic&>(*item.Member).Draw(list, Color::White());
        list.EndMask();
        drawInside(alpha);
        list.PopMask();
        break;
    }
  }
}

DisplayList::Hit DisplayList::HitTest(Vector3 worldPoint) {
  Refresh();
  for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
    Graphic* graphic = HitItems(worldPoint, *layer, 0, layer->Items.size(), true);
    if (graphic) return {graphic, layer->SortingOrder};
  }
  return {};
}

// Later items lie on top, so each hit replaces the one before. The inside of a disabled raycaster
// is still searched, because an enabled one deeper down turns listening on again.
Graphic* DisplayList::HitItems(Vector3 point, const Layer& layer, size_t begin, size_t end,
                               bool isListening) {
  Graphic* topmost = nullptr;
  for (size_t next = begin; next < end;) {
    const Item& item = layer.Items[next++];
    const CanvasMember& member = *item.Member;
    if (item.What == Kind::Graphic) {
      auto& graphic = static_cast<Graphic&>(*item.Member);
      if (isListening && graphic.IsRaycastTarget() && Covers(member.Owner(), graphic.HitRect(), point)) {
        topmost = &graphic;
      }
      continue;
    }
    const size_t innerEnd = std::min(item.End, end);
    const size_t innerBegin = std::exchange(next, innerEnd);
    // What an inverted mask lets through lies mostly outside its rectangle.
    const bool isMask = item.What == Kind::Mask || item.What == Kind::RectMask;
    // For a mask the member is its graphic, so that graphic's rectangle decides, not the shape it
    // draws.
    if (isMask && !Covers(member.Owner(), member.Rectangle().GetRect(), point)) continue;
    if (item.What == Kind::Group && !static_cast<const CanvasGroup&>(member).BlocksRaycasts()) continue;
    const bool listensInside = item.What == Kind::Raycaster ? member.IsEnabled() : isListening;
    if (Graphic* inside = HitItems(point, layer, innerBegin, innerEnd, listensInside)) topmost = inside;
  }
  return topmost;
}

}  // namespace plumbay
