#include "game/app/scenes/sleep_controller.h"

#include "game/services/scenes/scene_helper.h"
#include "modules/wrappers/config/config_controller.h"

namespace plumbay {
namespace {

constexpr int DefaultTimeoutSeconds = 900;

}  // namespace

SleepController::SleepController(Ref<IConfigController> config, IMirelAppController& app)
    : _config(std::move(config)) {
  app.AppStateChanged.Add(this, &SleepController::OnAppStateChanged);
}

int SleepController::Timeout() const {
  return _config->GetConfigValue("main_menu_timeout", DefaultTimeoutSeconds);
}

void SleepController::OnAppStateChanged(MirelAppState state) {
  if (!EnableForceQuit || std::exchange(_previousState, state) == state) return;
  if (state == MirelAppState::background) {
    _enterInBackgroundTime = Clock::UtcNow();
  } else if ((Clock::UtcNow() - _enterInBackgroundTime).TotalSeconds() > Timeout()) {
    SceneHelper::LoadSceneAsync(ProjectScenes::Menu);
  }
}

}  // namespace plumbay
