#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/component_cast.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/layout/layout_groups.h"

namespace plumbay {
namespace {

template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
  // By index, because a visit may add a component.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    if (T* match = component->IsEnabled() ? CastComponent<T>(component) : nullptr) visit(*match);
  }
}

bool HasController(const SceneObject& object, bool mustArrangeChildren) {
  bool found = false;
  ForEachEnabled<LayoutController>(object, [&](const LayoutController& controller) {
    found = found || controller.ArrangesChildren() || !mustArrangeChildren;
  });
  return found;
}

// Whether the parent's group would place the object as it did last time: it is still one of the group's
// children, asks for the same and has the size that it was given.
bool IsPlacedAsNoted(const SceneObject& object) {
  const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  if (!rect || !LayoutGroup::IsArranged(object)) return false;
  for (const Axis axis : {AxisX, AxisY}) {
    const std::optional<RectTransform::Placement>& noted = rect->NotedPlacement(axis);
    if (!noted || noted->Size != rect->Size()[axis]) return false;
    if (noted->Wants && *noted->Wants != Layout::Measure(*rect, axis)) return false;
  }
  return true;
}

// The outermost object whose layout depends on this change; null if nothing is laid out here. The climb
// stops below a group that would place everything as before.
SceneObject* LayoutRootOf(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent() && HasController(*root->Parent(), true) && !IsPlacedAsNoted(*root))
    root = root->Parent().Get();
  return HasController(*root, false) ? root : nullptr;
}

// A group notes how it places each child; the children that it leaves out keep no note.
void ForgetPlacements(const SceneObject& object) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const Ref<RectTransform> rect = object.Child(i).GetComponent<RectTransform>())
      rect->ForgetPlacement();
  }
}

// Fitters first: a group needs to know its own size.
void RunControllers(const SceneObject& object, Axis axis) {
  for (const bool groups : {false, true}) {
    bool forgotten = false;
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
      if (controller.ArrangesChildren() != groups) return;
      if (groups && axis == AxisX && !std::exchange(forgotten, true)) ForgetPlacements(object);
      controller.Arrange(axis);
    });
  }
}

// The winning answer to one of the three questions.
struct Opinion {
  float Value = LayoutSizes::Unset;
  int Priority = INT_MIN;

  void Hear(float value, int priority) {
    if (value >= 0 && std::pair(priority, value) > std::pair(Priority, Value)) *this = {value, priority};
  }
  float Or(float fallback) const { return Value >= 0 ? Value : fallback; }
};

}  // namespace

// Of a tree only what a change reaches is laid out again: the objects from a changed one up to the root of
// the layout that depends on it, and below them what their layout resized. Each rectangle keeps, in ticks of
// the queue's clock, when it was last marked, made due, resized and laid out along each axis.
class LayoutQueue {
 public:
  void Add(RectTransform& rect) {
    rect._layoutMarkedAt = ++_clock;
    // A change while the layout runs is laid out where the run reaches it; the others are sorted out first.
    if (_isRunning) rect._layoutDueAt = _clock;
    if (!std::exchange(rect._isQueuedForLayout, true)) _dirty.emplace_back(&rect);
  }

  void NoteResized(RectTransform& rect) { rect._layoutResizedAt = ++_clock; }
  void NoteChanged(RectTransform& rect) { rect._layoutMarkedAt = ++_clock; }

  // Laid out along both axes since it was last marked or resized, and placed by its group at the size it has.
  static bool IsUnchanged(const RectTransform& rect) {
    const std::uint64_t done = std::min(rect._layoutDoneAt[AxisX], rect._layoutDoneAt[AxisY]);
    if (done <= rect._layoutMarkedAt || done <= rect._layoutResizedAt) return false;
    const Ref<SceneObject> parent = rect.Owner().Parent();
    if (!parent || !HasController(*parent, true)) return true;
    return std::ranges::all_of(std::array{AxisX, AxisY}, [&](Axis axis) {
      const std::optional<RectTransform::Placement>& noted = rect.NotedPlacement(axis);
      return noted && noted->Size == rect.Size()[axis];
    });
  }

  // A layout resizes rectangles, which asks for another; that normally changes nothing.
  void Run() {
    constexpr int MaxPasses = 8;
    if (std::exchange(_isRunning, true)) return;
    for (int pass = 0; pass < MaxPasses && !_dirty.empty(); ++pass) {
      _pass = ++_clock;
      for (const Ref<SceneObject>& root : TakeRoots()) {
        if (!root) continue;
        RunLogged("layout", [&] { Arrange(*root, /*everything=*/false); });
        if (root) RecheckPlacement(*root);
      }
    }
    _isRunning = false;
  }

  void Arrange(const SceneObject& object, bool everything) {
    Arrange(object, AxisX, everything, false);
    Arrange(object, AxisY, everything, false);
  }

