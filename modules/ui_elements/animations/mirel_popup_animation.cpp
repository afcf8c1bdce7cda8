/*
 * Fades a popup's background and fades and scales its body, as joined tweens on unscaled time.
 * Showing runs the caller's logic first and animates afterwards, while hiding animates first and
 * runs it at the end. Both share one tween handle, so starting either completes what is still
 * playing.
 */
#include "modules/ui_elements/animations/mirel_popup_animation.h"

namespace plumbay {
namespace {

constexpr float BackAnimationDuration = 0.3f;
constexpr float ShowAnimationDuration = 0.4f;
constexpr float HideAnimationDuration = 0.2f;
constexpr Vector3 StartScale{0.785f, 0.785f, 1};
// Gives a starting slope of 2 + 3 = 5. Halfway through, the curve is at 1.125, so the scale is
// 0.785 + 0.215 × 1.125, about 1.027, before it settles at 1.
constexpr float Overshoot = 2;

// The out-back ease with our own overshoot: the cubic that sets out at this slope and arrives level.
Curve Pop() { return {{{.time = 0, .value = 0, .outTangent = Overshoot + 3}, {.time = 1, .value = 1}}}; }

}  // namespace

void MirelPopupAnimation::Describe(TypeBuilder<MirelPopupAnimation>& type) {
  type.Base<Behaviour>()
      .Field("back", &MirelPopupAnimation::_back)
      .Field("content", &MirelPopupAnimation::_content);
}

void MirelPopupAnimation::PlayShow(Action showLogic, Action onComplete) {
  _playing.Kill(Finish::Complete);
  // Showing comes first: a theme colours the background as it becomes active.
  showLogic();
  // Must be read before SetPose clears it, because it is the value the background fades back to.
  const float dimming = _back->Alpha();
  SetPose(0, 0, StartScale);
  _playing = Tweens::NewSequence(this)
                 .Join(_back->FadeTo(dimming, BackAnimationDuration).SetEase(Ease::InOutCirc))
                 .Join(_content->FadeTo(1, ShowAnimationDuration).SetEase(Pop()))
                 .Join(Tweens::Scale(_content->Owner(), Vector3(1), ShowAnimationDuration).SetEase(Pop()))
                 .SetUnscaled()
                 .OnComplete(std::move(onComplete));
}

void MirelPopupAnimation::PlayHide(Action hideLogic, Action onComplete) {
  _playing.Kill(Finish::Complete);
  _playing =
      Tweens::NewSequence(this)
          .Join(_back->FadeTo(0, HideAnimationDuration).SetEase(Ease::OutCubic))
          .Join(_content->FadeTo(0, HideAnimationDuration).SetEase(Ease::OutCubic))
          .Join(Tweens::Scale(_content->Owner(), StartScale, HideAnimationDuration).SetEase(Ease::OutCubic))
          .SetUnscaled()
          .OnComplete([this, dimming = _back->Alpha(), hideLogic, onComplete] {
            // Restores the pose from before the fade. With a dimming of 0.6, the next PlayShow
            // reads 0.6 again and not the 0 that the fade ended on.
            SetPose(dimming, 1, Vector3(1));
            if (hideLogic) hideLogic();
            if (onComplete) onComplete();
          });
}

void MirelPopupAnimation::SetPose(float backAlpha, float contentAlpha, Vector3 contentScale) {
  _back->SetAlpha(backAlpha);
  _content->SetAlpha(contentAlpha);
  _content->Owner().SetLocalScale(contentScale);
}

}  // namespace plumbay
