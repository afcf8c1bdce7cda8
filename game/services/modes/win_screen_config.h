// The large buttons of a screen, as data, so that a game mode can choose them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace plumbay {

enum class ButtonType { Blue, White, Transparent };

struct ButtonConfig {
  std::string Name;          // Of the button's object, by which scripts tap it.
  std::string Localization;  // The finished caption.
  ButtonType Type = ButtonType::Blue;
  Action Callback;
  bool IsFadeAnimationRequired = false;  // The window fades before the callback runs.
};

struct WinScreenConfig {
  std::vector<ButtonConfig> ButtonsConfig;
};

}  // namespace plumbay
