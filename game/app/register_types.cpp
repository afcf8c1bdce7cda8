/*
 * Gathers type registration into one call: the engine's rendering first, then the core, a run of
 * modules and the game's own areas, and last the contexts and components that belong to the app
 * layer. Content that names one of these types relies on this having run before it is loaded.
 */
#include "game/app/register_types.h"

#include "engine/render/register_types.h"
#include "game/app/plumbay_project_context.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/gdpr_scene_context.h"
#include "game/app/scenes/menu_tab_bar.h"
#include "game/app/scenes/window_scene_contexts.h"
#include "game/app/scenes/windows_managers_resolver.h"
#include "game/board/register_types.h"
#include "game/features/register_types.h"
#include "game/screens/register_types.h"
#include "modules/awards/ui/register_types.h"
#include "modules/core/register_types.h"
#include "modules/dailychallenge/register_types.h"
#include "modules/local_data_storage/register_types.h"
#include "modules/localization/register_types.h"
#include "modules/rateus/register_types.h"
#include "modules/rewarded/register_types.h"
#include "modules/soundengine/register_types.h"
#include "modules/themes/register_types.h"
#include "modules/ui_elements/register_types.h"
#include "modules/ulvas/register_types.h"

namespace plumbay {

void RegisterGameAppTypes() {
  RegisterRenderTypes();
  RegisterCoreTypes();
  RegisterLocalDataStorageTypes();
  RegisterUlvasTypes();
  RegisterLocalizationTypes();
  RegisterThemesTypes();
  RegisterSoundEngineTypes();
  RegisterUiElementsTypes();
  RegisterRewardedTypes();
  RegisterAwardsUiTypes();
  RegisterRateUsTypes();
  RegisterBoardTypes();
  RegisterGameScreensTypes();
  RegisterDailyChallengeTypes();
  RegisterGameFeaturesTypes();
  // These types have no register function of their own, so they are listed here by hand. A scene
  // context or component added to the app layer has to join the list if content is to name it.
  RegisterTypes<PlumbayProjectContext, GdprSceneContext, BootstrapSceneContext, MenuSceneContext,
                GameSceneContext, TemplateBackButtonListener, MenuTabBar>();
}

}  // namespace plumbay
