// The keys that the offer popup adds to a theme.
#pragma once

#include "modules/themes/settings/theme_setting.h"

namespace plumbay {

// NamesOf below pairs names with values by position, so a new key must go into both lists at the
// same place. Inserted in one only, it would shift the names of the keys after it.
enum class RewardedThemeColorsKey {
  rw_main,
  rw_main_disabled,
  rw_callout,
  rw_callout_disabled,
  rw_background_transparent,
  rw_popup_bg,
  rw_title,
  rw_description,
  rw_icon_noad_base,
  rw_icon_noad_content,
  rw_gift_circle_bg,
  rw_gift_counter_outline,
  rw_btn_ok_shadow,
  rw_btn_cancel_highlighted,
  rw_btn_bottom_cancel,
  rw_counter_bottom,
};
constexpr auto NamesOf(RewardedThemeColorsKey) {
  return NamesInOrder<RewardedThemeColorsKey>(
      "rw_main", "rw_main_disabled", "rw_callout", "rw_callout_disabled", "rw_background_transparent",
      "rw_popup_bg", "rw_title", "rw_description", "rw_icon_noad_base", "rw_icon_noad_content",
      "rw_gift_circle_bg", "rw_gift_counter_outline", "rw_btn_ok_shadow", "rw_btn_cancel_highlighted",
      "rw_btn_bottom_cancel", "rw_counter_bottom");
}

// Shares a name with a colour key; as scoped enums the two do not clash.
enum class RewardedThemeSpritesKey { rw_popup_bg };
constexpr auto NamesOf(RewardedThemeSpritesKey) {
  return NamesInOrder<RewardedThemeSpritesKey>("rw_popup_bg");
}

// Hands both key sets to the shared theme base and adds only the name of the setting.
class ThemeSettingRewarded : public ThemeSettingBase<RewardedThemeColorsKey, RewardedThemeSpritesKey> {
 public:
  std::string SettingName() const override { return "Rewarded"; }
};

}  // namespace plumbay
