/*
 * Measures each stay in the background and, once the app is back, loads the menu scene if the stay
 * outlasted the configured timeout.
 */
#include "game/app/scenes/sleep_controller.h"

#include <utility>

#include "game/data/settings/features_controller.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/wrappers/config/config_controller.h"

namespace plumbay {

SleepController::SleepController(Ref<IConfigController> config, IMirelAppController& app)
    : _config(std::move(config)) {
  app.AppStateChanged.Add(this, &SleepController::OnAppStateChanged);
}

int SleepController::Timeout() const {
  return _config->GetConfigValue(ExtendedParams::MainMenuTimeout, ExtendedParams::MainMenuTimeoutDefault);
}

void SleepController::OnAppStateChanged(MirelAppState state) {
  // While EnableForceQuit is false the exchange is not reached, so _previousState stays as it was.
  // A repeated background report is dropped and cannot restart the measured time.
  if (!EnableForceQuit || std::exchange(_previousState, state) == state) return;
  if (state == MirelAppState::background) {
    _enterInBackgroundTime = Clock::UtcNow();
  } else if ((Clock::UtcNow() - _enterInBackgroundTime).TotalSeconds() > Timeout()) {
    SceneHelper::LoadSceneAsync(ProjectScenes::Menu);
  }
}

}  // namespace plumbay