 private:
  void Arrange(const SceneObject& object, Axis axis, bool everything, bool parentResized) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    const std::uint64_t lastDone = rect ? std::exchange(rect->_layoutDoneAt[axis], ++_clock) : 0;
    RunControllers(object, axis);
    // What a resized rectangle holds may follow its size, whether or not its own size changed.
    const bool resized = everything || (rect ? rect->_layoutResizedAt > lastDone : parentResized);
    for (int i = 0; i < object.ChildCount(); ++i) {
      const SceneObject& child = object.Child(i);
      if (child.IsActiveSelf() && (resized || IsDue(child, axis))) Arrange(child, axis, everything, resized);
    }
  }

  bool IsDue(const SceneObject& object, Axis axis) const {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) return true;
    const std::uint64_t done = rect->_layoutDoneAt[axis];
    return rect->_layoutPathPass == _pass || rect->_layoutDueAt > done || rect->_layoutResizedAt > done;
  }

  // Marked while the layout ran, and reached by it along both axes since. A change from outside is looked
  // at whatever was laid out since, since the groups above may have to place it again.
  static bool IsDone(const RectTransform& rect) {
    return rect._layoutDueAt == rect._layoutMarkedAt && rect._layoutDoneAt[AxisX] > rect._layoutMarkedAt &&
           rect._layoutDoneAt[AxisY] > rect._layoutMarkedAt;
  }

  // A root was chosen by what its rectangles asked for before they were laid out; laid out, they may ask
  // for more, so that the group above has to place it again.
  void RecheckPlacement(SceneObject& root) {
    const Ref<SceneObject> parent = root.Parent();
    if (parent && HasController(*parent, true) && !IsPlacedAsNoted(root)) {
      if (const Ref<RectTransform> rect = root.GetComponent<RectTransform>()) Add(*rect);
    }
  }

  std::vector<Ref<SceneObject>> TakeRoots() {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<RectTransform>& rect : std::exchange(_dirty, {})) {
      if (!rect) continue;
      rect->_isQueuedForLayout = false;
      if (IsDone(*rect)) continue;
      SceneObject* root = rect->Owner().IsActiveInHierarchy() ? LayoutRootOf(rect->Owner()) : nullptr;
      if (!root) continue;
      MarkDue(rect->Owner(), *root);
      if (std::ranges::any_of(roots, [&](const auto& other) { return root->IsInside(*other); })) continue;
      std::erase_if(roots, [&](const auto& other) { return other->IsInside(*root); });
      roots.emplace_back(root);
    }
    return roots;
  }

  // From the changed object up to its root everything is laid out again; above the root, a root that holds
  // it passes through on the way down.
  void MarkDue(SceneObject& changed, const SceneObject& root) {
    bool isBelowRoot = true;
    for (SceneObject* object = &changed; object; object = object->Parent().Get()) {
      const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
      if (rect) {
        if (!isBelowRoot && rect->_layoutPathPass == _pass) return;
        if (isBelowRoot) rect->_layoutDueAt = ++_clock;
        rect->_layoutPathPass = _pass;
      }
      isBelowRoot = isBelowRoot && object != &root;
    }
  }

  std::vector<Ref<RectTransform>> _dirty;
  bool _isRunning = false;
  std::uint64_t _clock = 0;
  std::uint64_t _pass = 0;
};

void LayoutController::Describe(TypeBuilder<LayoutController>& type) { type.Base<UiComponent>(); }

LayoutSizes Layout::Measure(const RectTransform& rect, Axis axis) {
  Opinion min, preferred, flexible;
  ForEachEnabled<ILayoutElement>(rect.Owner(), [&](ILayoutElement& element) {
    const LayoutSizes sizes = element.Measure(axis);
    min.Hear(sizes.Min, element.LayoutPriority());
    preferred.Hear(sizes.Preferred, element.LayoutPriority());
    flexible.Hear(sizes.Flexible, element.LayoutPriority());
  });
  return {min.Or(0), std::max(min.Or(0), preferred.Or(rect.OwnSize(axis))), flexible.Or(0)};
}

void Layout::MarkDirty(RectTransform& rect) {
  // Noted for when it is switched on.
  if (!rect.Owner().IsActiveInHierarchy()) return Global<LayoutQueue>().NoteChanged(rect);
  CanvasSystem::Get();  // Runs the queue every frame, even where there is no canvas yet.
  Global<LayoutQueue>().Add(rect);
}

void Layout::MarkSwitched(const Component& component, RectTransform& rect) {
  if (SceneObject::SwitchedWithAbove() == &component &&
      (!component.Owner().IsActiveInHierarchy() || LayoutQueue::IsUnchanged(rect)))
    return;
  MarkDirty(rect);
}

void Layout::MarkResized(RectTransform& rect) {
  Global<LayoutQueue>().NoteResized(rect);
  MarkDirty(rect);
}

void Layout::RebuildNow(RectTransform& rect) {
  Global<LayoutQueue>().Arrange(rect.Owner(), /*everything=*/true);
}

void Layout::RebuildDirty() { Global<LayoutQueue>().Run(); }

}  // namespace plumbay
