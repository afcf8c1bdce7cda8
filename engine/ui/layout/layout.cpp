#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <climits>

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

void ArrangeTree(const SceneObject& object, Axis axis) {
  // Fitters first: a group needs to know its own size.
  for (const bool groups : {false, true}) {
    bool forgotten = false;
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
      if (controller.ArrangesChildren() != groups) return;
      if (groups && axis == AxisX && !std::exchange(forgotten, true)) ForgetPlacements(object);
      controller.Arrange(axis);
    });
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActiveSelf()) ArrangeTree(object.Child(i), axis);
  }
}

void ArrangeTree(const SceneObject& object) {
  ArrangeTree(object, AxisX);
  ArrangeTree(object, AxisY);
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

class LayoutQueue {
 public:
  void Add(RectTransform& rect) {
    if (!std::exchange(rect._isQueuedForLayout, true)) _dirty.emplace_back(&rect);
  }

  // A layout resizes rectangles, which asks for another; that normally changes nothing.
  void Run() {
    constexpr int MaxPasses = 8;
    if (std::exchange(_isRunning, true)) return;
    for (int pass = 0; pass < MaxPasses && !_dirty.empty(); ++pass) {
      for (const Ref<SceneObject>& root : TakeRoots()) {
        if (root) RunLogged("layout", [&] { ArrangeTree(*root); });
        if (root) RecheckPlacement(*root);
      }
    }
    _isRunning = false;
  }

 private:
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
      SceneObject* root = rect->Owner().IsActiveInHierarchy() ? LayoutRootOf(rect->Owner()) : nullptr;
      if (!root || std::ranges::any_of(roots, [&](const auto& other) { return root->IsInside(*other); }))
        continue;
      std::erase_if(roots, [&](const auto& other) { return other->IsInside(*root); });
      roots.emplace_back(root);
    }
    return roots;
  }

  std::vector<Ref<RectTransform>> _dirty;
  bool _isRunning = false;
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
  if (!rect.Owner().IsActiveInHierarchy()) return;
  CanvasSystem::Get();  // Runs the queue every frame, even where there is no canvas yet.
  Global<LayoutQueue>().Add(rect);
}

void Layout::RebuildNow(RectTransform& rect) { ArrangeTree(rect.Owner()); }

void Layout::RebuildDirty() { Global<LayoutQueue>().Run(); }

}  // namespace plumbay
