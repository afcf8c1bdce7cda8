/*
 * Looks the wrapper up for each link and asks its facade; false, also given when there is no
 * wrapper, lets the handler try further controllers.
 */
#include "game/app/deeplinks/tournaments_deeplink_controller.h"

#include "game/features/tournaments/tournaments_wrapper.h"
#include "modules/core/context/project_context.h"

namespace plumbay {

bool TournamentsDeeplinkController::TryOpenDeeplink(const std::string& deeplink) {
  const auto wrapper = ProjectContext::TryGetInstance<TournamentsWrapper>();
  return wrapper && wrapper->Facade()->OpenTournamentsFromDeepLink(deeplink);
}

}  // namespace plumbay
