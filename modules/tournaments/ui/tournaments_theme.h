// The keys that the tournament windows add to a theme, in the order their values are numbered.
#pragma once

#include "modules/themes/components/themed_colors.h"
#include "modules/themes/components/themed_sprites.h"
#include "modules/themes/settings/theme_setting.h"

namespace plumbay {

// Values follow position, from tn_title at 0 to tn_player_divider_widget at 20. A key put in the
// middle shifts the values after it, so the list in NamesOf must change at the same place.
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
// The unnamed argument only picks the overload by its type. Names pair with values by position:
// tn_main is 4, so it stands fifth.
constexpr auto NamesOf(TournamentsThemeColorsKey) {
  return NamesInOrder<TournamentsThemeColorsKey>(
      "tn_title", "tn_description", "tn_window_bg", "tn_popup_bg", "tn_main", "tn_btn_ok_shadow",
      "tn_pagination_on", "tn_pagination_off", "tn_player_selector", "tn_player_divider", "tn_callout",
      "tn_header_color", "tn_widget_asc", "tn_widget_desc", "tn_loader_color", "tn_player",
      "tn_player_highlighted", "tn_player_widget", "tn_player_highlighted_widget",
      "tn_player_selector_widget", "tn_player_divider_widget");
}

// The colour keys have a tn_popup_bg too, with value 3 where this one is 0; the scoped enums keep
// the two apart.
enum class TournamentsThemeSpritesKey { tn_popup_bg };
constexpr auto NamesOf(TournamentsThemeSpritesKey) {
  return NamesInOrder<TournamentsThemeSpritesKey>("tn_popup_bg");
}

// The two key enums are joined here into one setting, so colours and sprites come under the same
// name.
class ThemeSettingTournaments
    : public ThemeSettingBase<TournamentsThemeColorsKey, TournamentsThemeSpritesKey> {
 public:
  std::string SettingName() const override { return "Tournaments"; }
};

// Adds nothing to its base but a type of its own.
class ThemedColorTournaments : public ThemedColorCommon {};
class ThemedSpriteTournaments : public ThemedSpriteCommon {};

}  // namespace plumbay
