// The player's switches, and the ways to help, privacy and the about window. Every change is stored at once.
#pragma once

#include "game/data/profiles/user_profile_manager.h"
#include "game/rules/constants.h"
#include "game/screens/settings/settings_content.h"
#include "game/services/analytics/screen_names.h"
#include "game/services/sound/sound_manager.h"
#include "modules/core/context/project_context.h"
#include "modules/ui/windows/window_controller.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/help_desk/help_desk.h"

namespace plumbay {

struct SettingsSettings {
  GScreenName Source = GScreenName::none;  // Goes with the window's analytics events.
};

// As a sheet over the screen on a tablet, and in its place on a phone. The manager needs the catalogue
// "screens/settings_catalogue".
void OpenSettingsWindow(IWindowsManager& windows, GScreenName source);

class SettingsWindowController : public AbstractWindowController<SettingsWindowView>,
                                 public IOpen<SettingsSettings> {
 public:
  std::string ScreenId() const override { return Constants::ScreenId::Settings; }
  void Open(const SettingsSettings& settings) override { _source = settings.Source; }

  void OnSoundToggle(bool isOn);
  void OnMusicToggle(bool isOn);
  void OnAutolockToggle(bool isOn);
  void OnVibrationToggle(bool isOn);
  void OnHowToPlay() { _soundManager->PlayButtonClick(); }
  void OnHelpButton();
  void OnNewMessageButton();
  void OnAboutGameButton();
  void OnPrivacyPreferencesButton();
  void OnPrivacyRightsButton();
  void OnDoneButton();

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnShow(bool playAnimation, Action onComplete) override;
  void UnreadMessageUpdate(int count);

  Service<UserProfileManager> _userProfileManager = ProjectContext::GetInstance<UserProfileManager>();
  Service<MirelHelpDesk> _helpDesk = ProjectContext::GetInstance<MirelHelpDesk>();
  Service<MirelAppController> _mirelAppController = MirelAppController::GetInstance();
  Service<SoundManager> _soundManager = ProjectContext::GetInstance<SoundManager>();
  GScreenName _source = GScreenName::none;
};

}  // namespace plumbay
