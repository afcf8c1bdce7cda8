/*
 * Runs one toast card for a window, from first use to unloading. Bind must come first, since Show
 * needs the window, the template and the content parent it stores. Show makes the card once and
 * reuses it, fills it, plays it in and starts the timer. A tap and the timer both end in
 * CloseToast, while HideAtOnce skips the animation. The callbacks that capture `this` are tied to
 * the owner because this object lives inside it.
 */
#include "modules/dailychallenge/widgets/daily_challenge_toast.h"

#include "modules/core/application/application_utils.h"
#include "modules/dailychallenge/themes/daily_theme_keys.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {
namespace {

// The common toast's colours, with the module's own for the offline icon.
ToastColors DailyToastColors() {
  ToastColors colors = ToastColors::FromTheme();
  const auto themed = [](DailyThemeColorKey key) {
    // A theme that lacks the key gives Color::Clear() instead of failing.
    return ThemeManager::GetColorStatic(key).value_or(Color::Clear());
  };
  colors.BackgroundIconColor = themed(DailyThemeColorKey::dc_toast_offline_icon_background);
  colors.IconOfflineColor = themed(DailyThemeColorKey::dc_toast_offline_icon);
  return colors;
}

}  // namespace

void DailyChallengeToast::Bind(Behaviour& owner, Ref<ToastController> toastTemplate,
                               Ref<RectTransform> content,
                               std::function<std::string(std::string_view)> localized, Action onClick) {
  _owner = Ref<Behaviour>(&owner);
  _template = std::move(toastTemplate);
  _content = std::move(content);
  _localized = std::move(localized);
  _onClick = std::move(onClick);
}

bool DailyChallengeToast::IsAvailable(DailyChallengeToastType kind) const {
  // Every kind other than offline shares the error flag. Show does not ask this itself, so the
  // caller must check first.
  return kind == DailyChallengeToastType::offline ? _isToastOfflineAvailable : _isToastErrorAvailable;
}

void DailyChallengeToast::SetAvailable(bool available) {
  _isToastOfflineAvailable = _isToastErrorAvailable = available;
}

bool DailyChallengeToast::Exists() const { return static_cast<bool>(_instance); }

DailyChallengeToast::Texts DailyChallengeToast::CurrentTexts() const {
  // Until a localizer is bound, the key itself serves as the text.
  const auto text = [this](std::string_view key) { return _localized ? _localized(key) : std::string(key); };
  if (ApplicationUtils::IsInternetConnection()) return {text("dc_toast_title"), text(_keys.Reachable)};
  return {text("dc_toast_offline_title"), text(_keys.Offline)};
}

void DailyChallengeToast::Show(DailyChallengeToastType kind) {
  if (!_owner || !_template || !_content) return;
  // Made on the first showing and kept; later showings refill the same card.
  if (!_instance) _instance = Instantiate(_template, Ref<SceneObject>(&_content->Owner()));
  (kind == DailyChallengeToastType::offline ? _isToastOfflineAvailable : _isToastErrorAvailable) = false;
  DailyChallengeAnalytics::DailyChallengeToastShow(_screen, kind);
  _isShown = true;
  _instance->Owner().SetActive(true);
  _instance->Rectangle().SetAnchoredPosition(TopOffset);
  Texts texts = CurrentTexts();
  _instance->OnInit({.TitleText = std::move(texts.Title),
                     .DescriptionText = std::move(texts.Description),
                     .OnClickEvent = Guarded(_owner.Get(),
                                             [this] {
                                               if (_onClick) _onClick();
                                               CloseToast();
                                             }),
                     .OverrideColors = DailyToastColors()});
  // The card subscribes only once its show animation is over. The lambda holds its own Ref to the
  // card and tests it, as the card may be destroyed meanwhile.
  _instance->PlayShow([toast = _instance] {
    if (toast) toast->OnSubscribe();
  });
  // A second Show restarts the count: shown again after 3 s, the card gets a full five seconds
  // more and is not closed by the old timer.
  _hideToastTween.Kill();
  _hideToastTween =
      Tweens::NewSequence(_owner.Get())
          .AppendInterval(ShowingSeconds)
          .SetUnscaled()
          .AppendCallback(Guarded(_owner.Get(), [this] {
            // A card tapped at 4.9 s may still be animating out when the timer fires at 5 s; the
            // flag keeps it from being closed twice. A card that is not active in the hierarchy is
            // left alone.
            if (!_toastHideAnimationInProgress && _instance && _instance->Owner().IsActiveInHierarchy())
              CloseToast();
            _hideToastTween = {};
          }));
}

void DailyChallengeToast::CloseToast() {
  if (!_instance) return;
  // Unsubscribed before the animation starts. `_isShown` stays true until the animation has ended,
  // so IsShown still answers true while the card is leaving.
  _instance->OnUnsubscribe();
  _toastHideAnimationInProgress = true;
  _instance->PlayHide(Guarded(_owner.Get(), [this] {
    _toastHideAnimationInProgress = false;
    _isShown = false;
  }));
}

void DailyChallengeToast::StopTimer() {
  _hideToastTween.Kill();
  _hideToastTween = {};
}

void DailyChallengeToast::HideAtOnce() {
  // Stopped before the test for a card, so the timer is gone in either case.
  StopTimer();
  if (!_instance) return;
  _instance->OnUnsubscribe();
  _instance->PlayHide({}, /*needAnimation=*/false);
  // No callback is passed to PlayHide here, so the flags that CloseToast resets in its callback
  // are reset directly.
  _toastHideAnimationInProgress = false;
  _isShown = false;
}

void DailyChallengeToast::OnLanguageChange() const {
  if (!_instance) return;
  // The texts are chosen afresh, so a language change also picks up a network state that has
  // changed since the card was shown.
  Texts texts = CurrentTexts();
  _instance->OnLanguageChange(std::move(texts.Title), std::move(texts.Description));
}

void DailyChallengeToast::OnOrientationChanged() const {
  if (_instance) _instance->OnOrientationChanged();
}

void DailyChallengeToast::Unload() {
  StopTimer();
  if (_instance) _instance->OnUnload();
}

}  // namespace plumbay
