/*
 * Plays the opening and closing of a pop-up with three tweens: background opacity, content opacity
 * and content scale. Both directions share the tween fields and kill what is running before they
 * start, so a pop-up closed while it opens does not have two tweens pulling at one value. The
 * caller's completion hangs on the longest tween of each direction. In screencast mode the
 * callbacks run at once and no tween is made.
 */
#include "modules/dailychallenge/ui/popup_default_animation.h"

#include "engine/base/global.h"
#include "engine/base/type_table.h"

namespace plumbay {

DailyChallengeScreencastSettings& DailyChallengeScreencastSettings::Instance() {
  return Global<DailyChallengeScreencastSettings>();
}

void PopupDefaultAnimation::Describe(TypeBuilder<PopupDefaultAnimation>& type) {
  type.Base<Behaviour>()
      .Field("background", &PopupDefaultAnimation::_background)
      .Field("contentCanvasGroup", &PopupDefaultAnimation::_contentCanvasGroup)
      .Field("contentTransform", &PopupDefaultAnimation::_contentTransform)
      .OptionalField("showCurve", &PopupDefaultAnimation::_showCurve)
      .OptionalField("hideCurve", &PopupDefaultAnimation::_hideCurve);
}

void PopupDefaultAnimation::PlayShow(Action showLogic, Action onComplete) {
  // Runs first in either mode, so the caller's show logic is done before any value is animated.
  if (showLogic) showLogic();
  if (DailyChallengeScreencastSettings::Instance().IsScreencast) {
    if (onComplete) onComplete();
    return;
  }
  KillTweens();
  // The start values are set outright, whatever an earlier animation left behind.
  _background->SetAlpha(0);
  _contentCanvasGroup->SetAlpha(0);
  SceneObject& content = _contentTransform->Owner();
  content.SetLocalScale({ContentShowScalingValue, ContentShowScalingValue, 1});
  _backgroundTween =
      _background->FadeTo(BackgroundOpacity, BackgroundShowOpacityDelay).SetEase(Ease::Linear).SetUnscaled();
  _contentFade = _contentCanvasGroup->FadeTo(1, ContentShowOpacityDelay).SetEase(Ease::Linear).SetUnscaled();
  // Scaling takes 0.4 s against 0.3 s and 0.25 s for the fades, so completion is reported from
  // here, when all three are through.
  _contentScale = Tweens::Scale(content, {1, 1, 1}, ContentShowScalingDelay)
                      .SetEase(Easing(_showCurve))
                      .SetUnscaled()
                      .OnComplete(std::move(onComplete));
}

void PopupDefaultAnimation::PlayHide(Action hideLogic, Action onComplete) {
  if (DailyChallengeScreencastSettings::Instance().IsScreencast) {
    if (hideLogic) hideLogic();
    if (onComplete) onComplete();
    return;
  }
  KillTweens();
  // The background takes 0.3 s and the content 0.2 s, so `hideLogic` waits until both are gone;
  // run earlier, it could cut the animation short. No start values are set: closing goes on from
  // the current opacity and scale.
  _backgroundTween = _background->FadeTo(0, BackgroundHideOpacityDelay)
                         .SetEase(Ease::Linear)
                         .SetUnscaled()
                         .OnComplete([hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
                           if (hideLogic) hideLogic();
                           if (onComplete) onComplete();
                         });
  _contentFade = _contentCanvasGroup->FadeTo(0, ContentHideOpacityDelay).SetEase(Ease::Linear).SetUnscaled();
  _contentScale =
      Tweens::Scale(_contentTransform->Owner(), {ContentHideScalingValue, ContentHideScalingValue, 1},
                    ContentHideScalingDelay)
          .SetEase(Easing(_hideCurve))
          .SetUnscaled();
}

void PopupDefaultAnimation::KillTweens() {
  _backgroundTween.Kill();
  _contentFade.Kill();
  _contentScale.Kill();
}

void PopupDefaultAnimation::OnDestroyed() { KillTweens(); }

}  // namespace plumbay
