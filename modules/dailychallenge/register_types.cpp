#include "modules/dailychallenge/register_types.h"

#include "engine/base/type_table.h"
#include "modules/dailychallenge/themes/daily_theme_keys.h"
#include "modules/themes/register_types.h"

namespace plumbay {

void RegisterDailyChallengeTypes() {
  RegisterThemesTypes();
  RegisterTypes<ThemeSettingsDaily>();
}

}  // namespace plumbay
