/*
 * Runs the game's launch against a simulated native side and checks what has been loaded, created
 * and called at each point. Each test starts through Launch, which supplies the scene file and
 * settings and lets time pass, and then sends native messages or changes the profile.
 */
#include "game/app/launch.h"

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/platform/screen.h"
#include "game/data/profiles/user_profile_manager.h"
#include "game/services/modes/app_state_sender.h"
#include "modules/core/context/project_context.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using namespace testing;

// The launch as far as the splash, whose scene is left empty.
class LaunchTest : public NativeServicesTest {
 protected:
  void Launch() {
    // WriteFile returns an error that is empty on success, hence the ASSERT_FALSE.
    ASSERT_FALSE(WriteFile(Folder() / "assets/scenes/Bootstrap.json", AsBytes(R"({"children": []})")));
    Assets::AddFolder(Folder() / "assets");
    // As shipped: the prompt would ask a server for its texts.
    Native().SetConfig(R"({"rate_us_enabled": 0})");
    LaunchGame();
    RunFor(0.2);
  }
};

TEST_F(LaunchTest, EachPhaseWaitsForItsNativeMessage) {
  // Both messages are held back until Release, so that the state between two phases can be looked
  // at.
  Native().Withhold("VConsent");
  Native().Withhold("VABTestUpdated");
  Launch();
  EXPECT_EQ(Scenes::CurrentName(), "Gdpr");
  EXPECT_THAT(Native().Methods(), Contains("ShowStatusBar"));
  // The profile must not exist before the consent has arrived.
  EXPECT_FALSE(ProjectContext::GetInstance<UserProfileManager>());

  Native().Release("VConsent");
  RunFor(0.2);
  EXPECT_EQ(Scenes::CurrentName(), "Bootstrap");
  EXPECT_THAT(Native().Methods(), Contains("EnableInterstitial"));
  // The second gate: the Bootstrap scene is already current, but the sender still waits for
  // VABTestUpdated.
  EXPECT_FALSE(ProjectContext::GetInstance<IAppStateSender>());

  Native().Release("VABTestUpdated");
  RunFor(0.2);
  EXPECT_TRUE(ProjectContext::GetInstance<IAppStateSender>());
  EXPECT_THAT(Native().Events("game_handled_exception"), IsEmpty());

  // A consent that arrives again after the launch must not load a scene a second time.
  Native().Send("VConsent", R"({"consent":true})");
  EXPECT_FALSE(Scenes::IsLoadPending());
  EXPECT_EQ(Scenes::CurrentName(), "Bootstrap");
}

TEST_F(LaunchTest, OnlyATabletMayTurn) {
  for (const bool isTablet : {false, true}) {
    Restart();
    // Set after the restart and before Launch, so that the launch itself meets this kind of
    // device.
    Screen::SetMetrics(isTablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone());
    Launch();
    EXPECT_EQ(Screen::AllowsLandscape(), isTablet);
  }
}

TEST_F(LaunchTest, TheScreensSleepFollowsTheProfile) {
  Launch();
  for (const bool autoLock : {true, false}) {
    ProjectContext::GetInstance<UserProfileManager>()->SetIsAutolock(autoLock);
    EXPECT_EQ(Screen::GetSleepTimeout(), autoLock ? SleepTimeout::SystemSetting : SleepTimeout::NeverSleep);
  }
}

TEST_F(LaunchTest, AnswersRequestsForSupportAndForRemoval) {
  Launch();
  Native().Send("VContactSupport");
  const NativeArguments fields{R"({"360012974318":"test-user","360009076018":""})"};
  EXPECT_THAT(Native().CallsOf("ShowHelpCenter"), ElementsAre(fields, fields));

  const auto user = ProjectContext::GetInstance<UserProfileManager>();
  // Switched on first, so that a removal that left the profile alone would fail the check below.
  user->SetIsSound(true);
  Native().Send("VDeleteUserData");
  EXPECT_FALSE(user->IsSound());
  EXPECT_THAT(Native().CallsOf("DeleteUserDataFinished"), SizeIs(1));
}

}  // namespace
}  // namespace plumbay
