// The win screen's large buttons, for the game modes to choose from. The actions outlive their provider.
#pragma once

#include "game/rules/players.h"
#include "game/screens/buttons/buttons_controller.h"

namespace plumbay {

// The next level, or another try, and the menu.
class ButtonsConfigProviderWinScreen : public IButtonsConfigProvider {
 public:
  explicit ButtonsConfigProviderWinScreen(WinnerType winner) : _winner(winner) {}
  std::vector<ButtonConfig> GetButtonsConfig() override;

 private:
  WinnerType _winner;
};

// Only the way back to the event, through the menu scene.
class ButtonsConfigProviderWinScreenLiveOps : public IButtonsConfigProvider {
 public:
  std::vector<ButtonConfig> GetButtonsConfig() override;
};

}  // namespace plumbay
