// Answers the event screens' and banner's theme keys ("lo_...") from theme settings that come inside the
// current event's packs, one asset per theme name. At most one event asset and one banner asset are loaded at
// a time; they follow the current event (loaded when its packs are ready, unloaded when it is dropped) and
// the current theme (loaded again when it changes). The event's settings are asked first, then the banner's.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "modules/liveops/resources/pack_id.h"
#include "modules/themes/settings/theme_setting.h"
#include "modules/themes/theme_source.h"

namespace plumbay {

class LiveOpsEvent;

// The keys of the module's own theme setting; the names are the keys.
enum class LiveOpsThemeColorsKey {
  lo_popup_bg,
  lo_popup_text,
  lo_popup_btn_shadow,
  lo_popup_paginator_inactive,
  lo_popup_main_color,
  lo_popup_title,
  lo_award_placeholder,
  lo_award_placeholder_side,
  lo_award_skeleton,
  lo_award_no_wifi,
  lo_reward_bg,
  lo_counter_text,
  lo_icon_frame,
  lo_icon_shadow,
  lo_main_btn_text,
  lo_postcard_paginator_inactive,
  lo_postcard_elements_active,
  lo_postcard_elements_pressed,
  lo_tutorial_element_bg,
  lo_map_elements_pressed
};
constexpr auto NamesOf(LiveOpsThemeColorsKey) {
  return NamesInOrder<LiveOpsThemeColorsKey>(
      "lo_popup_bg", "lo_popup_text", "lo_popup_btn_shadow", "lo_popup_paginator_inactive",
      "lo_popup_main_color", "lo_popup_title", "lo_award_placeholder", "lo_award_placeholder_side",
      "lo_award_skeleton", "lo_award_no_wifi", "lo_reward_bg", "lo_counter_text", "lo_icon_frame",
      "lo_icon_shadow", "lo_main_btn_text", "lo_postcard_paginator_inactive", "lo_postcard_elements_active",
      "lo_postcard_elements_pressed", "lo_tutorial_element_bg", "lo_map_elements_pressed");
}

enum class LiveOpsThemeSpritesKey { lo_popup_bg, lo_postcard_bg };
constexpr auto NamesOf(LiveOpsThemeSpritesKey) {
  return NamesInOrder<LiveOpsThemeSpritesKey>("lo_popup_bg", "lo_postcard_bg");
}

class ThemeSettingLiveOps : public ThemeSettingBase<LiveOpsThemeColorsKey, LiveOpsThemeSpritesKey> {
 public:
  std::string SettingName() const override { return "LiveOps"; }
};

class LiveOpsThemeProvider : public IThemeProvider {
 public:
  using CurrentEvent = std::function<std::shared_ptr<LiveOpsEvent>()>;
  // A theme settings asset at a path inside a pack; none when it is not there.
  using Loader = std::function<Ref<ThemeStringKeysSetting>(const PackId&, const std::string& path)>;
  using Unloader = std::function<void(const Object&)>;

  LiveOpsThemeProvider(CurrentEvent currentEvent, Loader load, Unloader unload);

  // With the theme manager's current theme.
  void AddEventSettings();
  void AddBannerSettings();
  // Kept when the loaded one is that theme's already; kept too when the pack names none for it.
  void SetEventSettings(const std::string& themeName);
  void SetBannerSettings(const std::string& themeName);
  void UnloadCurrent();

  std::optional<Color> GetColor(std::string_view key) const override;
  std::optional<ThemeDataSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;
  void ThemeChanged(const std::string& themeName) override;

  bool HasEventSettings() const { return static_cast<bool>(_settingsEvent); }
  bool HasBannerSettings() const { return static_cast<bool>(_settingsBanner); }

 private:
  template <class T>
  std::optional<T> Find(ThemeLookup<T> lookup, std::string_view key) const;

  CurrentEvent _currentEvent;
  Loader _load;
  Unloader _unload;
  Ref<ThemeStringKeysSetting> _settingsEvent;
  Ref<ThemeStringKeysSetting> _settingsBanner;
};

}  // namespace plumbay
