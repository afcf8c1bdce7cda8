// Declines the offer: a button with a caption or, in a bottom sheet, a cross.
#pragma once

#include "engine/ui/ui_component.h"
#include "modules/rewarded/rewarded_manager.h"

namespace plumbay {

class Button;
class Text;

class RewardedCancelButton : public UiComponent {
 public:
  static void Describe(TypeBuilder<RewardedCancelButton>& type);

  void Show(bool isNoAd, Ref<RewardedManager> rewardedManager, bool isCross);
  // A cross calls both, in this order.
  virtual void Subscribe(Action onClick, Action onClickCross);
  virtual void Unsubscribe();
  virtual void SetInteractable(bool isInteractable);

 protected:
  virtual void OnShow() {}
  virtual void ConfigureText();
  virtual void OnClick();

  Ref<RewardedManager> _rewardedManager;
  bool _isNoAd = false;

 private:
  Ref<Button> _button;
  Ref<Text> _text;
  bool _isCross = false;
  Action _clickCallback, _clickCrossCallback;
};

}  // namespace plumbay
