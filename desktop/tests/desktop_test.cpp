#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "desktop/data_folder_lock.h"
#include "desktop/desktop_host.h"
#include "desktop/game_start.h"
#include "desktop/json_fault.h"
#include "desktop/start_error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/config/config_controller.h"
#include "modules/wrappers/crash_reports/crash_reporter.h"
#include "modules/wrappers/utils/mirel_utils.h"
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
      {{"--date", "2026-12-15"}, "--date"},  // The game keeps the system's clock.
      {{"--device", "watch"}, "watch"},
      {{"--seed", "-1"}, "--seed"},
      {{"--config", Folder() / "absent.json"}, "absent.json cannot be read: No such file or directory"},
      {{"--config", Folder() / "."}, "cannot be read: it is a folder"},
      {{"--config", FileWith("broken.json", "{")},
       "broken.json is not valid JSON: at line 1, column 2, the text ends where a name in double quotes or } "
       "was expected"},
      {{"--config", FileWith("list.json", "[]")}, "list.json"},
      {{"--config", FileWith("huge.json", "{" + std::string(MaxConfigurationBytes, ' ') + "}")},
       "bytes, more than"},
      {{"--events", Folder() / "no/folder"}, "no/folder cannot be written: No such file or directory"},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT([&] { Start(refused.first); },
                ThrowsMessage<StartError>(AllOf(HasSubstr(refused.second), Not(HasSubstr("\n")))));
  }
}

TEST_F(DesktopTest, AFeaturesFileNotAsTheReadmeDescribesRefusesTheStart) {
  const std::pair<std::string, std::string> cases[]{
      {Folder() / "absent.json", "absent.json cannot be read"},
      {FileWith("broken.json", R"({"awards": )"),
       "at line 1, column 12, the text ends where a value was expected"},
      {FileWith("list.json", "[]"), "not a JSON object"},
      {FileWith("number.json", R"({"awards": 3})"), R"("awards" is not a JSON object)"},
      {FileWith("typo.json", R"({"tournament": {}})"), R"(Unknown member "tournament")"},
      {FileWith("links.json", R"({"serverLinks": {}})"), R"("serverLinks" is not an array)"},
      {FileWith("address.json", R"({"ulvasUrl": 8471})"), R"("ulvasUrl" is not a text)"},
      {FileWith("untyped.json", R"({"serverLinks": [{"productionLink": "x"}]})"), R"(with a "type")"},
      {FileWith("outside.json", R"({"assets": {"../../files/profile": {}}})"), "leads out of"},
      {FileWith("listed.json", R"({"assets": {"features/dc": []}})"),
       R"("features/dc" is not a JSON object)"},
      {FileWith("alone.json", R"({"tournaments": {}})"), R"("tournaments" needs "awards")"},
  };
  for (const auto& [file, reason] : cases) {
    std::ostringstream out;
    const Options options = ParseOptions({}, {"--features", file}, out).value();
    EXPECT_THAT([&] { (void)StartGame(options); },
                ThrowsMessage<StartError>(AllOf(HasSubstr(reason), Not(HasSubstr("\n")))));
  }
}

TEST_F(DesktopTest, TheWindowOpensOnThePictureThatTheGameThenStartsFrom) {
  std::ostringstream out;
  const Options options = ParseOptions({}, {"--data-dir", Folder() / "data"}, out).value();
  DesktopHost host(options, DesktopHost::Display::Offscreen);
  const Bitmap opening = host.GetWindow().CaptureOpening();
  ASSERT_FALSE(opening.Rgba.empty()) << "The splash's backdrop is a gradient that the window can paint";
  const Connection features = StartGame(options);
  RunFrames();
  const Bitmap drawn = host.GetWindow().CaptureWindow();
  ASSERT_EQ(drawn.Rgba.size(), opening.Rgba.size());
  int farthest = 0;
  for (size_t at = 0; at < drawn.Rgba.size(); ++at)
    farthest = std::max(farthest, std::abs(drawn.Rgba[at] - opening.Rgba[at]));
  EXPECT_LE(farthest, 1) << "Steps of 255 between the opening picture and the first frame";
}

TEST(OptionsTest, AVirtualClockStartsAtNoonOfTheDayGiven) {
  std::ostringstream out;
  const ProgramInfo driver{.Name = "driver", .HasVirtualClock = true};
  EXPECT_EQ(ParseOptions(driver, {"--date", "2024-02-29"}, out)->StartDay,
            DateTime(2024, 2, 29, 12, 0, 0, DateTimeKind::Utc));
  EXPECT_FALSE(ParseOptions(driver, {}, out)->StartDay);
  EXPECT_THROW(ParseOptions(driver, {"--date", "2026-02-29"}, out), StartError);
}

