// Slides its rectangle down into place when it first starts, from `offset` units above, on real time so
// that a paused game still sees it arrive. Disabling pauses the slide and enabling resumes it; destroying
// the component puts the rectangle in place at once.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class DailyChallengeMovingObject : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeMovingObject>& type);

 private:
  void OnStart() override;
  void OnEnabled() override { _slide.Play(); }
  void OnDisabled() override { _slide.Pause(); }
  void OnDestroyed() override { _slide.Kill(Finish::Complete); }

  float _delay = 0.3F;  // Seconds.
  float _time = 1;      // Seconds.
  float _offset = 300;  // Units of the rectangle's parent.
  Easing _curve;
  Tween _slide;
};

}  // namespace plumbay
