/*
 * Leads the advert button through ready, loading and offline states. Show picks the first state
 * from the flags, the offer and the network; a press then either asks for the advert at once or
 * starts a wait that may ask for it later. The wait for an advert and the wait for the network
 * share one handle, and starting either stops whatever ran before. SetButtonState turns a state
 * into what the player sees and can press.
 */
#include "modules/rewarded/buttons/ad_button.h"

#include "engine/base/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/rewarded/rewarded_theme.h"
#include "modules/themes/theme_manager.h"

namespace plumbay {
namespace {

constexpr double StepSeconds = 1;

void ApplyColor(Graphic& graphic, RewardedThemeColorsKey key) {
  graphic.SetColor(ThemeManager::GetColorStatic(key).value_or(graphic.GetColor()));
}

// By value, because the call may unsubscribe it.
void Notify(Action callback) {
  if (callback) callback();
}

}  // namespace

void RewardedAdButtonBase::Show(bool isNoAd, bool isForceAd, Ref<RewardedManager> rewardedManager) {
  _rewardedManager = std::move(rewardedManager);
  _isNoAd = isNoAd;
  _isForceAd = isForceAd;
  // Read once for each Show; later presses go by this value. It has to be set before
  // ConfigureButton, which reads it along with both flags.
  _isFree = _rewardedManager->IsFree();
  ConfigureButton();
}

void RewardedAdButton::Describe(TypeBuilder<RewardedAdButton>& type) {
  using Self = RewardedAdButton;
  type.Base<RewardedAdButtonBase>()
      .Field("button", &Self::_button)
      .Field("buttonText", &Self::_buttonText)
      .Field("buttonBg", &Self::_buttonBg)
      .Field("buttonShadow", &Self::_buttonShadow)
      .Field("wifiIcon", &Self::_wifiIcon)
      .Field("adsObject", &Self::_adsObject)
      .Field("spinnerObject", &Self::_spinnerObject)
      .Field("spinnerImage", &Self::_spinnerImage)
      .Field("spinnerTimerText", &Self::_spinnerTimerText);
}

void RewardedAdButton::ConfigureButton() {
  ChooseButtonText();
  // A free offer needs neither network nor advert, so it goes straight to the ready state even
  // offline. For the rest the network is tested first, since waiting for an advert is of no use
  // without it.
  if (!_isFree && !RewardedManager::IsReachable()) {
    StartNetworkCheck();
  } else if (!_isFree && _isNoAd) {
    StartLoading();
  } else {
    SetButtonState(RewardedButtonAdState::good);
  }
}

void RewardedAdButton::Subscribe(Action onAdClicked, Action onTryUsed) {
  _onClickCallback = std::move(onAdClicked);
  _onTryUsedCallback = std::move(onTryUsed);
  _button->Clicked.Add(this, &RewardedAdButton::OnClick);
}

void RewardedAdButton::Unsubscribe() {
  // A wait that is still running would otherwise ask for the advert through it. Unsubscribe does
  // not stop the wait; Abort does.
  _onClickCallback = nullptr;
  _button->Clicked.RemoveAll(this);
}

void RewardedAdButton::Abort() { _waiting.Stop(); }

void RewardedAdButton::OnClick() {
  _rewardedManager->SoundRequested(rewarded::SoundPlacement::click);
  _rewardedManager->SendAnalyticsPopupAction(rewarded::AnalyticsAction::action);
  AutomaticClick();
}

void RewardedAdButton::AutomaticClick() {
  // Ends a running wait first, so that it cannot report a result on top of this press.
  Abort();
  if (_isFree || _rewardedManager->IsRewardedReady()) {
    Notify(_onClickCallback);
  } else if (RewardedManager::IsReachable()) {
    StartLoading();
  } else {
    StartNetworkCheck();
  }
}

void RewardedAdButton::LockAndSetStub() {
  Abort();
  SetButtonState(RewardedButtonAdState::good_stub);
}

void RewardedAdButton::Lock() {
  Abort();
  _button->SetInteractable(false);
}

void RewardedAdButton::UnlockAndSetActual() {
  // The caption may still be the loading one from the wait, so it is chosen anew. The ready state
  // does not promise an advert: a press without one starts the count-down.
  ChooseButtonText();
  if (RewardedManager::IsReachable()) {
    SetButtonState(RewardedButtonAdState::good);
  } else {
    StartNetworkCheck();
  }
}

void RewardedAdButton::StartLoading() {
  Abort();
  // Set before the state, because SetButtonState writes this number on the spinner for both
  // loading states.
  _seconds = _rewardedManager->WaitSeconds();
  SetButtonState(_isNoAd ? RewardedButtonAdState::loading_no_ad : RewardedButtonAdState::loading);
  _waiting = StartRoutine(WaitForAdvert());
}

void RewardedAdButton::StartNetworkCheck() {
  Abort();
  SetButtonState(RewardedButtonAdState::no_wifi);
  _waiting = StartRoutine(WaitForNetwork());
}

// Looks for an advert once a second. With 3 seconds the spinner shows 3 at the start, then 2, 1
// and 0, after which the try counts as used. The advert is tested before the loop condition, so
// one that turns up in the last second still wins.
Routine RewardedAdButton::WaitForAdvert() {
  do {
    co_await RealSeconds(StepSeconds);
    --_seconds;
    if (_rewardedManager->IsRewardedReady()) co_return Notify(_onClickCallback);
    UpdateSpinnerText();
  } while (_seconds > 0);
  Notify(_onTryUsedCallback);
}

// Has no time limit. Once the network is back, only a no-advert face with the force flag goes on
// by itself; otherwise the button waits for a press.
Routine RewardedAdButton::WaitForNetwork() {
  do {
    co_await RealSeconds(StepSeconds);
  } while (!RewardedManager::IsReachable());
  if (_isNoAd && _isForceAd) {
    AutomaticClick();
  } else {
    UnlockAndSetActual();
  }
}

void RewardedAdButton::ChooseButtonText() {
  const std::string_view offerKey = _rewardedManager->Item().ButtonOkKey;
  _buttonText->SetText(
      RewardedManager::GetTextLocalized(_isNoAd ? RewardedLocalizationKeys::TryAgainButton : offerKey));
}

void RewardedAdButton::UpdateSpinnerText() {
  _spinnerTimerText->SetText(RewardedManager::GetTextFixed(ToText(_seconds)));
}

void RewardedAdButton::SetButtonState(RewardedButtonAdState state) {
  using enum RewardedButtonAdState;
  using enum RewardedThemeColorsKey;
  // The two flags overlap only in loading_no_ad: plain loading keeps the full colours and the
  // shadow, while no_wifi is pale without a spinner.
  const bool isLoading = state == loading || state == loading_no_ad;
  const bool isPale = state == no_wifi || state == loading_no_ad;

  // This is all that sets good_stub apart from good.
  _button->SetInteractable(state == good);
  _wifiIcon->Owner().SetActive(state == no_wifi);
  _spinnerObject->SetActive(isLoading);
  _adsObject->Owner().SetActive((state == good || state == good_stub) && !_isFree);
  _buttonShadow->Owner().SetActive(!isPale);

  ApplyColor(*_buttonBg, isPale ? rw_main_disabled : rw_main);
  ApplyColor(*_buttonShadow, rw_btn_ok_shadow);
  const Ref<Graphic> callouts[] = {_buttonText, _wifiIcon, _adsObject, _spinnerImage, _spinnerTimerText};
  for (const Ref<Graphic>& callout : callouts)
    ApplyColor(*callout, isPale ? rw_callout_disabled : rw_callout);

  if (isLoading) UpdateSpinnerText();
  // No other state touches the caption, so whoever leaves this one has to call ChooseButtonText to
  // get it back.
  if (state == loading_no_ad)
    _buttonText->SetText(RewardedManager::GetTextLocalized(RewardedLocalizationKeys::LoadingAdButton));
}

}  // namespace plumbay
