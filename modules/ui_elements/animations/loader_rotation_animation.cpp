/*
 * Restarts an endless linear tween on each enabling and writes every angle through one function,
 * which also resets the pose.
 */
#include "modules/ui_elements/animations/loader_rotation_animation.h"

namespace plumbay {

void LoaderRotationAnimation::Describe(TypeBuilder<LoaderRotationAnimation>& type) {
  type.Base<Behaviour>().Field("cycleTime", &LoaderRotationAnimation::_cycleTime);
}

void LoaderRotationAnimation::OnEnabled() {
  const auto turnTo = [this](float degrees) { Owner().SetLocalEulerAngles({0, 0, degrees}); };
  turnTo(0);
  // The pose at -360 equals that at 0, so the loop shows no jump.
  _turning = Tweens::Value<float>(this, 0, -360, _cycleTime, turnTo)
                 .SetEase(Ease::Linear)
                 .SetLoops(Endless)
                 .SetUnscaled();
}

}  // namespace plumbay
