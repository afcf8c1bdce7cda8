// Screens and what is done on them, as analytics name them; hence the spelling.
#pragma once

#include "engine/base/enum_names.h"

namespace plumbay {

enum class GScreenName { none, main_screen, win_screen, game_screen };
constexpr auto NamesOf(GScreenName) {
  return NamesInOrder<GScreenName>("none", "main_screen", "win_screen", "game_screen");
}

// As the place that something came from, where no screen is the empty text.
constexpr std::string_view PlacementOf(GScreenName screen) {
  return screen == GScreenName::none ? "" : NameOf(screen);
}

enum class GScreenAction { new_game, continue_game, settings, main_screen };
constexpr auto NamesOf(GScreenAction) {
  return NamesInOrder<GScreenAction>("new_game", "continue_game", "settings", "main_screen");
}

enum class GSettingsAction { autolock_off, autolock_on, help, about };
constexpr auto NamesOf(GSettingsAction) {
  return NamesInOrder<GSettingsAction>("autolock_off", "autolock_on", "help", "about");
}

}  // namespace plumbay
