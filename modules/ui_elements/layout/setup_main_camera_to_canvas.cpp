/*
 * Gives the canvas the main camera at creation and again after each scene load, when the main
 * camera may be another.
 */
#include "modules/ui_elements/layout/setup_main_camera_to_canvas.h"

#include "engine/assets/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"

namespace plumbay {

void SetupMainCameraToCanvas::OnCreated() {
  const auto attach = [this](int /*scene*/) { GetComponent<Canvas>()->SetWorldCamera(Camera::Main()); };
  Scenes::Loaded().Add(this, attach);
  attach(Scenes::CurrentIndex());
}

}  // namespace plumbay
