/*
 * Builds three short face performances, with glasses, with thumbs and with a wink, each as one
 * tween sequence returned by Perform. Targets are worked out while the sequence is built, so the
 * parts must stand at rest at that moment. SaveInitialState records that pose and
 * RestoreInitialState puts it back, which matters most for ThumbAnimator, whose last pose is not
 * the one at rest.
 */
#include "game/screens/game/interlude/face_animators.h"

#include "engine/base/type_table.h"
#include "engine/ui/rect_transform.h"

namespace plumbay {
namespace {

// A performance is built before anything moves, so these count from the pose at rest. Turns are local, which
// keeps them right in a mirrored window.
ValueTween<Quaternion> Turn(RectTransform& part, float degrees, float seconds) {
  // For a part resting at 10 degrees, a turn of 45 ends at 55 and a turn of 0 brings it back to
  // 10: zero means the resting pose, not no movement.
  return Tweens::RotateLocal(part.Owner(), FromEulerAngles({0, 0, degrees}) * part.Owner().LocalRotation(),
                             seconds);
}

// Successive shifts don't add up. From rest at (100, 50), offsets of (-2, -4) and then (5, 4) lead
// to (98, 46) and (105, 54).
ValueTween<Vector2> Shift(RectTransform& part, Vector2 offset, float seconds) {
  return part.AnchoredMoveTo(part.AnchoredPosition() + offset, seconds);
}

ValueTween<float> Close(RectTransform& eye, float seconds) {
  return Tweens::ScaleAlong(eye.Owner(), AxisY, 0, seconds);
}

// The target is an absolute 1, not the saved scale, so an eye has to rest at a y scale of 1 to end
// as it began.
ValueTween<float> Open(RectTransform& eye, float seconds) {
  return Tweens::ScaleAlong(eye.Owner(), AxisY, 1, seconds);
}

constexpr Vector2 AtRest{0, 0};

}  // namespace

void BaseGameInterAnimator::Describe(TypeBuilder<BaseGameInterAnimator>& type) {
  type.Base<Behaviour>().Field("elements", &BaseGameInterAnimator::_elements);
}

// Call it while the elements are at rest. A second call replaces the saved pose instead of adding
// to it.
void BaseGameInterAnimator::SaveInitialState() {
  _elementStates.clear();
  for (const Ref<RectTransform>& element : _elements) {
    _elementStates.push_back({element, element->AnchoredPosition(), element->Owner().LocalScale(),
                              element->Owner().LocalRotation()});
  }
}

// Covers just the listed elements: a part that a performance moves but "elements" leaves out stays
// where it stopped. Without a saved pose this does nothing.
void BaseGameInterAnimator::RestoreInitialState() const {
  for (const AnimatorElementState& state : _elementStates) {
    state.Element->SetAnchoredPosition(state.AnchoredPosition);
    state.Element->Owner().SetLocalScale(state.Scale);
    state.Element->Owner().SetLocalRotation(state.Rotation);
  }
}

void GlassesAnimator::Describe(TypeBuilder<GlassesAnimator>& type) {
  type.Base<BaseGameInterAnimator>()
      .Field("mouth", &GlassesAnimator::_mouth)
      .Field("eye", &GlassesAnimator::_eye)
      .Field("glasses", &GlassesAnimator::_glasses)
      .Field("hand", &GlassesAnimator::_hand);
}

Sequence GlassesAnimator::Perform() {
  constexpr float Duration = 0.254f;
  constexpr float BottomHandRotation = -4, TopHandRotation = 45, GlassesRotation = 22, MouthRotation = 16;
  constexpr Vector2 BottomHandPosition{-2, -4}, TopHandPosition{5, 4}, GlassesOffset{0, 3}, MouthOffset{6, 0};
  // The hand meets the glasses halfway through its rise.
  constexpr float Rise = 1.5f * Duration, Touch = Duration + Rise / 2;

  // Rise is 0.381 seconds and Touch 0.4445, so the glasses move until 0.635, just when the hand
  // stops. Insert places them by absolute time beside the rise; the five appended steps last 1.397
  // seconds together.
  return Tweens::NewSequence(this)
      .Append(Turn(*_hand, BottomHandRotation, Duration))
      .Join(Shift(*_hand, BottomHandPosition, Duration))
      .Append(Turn(*_hand, TopHandRotation, Rise))
      .Join(Shift(*_hand, TopHandPosition, Rise))
      .Insert(Touch, Shift(*_glasses, GlassesOffset, Rise / 2))
      .Insert(Touch, Turn(*_glasses, GlassesRotation, Rise / 2))
      .Append(Close(*_eye, Duration))
      .Join(Shift(*_mouth, MouthOffset, Duration))
      .Join(Turn(*_mouth, MouthRotation, Duration))
      .Append(Open(*_eye, Duration))
      .Join(Shift(*_mouth, AtRest, Duration))
      .Join(Turn(*_mouth, 0, Duration))
      .Append(Turn(*_hand, 0, Duration))
      .Join(Shift(*_hand, AtRest, Duration))
      .Join(Shift(*_glasses, AtRest, Duration))
      .Join(Turn(*_glasses, 0, Duration));
}

void ThumbAnimator::Describe(TypeBuilder<ThumbAnimator>& type) {
  type.Base<BaseGameInterAnimator>()
      .Field("leftEye", &ThumbAnimator::_leftEye)
      .Field("rightEye", &ThumbAnimator::_rightEye)
      .Field("mouth", &ThumbAnimator::_mouth)
      .Field("leftHand", &ThumbAnimator::_leftHand)
      .Field("rightHand", &ThumbAnimator::_rightHand)
      .Field("ease", &ThumbAnimator::_ease);
}

Sequence ThumbAnimator::Perform() {
  const Sequence sequence = Tweens::NewSequence(this).SetEase(_ease);
  // Up, down, up: three poses of 0.5 seconds that end raised.
  for (const bool isRaised : {true, false, true}) AppendPose(sequence, isRaised);
  return sequence;
}

void ThumbAnimator::AppendPose(const Sequence& sequence, bool isRaised) const {
  constexpr float Duration = 0.5f;
  constexpr float HandRotationOffset = -35, MouthScaleOffset = 1.4f, MouthScaleFinal = 1;
  constexpr Vector2 EyePositionOffset{0, 7};

  const float turn = isRaised ? HandRotationOffset : 0;
  const Vector2 glance = isRaised ? EyePositionOffset : AtRest;
  const Vector3 grin(isRaised ? MouthScaleOffset : MouthScaleFinal);
  // Hands and eyes count from rest, so the lowered pose takes them home. The mouth's scale is
  // absolute, 1.4 or 1, and does not build up over the poses.
  sequence.Append(Turn(*_leftHand, turn, Duration).SetEase(_ease))
      .Join(Turn(*_rightHand, turn, Duration).SetEase(_ease))
      .Join(Shift(*_leftEye, glance, Duration).SetEase(_ease))
      .Join(Shift(*_rightEye, glance, Duration).SetEase(_ease))
      .Join(Tweens::Scale(_mouth->Owner(), grin, Duration).SetEase(_ease));
}

void WinkAnimator::Describe(TypeBuilder<WinkAnimator>& type) {
  type.Base<BaseGameInterAnimator>()
      .Field("leftBrow", &WinkAnimator::_leftBrow)
      .Field("rightBrow", &WinkAnimator::_rightBrow)
      .Field("leftEye", &WinkAnimator::_leftEye)
      .Field("rightEye", &WinkAnimator::_rightEye);
}

Sequence WinkAnimator::Perform() {
  constexpr float Duration = 0.28f;
  constexpr Vector2 EyeOffset{0, 3}, EyeBigOffset{0, 5};

  // Both eyes blink, then both brows shift by 3. In the fourth step the right brow goes from 3 to
  // -5 while its eye closes, and the fifth undoes both, ending at 5 * 0.28 = 1.4 seconds.
  return Tweens::NewSequence(this)
      .Append(Close(*_leftEye, Duration))
      .Join(Close(*_rightEye, Duration))
      .Join(Shift(*_leftBrow, -EyeOffset, Duration))
      .Join(Shift(*_rightBrow, -EyeOffset, Duration))
      .Append(Open(*_leftEye, Duration))
      .Join(Open(*_rightEye, Duration))
      .Join(Shift(*_leftBrow, AtRest, Duration))
      .Join(Shift(*_rightBrow, AtRest, Duration))
      .Append(Shift(*_leftBrow, EyeOffset, Duration))
      .Join(Shift(*_rightBrow, EyeOffset, Duration))
      .Append(Shift(*_leftBrow, AtRest, Duration))
      .Join(Shift(*_rightBrow, -EyeBigOffset, Duration))
      .Join(Close(*_rightEye, Duration))
      .Append(Shift(*_rightBrow, AtRest, Duration))
      .Join(Open(*_rightEye, Duration));
}

}  // namespace plumbay
