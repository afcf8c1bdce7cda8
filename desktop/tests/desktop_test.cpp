/*
 * Tests the desktop start against real files: the command line, the refusals, the lock on the data
 * folder, the record of the installation, and the event and crash files. Many tests build a
 * DesktopHost through Start(). A host holds the folder "data" until it is destroyed, so one has to
 * go before the next can start. InstallationTest adds Run(), a whole start and end that yields the
 * identity and the reports about it.
 */
#include <sys/stat.h>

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
#include "engine/base/threads.h"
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
  // The program info is empty and so has no virtual clock, like the game's own. What ParseOptions
  // or the host's constructor throws passes through, so a test can expect either here. Arguments
  // that ask for --help would give no options, and value() would throw.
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
  // The parser refuses the first four; the others pass it and are refused as the host is built.
  // huge.json is valid JSON, two braces around MaxConfigurationBytes spaces, so what refuses it is
  // its size, two bytes over the bound.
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
  // StartGame reads this file, not the parser, so no host is needed. The text of broken.json is 11
  // signs long and ends behind the colon and a space, hence column 12. alone.json is well formed,
  // but asks for tournaments without the awards that they need.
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
  // The loop below walks both pictures by one index, so different sizes have to end the test here.
  ASSERT_EQ(drawn.Rgba.size(), opening.Rgba.size());
  int farthest = 0;
  for (size_t at = 0; at < drawn.Rgba.size(); ++at)
    farthest = std::max(farthest, std::abs(drawn.Rgba[at] - opening.Rgba[at]));
  EXPECT_LE(farthest, 1) << "Steps of 255 between the opening picture and the first frame";
}

TEST(OptionsTest, AVirtualClockStartsAtNoonOfTheDayGiven) {
  std::ostringstream out;
  const ProgramInfo driver{.Name = "driver", .HasVirtualClock = true};
  // 2024 has a 29 February and 2026 has none, so the same day in the other year is refused by the
  // option's check.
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
  // Take the third: the parser stops behind "b" at position 11 and the token is three signs long,
  // so it starts at column 9. The sign before it is 1 and the object has a value, so a comma or }
  // is due. In the last, the first {} has emptied the stack and completed the text, so nothing
  // more may follow.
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
    // The country is put in capitals, as ShippedLanguages writes it: "pt" with a country "br"
    // becomes "pt-BR".
    shipped.insert(
        language.at("code").get<std::string>() +
        (language.contains("country") ? "-" + ToUpper(language.at("country").get<std::string>()) : ""));
  }
  EXPECT_EQ(shipped, std::set<std::string>(ShippedLanguages.begin(), ShippedLanguages.end()));
}

TEST_F(DesktopTest, ALanguageWithoutTextsIsNamedWithThoseThatHaveThem) {
  // Each host is gone before the next starts, as two cannot hold the data folder. "de-AT" and
  // "pt_br" are not spelled as the shipped codes are, but they find "de" and "pt-BR", so no
  // warning may come.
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
  // `early` was call 1, so these are calls 2 and 3. "data/../data" spells the same folder another
  // way and has to meet the same lock.
  for (int start = 2; start <= 3; ++start) {
    EXPECT_THROW(DataFolderLock(Folder() / "data/../data"), BroughtToFront);
    EXPECT_EQ(calls, start);
  }

  Application::Quit();  // As when its window has been closed.
  // launch::async gives this start a thread of its own; a deferred one would answer wait_for with
  // deferred, not with timeout.
  auto next = std::async(std::launch::async, [&] { return DataFolderLock(folder), true; });
  // An expectation and not an assertion: leaving the test here would keep the lock in `running`,
  // while the destructor of `next` waits for a start that cannot go on.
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
  // The fallback passed is 1 both times, so neither answer can be the fallback: 2 comes from
  // alone.json, and 0 from the shipped configuration, which stays in force for names that the file
  // lacks.
  EXPECT_EQ(services.Config->GetConfigValue("core_bot_enabled", 1), 2);
  EXPECT_EQ(services.Config->GetConfigValue("rate_us_enabled", 1), 0);
  EXPECT_EQ(services.Utils->GetDevicePreferredLanguages().at(0).ToString(), "pt_BR");

  services.Ads->SetInterstitialEnable(true);
  EXPECT_FALSE(services.Ads->ShowInterstitial("game_win"));
  EXPECT_EQ(services.Ads->GetBannerHeight(), 0);
}

