/*
 * Resolves a key within one theme and decides which themes of the catalogue are asked. A
 * ThemeSettings tries its modules' settings before its common values. ThemesToAsk yields the
 * current theme and then the default, and both GetValue and GetStatusBarStyle build on that list.
 */
#include "modules/themes/settings/themes_catalog.h"

namespace plumbay {
namespace {

// The first setting with an answer wins, so the order of Settings decides between two that share a
// key. Empty entries are skipped.
template <class T>
std::optional<T> AskSettings(const ThemeSettings& theme, ThemeLookup<T> lookup, std::string_view key) {
  for (const Ref<AbstractThemeSettingBase>& setting : theme.Settings) {
    if (!setting) continue;
    if (std::optional<T> value = (*setting.*lookup)(key)) return value;
  }
  return std::nullopt;
}

}  // namespace

void ThemeSettings::Describe(TypeBuilder<ThemeSettings>& type) {
  type.Base<Asset>()
      .Field("themeName", &ThemeSettings::ThemeName)
      .Field("defaultStatusBarStyle", &ThemeSettings::DefaultStatusBarStyle)
      .Field("alternativeStatusBarStyle", &ThemeSettings::AlternativeStatusBarStyle)
      .Field("commonColors", &ThemeSettings::CommonColors)
      .Field("commonSprites", &ThemeSettings::CommonSprites)
      .Field("settings", &ThemeSettings::Settings);
}

std::optional<Color> ThemeSettings::GetColor(std::string_view key) const {
  const auto color = AskSettings(*this, &IThemeSource::GetColor, key);
  return color ? color : FindThemeValue(CommonColors, key);
}

std::optional<ThemeDataSprite> ThemeSettings::GetSpriteExtended(std::string_view key) const {
  const auto sprite = AskSettings(*this, &IThemeSource::GetSpriteExtended, key);
  return sprite ? sprite : FindThemeValue(CommonSprites, key);
}

std::optional<bool> ThemeSettings::GetState(std::string_view key) const {
  return AskSettings(*this, &IThemeSource::GetState, key);
}

void ThemesCatalog::Describe(TypeBuilder<ThemesCatalog>& type) {
  type.Base<Asset>()
      .Field("defaultThemeIndex", &ThemesCatalog::DefaultThemeIndex)
      .Field("themes", &ThemesCatalog::Themes);
}

void ThemesCatalog::OnLoaded() {
  // With two themes, an index of 2 or -1 is refused, and an empty catalogue is refused whatever
  // the index.
  if (!Contains(DefaultThemeIndex)) throw JsonError("defaultThemeIndex names no entry of themes");
}

std::optional<StatusBarStyle> ThemesCatalog::GetStatusBarStyle(int currentTheme, bool useDefault) const {
  const auto themes = ThemesToAsk(currentTheme);
  if (themes.empty()) return std::nullopt;
  // Every theme has a style, so the first one listed settles it and the default is not consulted
  // further.
  return themes.front()->GetStatusBar(useDefault);
}

std::vector<const ThemeSettings*> ThemesCatalog::ThemesToAsk(int currentTheme) const {
  std::vector<const ThemeSettings*> themes;
  // An index outside the catalogue gets no fallback, unlike an empty entry: with entry 2 empty and
  // default 1, asking for 2 yields theme 1, asking for 3 yields nothing.
  if (!Contains(currentTheme)) return themes;
  for (const int index : {currentTheme, DefaultThemeIndex}) {
    if (Contains(index) && Themes[index]) themes.push_back(Themes[index].Get());
  }
  return themes;
}

}  // namespace plumbay
