/*
 * Listens for theme changes while enabled and applies the current theme on enabling, so a change
 * that came while the component was disabled is made up for then.
 */
#include "modules/themes/components/themed_component.h"

namespace plumbay {

void ThemedComponent::Initialize() {
  if (!std::exchange(_isInitialized, true)) OnInitialize();
}

void ThemedComponent::Apply() {
  Initialize();
  const int theme = ThemeManager::ThemeStatic();
  if (std::exchange(_theme, theme) != theme) OnApply();
}

void ThemedComponent::OnEnabled() {
  ThemeManager::OnThemeChanged().Add(this, &ThemedComponent::Apply);
  Apply();
}

void ThemedComponent::OnDisabled() { ThemeManager::OnThemeChanged().Remove(this, &ThemedComponent::Apply); }

}  // namespace plumbay
