/*
 * Looks the wrapper up for each link and asks its facade; without a wrapper the answer is false,
 * and the next controller gets its turn.
 */
#include "game/app/deeplinks/live_ops_deeplink_controller.h"

#include "game/features/live_ops/live_ops_wrapper.h"
#include "modules/core/context/project_context.h"

namespace plumbay {

bool LiveopsDeeplinkController::TryOpenDeeplink(const std::string& deeplink) {
  const auto wrapper = ProjectContext::TryGetInstance<LiveOpsWrapper>();
  return wrapper && wrapper->Facade()->OpenLiveOpsScreenFromDeeplink(deeplink);
}

}  // namespace plumbay
