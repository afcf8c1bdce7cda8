/*
 * Connects the rows of the settings to the handlers of the window controller and shows or hides
 * the rows that depend on region, messages or device. Presses go straight to the controller, and
 * the content holds no settings itself. Values come back the other way, through the setters the
 * controller calls as the window is shown. OnSubscribe and OnUnsubscribe are a pair: toggles are
 * released one by one, and everything else through the list of connections.
 */
#include "game/screens/settings/settings_content.h"

#include "game/screens/settings/settings_window_controller.h"

namespace plumbay {

void SettingsContent::Describe(TypeBuilder<SettingsContent>& type) {
  type.Base<Behaviour>()
      .Field("soundToggle", &SettingsContent::_soundToggle)
      .Field("musicToggle", &SettingsContent::_musicToggle)
      .Field("autolockToggle", &SettingsContent::_autolockToggle)
      .Field("autolockRoundedElement", &SettingsContent::_autolockRoundedElement)
      .Field("vibrationToggle", &SettingsContent::_vibrationToggle)
      .Field("vibrationObj", &SettingsContent::_vibrationObj)
      .Field("howToButton", &SettingsContent::_howToButton)
      .Field("helpButton", &SettingsContent::_helpButton)
      .Field("newMessageButton", &SettingsContent::_newMessageButton)
      .Field("aboutGameButton", &SettingsContent::_aboutGameButton)
      .Field("privacyPreferencesButton", &SettingsContent::_privacyPreferencesButton)
      .Field("privacyDoNotSellButton", &SettingsContent::_privacyDoNotSellButton)
      .Field("privacyRightsButton", &SettingsContent::_privacyRightsButton)
      .Field("doneButton", &SettingsContent::_doneButton)
      .Field("unreadBadge", &SettingsContent::_unreadBadge);
}

void SettingsContent::OnSubscribe(SettingsWindowController& controller) {
  using Controller = SettingsWindowController;
  // Binds a handler to the controller, so the toggle can call it with just the new value. Guarded
  // gets the controller as well, since the callback depends on it.
  const auto onSwitch = [&](const Ref<MirelToggle>& toggle, void (Controller::*handler)(bool)) {
    toggle->Subscribe(Guarded(&controller, std::bind_front(handler, &controller)));
  };
  onSwitch(_soundToggle, &Controller::OnSoundToggle);
  onSwitch(_musicToggle, &Controller::OnMusicToggle);
  onSwitch(_autolockToggle, &Controller::OnAutolockToggle);
  onSwitch(_vibrationToggle, &Controller::OnVibrationToggle);

  // Unlike a toggle, a button gives back a connection, which must be kept in _subscriptions for
  // OnUnsubscribe to drop.
  const auto onClick = [&](const Ref<Button>& button, void (Controller::*handler)()) {
    _subscriptions.push_back(
        button->Clicked.Connect(Guarded(&controller, std::bind_front(handler, &controller))));
  };
  onClick(_howToButton, &Controller::OnHowToPlay);
  onClick(_helpButton, &Controller::OnHelpButton);
  onClick(_newMessageButton, &Controller::OnNewMessageButton);
  onClick(_aboutGameButton, &Controller::OnAboutGameButton);
  onClick(_privacyPreferencesButton, &Controller::OnPrivacyPreferencesButton);
  // Both privacy rows lead to the same handler, and one of them is visible at a time.
  onClick(_privacyDoNotSellButton, &Controller::OnPrivacyPreferencesButton);
  onClick(_privacyRightsButton, &Controller::OnPrivacyRightsButton);
  // There may be several done buttons, and only those active at this moment are connected. One
  // that is switched on later stays without a handler until the next subscription.
  for (const Ref<Button>& done : _doneButton) {
    if (done->IsActiveAndEnabled()) onClick(done, &Controller::OnDoneButton);
  }

  // The consent screens open outside the game, and the region may change there.
  _subscriptions.push_back(
      MirelAppController::GetInstance()->EngineFocusChanged.Connect([this](bool hasFocus) {
        // Only the return of focus matters, when the rows are chosen anew for the region.
        if (hasFocus) CheckAndActivateEuPrivacyButtons();
      }));
}

// The toggles are not in _subscriptions, so a new toggle must be added to this list as well as to
// OnSubscribe.
void SettingsContent::OnUnsubscribe() {
  for (const auto& toggle : {_soundToggle, _musicToggle, _autolockToggle, _vibrationToggle})
    toggle->Unsubscribe();
  _subscriptions.clear();
}

// Exactly one of the two rows is active afterwards: the do-not-sell row for US_CA, and the
// preferences row for any other region.
void SettingsContent::CheckAndActivateEuPrivacyButtons() {
  const bool isCalifornia = MirelAppController::GetInstance()->GetRegion() == MirelRegion::US_CA;
  _privacyPreferencesButton->Owner().SetActive(!isCalifornia);
  _privacyDoNotSellButton->Owner().SetActive(isCalifornia);
}

// The row and its badge are set apart: a count of 0 with isShowButton true keeps the row and
// passes 0 to the badge.
void SettingsContent::SetUnreadMessageCount(int count, bool isShowButton) {
  _newMessageButton->Owner().SetActive(isShowButton);
  _unreadBadge->SetCount(count);
}

// The autolock row's corners depend on the vibration row: without it, autolock is rounded all
// around, and with it, not at all.
void SettingsContent::SetActiveHapticToggle(bool state) {
  _vibrationObj->SetActive(state);
  _autolockRoundedElement->SetRounding(state ? ButtonRounding::None : ButtonRounding::Around);
}

// Four flags of the same type stand side by side, so the compiler does not catch a swap: haptic
// comes before autolock here, the reverse of their order in OnSubscribe.
void SettingsContent::SetDefaultTogglesValue(bool sound, bool music, bool haptic, bool autolock) {
  _soundToggle->SetStartValue(sound);
  _musicToggle->SetStartValue(music);
  _vibrationToggle->SetStartValue(haptic);
  _autolockToggle->SetStartValue(autolock);
}

void SettingsWindowView::Describe(TypeBuilder<SettingsWindowView>& type) {
  type.Base<AbstractWindowView>().Field("settingsContent", &SettingsWindowView::_settingsContent);
}

void SettingsWindowView::ShowLogic(Action onComplete) {
  // The rows are chosen before the base class shows the window, so the wrong privacy row does not
  // appear first.
  _settingsContent->CheckAndActivateEuPrivacyButtons();
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

}  // namespace plumbay
