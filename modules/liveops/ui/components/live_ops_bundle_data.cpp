/*
 * Binds the fields of an event's data asset to their serialized names and looks up theme settings
 * paths. The asset's own GetThemeSettingsPath passes its theme list to the free function here, so
 * both follow the same matching rule.
 */
#include "modules/liveops/ui/components/live_ops_bundle_data.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "modules/ui/catalogues/ui_scene_settings.h"

namespace plumbay {

void ThemeData::Describe(TypeBuilder<ThemeData>& type) {
  type.OptionalField("ThemeName", &ThemeData::ThemeName).OptionalField("ThemePath", &ThemeData::ThemePath);
}

std::optional<std::string> GetThemeSettingsPath(const std::vector<ThemeData>& themes,
                                                std::string_view themeName) {
  // A linear search in list order: of two entries named "Winter" and "winter", the first is found
  // for either spelling and the second is never reached.
  const auto found = std::ranges::find_if(
      themes, [&](const ThemeData& theme) { return EqualsIgnoreCase(theme.ThemeName, themeName); });
  // No match gives nullopt, whereas a matching entry with an empty path still gives a value, the
  // empty string.
  if (found == themes.end()) return std::nullopt;
  return found->ThemePath;
}

void QualityAward::Describe(TypeBuilder<QualityAward>& type) {
  type.OptionalField("Quality", &QualityAward::Quality).OptionalField("Sprite", &QualityAward::Sprite);
}

void LiveOpCustomColor::Describe(TypeBuilder<LiveOpCustomColor>& type) {
  type.OptionalField("Key", &LiveOpCustomColor::Key).OptionalField("Color", &LiveOpCustomColor::Color);
}

void LiveOpsBundleData::Describe(TypeBuilder<LiveOpsBundleData>& type) {
  using Self = LiveOpsBundleData;
  type.Base<Asset>()
      .OptionalField("UiScreenSettings", &Self::UiScreenSettings)
      .OptionalField("EventTopColor", &Self::EventTopColor)
      .OptionalField("EventBottomColor", &Self::EventBottomColor)
      .OptionalField("qualityAwards", &Self::_qualityAwards)
      .OptionalField("themeSettings", &Self::_themeSettings);
}

}  // namespace plumbay
