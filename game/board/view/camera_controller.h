// The game scene's three cameras. A dragged stack has one of its own, so that it passes over everything else.
#pragma once

#include "engine/render/camera.h"

namespace plumbay {

namespace BoardLayer {
inline constexpr int GameField = 6;
inline constexpr int Hand = 7;
inline constexpr int Dragging = 8;
}  // namespace BoardLayer

class CameraController : public Component {
 public:
  static void Describe(TypeBuilder<CameraController>& type) {
    type.Base<Component>()
        .Field("mainCamera3d", &CameraController::_mainCamera3d)
        .Field("cameraDragging", &CameraController::_cameraDragging)
        .Field("cameraUI", &CameraController::_cameraUI);
  }

  Camera& MainCamera() const { return *_mainCamera3d; }
  Camera& CameraDragging() const { return *_cameraDragging; }
  Camera& CameraUi() const { return *_cameraUI; }

  // The sine of the main camera's tilt: how much of a length along z is seen as height.
  float TiltSine() const { return -MainCamera().Forward().y; }

  void Disable3dCameras() const {
    MainCamera().SetEnabled(false);
    CameraDragging().SetEnabled(false);
  }

  void Set3dCameraSize(float size) const {
    MainCamera().SetOrthographicSize(size);
    CameraDragging().SetOrthographicSize(size);
  }

 private:
  Ref<Camera> _mainCamera3d, _cameraDragging, _cameraUI;
};

}  // namespace plumbay
