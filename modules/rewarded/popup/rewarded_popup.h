// The offer popup, centred or as a bottom sheet. It has two faces: the offer itself, and the notice that no
// advert was there, which offers to try again. It is built afresh for each offer, which ends when it hides.
#pragma once

#include "modules/rewarded/rewarded_manager.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class Button;
class Canvas;
class LocalizedFont;
class RewardedMask;
class RewardedPopupAnimation;
class RewardedPopupContentComposite;
class RewardedPopupContentNoAds;
class RewardedPopupContentPart;
class RewardedUiConfigurator;
class Text;

// The manager includes no header of this class. Settings come in through Open by way of the game's
// adapter, and the progress of an advert comes back as an AdState.
class RewardedPopupVc : public AbstractWindowViewController, public IOpen<RewardedPopupVcSettings> {
 public:
  static void Describe(TypeBuilder<RewardedPopupVc>& type);

  std::string ScreenId() const override { return "rewarded_popup"; }
  void Open(const RewardedPopupVcSettings& settings) override;

 private:
  void OnInit() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;

  void Build();
  Ref<RewardedPopupContentBase> CreateNoAdsContent() const;
  Ref<RewardedPopupContentBase> CreateOfferContent() const;
  void CreateButtons();
  void CreateSpecialButton();
  void UpdateBackground();
  void ConfigureMask() const;
  Routine ConfigureMaskOnceSettled();

  void OnAdClicked();
  void OnTryUsed();
  void OnCancelClick();
  void OnRewardedAcceptedBySpecial();
  void OnRequestFromButton(bool needLockAdsButton, bool needLockCancelButton);
  // By the time the manager raises OnAborted it has already dropped the caller's callback and its
  // own listener, so a step reported from here on reaches nobody.
  void OnAborted();
  // Has the shape of the manager's AdListener. The manager passes on shown, completed, closed and
  // noads and drops the rest. For a free key, completed and closed arrive before ShowReward has
  // returned.
  void OnAdCallback(AdState state);
  void LockAlternatives(bool isLocked) const;
  void Close() const;

  Ref<Text> _title;
  Ref<LocalizedFont> _titleFont;
  Ref<SceneObject> _contentItemParent;
  LazyRef<RewardedPopupContentNoAds> _contentTemplateNoAd;
  LazyRef<RewardedPopupContentComposite> _contentTemplateComposite;
  LazyRef<RewardedPopupContentPart> _contentPartSprite, _contentPartText;
  LazyRef<RewardedAdButtonBase> _adButtonTemplate;
  LazyRef<RewardedCancelButton> _cancelButtonTemplate;
  Ref<SceneObject> _adButtonParent, _cancelButtonParent, _specialButtonParent;
  Ref<RewardedCancelButton> _cancelButtonBottom;
  Ref<Button> _backgroundCloseButton;
  std::vector<Ref<SceneObject>> _specialButtonObjects;
  Ref<RewardedUiConfigurator> _uiConfigurator;
  Ref<Canvas> _canvas;
  Ref<RewardedPopupAnimation> _animation;
  Ref<RewardedMask> _mask;

  Ref<RewardedManager> _rewardedManager;
  // A value of its own, so it stays the same when the manager takes up another offer and
  // overwrites the item that Item() refers to.
  RewardedItem _rewardedItem;
  // Held by value because the manager builds the settings as a temporary when it opens the popup;
  // a reference to them would dangle.
  RewardedPopupVcSettings _settings;
  // The manager itself acts only on a FreeAfter of 1, and only when no popup was open. Its own
  // count of tries is private.
  int _triesUsed = 0;
  bool _isNoAd = false;
  bool _forceAttempt = false;
  bool _isCompleted = false;
  bool _isAborted = false;

  Ref<RewardedAdButtonBase> _adButton;
  Ref<RewardedCancelButton> _cancelButton;
  Ref<RewardedSpecialButtonBase> _specialButton;  // Most offers have none.
  RoutineHandle _maskRoutine;
};

}  // namespace plumbay
