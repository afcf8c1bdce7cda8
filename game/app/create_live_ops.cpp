/*
 * Sets up live ops: it makes a wrapper around the feature's configuration, binds it and
 * initializes it with services from the project context. Unlike the daily challenge and the
 * tournaments, it is given no awards manager, so it does not rely on what the awards step made.
 */
#include "game/app/plumbay_project_context.h"
#include "game/app/scenes/windows_managers_resolver.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/features/live_ops/live_ops_wrapper.h"
#include "modules/core/localization/localization_listener.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

void PlumbayProjectContext::CreateLiveOps() {
  const auto wrapper = std::make_shared<LiveOpsWrapper>(_liveOpsFeatureConfig);
  // Bound before Init, so the wrapper can be found by type while Init runs.
  Bind(wrapper);
  const LiveOpsDependencies dependencies{GetInstance<IMirelAbController>(),
                                         GetInstance<IMirelAppController>(),
                                         _dataProvider,
                                         _jsonProvider,
                                         GetInstance<GameProfileManager>(),
                                         GetInstance<ILocalizationListener>(),
                                         GetInstance<WindowsManagersResolver>(),
                                         GetInstance<IMirelUtils>()};
  wrapper->Init(dependencies);
}

}  // namespace plumbay
