// The data assets that an event's packs carry beside its templates: the event's window catalogue and colours,
// its custom award pictures, and per theme the path of a theme settings asset inside the same pack. Theme
// names are matched ignoring case, as themes are named by hand in two places.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace plumbay {

class Sprite;
class UiSceneSettingsBase;

struct ThemeData {
  std::string ThemeName;
  std::string ThemePath;

  static void Describe(TypeBuilder<ThemeData>& type);
};

// The path of the first entry for the theme; none when the list holds no match.
std::optional<std::string> GetThemeSettingsPath(const std::vector<ThemeData>& themes,
                                                std::string_view themeName);

struct QualityAward {
  int Quality = 0;
  Ref<plumbay::Sprite> Sprite;

  static void Describe(TypeBuilder<QualityAward>& type);
};

// Offered for screens set up by hand; nothing reads it.
struct LiveOpCustomColor {
  std::string Key;
  plumbay::Color Color;

  static void Describe(TypeBuilder<LiveOpCustomColor>& type);
};

class LiveOpsBundleData : public Asset {
 public:
  static void Describe(TypeBuilder<LiveOpsBundleData>& type);

  const std::vector<QualityAward>& GetCustomAwards() const { return _qualityAwards; }
  std::optional<std::string> GetThemeSettingsPath(std::string_view themeName) const {
    return plumbay::GetThemeSettingsPath(_themeSettings, themeName);
  }

  Ref<UiSceneSettingsBase> UiScreenSettings;
  Color EventTopColor;  // Of the event icon's gradient.
  Color EventBottomColor;

 private:
  std::vector<QualityAward> _qualityAwards;
  std::vector<ThemeData> _themeSettings;
};

}  // namespace plumbay
