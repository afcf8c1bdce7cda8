/*
 * Keeps the current theme index in the data provider and answers key lookups for the whole
 * program. Init publishes one manager in a global state, which also holds the registered providers
 * and the change event, so the static members work without an instance at hand. SetTheme stores
 * the index, tells the providers, then fires the event. A lookup goes through Find, which asks the
 * catalogue for the current index and then each provider until one answers.
 */
#include "modules/themes/theme_manager.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "modules/core/data/data_provider.h"
#include "modules/themes/settings/themes_catalog.h"

namespace plumbay {
namespace {

constexpr const char* DataKey = "ThemeManager.Data";

// Providers and event handlers live outside the manager, so they can be registered before Init.
struct ThemeState {
  Ref<ThemeManager> manager;
  std::vector<Ref<IThemeProvider>> providers;
  Event<> themeChanged;
};

ThemeState& State() { return Global<ThemeState>(); }

}  // namespace

void ThemeManagerData::Describe(TypeBuilder<ThemeManagerData>& type) {
  type.Field("ThemeName", &ThemeManagerData::ThemeName)
      .Field("CurrentTheme", &ThemeManagerData::CurrentTheme)
      .Field("IsLocked", &ThemeManagerData::IsLocked);
}

void ThemeManager::Init(std::shared_ptr<IDataProvider> dataProvider, Ref<ThemesCatalog> catalog) {
  _dataProvider = std::move(dataProvider);
  // LoadData reads through _dataProvider, so that must be set first.
  _data = LoadData();
  _catalog = std::move(catalog);
  State().manager = this;
}

ThemeManagerData ThemeManager::LoadData() const {
  try {
    return _dataProvider->GetValue<ThemeManagerData>(DataKey);
  } catch (const std::exception& damage) {
    Log::Warning(std::string("[ThemeManager] The stored theme cannot be read: ") + damage.what());
    // Unreadable data gives the defaults, hence index 0.
    return {};
  }
}

void ThemeManager::SetTheme(int theme) {
  // Choosing the same theme again writes nothing and fires no event.
  if (theme == _data.CurrentTheme) return;
  _data.CurrentTheme = theme;
  _dataProvider->SetValue(DataKey, _data);
  // For an index outside the catalogue there is no name to pass on, so the providers are not told,
  // but the index is stored and the event still fires.
  if (_catalog->Contains(theme)) {
    const auto providers = State().providers;  // A copy, because they may unregister.
    for (const Ref<IThemeProvider>& provider : providers) {
      if (provider) provider->ThemeChanged(CurrentName());
    }
  }
  // Last, so that handlers who look up colours find the new index and providers that already know
  // of it.
  InvokeThemeChange();
}

std::string ThemeManager::CurrentName() const {
  if (!_catalog->Contains(Theme())) return {};
  const Ref<ThemeSettings>& theme = _catalog->Themes[Theme()];
  return theme ? theme->ThemeName : std::string();
}

Event<>& ThemeManager::OnThemeChanged() { return State().themeChanged; }

int ThemeManager::ThemeStatic() { return State().manager ? State().manager->Theme() : NoTheme; }

void ThemeManager::SetThemeStatic(int theme) {
  if (State().manager) State().manager->SetTheme(theme);
}

std::string ThemeManager::ThemeName() {
  return State().manager ? State().manager->CurrentName() : std::string();
}

int ThemeManager::ThemeCount() {
  return State().manager ? static_cast<int>(State().manager->_catalog->Themes.size()) : -1;
}

template <class T>
std::optional<T> ThemeManager::Find(ThemeLookup<T> lookup, std::string_view key) {
  const ThemeManager* manager = State().manager.Get();
  if (!manager) return std::nullopt;
  // An answer of false or an empty sprite still counts as an answer and ends the search; only
  // nullopt moves on.
  if (std::optional<T> value = manager->_catalog->GetValue(manager->Theme(), lookup, key)) return value;
  for (const Ref<IThemeProvider>& provider : State().providers) {
    if (!provider) continue;
    if (std::optional<T> value = (*provider.*lookup)(key)) return value;
  }
  return std::nullopt;
}

std::optional<Color> ThemeManager::GetColorStatic(std::string_view key) {
  return Find(&IThemeSource::GetColor, key);
}

std::optional<ThemeDataSprite> ThemeManager::GetSpriteExtendedStatic(std::string_view key) {
  return Find(&IThemeSource::GetSpriteExtended, key);
}

Ref<Sprite> ThemeManager::GetSpriteStatic(std::string_view key) {
  // No answer and an answer with an empty sprite look the same here; GetSpriteExtendedStatic tells
  // them apart.
  return GetSpriteExtendedStatic(key).value_or(ThemeDataSprite()).Value;
}

std::optional<bool> ThemeManager::GetStateStatic(std::string_view key) {
  return Find(&IThemeSource::GetState, key);
}

void ThemeManager::RegisterThemeProvider(const Ref<IThemeProvider>& provider) {
  auto& providers = State().providers;
  // Null and repeated registrations are ignored, so one unregister is enough.
  if (provider && std::ranges::count(providers, provider) == 0) providers.push_back(provider);
}

bool ThemeManager::UnregisterThemeProvider(const Ref<IThemeProvider>& provider) {
  return std::erase(State().providers, provider) > 0;
}

}  // namespace plumbay
