// What the win screen is opened with.
#pragma once

#include "game/screens/win/widgets/widget_adapters.h"
#include "game/services/modes/game_modes.h"

namespace plumbay {

struct WinScreenSettings {
  WinScreenSettings() = default;
  WinScreenSettings(GameMode mode, LevelResult result) : WinScreenMode(mode), Result(std::move(result)) {}

  GameMode WinScreenMode = GameMode::Default;
  LevelResult Result;
  WidgetAdapters Widgets;  // The screen adds those of the registered features.
};

}  // namespace plumbay
