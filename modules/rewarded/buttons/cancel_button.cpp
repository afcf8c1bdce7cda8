/*
 * Shows the decline button and reports its presses. Show has to come before a press can be
 * handled, because it supplies the manager that OnClick uses for the sound and the analytics.
 */
#include "modules/rewarded/buttons/cancel_button.h"

#include "engine/base/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace plumbay {

void RewardedCancelButton::Describe(TypeBuilder<RewardedCancelButton>& type) {
  // The caption is optional, and ConfigureText does nothing when there is none.
  type.Base<UiComponent>()
      .Field("button", &RewardedCancelButton::_button)
      .OptionalField("text", &RewardedCancelButton::_text);
}

void RewardedCancelButton::Show(bool isNoAd, Ref<RewardedManager> rewardedManager, bool isCross) {
  _rewardedManager = std::move(rewardedManager);
  _isNoAd = isNoAd;
  _isCross = isCross;
  ConfigureText();
  OnShow();
}

void RewardedCancelButton::Subscribe(Action onClick, Action onClickCross) {
  _clickCallback = std::move(onClick);
  _clickCrossCallback = std::move(onClickCross);
  _button->Clicked.Add(this, &RewardedCancelButton::OnClick);
}

// The callbacks stay stored, but a press no longer reaches them.
void RewardedCancelButton::Unsubscribe() { _button->Clicked.RemoveAll(this); }

void RewardedCancelButton::SetInteractable(bool isInteractable) { _button->SetInteractable(isInteractable); }

void RewardedCancelButton::ConfigureText() {
  // A cross keeps whatever its text field holds.
  if (!_text || _isCross) return;
  const std::string_view offerKey = _rewardedManager->Item().ButtonCancelKey;
  _text->SetText(
      RewardedManager::GetTextLocalized(_isNoAd ? RewardedLocalizationKeys::CancelButton : offerKey));
}

void RewardedCancelButton::OnClick() {
  _rewardedManager->SoundRequested(rewarded::SoundPlacement::click);
  _rewardedManager->SendAnalyticsPopupAction(rewarded::AnalyticsAction::close);
  // The sound and the analytics go first, so they are done whatever the callbacks do.
  if (_clickCallback) _clickCallback();
  if (_isCross && _clickCrossCallback) _clickCrossCallback();
}

}  // namespace plumbay
