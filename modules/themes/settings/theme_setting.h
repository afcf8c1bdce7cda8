// The values that one module adds to a theme: {"colors": {key: colour}, "sprites": {key: {"sprite", "ppu"}}}.
#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "modules/themes/theme_keys.h"
#include "modules/themes/theme_source.h"

namespace plumbay {

template <class T>
using ThemeValues = std::map<std::string, T, std::less<>>;

template <class T>
std::optional<T> FindThemeValue(const ThemeValues<T>& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

class AbstractThemeSettingBase : public Asset, public IThemeSource {
 public:
  static void Describe(TypeBuilder<AbstractThemeSettingBase>& type);

  virtual std::string SettingName() const = 0;

  std::optional<Color> GetColor(std::string_view key) const override;
  std::optional<ThemeDataSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view /*key*/) const override { return std::nullopt; }

 protected:
  ThemeValues<Color> _colors;
  ThemeValues<ThemeDataSprite> _sprites;
};

// Keys are the names of two enumerations; an asset with any other key is refused as misspelt.
template <NamedEnum ColorKey, NamedEnum SpriteKey = CommonThemeSprite>
class ThemeSettingBase : public AbstractThemeSettingBase {
 protected:
  void OnLoaded() override {
    CheckKeys<ColorKey>(_colors);
    CheckKeys<SpriteKey>(_sprites);
  }

 private:
  template <class Key, class T>
  static void CheckKeys(const ThemeValues<T>& values) {
    for (const auto& entry : values) {
      if (!ParseEnum<Key>(entry.first)) throw JsonError("unknown theme key " + entry.first);
    }
  }
};

class ThemeSettingsUiElements : public ThemeSettingBase<UiElementsThemeColorKey, UiElementsThemeSpriteKey> {
 public:
  std::string SettingName() const override { return "UiElements"; }
};

// Takes any keys, and is the only kind that has on/off states.
class ThemeStringKeysSetting : public AbstractThemeSettingBase {
 public:
  static void Describe(TypeBuilder<ThemeStringKeysSetting>& type);

  std::string SettingName() const override { return _settingName; }
  std::optional<bool> GetState(std::string_view key) const override;

 private:
  std::string _settingName;
  ThemeValues<bool> _states;
};

}  // namespace plumbay
