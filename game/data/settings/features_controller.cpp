/*
 * Maps the integer setting core_bot_enabled to a player mode, unless a mode has already been fixed
 * for this run.
 */
#include "game/data/settings/features_controller.h"

#include "modules/wrappers/config/config_controller.h"

namespace plumbay {

PlayerModeType FeaturesController::PlayerModeType() const {
  constexpr int WithoutBot = 2;  // Every other value, 0 too, means with it.
  // FixForRun calls this method too, so calling it again keeps the first mode.
  if (_fixedMode) return *_fixedMode;
  const int value = _configController->GetConfigValue(ExtendedParams::CoreBotEnabledKey,
                                                      ExtendedParams::CoreBotEnabledDefaultValue);
  return value == WithoutBot ? plumbay::PlayerModeType::SinglePlayer : plumbay::PlayerModeType::Multiplayer;
}

}  // namespace plumbay
