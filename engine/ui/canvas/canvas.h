// Graphics are drawn by the canvas above them, in the order of the hierarchy. A root canvas covers the
// screen, and owns its object's transform: over everything, where a world unit is a screen pixel, or in front
// of a camera, in that camera's world. A nested canvas can hide its graphics or give them a sorting order of
// their own.
#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas/canvas_member.h"

namespace plumbay {

class DisplayList;

class Canvas : public CanvasMember, private Drawable {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  static constexpr Role OwnRole = Role::Canvas;
  Role MemberRole() const final { return OwnRole; }

  Canvas();
  ~Canvas() override;

  // The root of the canvases round an object; null if there are none.
  static Canvas* RootOf(const SceneObject& object);
  // Fits every root to the screen and brings all layout up to date, as happens anyway before each drawing.
  static void UpdateAll();

  bool IsRoot() const { return RootOf(Owner()) == this; }

  // Greater orders are drawn later. A nested canvas uses its order only if it overrides sorting.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  bool OverridesSorting() const { return _overridesSorting; }
  void SetOverridesSorting(bool overrides);

  // The rest concerns root canvases. Without an enabled camera a canvas is an overlay.
  const Ref<Camera>& WorldCamera() const { return _camera; }
  void SetWorldCamera(Ref<Camera> camera);
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance);

  // Screen pixels to a canvas unit.
  float ScaleFactor() const { return _scaleFactor; }
  void FitToScreen();

  // Between screen pixels and the world, on the plane of the canvas.
  Vector3 ScreenToWorld(Vector2 point) const;
  Vector2 WorldToScreen(Vector3 point) const;

 private:
  friend class CanvasSystem;

  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;
  void Draw(DrawList& list) override;

  Camera* ActiveCamera() const;
  void RefreshRole();

  int _sortingOrder = 0;
  bool _overridesSorting = false;
  Ref<Camera> _camera;
  float _planeDistance = 100;

  float _scaleFactor = 1;
  std::unique_ptr<DisplayList> _displayList;
};

enum class ScreenMatch { Expand, Shrink, Width, Height };
constexpr auto NamesOf(ScreenMatch) {
  return NamesInOrder<ScreenMatch>("Expand", "Shrink", "Width", "Height");
}

// Beside a root canvas: scales it so that it measures about the reference resolution. Expand makes it at
// least that large, Shrink at most, and the others match one side.
class CanvasScaler : public UiComponent {
 public:
  static void Describe(TypeBuilder<CanvasScaler>& type);

  Vector2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 resolution);
  void SetMatch(ScreenMatch match);

  float ScaleFor(Vector2 screenSize) const;

 private:
  void OnEnabled() override { RefitCanvas(); }
  void RefitCanvas() const;

  Vector2 _reference{411, 891};
  ScreenMatch _match = ScreenMatch::Expand;
};

}  // namespace plumbay
