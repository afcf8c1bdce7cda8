#include <sstream>

#include "desktop/desktop_host.h"
#include "desktop/start_error.h"
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/crash_reports/crash_reporter.h"
#include "tests/native_support/native_services.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using namespace testing;

class DesktopTest : public EngineTest {
 protected:
  std::unique_ptr<DesktopHost> Start(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.end(), {"--data-dir", Folder() / "data"});
    std::ostringstream out;
    return std::make_unique<DesktopHost>(ParseOptions({}, arguments, out).value(),
                                         DesktopHost::Display::Offscreen);
  }

  std::string FileWith(const std::string& name, std::string_view text) {
    EXPECT_FALSE(WriteFile(Folder() / name, AsBytes(text)));
    return Folder() / name;
  }
};

TEST_F(DesktopTest, ARefusedStartNamesItsCauseInOneLine) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--colour"}, "--colour"},
      {{"--device", "watch"}, "watch"},
      {{"--seed", "-1"}, "--seed"},
      {{"--config", Folder() / "absent.json"}, "absent.json"},
      {{"--config", FileWith("broken.json", "{")}, "broken.json"},
      {{"--config", FileWith("list.json", "[]")}, "list.json"},
      {{"--events", Folder() / "no/folder"}, "no/folder"},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT([&] { Start(refused.first); },
                ThrowsMessage<StartError>(AllOf(HasSubstr(refused.second), Not(HasSubstr("\n")))));
  }
}

TEST_F(DesktopTest, OneCopyAtATimeUsesADataFolder) {
  auto first = Start();
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<StartError>(HasSubstr("already running")));
  first.reset();
  EXPECT_NO_THROW(Start());
}

TEST_F(DesktopTest, StartsTheServicesAtOnceWithTheGivenValuesOverTheShippedOnes) {
  const auto host =
      Start({"--config", FileWith("alone.json", R"({"core_bot_enabled": 2})"), "--lang", "pt-BR"});
  const NativeServices services;
  ASSERT_TRUE(RunUntil([&] { return services.AreReady(); }, 0.2));
  EXPECT_EQ(services.Config->GetConfigValue("core_bot_enabled", 1), 2);
  EXPECT_EQ(services.Config->GetConfigValue("rate_us_enabled", 1), 0);
  EXPECT_EQ(services.Utils->GetDevicePreferredLanguages().at(0).ToString(), "pt_BR");

  services.Ads->SetInterstitialEnable(true);
  EXPECT_FALSE(services.Ads->ShowInterstitial("game_win"));
  EXPECT_EQ(services.Ads->GetBannerHeight(), 0);
}

TEST_F(DesktopTest, RemembersTheInstallationAndCountsSessions) {
  const auto run = [&] {
    const auto host = Start();
    const MirelAppController app;
    return std::tuple(app.Vuid(), app.InstallDate(), app.SessionNumber());
  };
  const auto [user, installed, session] = run();
  EXPECT_EQ(session, 1);
  EXPECT_EQ(run(), std::tuple(user, installed, 2));

  FileWith("data/installation.json", "damaged");
  EXPECT_THAT(run(), FieldsAre(AllOf(Ne(user), Ne("")), _, 1));
}

TEST_F(DesktopTest, WritesEventsAndCrashesToFiles) {
  const auto host = Start({"--events", FileWith("events", "earlier\n")});
  TovanikAnalytics::Create("name").AddParam("odd", "\b").Send();
  MirelCrashReporter::LogException("Failure: why", "Board.Drop () (at game/board.cpp:12)");
  EXPECT_EQ(ReadTextFile(Folder() / "events"), "earlier\nname\t{\"odd\":\"\b\"}\n");
  EXPECT_THAT(ReadTextFile(Folder() / "data/crashes.log"),
              Optional(AllOf(HasSubstr("Failure : why."), HasSubstr("  at Board.Drop (board.cpp:12)"))));
}

TEST_F(DesktopTest, TheCrashLogIsNeverWrittenThroughALink) {
  std::filesystem::create_directories(Folder() / "data");
  std::filesystem::create_symlink(FileWith("letter", "the user's"), Folder() / "data/crashes.log");
  const auto host = Start();
  MirelCrashReporter::LogException("Failure: why", "Board.Drop () (at game/board.cpp:12)");
  EXPECT_EQ(ReadTextFile(Folder() / "letter"), "the user's");
}

}  // namespace
}  // namespace plumbay
