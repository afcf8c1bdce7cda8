// The button that starts the advert. When none is ready it waits for one with a count-down, and while the
// device is offline it watches for the network.
#pragma once

#include "engine/ui/ui_component.h"
#include "modules/rewarded/rewarded_manager.h"

namespace plumbay {

class Button;
class Image;
class Text;

class RewardedAdButtonBase : public UiComponent {
 public:
  // `isNoAd`: the popup shows its no-adverts face. `isForceAd`: that face tries again without being asked.
  void Show(bool isNoAd, bool isForceAd, Ref<RewardedManager> rewardedManager);

  // `onAdClicked` asks for the advert now; `onTryUsed` says that a wait ran out without one.
  virtual void Subscribe(Action onAdClicked, Action onTryUsed) = 0;
  virtual void Unsubscribe() = 0;
  // Stops waiting, as the next three do first.
  virtual void Abort() = 0;
  // A press without its sound and its analytics.
  virtual void AutomaticClick() = 0;
  // Looks ready, but takes no press.
  virtual void LockAndSetStub() = 0;
  virtual void Lock() = 0;
  virtual void UnlockAndSetActual() = 0;

 protected:
  virtual void ConfigureButton() = 0;

  Ref<RewardedManager> _rewardedManager;
  bool _isNoAd = false;
  bool _isForceAd = false;
  bool _isFree = false;
};

enum class RewardedButtonAdState { good, good_stub, no_wifi, loading, loading_no_ad };

class RewardedAdButton : public RewardedAdButtonBase {
 public:
  static void Describe(TypeBuilder<RewardedAdButton>& type);

  void Subscribe(Action onAdClicked, Action onTryUsed) override;
  void Unsubscribe() override;
  void Abort() override;
  void AutomaticClick() override;
  void LockAndSetStub() override;
  void Lock() override;
  void UnlockAndSetActual() override;

 protected:
  void ConfigureButton() override;
  virtual void ChooseButtonText();
  virtual void UpdateSpinnerText();
  virtual void SetButtonState(RewardedButtonAdState state);

  int _seconds = 0;  // Left of the wait.

 private:
  void OnClick();
  void StartLoading();
  void StartNetworkCheck();
  Routine WaitForAdvert();
  Routine WaitForNetwork();

  Ref<Button> _button;
  Ref<Text> _buttonText, _spinnerTimerText;
  Ref<Image> _buttonBg, _buttonShadow, _wifiIcon, _adsObject, _spinnerImage;
  Ref<SceneObject> _spinnerObject;

  Action _onClickCallback, _onTryUsedCallback;
  RoutineHandle _waiting;  // For an advert or for the network, never both.
};

}  // namespace plumbay
