// The colours that the awards screen's components apply themselves, read by key from the theme at the first
// opening and again after every theme change. A key that no theme has is a clear colour, and so invisible:
// the shipped themes must hold every key. The theme's awards keys also serve the templates' themed parts.
#pragma once

#include "modules/themes/components/themed_colors.h"
#include "modules/themes/settings/theme_setting.h"

namespace plumbay {

// clang-format off
enum class AwardsThemeColorsKey {
  awards_cell_no_wifi, awards_cell_skeleton, awards_cell_skeleton_light, awards_dc_background_row_top,
  awards_dc_background_row_down, awards_dc_locked_cup, awards_dc_progress_background, awards_dc_complete_mark,
  awards_events_empty_icon, awards_standard_separator_line, awards_toast_bg, awards_toast_icon_bg,
  awards_toast_icon, awards_toast_title, awards_toast_description, awards_toast_btn_bg, awards_toast_btn_icon,
  awards_inner_bg, awards_dc_progress_bar, awards_screen_loader_icon, awards_screen_loader_text, awards_try_again,
};
constexpr auto NamesOf(AwardsThemeColorsKey) {
  return NamesInOrder<AwardsThemeColorsKey>(
      "awards_cell_no_wifi", "awards_cell_skeleton", "awards_cell_skeleton_light", "awards_dc_background_row_top",
      "awards_dc_background_row_down", "awards_dc_locked_cup", "awards_dc_progress_background",
      "awards_dc_complete_mark", "awards_events_empty_icon", "awards_standard_separator_line", "awards_toast_bg",
      "awards_toast_icon_bg", "awards_toast_icon", "awards_toast_title", "awards_toast_description",
      "awards_toast_btn_bg", "awards_toast_btn_icon", "awards_inner_bg", "awards_dc_progress_bar",
      "awards_screen_loader_icon", "awards_screen_loader_text", "awards_try_again");
}
// clang-format on

class ThemeSettingAwards : public ThemeSettingBase<AwardsThemeColorsKey> {
 public:
  std::string SettingName() const override { return "Awards"; }
};

class ThemedColorAwards : public ThemedColorCommon {};

namespace awards {

// The keys that the palette reads, each equal to its own name.
namespace PaletteKeys {
inline constexpr const char* All[] = {
    "MainColor",
    "Label",
    "Label2",
    "awards_cell_no_wifi",
    "awards_cell_skeleton",
    "awards_cell_skeleton_light",
    "awards_toast_bg",
    "awards_toast_icon_bg",
    "awards_toast_icon",
    "awards_toast_title",
    "awards_toast_description",
    "awards_toast_btn_bg",
    "awards_toast_btn_icon",
    "awards_dc_locked_cup",
    "awards_dc_progress_background",
    "awards_dc_progress_bar",
    "awards_dc_complete_mark",
    "awards_dc_background_row_top",
    "awards_dc_background_row_down",
};
}  // namespace PaletteKeys

class Palette {
 public:
  // The first call subscribes to theme changes and reads the colours; later calls do nothing.
  static void Configure();
  // Clear until configured.
  static Color Get(std::string_view key);
  static bool IsConfigured();
};

}  // namespace awards
}  // namespace plumbay
