/*
 * Asks the player for leave to show notifications and registers for remote ones at once, whatever
 * the answer will be.
 */
#include "game/app/plumbay_project_context.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

void PlumbayProjectContext::InitNotificationController() {
  const auto utils = GetInstance<IMirelUtils>();
  // Added before the request, so that an answer given during the call is heard; the handler takes
  // itself off again.
  utils->RequestForNotificationsResult.Add(this, &PlumbayProjectContext::OnRequestForNotificationsResult);
  utils->RequestPermissionForNotifications();
  utils->RegisterForRemoteNotifications();
}

void PlumbayProjectContext::OnRequestForNotificationsResult(bool /*granted*/) {
  GetInstance<IMirelUtils>()->RequestForNotificationsResult.Remove(
      this, &PlumbayProjectContext::OnRequestForNotificationsResult);
}

}  // namespace plumbay
