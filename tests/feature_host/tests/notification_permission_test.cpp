/*
 * Launches the game once for a granted and once for a refused notification permission, checking
 * that the step asks for it and that either reply removes the waiting handler.
 */
#include "modules/wrappers/utils/mirel_utils.h"
#include "tests/feature_host/feature_host.h"

namespace plumbay {
namespace {

using testing::Contains;

using NotificationPermissionTest = FeatureHost;

TEST_F(NotificationPermissionTest, EitherAnswerOnlyEndsTheWaitForIt) {
  for (const bool granted : {true, false}) {
    SCOPED_TRACE(granted);
    Launch({}, {&PlumbayProjectContext::InitNotificationController});
    EXPECT_THAT(Native().Methods(), Contains("RequestNotificationPermission"));
    const auto utils = GetInstance<IMirelUtils>();
    // Checked before the reply, or its absence afterwards would prove nothing.
    EXPECT_TRUE(utils->RequestForNotificationsResult.HasHandlers());
    Native().Send("VPermissionRequestResult",
                  std::string(R"({"permission":"android.permission.POST_NOTIFICATIONS","result":)") +
                      (granted ? "true}" : "false}"));
    EXPECT_FALSE(utils->RequestForNotificationsResult.HasHandlers());
  }
}

}  // namespace
}  // namespace plumbay
