// An orthographic view along its object's forward (+z) axis, with +x to the right and +y up. Screen points
// are virtual pixels and viewport points run from 0 to 1, both from the bottom left; their z is the distance
// in front of the camera.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace plumbay {

class RenderTexture;

// Where a camera puts world points on the screen, taken once for many points: two equal projections place
// every point alike.
struct ScreenProjection {
  Quaternion ToView;
  Vector3 Eye;
  Vector2 ViewSize;
  Vector2 PixelSize;

  Vector3 WorldToViewport(Vector3 point) const {
    const Vector3 inView = ToView * (point - Eye);
    return {Vector2(inView) / ViewSize + 0.5f, inView.z};
  }
  Vector3 WorldToScreen(Vector3 point) const { return WorldToViewport(point) * Vector3(PixelSize, 1); }
  bool operator==(const ScreenProjection&) const = default;
};

// What a camera wipes before it draws.
enum class CameraClear { Color, Depth, Nothing };
constexpr auto NamesOf(CameraClear) { return NamesInOrder<CameraClear>("Color", "Depth", "Nothing"); }

class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  // The first enabled camera whose "main" field is set; empty if there is none.
  static Ref<Camera> Main();
  // The enabled cameras, in drawing order.
  static std::vector<Camera*> All();

  bool IsMain() const { return _isMain; }
  void SetMain(bool isMain) { _isMain = isMain; }

  // Half the height of the view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  float NearClipPlane() const { return _near; }
  float FarClipPlane() const { return _far; }

  // Cameras of greater depth draw later.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  LayerMask CullingMask() const { return _cullingMask; }
  void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
  bool Sees(int layer) const { return HasLayer(_cullingMask, layer); }

  CameraClear Clear() const { return _clear; }
  void SetClear(CameraClear clear) { _clear = clear; }
  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }

  // With a target the camera draws into it in place of the screen.
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
  // Draws into the target now, enabled or not. Without a window the target stays as it is.
  void Render();

  // Of the target, or of the virtual screen.
  Vector2 PixelSize() const;
  // Width over height.
  float Aspect() const;

  Matrix4 WorldToView() const;
  Matrix4 WorldToClip() const;

  ScreenProjection Projection() const;
  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 Forward() const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vector2 point) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool _isMain = false;
  float _orthographicSize = 5;
  float _near = 0.3f;
  float _far = 1000;
  float _depth = 0;
  LayerMask _cullingMask = AllLayers;
  CameraClear _clear = CameraClear::Color;
  Color _backgroundColor{0, 0, 0, 1};
  std::shared_ptr<RenderTexture> _target;
};

}  // namespace plumbay
