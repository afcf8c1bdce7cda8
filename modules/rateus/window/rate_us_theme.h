// The keys that the rating window adds to a theme.
#pragma once

#include "modules/themes/components/themed_colors.h"
#include "modules/themes/components/themed_sprites.h"
#include "modules/themes/settings/theme_setting.h"

namespace plumbay {

enum class RateThemeColorsKey {
  image_blackout,
  image_background,
  image_button_yes,
  image_button_yes_shadow,
  image_button_no,
  text_title,
  text_description,
  text_yes,
  text_no,
  image_button_no_pressed,
};
// The names pair with the enumerators by position, so a new key has to go at the same place in
// both lists, as image_button_no_pressed stands last in both.
constexpr auto NamesOf(RateThemeColorsKey) {
  return NamesInOrder<RateThemeColorsKey>(
      "image_blackout", "image_background", "image_button_yes", "image_button_yes_shadow", "image_button_no",
      "text_title", "text_description", "text_yes", "text_no", "image_button_no_pressed");
}

class ThemeSettingsRateUs : public ThemeSettingBase<RateThemeColorsKey> {
 public:
  std::string SettingName() const override { return "RateUs"; }
};

// These two add no behaviour to the common components; they only give the rating window component
// types of its own.
class ThemedColorRateUs : public ThemedColorCommon {};
class ThemedSpriteRateUs : public ThemedSpriteCommon {};

}  // namespace plumbay
