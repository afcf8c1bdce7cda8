// Turns its object clockwise, on real time, for as long as it is enabled; each time from upright.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class LoaderRotationAnimation : public Behaviour {
 public:
  static void Describe(TypeBuilder<LoaderRotationAnimation>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override { _turning.Kill(); }

  float _cycleTime = 1;
  Tween _turning;
};

}  // namespace plumbay
