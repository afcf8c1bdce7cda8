/*
 * Gives popups a base for an extra button beside the advert, and a sample that offers the reward
 * for a price. Show stores the manager and then calls OnShow, where a derived button fills itself
 * in.
 */
#include "modules/rewarded/buttons/special_button.h"

#include "engine/base/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace plumbay {

void RewardedSpecialButtonBase::Show(bool isNoAd, Ref<RewardedManager> rewardedManager) {
  _rewardedManager = std::move(rewardedManager);
  _isNoAd = isNoAd;
  OnShow();
}

void RewardedSpecialButtonBase::InvokeAnalyticAction() const {
  _rewardedManager->SendAnalyticsPopupAction(rewarded::AnalyticsAction::custom_button);
}

void RewardedSpecialButtonSample::Describe(TypeBuilder<RewardedSpecialButtonSample>& type) {
  type.Base<RewardedSpecialButtonBase>()
      .Field("button", &RewardedSpecialButtonSample::_button)
      .Field("text", &RewardedSpecialButtonSample::_text);
}

void RewardedSpecialButtonSample::OnSubscribe() {
  _button->Clicked.Add(this, &RewardedSpecialButtonSample::OnClick);
}

void RewardedSpecialButtonSample::OnUnsubscribe() { _button->Clicked.RemoveAll(this); }

void RewardedSpecialButtonSample::SetLockState(bool isLocked) { _button->SetInteractable(!isLocked); }

void RewardedSpecialButtonSample::OnShow() {
  const RewardedItem& item = _rewardedManager->Item();
  // With a price of 5 and a reward of 100 this reads "Price: 5 for 100".
  _text->SetText(Format("Price: {0} for {1}", item.SpecialPrice, item.SpecialCountReward));
}

void RewardedSpecialButtonSample::OnClick() {
  // Reported before the acceptance, so the press is recorded ahead of anything that follows from
  // it.
  InvokeAnalyticAction();
  RewardedAccepted();
}

}  // namespace plumbay
