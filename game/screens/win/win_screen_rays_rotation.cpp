/*
 * Turns its object around z at a steady rate with an endless one-second tween.
 */
#include "game/screens/win/win_screen_rays_rotation.h"

#include "engine/base/type_table.h"

namespace plumbay {

void WinScreenRaysRotation::Describe(TypeBuilder<WinScreenRaysRotation>& type) {
  type.Base<Behaviour>().Field("degreePerSecond", &WinScreenRaysRotation::_degreePerSecond);
}

void WinScreenRaysRotation::OnEnabled() {
  // An existing tween is resumed, so enabling again does not stack a second rotation.
  if (_tween.IsActive()) return _tween.Play();

  const float start = Owner().LocalEulerAngles().z;
  // Each loop starts where the last ended: from 10 at 20 degrees per second, 30, then 50.
  _tween = Tweens::Value(this, start, start + _degreePerSecond, 1,
                         [this](float angle) { Owner().SetLocalEulerAngles({0, 0, angle}); })
               .SetEase(Ease::Linear)
               .SetLoops(Endless, Loop::Incremental);
}

}  // namespace plumbay
