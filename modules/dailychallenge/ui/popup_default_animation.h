// The module's pop-ups appear and go the same way: a dimmed background fades in while the content fades in
// and springs from 80 % to full size; on closing the content shrinks and fades while the background clears.
// It runs on real time, so a paused game still animates its pop-ups. Screen recordings turn the motion off.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

// Process-wide switches for recording the module's screens; all off unless set. Only `IsScreencast` changes
// behaviour, that of `PopupDefaultAnimation`.
struct DailyChallengeScreencastSettings {
  bool IsScreencast = false;
  bool ShowToastOffline = false;
  bool ShowToastConnectionError = false;
  bool ShowPopover = false;
  bool ShowBannerContinue = false;
  bool ShowBannerCompleted = false;

  static DailyChallengeScreencastSettings& Instance();
};

class PopupDefaultAnimation : public Behaviour, public IShowAnimation, public IHideAnimation {
 public:
  static void Describe(TypeBuilder<PopupDefaultAnimation>& type);

  // Seconds, scales and opacities.
  static constexpr float BackgroundShowOpacityDelay = 0.3F;
  static constexpr float ContentShowScalingDelay = 0.4F;
  static constexpr float ContentShowOpacityDelay = 0.25F;
  static constexpr float ContentShowScalingValue = 0.8F;
  static constexpr float BackgroundHideOpacityDelay = 0.3F;
  static constexpr float ContentHideScalingDelay = 0.2F;
  static constexpr float ContentHideOpacityDelay = 0.2F;
  static constexpr float ContentHideScalingValue = 0.8F;
  static constexpr float BackgroundOpacity = 0.6F;

  void PlayShow(Action showLogic, Action onComplete) override;
  // Complete once the background has cleared, after the content has gone.
  void PlayHide(Action hideLogic, Action onComplete) override;

 private:
  void OnDestroyed() override;
  void KillTweens();

  Ref<Image> _background;
  Ref<CanvasGroup> _contentCanvasGroup;
  Ref<RectTransform> _contentTransform;
  Curve _showCurve = Curve::CubicBezier(0.23F, 1.56F, 0.57F, 1.24F);
  Curve _hideCurve = Curve::CubicBezier(0.64F, 0.04F, 0.35F, 1);
  Tween _backgroundTween, _contentFade, _contentScale;
};

}  // namespace plumbay
