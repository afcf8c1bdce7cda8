/*
 * Sets up the daily challenge: it makes a wrapper around the feature's configuration, binds it to
 * the project context and passes it the services it works with. Some come from the context's own
 * fields and the others are looked up by type.
 */
#include "game/app/modes/game_mode_controller.h"
#include "game/app/plumbay_project_context.h"
#include "game/app/scenes/configurable_scene_settings.h"
#include "game/app/scenes/windows_managers_resolver.h"
#include "game/data/profiles/user_profile_manager.h"
#include "game/features/daily_challenge/daily_challenge_wrapper.h"
#include "modules/localization/fonts/fonts_controller_base.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/localization_listener.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/help_desk/help_desk.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

void PlumbayProjectContext::CreateDailyChallenge() {
  const auto wrapper = std::make_shared<DailyChallengeWrapper>(_dcFeatureConfig);
  // Bound before Init, so the wrapper can already be looked up in the context while Init runs.
  Bind(wrapper);
  // The awards manager and the challenges adapter are fields that CreateAwards fills. Both are
  // null if that step returned early for want of a configuration, and would also be null if this
  // step ran before it.
  wrapper->Init({
      .MirelUtils = GetInstance<IMirelUtils>(),
      .JsonProvider = _jsonProvider,
      .DataProvider = _dataProvider,
      .MirelAppController = GetInstance<IMirelAppController>(),
      .LocalizationController = GetInstance<ILocalizationController>(),
      .LocalizationListener = GetInstance<ILocalizationListener>(),
      .FontsController = _fontsController,
      .WindowsManagersResolver = GetInstance<WindowsManagersResolver>(),
      .GameModeController = GetInstance<GameModeController>(),
      .MirelAbController = GetInstance<IMirelAbController>(),
      .AwardsManager = _awardsManager,
      .AwardsAdapterChallenges = _awardsAdapterChallenges,
      .ConfigurableSceneSettingsController = GetInstance<ConfigurableSceneSettingsController>(),
      .MirelHelpDesk = GetInstance<IMirelHelpDesk>(),
      .UserProfileManager = GetInstance<UserProfileManager>(),
  });
}

}  // namespace plumbay
