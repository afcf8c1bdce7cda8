/*
 * Registers the window manager, safe area, transition and template catalogue types after the
 * engine's own UI types, so that one call covers both.
 */
#include "modules/ui/register_types.h"

#include "engine/ui/register_types.h"
#include "modules/ui/screen/canvas_scaler_util.h"
#include "modules/ui/screen/safe_area.h"
#include "modules/ui/transitions/modal_transitions.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

void RegisterWindowTypes() {
  RegisterUiTypes();
  RegisterTypes<WindowsManager, DefaultBackButtonListener, CanvasScalerUtil, SafeAreaBorders, SafeAreaContent,
                TransitionWindowBehaviour, ModalWindowBehaviour, UiSceneSettings, UiSceneSettingsLazy,
                UiSceneSettingsAggregate>();
}

}  // namespace plumbay