TEST_F(DesktopTest, RemembersTheInstallationAndCountsSessions) {
  // The host ends with each call, which frees the data folder for the next start; the values are
  // copied out first.
  const auto run = [&] {
    const auto host = Start();
    const MirelAppController app;
    return std::tuple(app.Vuid(), app.InstallDate(), app.SessionNumber());
  };
  const auto [user, installed, session] = run();
  EXPECT_EQ(session, 1);
  EXPECT_EQ(run(), std::tuple(user, installed, 2));
  // The record lives in its ring of copies, so a start must not write the plain file of earlier
  // versions.
  EXPECT_FALSE(std::filesystem::exists(Folder() / "data/installation.json"));
}

// The identity as the starts take it, with the storage's reports of it that each start sends.
class InstallationTest : public DesktopTest {
 protected:
  // FieldsAre matches these by position, so their order is part of the tests.
  struct Session {
    std::string User;
    int Number = 0;
    std::vector<std::string> Reports;
  };

  Session Run() {
    const std::filesystem::path events = Folder() / "events";
    // --events appends, so without this the reports of earlier starts would be counted again.
    std::filesystem::remove(events);
    const auto host = Start({"--events", events});
    const MirelAppController app;
    // The reports wait in the main thread's queue, ahead of this.
    bool reached = false;
    MainThread::Post([&] { reached = true; });
    EXPECT_TRUE(RunUntil([&] { return reached; }, 1));
    std::vector<std::string> reports;
    for (const std::string& line : Split(ReadTextFile(events).value_or(""), "\n")) {
      if (line.find("\"source\":\"installation") != std::string::npos) reports.push_back(line);
    }
    return {app.Vuid(), app.SessionNumber(), reports};
  }

  // The last written of the record's copies.
  std::filesystem::path NewestCopy() {
    std::filesystem::path newest;
    for (const auto& entry : std::filesystem::directory_iterator(Folder() / "data")) {
      if (!entry.path().filename().string().starts_with("installation_back")) continue;
      if (newest.empty() || entry.last_write_time() > std::filesystem::last_write_time(newest))
        newest = entry.path();
    }
    return newest;
  }

  // Turns the s of userId into q, which differs from it in a single bit. The text keeps its length
  // and still parses, but no longer has that key. A text without the name comes back unchanged.
  static std::string WithUserRenamed(std::string text) {
    const std::size_t at = text.find("userId");
    if (at != std::string::npos) text[at + 1] = 'q';
    return text;
  }
};

TEST_F(InstallationTest, DamageToACopyCostsNeitherTheIdNorTheSessionAndIsToldOnce) {
  const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> harms{
      {"empty", [](const auto& copy) { EXPECT_FALSE(WriteFile(copy, {})); }},
      {"garbage", [](const auto& copy) { EXPECT_FALSE(WriteFile(copy, AsBytes("not a record"))); }},
      {"cut short", [](const auto& copy) { std::filesystem::resize_file(copy, 40); }},
      {"a bit flipped that still parses",
       [](const auto& copy) {
         EXPECT_FALSE(WriteFile(copy, AsBytes(WithUserRenamed(ReadTextFile(copy).value()))));
       }},
      {"a folder",
       [](const auto& copy) {
         std::filesystem::remove(copy);
         std::filesystem::create_directories(copy / "inside");
       }},
      {"a link to another file",
       [this](const auto& copy) {
         std::filesystem::remove(copy);
         std::filesystem::create_symlink(FileWith("letter", "the user's"), copy);
       }},
      {"a dangling link",
       [](const auto& copy) {
         std::filesystem::remove(copy);
         std::filesystem::create_symlink("nowhere", copy);
       }},
      {"a pipe",
       [](const auto& copy) {
         std::filesystem::remove(copy);
         // Opening a pipe to read waits for a writer, so a start that opened the copy before
         // looking at its kind would hang.
         ASSERT_EQ(mkfifo(copy.c_str(), 0600), 0);
       }},
  };
  for (const auto& [name, harm] : harms) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(Folder() / "data");
    Run();
    // This is session 2, which leaves two copies. The harm takes the newest, the other still says
    // 2, and so the harmed start has to be session 3; falling back to a copy of session 1 would
    // make it 2.
    const std::string user = Run().User;
    harm(NewestCopy());
    const Session harmed = Run();
    EXPECT_EQ(harmed.User, user);
    EXPECT_EQ(harmed.Number, 3);
    // Exactly one report, and none from the start after it, since the harmed copy has been set
    // aside by then.
    EXPECT_THAT(harmed.Reports, ElementsAre(HasSubstr("read_failure")));
    const Session next = Run();
    EXPECT_EQ(next.User, user);
    EXPECT_THAT(next.Reports, IsEmpty());
  }
  // One of the harms put a link to this file in the copy's place: setting that aside must move the
  // link and leave alone what it points to.
  EXPECT_EQ(ReadTextFile(Folder() / "letter"), "the user's");
}

