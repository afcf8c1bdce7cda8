/*
 * Builds an endless sequence on enabling, each step a wait and then an eased turn; with the
 * defaults a quarter takes 0.7 + 0.3 = 1 second.
 */
#include "modules/ui_elements/animations/dynamic_timer.h"

namespace plumbay {

void DynamicTimer::Describe(TypeBuilder<DynamicTimer>& type) {
  type.Base<Behaviour>()
      .Field("arrow", &DynamicTimer::_arrowDynamic)
      .Field("quarterDuration", &DynamicTimer::_quarterDuration)
      .Field("quarterDelay", &DynamicTimer::_quarterDelay)
      .Field("quarterEase", &DynamicTimer::_quarterEase)
      .Field("isIndependentUpdate", &DynamicTimer::_isIndependentUpdate);
}

void DynamicTimer::OnEnabled() {
  _arrowDynamic->SetLocalRotation(NoRotation);
  const Sequence turn = Tweens::NewSequence(this).SetLoops(Endless).SetUnscaled(_isIndependentUpdate);
  // Zero is the same pose as -360, so the last step completes the circle and the next loop starts
  // where this one ended.
  for (const float degrees : {-90.0f, -180.0f, -270.0f, 0.0f}) {
    turn.AppendInterval(_quarterDelay)
        .Append(Tweens::RotateLocal(*_arrowDynamic, FromEulerAngles({0, 0, degrees}), _quarterDuration)
                    .SetEase(_quarterEase));
  }
  _animationSequence = turn;
}

}  // namespace plumbay
