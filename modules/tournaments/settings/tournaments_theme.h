// The colours and pictures that tournament windows take from the game's theme, under the setting name
// "Tournaments". The key names are the ones theme files use.
#pragma once

#include "modules/themes/components/themed_colors.h"
#include "modules/themes/settings/theme_setting.h"

namespace plumbay {

// Gives the tournament theme its colour and picture keys, each an enumerator paired with the text
// that NamesOf lists for it, and ties both sets to the theme setting base class. The enumerators
// and their names must stay in the same order and number, so a new key goes into both at the same
// place.
enum class TournamentsThemeColorsKey {
  tn_title,
  tn_description,
  tn_window_bg,
  tn_popup_bg,
  tn_main,
  tn_btn_ok_shadow,
  tn_pagination_on,
  tn_pagination_off,
  tn_player_selector,
  tn_player_divider,
  tn_callout,
  tn_header_color,
  tn_widget_asc,
  tn_widget_desc,
  tn_loader_color,
  tn_player,
  tn_player_highlighted,
  tn_player_widget,
  tn_player_highlighted_widget,
  tn_player_selector_widget,
  tn_player_divider_widget,
};
constexpr auto NamesOf(TournamentsThemeColorsKey) {
  return NamesInOrder<TournamentsThemeColorsKey>(
      "tn_title", "tn_description", "tn_window_bg", "tn_popup_bg", "tn_main", "tn_btn_ok_shadow",
      "tn_pagination_on", "tn_pagination_off", "tn_player_selector", "tn_player_divider", "tn_callout",
      "tn_header_color", "tn_widget_asc", "tn_widget_desc", "tn_loader_color", "tn_player",
      "tn_player_highlighted", "tn_player_widget", "tn_player_highlighted_widget",
      "tn_player_selector_widget", "tn_player_divider_widget");
}

// A scoped enum, so this tn_popup_bg and the colour key of the same name are values of different
// types and can stand side by side.
enum class TournamentsThemeSpritesKey { tn_popup_bg };
constexpr auto NamesOf(TournamentsThemeSpritesKey) {
  return NamesInOrder<TournamentsThemeSpritesKey>("tn_popup_bg");
}

class ThemeSettingTournaments
    : public ThemeSettingBase<TournamentsThemeColorsKey, TournamentsThemeSpritesKey> {
 public:
  std::string SettingName() const override { return "Tournaments"; }
};

// Adds nothing to its base but a type of its own, which RegisterTournamentsTypes registers.
class ThemedColorTournaments : public ThemedColorCommon {};

}  // namespace plumbay
