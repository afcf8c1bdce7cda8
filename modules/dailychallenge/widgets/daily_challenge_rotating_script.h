// Turns its object about z at a steady speed for as long as it is enabled, each second's turn adding to the
// last, and carries on from where it paused when enabled again.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class DailyChallengeRotatingScript : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeRotatingScript>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override { _turning.Pause(); }
  void OnDestroyed() override { _turning.Kill(); }

  float _degreePerSecond = 0;
  Tween _turning;
};

}  // namespace plumbay
