/*
 * Registers the UI types first, then the catalogue's asset types and the themed components;
 * element structs such as ThemedColorData are not in these lists, and a new component has to be
 * added here.
 */
#include "modules/themes/register_types.h"

#include "engine/ui/register_types.h"
#include "modules/themes/components/themed_colors.h"
#include "modules/themes/components/themed_sprites.h"
#include "modules/themes/components/themed_states.h"
#include "modules/themes/settings/themes_catalog.h"

namespace plumbay {

void RegisterThemesTypes() {
  RegisterUiTypes();
  RegisterTypes<ThemesCatalog, ThemeSettings, ThemeStringKeysSetting, ThemeSettingsUiElements>();
  RegisterTypes<ThemedColorCommon, ThemedColorList, ThemedColorPropertyList, ThemedButton, ThemedSpriteCommon,
                ThemedSpriteList, ThemedStateList, ThemedComponentStateList>();
}

}  // namespace plumbay
