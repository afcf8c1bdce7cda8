/*
 * Converts points between the screen and an object through its root canvas, and lists what can be
 * seen by walking the live hierarchy. That walk applies the rules on fading, disabled canvases and
 * masks by itself, so a change to them in the display list has to be matched here. FindVisible
 * joins the two: its candidates come from the walk, its hit test from the display lists.
 */
#include "engine/ui/canvas/screen_space.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_system.h"

namespace plumbay::ScreenSpace {
namespace {

Rect Overlap(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

template <class T>
bool HasEnabled(const SceneObject& object) {
  const Ref<T> component = object.GetComponent<T>();
  return component && component->IsEnabled();
}

// `clip` is passed by value, so what an object cuts away is cut for its children but not for its
// siblings.
void CollectVisible(SceneObject& object, Rect clip, std::vector<VisibleObject>& visible) {
  if (!object.IsActiveSelf()) return;
  if (HasEnabled<CanvasGroup>(object) && object.GetComponent<CanvasGroup>()->Alpha() <= 0) return;
  if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
    if (!canvas->IsEnabled()) return;
    // A canvas with its own sorting escapes the masks round it, as in DisplayList::AddLayer.
    if (canvas->OverridesSorting()) clip = Rect::FromCorners(Vector2(0), Screen::Size());
  }
  if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
    const Rect bounds = Overlap(BoundsOf(*rect), clip);
    if (bounds.width > 0 && bounds.height > 0) visible.push_back({&object, bounds});
    const bool cuts = HasEnabled<Mask>(object) && !object.GetComponent<Mask>()->IsInverted();
    // `bounds` is already cut by the outer masks, so nested ones narrow: 60 to 150 inside 0 to 100
    // leaves 60 to 100.
    if (HasEnabled<RectMask>(object) || cuts) clip = bounds;
  }
  for (int i = 0; i < object.ChildCount(); ++i) CollectVisible(object.Child(i), clip, visible);
}

}  // namespace

Vector2 ToLocal(const SceneObject& object, Vector2 screenPoint) {
  const Canvas* root = Canvas::RootOf(object);
  return Vector2(
      object.InverseTransformPoint(root ? root->ScreenToWorld(screenPoint) : Vector3(screenPoint, 0)));
}

Vector2 FromLocal(const SceneObject& object, Vector2 localPoint) {
  const Canvas* root = Canvas::RootOf(object);
  const Vector3 world = object.TransformPoint(Vector3(localPoint, 0));
  return root ? root->WorldToScreen(world) : Vector2(world);
}

// Takes in every corner because the rectangle may be turned: a square of side 10 at 45 degrees
// gets a box about 14.1 wide.
Rect BoundsOf(const RectTransform& rect) {
  Vector2 min(INFINITY), max(-INFINITY);
  for (const Vector3 corner : rect.LocalCorners()) {
    const Vector2 point = FromLocal(rect.Owner(), Vector2(corner));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromCorners(min, max);
}

Ref<Graphic> GraphicAt(Vector2 point) { return CanvasSystem::Get().GraphicAt(point); }

std::vector<VisibleObject> VisibleObjects() {
  Canvas::UpdateAll();
  std::vector<VisibleObject> visible;
  for (const Ref<Canvas>& root : CanvasSystem::Get().Roots()) {
    CollectVisible(root->Owner(), Rect::FromCorners(Vector2(0), Screen::Size()), visible);
  }
  return visible;
}

std::optional<VisibleObject> FindVisible(std::string_view name) {
  std::optional<VisibleObject> found;
  for (const VisibleObject& candidate : VisibleObjects()) {
    if (candidate.Object->Name() != name) continue;
    // Set before the test, so that the last candidate stands if none is hit. The centre is that of
    // the visible part: a rectangle from 0 to 100 cut at 40 is tested at 20.
    found = candidate;
    const Ref<Graphic> hit = GraphicAt(candidate.Bounds.Center());
    if (hit && hit->Owner().IsInside(*candidate.Object)) break;
  }
  return found;
}

}  // namespace plumbay::ScreenSpace
