// The faces of the interlude. Each is a template of separate parts, and one short performance that moves
// them from wherever the template put them.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class RectTransform;

class BaseGameInterAnimator : public Behaviour {
 public:
  static void Describe(TypeBuilder<BaseGameInterAnimator>& type);

  virtual std::string_view Name() const = 0;
  void Play(Action onAnimationComplete) { Perform().OnComplete(std::move(onAnimationComplete)); }

  void SaveInitialState();
  void RestoreInitialState() const;

 private:
  struct AnimatorElementState {
    Ref<RectTransform> Element;
    Vector2 AnchoredPosition;
    Vector3 Scale;
    Quaternion Rotation;
  };

  virtual Sequence Perform() = 0;

  std::vector<Ref<RectTransform>> _elements;  // Whatever the performance moves.
  std::vector<AnimatorElementState> _elementStates;
};

// Tips its sunglasses and winks from under them.
class GlassesAnimator : public BaseGameInterAnimator {
 public:
  static void Describe(TypeBuilder<GlassesAnimator>& type);
  std::string_view Name() const override { return "Glasses"; }

 private:
  Sequence Perform() override;

  Ref<RectTransform> _mouth, _eye, _glasses, _hand;
};

// Two thumbs up, twice. It ends with them raised.
class ThumbAnimator : public BaseGameInterAnimator {
 public:
  static void Describe(TypeBuilder<ThumbAnimator>& type);
  std::string_view Name() const override { return "Thumb"; }

 private:
  Sequence Perform() override;
  void AppendPose(const Sequence& sequence, bool isRaised) const;

  Ref<RectTransform> _leftEye, _rightEye, _mouth, _leftHand, _rightHand;
  Ease _ease = Ease::OutSine;
};

// Blinks, raises its brows and winks.
class WinkAnimator : public BaseGameInterAnimator {
 public:
  static void Describe(TypeBuilder<WinkAnimator>& type);
  std::string_view Name() const override { return "Wink"; }

 private:
  Sequence Perform() override;

  Ref<RectTransform> _leftBrow, _rightBrow, _leftEye, _rightEye;
};

}  // namespace plumbay
