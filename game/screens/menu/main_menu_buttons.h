#pragma once

#include "game/screens/buttons/buttons_controller.h"

namespace plumbay {

// One button, which continues the saved level or else starts the next. It holds no reference to its provider.
class ButtonsConfigProviderMainMenu : public IButtonsConfigProvider {
 public:
  std::vector<ButtonConfig> GetButtonsConfig() override;

  static void StartNewGame();
  static void ContinueGame();
  // Asks before a new game replaces the saved level.
  static void ShowAreYouSurePopup();
};

}  // namespace plumbay
