/*
 * Runs the rewarded popup from opening to closing. OnInit copies the offer from the manager, Open
 * takes the settings, ShowLogic builds the content and buttons, and OnSubscribe then connects the
 * buttons, so it needs them built. A click on the advert button goes to the manager, whose answers
 * come back through OnAdCallback and either close the popup or free the buttons for another try.
 * Cancelling, aborting and running out of tries also end in Close, which only calls the action in
 * the settings; the manager is told of the closing in HideLogic.
 */
#include "modules/rewarded/popup/rewarded_popup.h"

#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/localization/components/localized_text_component.h"
#include "modules/localization/right_to_left/text_ext.h"
#include "modules/rewarded/buttons/ad_button.h"
#include "modules/rewarded/buttons/cancel_button.h"
#include "modules/rewarded/buttons/special_button.h"
#include "modules/rewarded/content/composite_content.h"
#include "modules/rewarded/popup/popup_animation.h"
#include "modules/rewarded/popup/rewarded_mask.h"
#include "modules/rewarded/popup/ui_configurator.h"

namespace plumbay {
namespace {

// The mask's target may still be finding its place, as after the screen has turned.
constexpr int FramesToSettle = 3;

// A custom template that is not wanted, or that loads as nothing, gives way to the built-in one.
template <class T>
Ref<T> CustomOr(bool isCustom, const LazyRef<T>& custom, const LazyRef<T>& builtIn) {
  const Ref<T> loaded = isCustom ? custom.Load() : nullptr;
  return loaded ? loaded : builtIn.Load();
}

template <class T>
Ref<T> FillSlot(const Ref<T>& buttonTemplate, const Ref<SceneObject>& slot) {
  // The slot fixes the place and size, and the button is stretched to fill it, so templates of
  // different sizes fit.
  const Ref<T> button = Instantiate(buttonTemplate, slot);
  button->Rectangle().StretchOverParent();
  return button;
}

}  // namespace

void RewardedPopupVc::Describe(TypeBuilder<RewardedPopupVc>& type) {
  using Self = RewardedPopupVc;
  type.Base<AbstractWindowViewController>()
      .Field("title", &Self::_title)
      .Field("titleFont", &Self::_titleFont)
      .Field("contentItemParent", &Self::_contentItemParent)
      .Field("contentTemplateNoAd", &Self::_contentTemplateNoAd)
      .Field("contentTemplateComposite", &Self::_contentTemplateComposite)
      .Field("contentPartSprite", &Self::_contentPartSprite)
      .Field("contentPartText", &Self::_contentPartText)
      .Field("adButtonTemplate", &Self::_adButtonTemplate)
      .Field("cancelButtonTemplate", &Self::_cancelButtonTemplate)
      .Field("adButtonParent", &Self::_adButtonParent)
      .Field("cancelButtonParent", &Self::_cancelButtonParent)
      .Field("specialButtonParent", &Self::_specialButtonParent)
      .Field("cancelButtonBottom", &Self::_cancelButtonBottom)
      .Field("backgroundCloseButton", &Self::_backgroundCloseButton)
      .Field("specialButtonObjects", &Self::_specialButtonObjects)
      .Field("uiConfigurator", &Self::_uiConfigurator)
      .OptionalField("canvas", &Self::_canvas)
      .Field("animation", &Self::_animation)
      .Field("mask", &Self::_mask);
}

void RewardedPopupVc::OnInit() {
  _rewardedManager = RewardedManagerContext::GetInstance<RewardedManager>();
  _rewardedItem = _rewardedManager->Item();
  // The reason is read once here and settles the title, the content and how a closed advert is
  // treated for the popup's whole life.
  _isNoAd = _rewardedManager->Reason() == rewarded::OpenReason::no_ads;
  _forceAttempt = _rewardedManager->NeedForceAttempt();
  // A popup opened for want of adverts starts with one try already counted towards FreeAfter.
  _triesUsed = _isNoAd ? 1 : 0;
  _rewardedManager->SendAnalyticsPopupOpen();
}

void RewardedPopupVc::Open(const RewardedPopupVcSettings& settings) {
  _settings = settings;
  // The layout comes from the offer that OnInit copied, so OnInit has to run before Open.
  _animation->SetIsBottom(_rewardedItem.IsBottomPopup);
}

void RewardedPopupVc::ShowLogic(Action onComplete) {
  Build();
  // Listening starts after Build, since OnAborted uses the advert button that Build creates.
  _rewardedManager->OnAborted.Add(this, &RewardedPopupVc::OnAborted);
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  _rewardedManager->InvokePopupShown();
}

void RewardedPopupVc::HideLogic(Action onComplete) {
  AbstractWindowViewController::HideLogic(std::move(onComplete));
  // The popup stops listening before it sends its two notices, so that an abort raised by one of
  // their listeners does not try to close it a second time.
  _rewardedManager->OnAborted.RemoveAll(this);
  _rewardedManager->InvokePopupClosed();
  _rewardedManager->InvokeFinallyDone();
}

void RewardedPopupVc::OnSubscribe() {
  // The guarded callbacks are tied to this object, since an advert may report back after the popup
  // has gone.
  _adButton->Subscribe(Guarded(this, &RewardedPopupVc::OnAdClicked),
                       Guarded(this, &RewardedPopupVc::OnTryUsed));
  _cancelButton->Subscribe(Guarded(this, &RewardedPopupVc::OnCancelClick), _settings.ClickCrossAction);
  if (_specialButton) _specialButton->OnSubscribe();
  if (_rewardedItem.CloseByBackgroundClick)
    _backgroundCloseButton->Clicked.Add(this, &RewardedPopupVc::OnCancelClick);
  _manager->SetOnEscape(_settings.BackAction);
  // The automatic click comes last, when the callbacks for clicks and tries are in place to
  // receive what follows from it.
  if (_isNoAd && _forceAttempt) _adButton->AutomaticClick();
}

void RewardedPopupVc::OnUnsubscribe() {
  _adButton->Unsubscribe();
  _cancelButton->Unsubscribe();
  if (_specialButton) _specialButton->OnUnsubscribe();
  _backgroundCloseButton->Clicked.RemoveAll(this);
}

void RewardedPopupVc::OnOrientationChanged(MirelScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  // Turning the screen can move the mask's target, so the hole is placed anew.
  UpdateBackground();
}

// The order matters: the width comes first because wrapped text depends on it, and the height last
// because it needs the finished content, the title and whether there is a special button.
void RewardedPopupVc::Build() {
  const bool isBottom = _rewardedItem.IsBottomPopup;
  _uiConfigurator->ConfigureWidth(isBottom);
  UpdateBackground();
  if (_canvas && _settings.OverrideSorting) {
    _canvas->SetOverridesSorting(true);
    _canvas->SetSortingOrder(_settings.SortingOrder);
  }

  const Ref<RewardedPopupContentBase> content = _isNoAd ? CreateNoAdsContent() : CreateOfferContent();
  content->Setup(_rewardedItem, _rewardedManager);

  const std::string_view offerTitleKey = _rewardedItem.TitleKey;
  // The title's font is started before PreferredHeight is read further down, so that the popup is
  // sized for the right font.
  _titleFont->Start();
  _title->SetText(
      RewardedManager::GetTextLocalized(_isNoAd ? RewardedLocalizationKeys::NoAdsTitle : offerTitleKey));
  TextExt::FixArabicLines(*_title, RewardedManager::IsArabic());
  _title->Owner().SetActive(_settings.IsTitleEnabled);

  CreateButtons();
  CreateSpecialButton();
  _uiConfigurator->ConfigureHeight(*content, static_cast<bool>(_specialButton), _title->PreferredHeight(),
                                   _settings.IsTitleEnabled, isBottom);
}

Ref<RewardedPopupContentBase> RewardedPopupVc::CreateNoAdsContent() const {
  return Instantiate(_contentTemplateNoAd.Load(), _contentItemParent);
}

Ref<RewardedPopupContentBase> RewardedPopupVc::CreateOfferContent() const {
  const RewardedItem& item = _rewardedItem;
  // Custom content that does not load falls through to the composite.
  if (const auto custom = item.IsCustomContent ? item.CustomContent.Load() : nullptr)
    return Instantiate(custom, _contentItemParent);

  const auto composite = Instantiate(_contentTemplateComposite.Load(), _contentItemParent);
  if (item.IsGraphicPopup) composite->AddPart(_contentPartSprite.Load());
  // An offer with a picture gets a description only if WithDescription is set; one without a
  // picture also gets it whenever it has a key. If neither part is added, the composite has a
  // height of 0.
  if (item.WithDescription || (!item.IsGraphicPopup && !item.DescriptionLocalizationKey.empty()))
    composite->AddPart(_contentPartText.Load());
  return composite;
}

void RewardedPopupVc::CreateButtons() {
  const RewardedItem& item = _rewardedItem;
  _adButton =
      FillSlot(CustomOr(item.IsCustomAdButton, item.CustomOkAdButton, _adButtonTemplate), _adButtonParent);
  // A bottom popup uses the cancel button already in its layout, so a custom one from the offer
  // applies to centred popups only.
  _cancelButtonBottom->Owner().SetActive(item.IsBottomPopup);
  _cancelButton = _cancelButtonBottom;
  if (!item.IsBottomPopup) {
    _cancelButton =
        FillSlot(CustomOr(item.IsCustomCancelButton, item.CustomCancelButton, _cancelButtonTemplate),
                 _cancelButtonParent);
  }
  _adButton->Show(_isNoAd, _forceAttempt, _rewardedManager);
  _cancelButton->Show(_isNoAd, _rewardedManager, item.IsBottomPopup);
}

void RewardedPopupVc::CreateSpecialButton() {
  const Ref<RewardedSpecialButtonBase> special = _rewardedItem.SpecialButton.Load();
  // The objects that go with the special button are switched both ways, so none is left showing
  // when the offer has no such button.
  for (const Ref<SceneObject>& object : _specialButtonObjects) object->SetActive(static_cast<bool>(special));
  if (!special) return;
  _specialButton = FillSlot(special, _specialButtonParent);
  // The events are connected before Show, so that a request the button makes while showing is
  // heard.
  _specialButton->RewardedAccepted.Add(this, &RewardedPopupVc::OnRewardedAcceptedBySpecial);
  _specialButton->RequestFromButton.Add(this, &RewardedPopupVc::OnRequestFromButton);
  _specialButton->Show(_isNoAd, _rewardedManager);
}

void RewardedPopupVc::UpdateBackground() {
  // Stops the wait begun by an earlier call, so that quick turns of the screen leave just one
  // pending.
  _maskRoutine.Stop();
  ConfigureMask();
  // The mask is set at once to avoid a gap and again after three frames, when the target has had
  // time to move.
  _maskRoutine = StartRoutine(ConfigureMaskOnceSettled());
}

void RewardedPopupVc::ConfigureMask() const {
  const bool isBottom = _rewardedItem.IsBottomPopup;
  // The target is asked for afresh on each call, and only for a bottom popup; a centred one dims
  // the whole screen.
  _mask->UpdateBackground(isBottom, isBottom ? _settings.MaskTargetGetter() : nullptr);
}

Routine RewardedPopupVc::ConfigureMaskOnceSettled() {
  for (int frame = 0; frame < FramesToSettle; ++frame) co_await NextFrame();
  ConfigureMask();
}

void RewardedPopupVc::OnAdClicked() {
  // The other buttons are locked before the advert is requested. They are freed again in
  // OnAdCallback if there is no advert, or if it is closed early in an ordinary offer.
  LockAlternatives(true);
  _rewardedManager->ShowReward(/*fromPopup=*/true, Guarded(this, &RewardedPopupVc::OnAdCallback),
                               _settings.OverrideSorting, _settings.SortingOrder);
}

// With FreeAfter at 3, a popup opened for want of adverts starts at 1. The first failed try makes
// 2 and unlocks the button; the second makes 3, which grants the reward and closes the popup.
void RewardedPopupVc::OnTryUsed() {
  ++_triesUsed;
  if (_rewardedItem.FreeAfter == RewardedItem::NeverFree || _triesUsed < _rewardedItem.FreeAfter)
    return _adButton->UnlockAndSetActual();
  _rewardedManager->InvokeCompleted(/*isFreeKey=*/false, /*isFreeAfter=*/true, /*isSpecial=*/false);
  Close();
}

// Serves the cancel button and the background alike. Everything clickable here is locked first, so
// that a second tap during the exit does not ask to close again.
void RewardedPopupVc::OnCancelClick() {
  _adButton->Lock();
  LockAlternatives(true);
  _backgroundCloseButton->SetInteractable(false);
  Close();
}

void RewardedPopupVc::OnRewardedAcceptedBySpecial() {
  _adButton->Lock();
  _cancelButton->SetInteractable(false);
  // The outcome arrives through the same callback as for an advert, so closing and unlocking work
  // alike for both.
  _rewardedManager->ShowBySpecial(Guarded(this, &RewardedPopupVc::OnAdCallback));
}

// Each call sets both buttons outright, so a special button that has finished sends false twice to
// give them back.
void RewardedPopupVc::OnRequestFromButton(bool needLockAdsButton, bool needLockCancelButton) {
  needLockAdsButton ? _adButton->Lock() : _adButton->UnlockAndSetActual();
  _cancelButton->SetInteractable(!needLockCancelButton);
}

void RewardedPopupVc::OnAborted() {
  // Set before anything else, so that states reported while the advert button is being aborted, or
  // later, are ignored.
  _isAborted = true;
  _adButton->Abort();
  if (_specialButton) _specialButton->Cancel();
  Close();
}

// Completion is only noted, and the popup waits for the closed state before it goes. Closed
// without completion ends a popup opened for want of adverts, but in an ordinary offer it unlocks
// the buttons for another try, as noads does in both.
void RewardedPopupVc::OnAdCallback(AdState state) {
  if (_isAborted) return;
  if (state == AdState::shown) {
    _adButton->LockAndSetStub();
  } else if (state == AdState::completed) {
    _isCompleted = true;
  } else if (state == AdState::closed && (_isCompleted || _isNoAd)) {
    Close();
  } else if (state == AdState::closed || state == AdState::noads) {
    LockAlternatives(false);
    _adButton->UnlockAndSetActual();
  }
}

// Leaves the advert button alone, because its callers move it between more states than locked and
// free.
void RewardedPopupVc::LockAlternatives(bool isLocked) const {
  _cancelButton->SetInteractable(!isLocked);
  if (_specialButton) _specialButton->SetLockState(isLocked);
}

void RewardedPopupVc::Close() const { _settings.CloseAction(); }

}  // namespace plumbay
