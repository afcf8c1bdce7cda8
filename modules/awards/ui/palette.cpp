/*
 * Holds the awards colours in one global state, filled by Configure and refilled at each theme
 * change, from which Get answers without asking the theme.
 */
#include "modules/awards/ui/palette.h"

#include <map>

#include "engine/base/global.h"
#include "modules/themes/theme_manager.h"

namespace plumbay::awards {

namespace {

struct PaletteState {
  bool IsConfigured = false;
  std::map<std::string, Color, std::less<>> Colors;
  Connection ThemeChanges;
};

PaletteState& State() { return Global<PaletteState>(); }

void ConfigureInternal() {
  // Every key is written each time, so a colour missing from the new theme turns clear instead of
  // keeping the old theme's value.
  for (const char* key : PaletteKeys::All) {
    State().Colors[key] = ThemeManager::GetColorStatic(key).value_or(Color::Clear());
  }
}

}  // namespace

void Palette::Configure() {
  PaletteState& state = State();
  if (state.IsConfigured) return;
  state.IsConfigured = true;
  state.ThemeChanges = ThemeManager::OnThemeChanged().Connect(ConfigureInternal);
  ConfigureInternal();
}

Color Palette::Get(std::string_view key) {
  const auto& colors = State().Colors;
  const auto found = colors.find(key);
  return found == colors.end() ? Color::Clear() : found->second;
}

bool Palette::IsConfigured() { return State().IsConfigured; }

}  // namespace plumbay::awards
