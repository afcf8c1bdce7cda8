/*
 * Sets up the tournaments: it makes a wrapper around the configuration, binds it and passes it its
 * services, among them the awards manager that an earlier step made. A configuration without that
 * manager is logged and goes no further.
 */
#include "engine/base/log.h"
#include "game/app/plumbay_project_context.h"
#include "game/features/tournaments/tournaments_wrapper.h"
#include "game/screens/win/widgets/win_screen_widgets_provider.h"
#include "game/services/sound/sound_manager.h"
#include "modules/awards/awards_manager.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/config/config_controller.h"
#include "modules/wrappers/help_desk/help_desk.h"

namespace plumbay {

void PlumbayProjectContext::CreateTournaments() {
  const auto wrapper = std::make_shared<TournamentsWrapper>(_tournamentsFeatureConfig);
  Bind(wrapper);
  // The awards step runs first; without its manager the tournaments module cannot start, and the game plays
  // on without them.
  if (_tournamentsFeatureConfig && !_awardsManager) {
    Log::Error("[features] The tournaments are left out: they need the awards manager, and there is none");
    return;
  }
  // Also reached when there is no tournaments configuration, and then the awards manager passed
  // here may be null.
  wrapper->Init(TournamentsDependencies{
      GetInstance<IMirelAppController>(), _dataProvider, GetInstance<IMirelAbController>(), _jsonProvider,
      _resourcesProvider, _awardsManager, GetInstance<IConfigController>(), GetInstance<IMirelHelpDesk>(),
      GetInstance<WinScreenWidgetsProvider>(), GetInstance<SoundManager>()});
}

}  // namespace plumbay
