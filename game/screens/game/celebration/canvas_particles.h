// Beside a particle system inside a canvas: has it drawn by the canvas's camera, whatever its template's
// layer.
#pragma once

#include "engine/ui/canvas/canvas.h"

namespace plumbay {

class CanvasParticles : public Behaviour {
 private:
  void OnEnabled() override {
    if (const Canvas* canvas = Canvas::RootOf(Owner())) Owner().SetLayer(canvas->Owner().Layer());
  }
};

}  // namespace plumbay
