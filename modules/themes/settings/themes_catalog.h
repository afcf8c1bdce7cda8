// The themes there are. A theme states only what differs from the default one.
#pragma once

#include "modules/themes/settings/theme_setting.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

// One theme. The modules' settings are asked in order, and the common values last.
class ThemeSettings : public Asset, public IThemeSource {
 public:
  static void Describe(TypeBuilder<ThemeSettings>& type);

  std::string ThemeName;
  StatusBarStyle DefaultStatusBarStyle = StatusBarStyle::Default;
  StatusBarStyle AlternativeStatusBarStyle = StatusBarStyle::Default;
  ThemeValues<Color> CommonColors;
  ThemeValues<ThemeDataSprite> CommonSprites;
  std::vector<Ref<AbstractThemeSettingBase>> Settings;

  std::optional<Color> GetColor(std::string_view key) const override;
  std::optional<ThemeDataSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;
  StatusBarStyle GetStatusBar(bool useDefault) const {
    return useDefault ? DefaultStatusBarStyle : AlternativeStatusBarStyle;
  }
};

class ThemesCatalog : public Asset {
 public:
  static void Describe(TypeBuilder<ThemesCatalog>& type);

  int DefaultThemeIndex = 0;
  std::vector<Ref<ThemeSettings>> Themes;  // An empty entry stands for the default theme.

  bool Contains(int theme) const { return theme >= 0 && theme < std::ssize(Themes); }

  // From that theme, or else from the default one. An index outside the catalogue finds nothing.
  template <class T>
  std::optional<T> GetValue(int currentTheme, ThemeLookup<T> lookup, std::string_view key) const {
    for (const ThemeSettings* theme : ThemesToAsk(currentTheme)) {
      if (std::optional<T> value = (theme->*lookup)(key)) return value;
    }
    return std::nullopt;
  }
  std::optional<StatusBarStyle> GetStatusBarStyle(int currentTheme, bool useDefault) const;

 private:
  void OnLoaded() override;
  std::vector<const ThemeSettings*> ThemesToAsk(int currentTheme) const;
};

}  // namespace plumbay