TEST_F(DesktopTest, TheLinkToOpenWithIsHandedOverUntilTheGameSaysItWasOffered) {
  const auto host = Start({"--deeplink", "game://liveops?eventid=5"});
  EXPECT_EQ(MirelStaticUtils::GetDeeplink(), "game://liveops?eventid=5");
  EXPECT_EQ(MirelStaticUtils::GetDeeplink(), "game://liveops?eventid=5");
  MirelStaticUtils::ResetDeeplink();
  EXPECT_EQ(MirelStaticUtils::GetDeeplink(), "");
}

TEST(JsonFaultTest, SaysWhereATextGoesWrongAndWhatBelongedThere) {
  const std::vector<std::pair<std::string_view, std::string>> cases{
      {"", "at line 1, column 1, the text ends where a JSON object in braces was expected"},
      {"{\"a\": 1,\n  \"b\" 2}", "at line 2, column 7, 2 stands where a colon after the name was expected"},
      {"{\"a\": 1 \"b\": 2}", "at line 1, column 9, \"b\" stands where a comma or } was expected"},
      {"// a note\n{\"a\": [1, ]}", "at line 2, column 11, ] stands where a value was expected"},
      {"{\"a\": 1,}", "at line 1, column 9, } stands where a name in double quotes was expected"},
      {"{\"a\":}", "at line 1, column 6, } stands where a value was expected"},
      {"{} {}", "at line 1, column 4, { stands where nothing more was expected"},
  };
  for (const auto& [text, fault] : cases) EXPECT_EQ(DescribeJsonFault(text), fault) << text;
  EXPECT_EQ(DescribeJsonFault("/* allowed */ {\"a\": [1, {}]}"), std::nullopt);
}

TEST(ShippedLanguagesTest, AreThoseWhoseTextsShip) {
  const Json files =
      ParseJson(ReadTextFile(ShippedFolder() / "settings/languages.json").value()).at("filesList");
  std::set<std::string> shipped;
  for (const Json& file : files) {
    const Json& language = file.at("languages").at(0);
    shipped.insert(
        language.at("code").get<std::string>() +
        (language.contains("country") ? "-" + ToUpper(language.at("country").get<std::string>()) : ""));
  }
  EXPECT_EQ(shipped, std::set<std::string>(ShippedLanguages.begin(), ShippedLanguages.end()));
}

TEST_F(DesktopTest, ALanguageWithoutTextsIsNamedWithThoseThatHaveThem) {
  for (const char* language : {"de-AT", "pt_br", "ar"}) Start({"--lang", language}).reset();
  EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr("no texts"))));
  Start({"--lang", "xx"});
  EXPECT_THAT(TakeLog(),
              Contains(HasSubstr("The game has no texts in the language xx, only in en, ar, de, es, "
                                 "fr, pt-BR, ru: it is shown in English (en).")));
}

TEST_F(DesktopTest, OneCopyAtATimeUsesADataFolderAndASecondStartCallsItForward) {
  auto first = Start();
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<BroughtToFront>(HasSubstr((Folder() / "data").string())));
  first.reset();
  EXPECT_NO_THROW(Start());
}

TEST_F(DesktopTest, TheRunningCopyIsCalledOnceForEachStartAndAClosingOneIsWaitedFor) {
  const std::filesystem::path folder = Folder() / "data";
  std::atomic<int> calls = 0;
  auto running = std::make_unique<DataFolderLock>(folder);
  // A call that comes while the running copy still opens its window waits at the door.
  auto early = std::async(std::launch::async, [&] { DataFolderLock(Folder() / "data"); });
  running->AnswerCalls([&] { ++calls; });
  EXPECT_THROW(early.get(), BroughtToFront);
  for (int start = 2; start <= 3; ++start) {
    EXPECT_THROW(DataFolderLock(Folder() / "data/../data"), BroughtToFront);
    EXPECT_EQ(calls, start);
  }

  Application::Quit();  // As when its window has been closed.
  auto next = std::async(std::launch::async, [&] { return DataFolderLock(folder), true; });
  EXPECT_EQ(next.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  running.reset();
  EXPECT_TRUE(next.get());
  EXPECT_EQ(calls, 3);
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
