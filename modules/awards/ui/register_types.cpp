#include "modules/awards/ui/register_types.h"

#include "engine/base/type_table.h"
#include "modules/awards/ui/pages_viewer.h"
#include "modules/awards/ui/scroller.h"
#include "modules/localization/register_types.h"
#include "modules/themes/register_types.h"
#include "modules/ui/register_types.h"
#include "modules/ui_elements/register_types.h"

namespace plumbay {

void RegisterAwardsUiTypes() {
  RegisterWindowTypes();
  RegisterLocalizationTypes();
  RegisterThemesTypes();
  RegisterUiElementsTypes();
  RegisterTypes<AScrollerRowItem, MirelScrollRectV2, MirelScrollV2, AwardsDragListener, PagesViewer>();
}

}  // namespace plumbay
