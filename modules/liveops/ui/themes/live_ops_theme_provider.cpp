/*
 * Holds up to two theme assets, one from the event's pack and one for its banner, and answers key
 * lookups from them. Each setter returns early if its asset already fits the theme, then needs the
 * event, its bundle data, a pack and a path before it loads. A theme change unloads both and loads
 * again just the kinds that were there.
 */
#include "modules/liveops/ui/themes/live_ops_theme_provider.h"

#include "engine/base/strings.h"
#include "modules/liveops/event/live_ops_event.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/ui/components/live_ops_bundle_data.h"
#include "modules/themes/theme_manager.h"

namespace plumbay {

namespace {

// False when nothing is loaded, so the setters go on to load; the names are compared without
// regard to case.
bool IsFor(const Ref<ThemeStringKeysSetting>& settings, const std::string& themeName) {
  return settings && EqualsIgnoreCase(settings->SettingName(), themeName);
}

}  // namespace

LiveOpsThemeProvider::LiveOpsThemeProvider(CurrentEvent currentEvent, Loader load, Unloader unload)
    : _currentEvent(std::move(currentEvent)), _load(std::move(load)), _unload(std::move(unload)) {}

void LiveOpsThemeProvider::AddEventSettings() { SetEventSettings(ThemeManager::ThemeName()); }

void LiveOpsThemeProvider::AddBannerSettings() { SetBannerSettings(ThemeManager::ThemeName()); }

void LiveOpsThemeProvider::SetEventSettings(const std::string& themeName) {
  if (IsFor(_settingsEvent, themeName)) return;
  const std::shared_ptr<LiveOpsEvent> event = _currentEvent ? _currentEvent() : nullptr;
  if (!event || !event->Assets().BundleData || !event->Config().resource_pack) return;
  const std::optional<std::string> path = event->Assets().BundleData->GetThemeSettingsPath(themeName);
  // Leaves before the assignment, so the asset held until now stays in use.
  if (!path) return;
  _settingsEvent = _load({LiveOpsResourceType::ResourcePack, event->Config().resource_pack->id}, *path);
}

void LiveOpsThemeProvider::SetBannerSettings(const std::string& themeName) {
  if (IsFor(_settingsBanner, themeName)) return;
  const std::shared_ptr<LiveOpsEvent> event = _currentEvent ? _currentEvent() : nullptr;
  if (!event || !event->Assets().BannerData) return;
  // An internal banner lives in the event's resource pack, any other in a banner pack of its own.
  // The resource type chosen below follows the same test; the two must agree, or the id would be
  // looked up under the wrong type.
  const std::optional<LiveOpsConfigResource>& pack =
      event->IsInternalBanner() ? event->Config().resource_pack : event->Config().banner_pack;
  if (!pack) return;
  const std::optional<std::string> path = event->Assets().BannerData->GetThemeSettingsPath(themeName);
  if (!path) return;
  const LiveOpsResourceType type =
      event->IsInternalBanner() ? LiveOpsResourceType::ResourcePack : LiveOpsResourceType::Banner;
  _settingsBanner = _load({type, pack->id}, *path);
}

void LiveOpsThemeProvider::UnloadCurrent() {
  // Goes over the addresses of the fields, so the reset clears the members themselves and not
  // copies. They are cleared even when no unloader was given.
  for (Ref<ThemeStringKeysSetting>* settings : {&_settingsEvent, &_settingsBanner}) {
    if (*settings && _unload) _unload(**settings);
    *settings = nullptr;
  }
}

void LiveOpsThemeProvider::ThemeChanged(const std::string& themeName) {
  // Read before UnloadCurrent, which clears both fields; afterwards both answers would be false
  // and nothing would be loaded again.
  const bool hadEvent = HasEventSettings(), hadBanner = HasBannerSettings();
  UnloadCurrent();
  if (hadBanner) SetBannerSettings(themeName);
  if (hadEvent) SetEventSettings(themeName);
}

template <class T>
std::optional<T> LiveOpsThemeProvider::Find(ThemeLookup<T> lookup, std::string_view key) const {
  if (_settingsEvent) {
    // Tests whether a value exists, not what it is: a state of false in the event's settings is
    // returned and hides a true in the banner's. The banner is asked only when the event's
    // settings lack the key.
    if (std::optional<T> found = ((*_settingsEvent).*lookup)(key)) return found;
  }
  if (_settingsBanner) return ((*_settingsBanner).*lookup)(key);
  return std::nullopt;
}

std::optional<Color> LiveOpsThemeProvider::GetColor(std::string_view key) const {
  return Find<Color>(&IThemeSource::GetColor, key);
}

std::optional<ThemeDataSprite> LiveOpsThemeProvider::GetSpriteExtended(std::string_view key) const {
  return Find<ThemeDataSprite>(&IThemeSource::GetSpriteExtended, key);
}

std::optional<bool> LiveOpsThemeProvider::GetState(std::string_view key) const {
  return Find<bool>(&IThemeSource::GetState, key);
}

}  // namespace plumbay
