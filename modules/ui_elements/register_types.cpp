#include "modules/ui_elements/register_types.h"

#include "modules/localization/register_types.h"
#include "modules/themes/register_types.h"
#include "modules/ui/register_types.h"
#include "modules/ui_elements/animations/loader_rotation_animation.h"
#include "modules/ui_elements/animations/mirel_popup_animation.h"
#include "modules/ui_elements/windows/loading_screen.h"
#include "modules/ui_elements/windows/mirel_loading_screen.h"
#include "modules/ui_elements/windows/mirel_popup.h"

namespace plumbay {

void RegisterUiElementsTypes() {
  RegisterLocalizationTypes();
  RegisterThemesTypes();
  RegisterWindowTypes();
  RegisterTypes<LoaderRotationAnimation, MirelPopupAnimation>();
  RegisterTypes<LoadingScreen, MirelLoadingScreenView, MirelPopupView>();
}

}  // namespace plumbay
