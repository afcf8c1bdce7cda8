#include "engine/platform/application.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using namespace testing;
using AppControllerTest = NativeServicesTest;
using UtilsTest = NativeServicesTest;

TEST_F(AppControllerTest, LeavingIsRaisedAtOnceAndReturningInTheNextFrame) {
  const auto app = StartServices().App;
  RunFrames(2);
  std::vector<std::string_view> heard;
  app->AppStateChanged.Add(app.get(), [&](auto state) { heard.push_back(NameOf(state)); });
  app->SessionStateChanged.Add(app.get(), [&](auto state) { heard.push_back(NameOf(state)); });
  for (const std::string state : {"foreground", "merged", "Background", "background", "may_stop"}) {
    Native().Send("VLApplicationStateChanged", R"({"state":")" + state + "\"}");
    Native().Send("VLSessionStateChanged", R"({"state":")" + state + "\"}");
  }
  EXPECT_THAT(heard, ElementsAre("background", "may_stop"));
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("background", "may_stop", "foreground", "merged"));
}

// What is posted between frames comes in the next, as the launch's answers come in the first; what a frame
// posts once it has taken its messages, in the frame after.
TEST_F(AppControllerTest, APostedMessageComesWhenTheNextFrameTakesItsInput) {
  const auto app = StartServices().App;
  std::vector<std::int64_t> heardIn;
  app->SessionStateChanged.Add(app.get(), [&](auto) { heardIn.push_back(Time::FrameCount()); });
  const std::int64_t next = Time::FrameCount() + 1;
  const Connection posting = FrameLoop::On(Phase::Update).Connect([&] {
    if (Time::FrameCount() == next) Native().PostState("VLSessionStateChanged", "may_stop");
  });
  Native().PostState("VLSessionStateChanged", "may_stop");
  EXPECT_THAT(heardIn, IsEmpty());
  RunFrames(3);
  EXPECT_THAT(heardIn, ElementsAre(next, next + 1));
}

TEST_F(AppControllerTest, ConfirmsRemovalOnceEveryListenerHasFinished) {
  const auto app = StartServices().App;
  Native().Send("VDeleteUserData");
  EXPECT_THAT(Native().Methods(), ElementsAre("DeleteUserDataFinished"));

  Native().Forget();
  Action later;
  app->RemoveUserData.Add(app.get(), [](const Action& done) { done(); });
  app->RemoveUserData.Add(app.get(), [&](const Action& done) { later = done; });
  Native().Send("VDeleteUserData");
  EXPECT_THAT(Native().Methods(), IsEmpty());
  later();
  later();
  EXPECT_THAT(Native().Methods(), ElementsAre("DeleteUserDataFinished"));
}

TEST_F(AppControllerTest, InterpretsTheRegionAndTheInstallDate) {
  const auto app = StartServices().App;
  Native().Answer("GetApplies", 2);
  EXPECT_EQ(app->GetRegion(), MirelRegion::US_CA);
  Native().Answer("GetApplies", 5);
  EXPECT_EQ(app->GetRegion(), MirelRegion::Other);

  Native().Answer("GetInstallDate", std::int64_t{86'400'000});
  EXPECT_EQ(app->InstallDate(), DateTime(1970, 1, 2));
  Native().Answer("GetInstallDate", std::int64_t{-1});
  std::filesystem::create_directories(Application::PersistentDataPath());
  Clock::SetVirtual(DateTime(2001, 1, 1));
  EXPECT_GT(app->InstallDate(), DateTime(2020, 1, 1));
}

TEST_F(UtilsTest, ShowingTheStatusBarAppliesItsStyleAgain) {
  const auto utils = StartServices().Utils;
  utils->ShowStatusBar();
  utils->SetStatusBar(StatusBarStyle::Light);
  utils->SetStatusBar(StatusBarStyle::Dark);
  utils->SetStatusBar(StatusBarStyle::Default);
  utils->ShowStatusBar();
  EXPECT_THAT(Native().CallsOf("SetStatusBarStyle"),
              ElementsAre(NativeArguments{true}, NativeArguments{false}, NativeArguments{false}));
}

TEST_F(UtilsTest, ReadsLanguagesAndOnlyTheNotificationPermission) {
  const auto utils = StartServices().Utils;
  Application::SetPreferredLanguages({"sr-Latn-RS", "de"});
  EXPECT_THAT(utils->GetDevicePreferredLanguages(),
              ElementsAre(Property(&Language::ToString, "sr_RS_Latn"), Property(&Language::ToString, "de_")));

  std::vector<bool> answers;
  const Connection listening =
      utils->RequestForNotificationsResult.Connect([&](bool yes) { answers.push_back(yes); });
  Native().Send("VPermissionRequestResult", R"({"permission":"android.permission.CAMERA","result":true})");
  utils->RequestPermissionForNotifications();
  RunFrames(2);
  EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace plumbay
