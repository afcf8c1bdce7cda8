#include "game/screens/register_types.h"

#include "game/screens/buttons/buttons_controller.h"
#include "game/screens/kit/advanced_ui_gradient.h"
#include "game/screens/kit/canvas_helpers.h"
#include "game/screens/kit/mirel_rounded_ui_element.h"
#include "game/screens/kit/mirel_toggle.h"
#include "game/screens/kit/motion.h"
#include "modules/localization/register_types.h"
#include "modules/ui/register_types.h"

namespace plumbay {

void RegisterGameScreensTypes() {
  RegisterWindowTypes();
  RegisterLocalizationTypes();
  RegisterTypes<MirelButton, ExtendedMirelButton, MirelToggle, MirelRoundedUiElement,
                MirelRoundedUiElementSprites, MovingObject, RotatingObject, AdvancedUIGradient,
                ResolutionDependedObject, SetupCameraToCanvas, ButtonsController>();
}

}  // namespace plumbay
