/*
 * Runs the settings window: it fills the rows from the user's profile, stores each change there,
 * and opens the help, about and privacy screens. On showing, the controller pushes the current
 * values into the content, and afterwards the content calls back into the handlers. The help
 * desk's count arrives by the same route at any time while the window is subscribed. The source
 * screen given at opening goes along with the analytics events sent from here.
 */
#include "game/screens/settings/settings_window_controller.h"

#include "game/screens/about/about_window_controller.h"
#include "game/screens/settings/sheet_transitions.h"
#include "game/services/analytics/hexley_analytics.h"

namespace plumbay {
namespace {

constexpr int HelpDeskTheme = 0;

}  // namespace

// On a tablet the window opens as a popup, and elsewhere as a full window. The transition is the
// forward half of the one that OnDoneButton plays back.
void OpenSettingsWindow(IWindowsManager& windows, GScreenName source) {
  windows.Open<SettingsWindowController>(SettingsSettings{source},
                                         SheetTransitions::Vertical(windows, MirelTransitionType::Forward),
                                         /*isPopup=*/windows.IsTablet());
}

void SettingsWindowController::OnSubscribe() {
  _view->Content().OnSubscribe(*this);
  // The back key does just what the done button does, click sound and transition included.
  _manager->SetOnEscape(Guarded(this, [this] { OnDoneButton(); }));
  _helpDesk->UpdateMessagesCount.Add(this, &SettingsWindowController::UnreadMessageUpdate);
}

// Undoes what this class connected itself. The rows are released by the view, in its own
// OnUnsubscribe.
void SettingsWindowController::OnUnsubscribe() {
  _manager->SetOnEscape(nullptr);
  _helpDesk->UpdateMessagesCount.RemoveAll(this);
}

void SettingsWindowController::OnShow(bool playAnimation, Action onComplete) {
  _helpDesk->RequestUnreadMessagesCount();
  // The count known now is used at once, and the answer to the request comes through
  // UpdateMessagesCount.
  UnreadMessageUpdate(_helpDesk->MessagesCount());
  const UserProfileManager& user = *_userProfileManager;
  _view->Content().SetDefaultTogglesValue(user.IsSound(), user.IsMusic(), user.IsVibration(),
                                          user.IsAutolock());
  // The vibration row is hidden at every showing, though its toggle is still given its value and
  // has a handler.
  _view->Content().SetActiveHapticToggle(false);
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

// Once there has been a reply, the row stays for good.
void SettingsWindowController::UnreadMessageUpdate(int count) {
  // The flag is only ever set here, not cleared: after a count of 2 and then 0, the row is still
  // shown, with 0 on its badge.
  if (count > 0) _userProfileManager->SetIsHelpDeskButtonActive(true);
  _view->Content().SetUnreadMessageCount(count, _userProfileManager->IsHelpDeskButtonActive());
}

// Sound is muted by reasons, and only the one that belongs to the settings is added or removed
// here. Switching off plays no click.
void SettingsWindowController::OnSoundToggle(bool isOn) {
  if (isOn) {
    _soundManager->PlayButtonClick();
    _soundManager->RemoveSoundMuteReason(MuteReasonType::DisabledInSettings);
  } else {
    _soundManager->AddSoundMuteReason(MuteReasonType::DisabledInSettings);
  }
  _userProfileManager->SetIsSound(isOn);
}

// Only the preference is stored. Unlike sound, music has no mute reason set from here.
void SettingsWindowController::OnMusicToggle(bool isOn) {
  _soundManager->PlayButtonClick();
  _userProfileManager->SetIsMusic(isOn);
}

// The only one of the four toggles that reports its change to analytics.
void SettingsWindowController::OnAutolockToggle(bool isOn) {
  HexleyAnalytics::SendSettingsActionEvent(
      _source, isOn ? GSettingsAction::autolock_on : GSettingsAction::autolock_off);
  _soundManager->PlayButtonClick();
  _userProfileManager->SetIsAutolock(isOn);
}

void SettingsWindowController::OnVibrationToggle(bool isOn) {
  _soundManager->PlayButtonClick();
  _userProfileManager->SetIsVibration(isOn);
}

void SettingsWindowController::OnHelpButton() {
  HexleyAnalytics::SendSettingsActionEvent(_source, GSettingsAction::help);
  _soundManager->PlayButtonClick();
  _helpDesk->ShowHelpCenter(HelpDeskTheme);
}

void SettingsWindowController::OnNewMessageButton() {
  _soundManager->PlayButtonClick();
  _helpDesk->ShowUserTickets(HelpDeskTheme);
}

void SettingsWindowController::OnAboutGameButton() {
  _soundManager->PlayButtonClick();
  HexleyAnalytics::SendSettingsActionEvent(_source, GSettingsAction::about);
  // Opens over the settings with a sideways move, while the settings themselves come and go
  // vertically.
  _manager->Open<AboutWindowController>(SheetTransitions::Sideways(*_manager, MirelTransitionType::Forward));
}

// Serves the preferences row and the do-not-sell row alike.
void SettingsWindowController::OnPrivacyPreferencesButton() {
  _soundManager->PlayButtonClick();
  _mirelAppController->ShowPrivacyPreferences();
}

void SettingsWindowController::OnPrivacyRightsButton() {
  _soundManager->PlayButtonClick();
  _mirelAppController->ShowPrivacyRights();
}

// Reached from the done buttons and from the back key, so whatever must happen on closing by
// either belongs here.
void SettingsWindowController::OnDoneButton() {
  _soundManager->PlayButtonClick();
  _manager->Back(SheetTransitions::Vertical(*_manager, MirelTransitionType::Back));
}

}  // namespace plumbay
