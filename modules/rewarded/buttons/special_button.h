// An offer's third button, which earns the reward some other way than by an advert, such as for a price.
#pragma once

#include "engine/ui/ui_component.h"
#include "modules/rewarded/rewarded_manager.h"

namespace plumbay {

class Button;
class Text;

class RewardedSpecialButtonBase : public UiComponent {
 public:
  virtual void Show(bool isNoAd, Ref<RewardedManager> rewardedManager);
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;
  virtual void SetLockState(bool isLocked) = 0;
  // The offer was aborted.
  virtual void Cancel() {}

  // Whether to lock the advert button, and whether the cancel button, as during a purchase.
  Event<bool, bool> RequestFromButton;
  Event<> RewardedAccepted;

 protected:
  virtual void OnShow() = 0;
  void InvokeAnalyticAction() const;

  Ref<RewardedManager> _rewardedManager;
  bool _isNoAd = false;
};

// The least that works, to start from: it shows the price and charges nothing.
class RewardedSpecialButtonSample : public RewardedSpecialButtonBase {
 public:
  static void Describe(TypeBuilder<RewardedSpecialButtonSample>& type);

  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void SetLockState(bool isLocked) override;

 private:
  void OnShow() override;
  void OnClick();

  Ref<Button> _button;
  Ref<Text> _text;
};

}  // namespace plumbay
