// Turns the remote configuration into the way the game is played: against the bot, or alone with smart
// stacks.
#pragma once

#include <optional>

#include "game/rules/players.h"
#include "modules/core/context/service.h"

namespace plumbay {

class IConfigController;

namespace ExtendedParams {
inline constexpr char CoreBotEnabledKey[] = "core_bot_enabled";
inline constexpr int CoreBotEnabledDefaultValue = 1;
inline constexpr char MainMenuTimeout[] = "main_menu_timeout";
inline constexpr int MainMenuTimeoutDefault = 900;  // Seconds.
}  // namespace ExtendedParams

class FeaturesController {
 public:
  explicit FeaturesController(Service<IConfigController> configController)
      : _configController(std::move(configController)) {}

  plumbay::PlayerModeType PlayerModeType() const;
  bool IsSmartStacksEnabled() const { return PlayerModeType() == plumbay::PlayerModeType::SinglePlayer; }

  // From now on a change of the configuration waits for the next launch.
  void FixForRun() { _fixedMode = PlayerModeType(); }

 private:
  Service<IConfigController> _configController;
  std::optional<plumbay::PlayerModeType> _fixedMode;
};

}  // namespace plumbay
