// A clock hand that ticks on in quarter turns for as long as it is enabled.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class DynamicTimer : public Behaviour {
 public:
  static void Describe(TypeBuilder<DynamicTimer>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override { _animationSequence.Kill(); }

  Ref<SceneObject> _arrowDynamic;
  float _quarterDuration = 0.3f;
  float _quarterDelay = 0.7f;
  Easing _quarterEase = Ease::OutSine;
  bool _isIndependentUpdate = true;  // Of the time scale.
  Tween _animationSequence;
};

}  // namespace plumbay
