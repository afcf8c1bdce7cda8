/*
 * Plays a banner in and out as one tween sequence at a time. Show, Hide and ChangeView hand their
 * outcome to NewTransition, which keeps the sequence so that DoFinalize can later bring it to its
 * end. For Show and Hide that outcome is the action from EndAs, which also runs directly when
 * there is nothing to animate, so both ways leave the banner in the same state.
 */
#include "modules/ui_elements/banner/banner_animation.h"

#include "engine/base/global.h"

namespace plumbay {

namespace {

constexpr float StartScale = 1.3f;

float ShowSeconds() { return Global<DefaultBannerAnimation::Durations>().AnimationShowBanner; }
float HideSeconds() { return Global<DefaultBannerAnimation::Durations>().AnimationHideLoadingBanner; }

}  // namespace

DefaultBannerAnimation::DefaultBannerAnimation(const Ref<SceneObject>& banner,
                                               const Ref<CanvasGroup>& canvasGroup)
    : _banner(banner),
      _canvasGroup(canvasGroup ? canvasGroup
                               : banner->GetComponentInChildren<CanvasGroup>(Search::IncludeInactive)) {}

void DefaultBannerAnimation::Show(bool animated, Action callback) {
  // Comes before IsActiveSelf is read: a fade-out still running leaves the banner active until its
  // end action, and Show would otherwise take it for already shown.
  DoFinalize();
  const Action end = EndAs(true, std::move(callback));
  if (!animated || _banner->IsActiveSelf()) return end();

  _banner->SetActive(true);
  const Sequence sequence = NewTransition(end).SetEase(Ease::InOutQuad);
  sequence.Append(Tweens::Scale(*_banner, _banner->LocalScale(), ShowSeconds()).From(Vector3(StartScale)));
  if (!_canvasGroup) return;
  _canvasGroup->SetBlocksRaycasts(false);
  sequence.Join(_canvasGroup->FadeTo(1, ShowSeconds()).From(0));
}

void DefaultBannerAnimation::Hide(bool animated, Action callback) {
  DoFinalize();
  const Action end = EndAs(false, std::move(callback));
  if (!animated || !_banner->IsActiveSelf() || !_canvasGroup) return end();

  _canvasGroup->SetBlocksRaycasts(false);
  NewTransition(end).SetEase(Ease::InOutQuad).Append(_canvasGroup->FadeTo(0, HideSeconds()).From(1));
}

void DefaultBannerAnimation::ChangeView(const Ref<SceneObject>& from, const Ref<SceneObject>& to,
                                        Action activateToObject, Action callback) {
  const auto swap = [from, to, activateToObject = std::move(activateToObject)] {
    from->SetActive(false);
    to->SetActive(true);
    if (activateToObject) activateToObject();
  };
  // With the first object off and the second on, the swap has been made already, so only the
  // callback runs, without activateToObject.
  if (from->IsActiveSelf() || !to->IsActiveSelf()) {
    DoFinalize();
    if (_canvasGroup) {
      NewTransition(std::move(callback))
          .Append(_canvasGroup->FadeTo(0, HideSeconds()).From(1))
          .AppendCallback(swap)
          .Append(_canvasGroup->FadeTo(1, ShowSeconds()));
      return;
    }
    swap();
  }
  if (callback) callback();
}

Sequence DefaultBannerAnimation::NewTransition(Action onComplete) {
  const Sequence sequence =
      Tweens::NewSequence(this).BindTo(*_banner).SetUnscaled().OnComplete(std::move(onComplete));
  _sequence = sequence;
  return sequence;
}

Action DefaultBannerAnimation::EndAs(bool shown, Action callback) {
  return [this, shown, callback = std::move(callback)] {
    // Cleared before the callback runs, since the callback may start a new transition, whose
    // handle a later reset would throw away.
    _sequence = Tween();
    _banner->SetActive(shown);
    if (shown) _banner->SetLocalScale(Vector3(1));
    if (_canvasGroup) {
      _canvasGroup->SetAlpha(shown ? 1 : 0);
      _canvasGroup->SetBlocksRaycasts(true);
    }
    if (callback) callback();
  };
}

}  // namespace plumbay