TEST_F(InstallationTest, ARecordLostWholeIsReportedOnceAndNeverTakenAsAnEmptyId) {
  const std::string user = Run().User;
  // The copies stay valid JSON but lose their userId key. A start that checked no more than the
  // syntax would take an empty id from them, which SizeIs(32) below rules out.
  for (const auto& entry : std::filesystem::directory_iterator(Folder() / "data")) {
    if (entry.path().filename().string().starts_with("installation_back")) {
      EXPECT_FALSE(WriteFile(entry.path(), AsBytes(WithUserRenamed(ReadTextFile(entry.path()).value()))));
    }
  }
  const Session lost = Run();
  EXPECT_THAT(lost.User, AllOf(Ne(user), SizeIs(32)));
  EXPECT_EQ(lost.Number, 1);
  // Contains, as the harmed copies may be reported on their own beside the loss of the whole.
  EXPECT_THAT(lost.Reports, Contains(HasSubstr("all_backups_restore_failure")));
  const Session next = Run();
  EXPECT_EQ(next.User, lost.User);
  EXPECT_THAT(next.Reports, IsEmpty());
}

TEST_F(InstallationTest, ThePlainFileOfEarlierVersionsIsTakenOnce) {
  const std::string earlier =
      R"({"userId":"0123456789abcdef0123456789abcdef","appId":"fedcba9876543210fedcba9876543210",)"
      R"("installTime":1700000000000,"sessionNumber":41})";
  FileWith("data/installation.json", earlier);
  // The file records 41 sessions, so this start is the 42nd and the next, read from the ring, the
  // 43rd. Taking the earlier form is no loss and sends no report.
  EXPECT_THAT(Run(), FieldsAre("0123456789abcdef0123456789abcdef", 42, IsEmpty()));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "data/installation.json"));
  EXPECT_THAT(Run(), FieldsAre("0123456789abcdef0123456789abcdef", 43, IsEmpty()));

  // A key that a flipped bit renamed leaves no id to take.
  std::filesystem::remove_all(Folder() / "data");
  FileWith("data/installation.json", WithUserRenamed(earlier));
  const Session lost = Run();
  EXPECT_THAT(lost.User, AllOf(Ne(""), Ne("0123456789abcdef0123456789abcdef")));
  EXPECT_THAT(lost.Reports, Contains(HasSubstr("all_backups_restore_failure")));
  EXPECT_THAT(Run(), FieldsAre(lost.User, 2, IsEmpty()));
}

TEST_F(DesktopTest, WritesEventsAndCrashesToFiles) {
  const auto host = Start({"--events", FileWith("events", "earlier\n")});
  TovanikAnalytics::Create("name").AddParam("odd", "\b").Send();
  MirelCrashReporter::LogException("Failure: why", "Board.Drop () (at game/board.cpp:12)");
  EXPECT_EQ(ReadTextFile(Folder() / "events"), "earlier\nname\t{\"odd\":\"\b\"}\n");
  // The crash log needs no option: it lies in the data folder. The path game/board.cpp is cut to
  // its file name, and the method loses its empty brackets.
  EXPECT_THAT(ReadTextFile(Folder() / "data/crashes.log"),
              Optional(AllOf(HasSubstr("Failure : why."), HasSubstr("  at Board.Drop (board.cpp:12)"))));
}

TEST_F(DesktopTest, TheCrashLogIsNeverWrittenThroughALink) {
  std::filesystem::create_directories(Folder() / "data");
  // Made before the start, so that both opening the log and writing to it would meet the link.
  std::filesystem::create_symlink(FileWith("letter", "the user's"), Folder() / "data/crashes.log");
  const auto host = Start();
  MirelCrashReporter::LogException("Failure: why", "Board.Drop () (at game/board.cpp:12)");
  EXPECT_EQ(ReadTextFile(Folder() / "letter"), "the user's");
}

}  // namespace
}  // namespace plumbay
