/*
 * Describes the fields of a module's theme values and answers lookups by key, returning a copy of
 * the value or an empty optional, which lets the caller go on to its next source.
 */
#include "modules/themes/settings/theme_setting.h"

#include "engine/render/sprite.h"

namespace plumbay {

void ThemeDataSprite::Describe(TypeBuilder<ThemeDataSprite>& type) {
  type.OptionalField("sprite", &ThemeDataSprite::Value).Field("ppu", &ThemeDataSprite::PPUMultiplier);
}

void AbstractThemeSettingBase::Describe(TypeBuilder<AbstractThemeSettingBase>& type) {
  type.Base<Asset>()
      .Field("colors", &AbstractThemeSettingBase::_colors)
      .Field("sprites", &AbstractThemeSettingBase::_sprites);
}

std::optional<Color> AbstractThemeSettingBase::GetColor(std::string_view key) const {
  return FindThemeValue(_colors, key);
}

std::optional<ThemeDataSprite> AbstractThemeSettingBase::GetSpriteExtended(std::string_view key) const {
  return FindThemeValue(_sprites, key);
}

void ThemeStringKeysSetting::Describe(TypeBuilder<ThemeStringKeysSetting>& type) {
  type.Base<AbstractThemeSettingBase>()
      .Field("settingName", &ThemeStringKeysSetting::_settingName)
      .Field("states", &ThemeStringKeysSetting::_states);
}

// A state stored as false comes back as an optional that holds false, so callers must test the
// optional itself before its value to tell "off" from "not stated here".
std::optional<bool> ThemeStringKeysSetting::GetState(std::string_view key) const {
  return FindThemeValue(_states, key);
}

}  // namespace plumbay
