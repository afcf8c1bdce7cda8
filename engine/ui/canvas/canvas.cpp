/*
 * Fits root canvases to the screen or to their camera, and tells CanvasSystem which canvases are
 * roots that draw. Changes of parent and enabling pass through RefreshRole, which settles the role
 * and then refits. FitToScreen takes its scale from a CanvasScaler on the same object, and the
 * conversions between screen and world rely on the scale and rectangle it leaves behind.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/canvas/display_list.h"

namespace plumbay {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<CanvasMember>()
      .Field("sortingOrder", &Canvas::_sortingOrder)
      .Field("overrideSorting", &Canvas::_overridesSorting)
      .OptionalField("camera", &Canvas::_camera)
      .Field("planeDistance", &Canvas::_planeDistance);
}

Canvas::Canvas() : _displayList(std::make_unique<DisplayList>(*this)) {}
// Defined here because the header only declares DisplayList, and unique_ptr needs the whole type
// to delete it.
Canvas::~Canvas() = default;

// Asks the parents first, so the outermost canvas wins, and the object's own counts only if there
// is none above. Disabled canvases count too.
Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return outer ? outer : object.GetComponent<Canvas>().Get();
}

void Canvas::UpdateAll() { CanvasSystem::Get().Update(); }

void Canvas::SetSortingOrder(int order) {
  _sortingOrder = order;
  CanvasSystem::Get().MarkStructureChanged();
}

void Canvas::SetOverridesSorting(bool overrides) {
  _overridesSorting = overrides;
  CanvasSystem::Get().MarkStructureChanged();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
  _camera = std::move(camera);
  FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
  _planeDistance = distance;
  FitToScreen();
}

void Canvas::OnAttached() {
  CanvasMember::OnAttached();
  FitToScreen();
}

void Canvas::OnEnabled() {
  CanvasMember::OnEnabled();
  RefreshRole();
}

// Steps down directly and not through RefreshRole, so the transform stays as it was last fitted.
void Canvas::OnDisabled() {
  CanvasMember::OnDisabled();
  CanvasSystem::Get().SetIsRoot(*this, false);
  StopDrawing();
}

void Canvas::OnParentChanged() {
  CanvasMember::OnParentChanged();
  RefreshRole();
}

void Canvas::RefreshRole() {
  const bool draws = IsActiveAndEnabled() && IsRoot();
  CanvasSystem::Get().SetIsRoot(*this, draws);
  // Always stopped first, so that a canvas that was already drawing is not started twice.
  StopDrawing();
  if (draws) StartDrawing();
  FitToScreen();
}

Camera* Canvas::ActiveCamera() const {
  return _camera && _camera->IsActiveAndEnabled() ? _camera.Get() : nullptr;
}

void Canvas::FitToScreen() {
  // A nested canvas keeps the transform it was given.
  if (Owner().IsTemplate() || !IsRoot()) return;
  const Camera* camera = ActiveCamera();
  const Vector2 pixels = camera ? camera->PixelSize() : Screen::Size();
  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  _scaleFactor = scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1;

  // Without a camera the centre lies at half the pixels: (540, 960, 0) on a screen of 1080 by
  // 1920.
  Vector3 position(pixels / 2.0f, 0), scale(_scaleFactor);
  Quaternion rotation = NoRotation;
  if (camera) {
    rotation = camera->Owner().Rotation();
    position = camera->Owner().Position() + rotation * Vector3(0, 0, _planeDistance);
    // The orthographic size is half the height of the view. A size of 5 over 1000 pixels makes a
    // pixel 0.01 world units, and a canvas unit 0.02 at a scale factor of 2.
    scale *= 2 * camera->OrthographicSize() / pixels.y;
  }
  if (const Ref<SceneObject> parent = Owner().Parent()) {
    // Everything so far is in world space, but the setters below take local values.
    position = parent->InverseTransformPoint(position);
    rotation = glm::inverse(parent->Rotation()) * rotation;
    scale /= parent->WorldScale();
  }

  // This runs every frame, and an untouched transform keeps the matrices of everything inside.
  if (Owner().LocalPosition() != position) Owner().SetLocalPosition(position);
  if (Owner().LocalRotation() != rotation) Owner().SetLocalRotation(rotation);
  if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
  RectTransform& rect = Rectangle();
  // The size is in canvas units: 1080 by 1920 pixels at a factor of 2 are 540 by 960.
  if (rect.SizeDelta() == pixels / _scaleFactor) return;
  rect.SetAnchors({});
  rect.SetPivot(Vector2(0.5f));
  rect.SetSizeDelta(pixels / _scaleFactor);
}

Vector3 Canvas::ScreenToWorld(Vector2 point) const {
  // The pivot is central, so the rectangle begins at minus half its size. At a factor of 2 on 1080
  // by 1920, pixel (540, 960) becomes (270, 480) + (-270, -480), the canvas's origin.
  return Owner().TransformPoint(Vector3(point / _scaleFactor + Rectangle().GetRect().Min(), 0));
}

Vector2 Canvas::WorldToScreen(Vector3 point) const {
  // Dropping z projects a point off the canvas straight onto its plane.
  return (Vector2(Owner().InverseTransformPoint(point)) - Rectangle().GetRect().Min()) * _scaleFactor;
}

void Canvas::Draw(DrawList& list) {
  // The display list calls back with a sorting order to open a group, and the camera decides
  // whether that is an overlay or a group for this camera alone.
  _displayList->Draw(list, [this, &list](int sortingOrder) {
    const Camera* camera = ActiveCamera();
    if (!camera) return list.BeginOverlay(sortingOrder);
    return list.BeginGroup({.Layer = Owner().Layer(),
                            .SortingOrder = sortingOrder,
                            .Position = Owner().Position(),
                            .OnlyCamera = camera});
  });
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
  type.Base<UiComponent>()
      .Field("reference", &CanvasScaler::_reference)
      .Field("match", &CanvasScaler::_match);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  _reference = resolution;
  RefitCanvas();
}

void CanvasScaler::SetMatch(ScreenMatch match) {
  _match = match;
  RefitCanvas();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  // A reference side below 1 counts as 1, which avoids dividing by zero.
  const Vector2 scale = screenSize / glm::max(_reference, Vector2(1));
  // For a reference of 411 by 891 and a screen of 822 by 2000 the ratios are 2 and about 2.24.
  // Expand takes 2, for a canvas of 411 by 1000; Shrink takes 2.24, for about 366 by 891.
  if (_match == ScreenMatch::Expand) return std::min(scale.x, scale.y);
  if (_match == ScreenMatch::Shrink) return std::max(scale.x, scale.y);
  return _match == ScreenMatch::Width ? scale.x : scale.y;
}

void CanvasScaler::RefitCanvas() const {
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace plumbay
