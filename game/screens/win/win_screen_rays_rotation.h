// Turns its object steadily while it is enabled.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class WinScreenRaysRotation : public Behaviour {
 public:
  static void Describe(TypeBuilder<WinScreenRaysRotation>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override { _tween.Pause(); }

  float _degreePerSecond = 0;
  Tween _tween;
};

}  // namespace plumbay
