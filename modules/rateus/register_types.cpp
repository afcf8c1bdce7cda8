/*
 * One call registers the rating prompt's assets, window and theme types, after the window,
 * localization, theme and UI element types it calls on other modules for.
 */
#include "modules/rateus/register_types.h"

#include "engine/base/type_table.h"
#include "modules/localization/register_types.h"
#include "modules/rateus/rules/rate_us_config.h"
#include "modules/rateus/texts/rate_us_localization_facade.h"
#include "modules/rateus/window/rate_us_theme.h"
#include "modules/rateus/window/rate_us_window.h"
#include "modules/themes/register_types.h"
#include "modules/ui/register_types.h"
#include "modules/ui_elements/register_types.h"

namespace plumbay {

void RegisterRateUsTypes() {
  RegisterWindowTypes();
  RegisterLocalizationTypes();
  RegisterThemesTypes();
  RegisterUiElementsTypes();
  // A new type of this module has to join one of these three lists for this call to register it.
  RegisterTypes<RateUsConfig, RateUsFontsSettings, RateUsLocalizationConfig>();
  RegisterTypes<RateUsWindowController, RateUsWindowView, RateUsLocalizedTextField>();
  RegisterTypes<ThemeSettingsRateUs, ThemedColorRateUs, ThemedSpriteRateUs>();
}

}  // namespace plumbay
