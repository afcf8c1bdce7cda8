/*
 * Registers the component and window types that the game's screens are made of, in one call. The
 * groups that have a registration function of their own come first: windows, localization, the
 * game and win screens, and the shared modules. The classes named directly follow, from the shared
 * controls to the hint buttons and lives bars, and then the splash, menu, settings and about
 * windows.
 */
#include "game/screens/register_types.h"

#include "game/screens/about/about_window_controller.h"
#include "game/screens/buttons/buttons_controller.h"
#include "game/screens/game/game_window_types.h"
#include "game/screens/hints/hint_buttons.h"
#include "game/screens/kit/advanced_ui_gradient.h"
#include "game/screens/kit/canvas_helpers.h"
#include "game/screens/kit/mirel_rounded_ui_element.h"
#include "game/screens/kit/mirel_toggle.h"
#include "game/screens/kit/motion.h"
#include "game/screens/lives/lives_bars.h"
#include "game/screens/menu/main_menu_window_controller.h"
#include "game/screens/settings/settings_window_controller.h"
#include "game/screens/splash/splash_window_controller.h"
#include "game/screens/win/win_screen_types.h"
#include "modules/localization/register_types.h"
#include "modules/rateus/register_types.h"
#include "modules/rewarded/register_types.h"
#include "modules/themes/register_types.h"
#include "modules/ui/register_types.h"
#include "modules/ui_elements/register_types.h"

namespace plumbay {

void RegisterGameScreensTypes() {
  RegisterWindowTypes();
  RegisterLocalizationTypes();
  RegisterGameWindowTypes();
  RegisterWinScreenTypes();
  RegisterRateUsTypes();
  RegisterRewardedTypes();
  RegisterThemesTypes();
  RegisterUiElementsTypes();
  RegisterTypes<MirelButton, ExtendedMirelButton, MirelToggle, MirelRoundedUiElement,
                MirelRoundedUiElementSprites, MovingObject, RotatingObject, AdvancedUIGradient,
                ResolutionDependedObject, SetupCameraToCanvas, ButtonsController>();
  // The two lives bars are listed but not LivesBarBase, which is abstract and reaches the table
  // only as the base that their Describe functions name.
  RegisterTypes<HintButtonSimple, HintButtonSelectable, LivesBarCrosses, LivesBarHearts>();
  // A window has a view and a controller, and both are listed. Settings and about add a content
  // class, as their rows live apart from the view.
  RegisterTypes<SplashWindowView, SplashWindowController, MainMenuWindowView, MainMenuWindowController>();
  RegisterTypes<SettingsContent, SettingsWindowView, SettingsWindowController>();
  RegisterTypes<AboutContent, AboutWindowView, AboutWindowController>();
}

}  // namespace plumbay
