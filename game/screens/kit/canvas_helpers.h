// Small components that tie an object to its canvas, and a canvas to the scene.
#pragma once

#include "engine/ui/ui_component.h"

namespace plumbay {

// Divides its height by the scale of the canvas above it, once, at its start.
class ResolutionDependedObject : public UiComponent {
 public:
  void ScaleElementsVertical();

 private:
  void OnStart() override { ScaleElementsVertical(); }
};

// Beside a canvas: has it drawn by the main camera of whichever scene is loaded.
class SetupCameraToCanvas : public Behaviour {
 private:
  void OnCreated() override;
  void UseMainCamera();
};

}  // namespace plumbay
