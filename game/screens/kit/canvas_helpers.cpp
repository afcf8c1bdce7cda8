/*
 * Fits an element's height to the scale of its canvas, and gives a canvas the main camera at
 * creation and after each scene load.
 */
#include "game/screens/kit/canvas_helpers.h"

#include "engine/assets/scenes.h"
#include "engine/ui/canvas/canvas.h"
#include "modules/core/screen/screen_utils.h"

namespace plumbay {

void ResolutionDependedObject::ScaleElementsVertical() {
  const Vector2 reference = GetComponentInParent<CanvasScaler>()->ReferenceResolution();
  // Works on the current height, so calls add up: at scale 2, 100 becomes 50, then 25.
  Rectangle().SetHeight(Rectangle().Height() / ScreenUtils::GetScaleForExpandMode(reference));
}

void SetupCameraToCanvas::OnCreated() {
  // The subscription ends with this component.
  Scenes::Loaded().Add(this, [this](int /*scene*/) { UseMainCamera(); });
  UseMainCamera();
}

void SetupCameraToCanvas::UseMainCamera() { GetComponent<Canvas>()->SetWorldCamera(Camera::Main()); }

}  // namespace plumbay
