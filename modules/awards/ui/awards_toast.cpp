/*
 * Shows a toast for the first picture failure that concerns a registered award type. OnShowScreen
 * resets the state and starts listening, the types are added after it, and Subscribe marks the
 * point from which the toast may appear. A failure that comes earlier is remembered and shown by
 * Subscribe.
 */
#include "modules/awards/ui/awards_toast.h"

#include "modules/awards/awards_manager.h"
#include "modules/awards/ui/palette.h"

namespace plumbay::awards {

AwardsToastController::AwardsToastController(Ref<AwardsManager> manager, Ref<ToastController> toastController)
    : _awardManager(std::move(manager)), _toastController(std::move(toastController)) {
  _awardTypes.reserve(2);
}

void AwardsToastController::AddAwardType(AwardType type) {
  if (std::ranges::find(_awardTypes, type) == _awardTypes.end()) _awardTypes.push_back(type);
}

void AwardsToastController::OnShowScreen() {
  // The types are cleared too, so they have to be registered again after this call.
  _awardTypes.clear();
  _isSubscribed = false;
  _isRequested = false;
  _timer.Stop();
  ConfigureBaseSettings();
  _toastController->OnInit(_toastSettings);
  _failures = _awardManager->AwardLoadFail.Connect(
      [this](AwardType type, uint32_t awardId) { OnAwardLoadFail(type, awardId); });
}

void AwardsToastController::Subscribe() {
  _toastController->OnSubscribe();
  _isSubscribed = true;
  // The exchange clears the request before showing, so another Subscribe does not repeat the
  // toast.
  if (std::exchange(_isRequested, false)) ShowToastInternal();
}

void AwardsToastController::Unsubscribe() {
  // Subscribe does not restore this connection; only OnShowScreen does.
  _failures = {};
  _toastController->OnUnsubscribe();
  _isSubscribed = false;
}

void AwardsToastController::OnHideScreen(bool animated) {
  // Keeps a pending five-second hide from firing after the screen has gone.
  _timer.Stop();
  _toastController->PlayHide({}, animated);
}

void AwardsToastController::OnUnloadScreen() const { _toastController->OnUnload(); }

void AwardsToastController::ConfigureBaseSettings() {
  _toastSettings = {};
  _toastSettings.OnClickEvent = [this] { OnToastClick(); };
  _toastSettings.OverrideColors = ToastColors{
      .BackgroundColor = Palette::Get("awards_toast_bg"),
      .BackgroundIconColor = Palette::Get("awards_toast_icon_bg"),
      .IconOfflineColor = Palette::Get("awards_toast_icon"),
      .TitleColor = Palette::Get("awards_toast_title"),
      .DescriptionColor = Palette::Get("awards_toast_description"),
      .CloseButtonBackgroundColor = Palette::Get("awards_toast_btn_bg"),
      .CloseButtonCrossIconColor = Palette::Get("awards_toast_btn_icon"),
  };
}

void AwardsToastController::OnToastClick() {
  _timer.Stop();
  if (_awardManager->Sounds()) _awardManager->Sounds()->SoundRequest(AwardsSoundPlacements::click);
  _toastController->PlayHide({}, true);
}

void AwardsToastController::OnAwardLoadFail(AwardType type, uint32_t /*awardId*/) {
  if (std::ranges::find(_awardTypes, type) == _awardTypes.end()) return;
  // Dropping the connection limits the toast to one per showing. Failures of unregistered types
  // return above and leave it in place.
  _failures = {};
  _isSubscribed ? ShowToastInternal() : void(_isRequested = true);
}

void AwardsToastController::ShowToastInternal() {
  // Fills the texts in the settings and returns the type for analytics, so it must come before
  // both uses.
  const ToastType type = _awardManager->ConfigureToastTexts(_toastSettings);
  _toastController->OnLanguageChange(_toastSettings.TitleText, _toastSettings.DescriptionText);
  Analytics::ToastShow(type);
  _toastController->PlayShow({}, true);
  // Ends an earlier countdown, which could otherwise hide this toast too soon.
  _timer.Stop();
  _timer.Start(CallAfterRealSeconds(ShowSeconds, [this] {
    if (_toastController) _toastController->PlayHide({}, true);
  }));
}

}  // namespace plumbay::awards
