/*
 * Moves a rectangle to its start position and tweens it back to where the layout had it.
 */
#include "modules/dailychallenge/widgets/daily_challenge_moving_object.h"

#include "engine/ui/rect_transform.h"

namespace plumbay {

void DailyChallengeMovingObject::Describe(TypeBuilder<DailyChallengeMovingObject>& type) {
  type.Base<Behaviour>()
      .OptionalField("delay", &DailyChallengeMovingObject::_delay)
      .OptionalField("time", &DailyChallengeMovingObject::_time)
      .OptionalField("offset", &DailyChallengeMovingObject::_offset)
      .OptionalField("curve", &DailyChallengeMovingObject::_curve);
}

void DailyChallengeMovingObject::OnStart() {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  if (!rect) return;
  const float place = rect->AnchoredPosition().y;
  // Set at once, because the tween waits out its delay first and the rectangle would otherwise be
  // seen in its final place. With y at 40 and an offset of 300 it waits at 340, then slides to 40.
  rect->SetAnchoredY(place + _offset);
  _slide =
      Tweens::Value<float>(this, place + _offset, place, _time, [rect](float y) { rect->SetAnchoredY(y); })
          .SetEase(_curve)
          .SetDelay(_delay)
          .SetUnscaled();
}

}  // namespace plumbay
