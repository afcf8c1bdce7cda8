// The popup's movements. All run on real time, since the game behind may be paused.
#pragma once

#include "engine/tween/tween.h"
#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

class CanvasGroup;
class RectTransform;

// A centred popup swells into place; a bottom sheet rises.
class RewardedPopupAnimation : public Behaviour, public IShowAnimation, public IHideAnimation {
 public:
  static void Describe(TypeBuilder<RewardedPopupAnimation>& type);

  void SetIsBottom(bool isBottomPopup) { _isBottomPopup = isBottomPopup; }
  void PlayShow(Action showLogic, Action onComplete) override;
  void PlayHide(Action hideLogic, Action onComplete) override;

 private:
  Sequence Restart();
  void Anchor(Vector2 point) const;
  void Swell(const Sequence& sequence) const;
  void Shrink(const Sequence& sequence) const;
  void Rise(const Sequence& sequence) const;
  void Sink(const Sequence& sequence) const;

  Ref<CanvasGroup> _background, _content;
  Ref<RectTransform> _contentRt, _fullRt;
  float _bottomOffsetForBottomContent = 4;
  bool _isBottomPopup = false;
  Tween _sequence;
};

// A spinner: turns clockwise for as long as it is enabled.
class RotationObject : public Behaviour {
 public:
  static void Describe(TypeBuilder<RotationObject>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override { _turning.Kill(); }

  float _cycleTime = 1;  // Seconds.
  Tween _turning;
};

}  // namespace plumbay
