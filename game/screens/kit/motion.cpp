/*
 * Starts one tween per object in OnStart: a drop along y, or an endless turn about z.
 */
#include "game/screens/kit/motion.h"

#include "engine/tween/tween.h"

namespace plumbay {

void MovingObject::Describe(TypeBuilder<MovingObject>& type) {
  type.Base<Behaviour>()
      .Field("delay", &MovingObject::_delay)
      .Field("time", &MovingObject::_time)
      .Field("offset", &MovingObject::_offset)
      .Field("curve", &MovingObject::_curve);
}

void MovingObject::OnStart() {
  const Vector3 place = Owner().LocalPosition();
  // Raised before the delay begins, so it waits above its place: with y at 0 and an offset of 300
  // it waits at 300.
  Owner().SetLocalPosition(place + Vector3(0, _offset, 0));
  Tweens::MoveLocalAlong(Owner(), 1, place.y, _time).SetEase(_curve).SetDelay(_delay).SetUnscaled();
}

void RotatingObject::Describe(TypeBuilder<RotatingObject>& type) {
  type.Base<Behaviour>().Field("delay", &RotatingObject::_delay);
}

void RotatingObject::OnStart() {
  const auto turn = [this, start = Owner().LocalRotation()](float degrees) {
    Owner().SetLocalRotation(start * FromEulerAngles({0, 0, degrees}));
  };
  // Each step is applied to the starting rotation, so rounding errors don't build up, and -360
  // meets 0 without a jump.
  Tweens::Value(this, 0.0f, -360, _delay, turn).SetEase(Ease::Linear).SetLoops(Endless).SetUnscaled();
}

}  // namespace plumbay
