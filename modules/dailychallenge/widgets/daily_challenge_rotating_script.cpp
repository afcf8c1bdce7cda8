/*
 * Spins an object with one endless tween that is paused and resumed.
 */
#include "modules/dailychallenge/widgets/daily_challenge_rotating_script.h"

namespace plumbay {

void DailyChallengeRotatingScript::Describe(TypeBuilder<DailyChallengeRotatingScript>& type) {
  type.Base<Behaviour>().Field("degreePerSecond", &DailyChallengeRotatingScript::_degreePerSecond);
}

void DailyChallengeRotatingScript::OnEnabled() {
  if (_turning.IsActive()) {
    _turning.Play();
    return;
  }
  constexpr float OneSecond = 1;
  // Linear easing keeps the speed even across loops, and incremental loops start where the last
  // ended: at 90 degrees per second, three loops add 270.
  _turning = Tweens::RotateLocalAngles(Owner(), {0, 0, _degreePerSecond}, OneSecond)
                 .SetRelative()
                 .SetEase(Ease::Linear)
                 .SetLoops(Endless, Loop::Incremental);
}

}  // namespace plumbay
