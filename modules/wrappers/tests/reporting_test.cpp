#include <thread>

#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/crash_reports/crash_reporter.h"
#include "modules/wrappers/crash_reports/stack_trace.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using namespace testing;
using AnalyticsTest = NativeServicesTest;

TEST_F(AnalyticsTest, WritesParametersByTheirKind) {
  TovanikAnalytics::Create("g_game_finish")
      .AddParam("result", "win")
      .AddParam("score", 120)
      .AddParam("time_1s", 12.5f)
      .Send();
  TovanikAnalytics::Create(AdState::closed).AddParamIfNotNull("absent", std::nullopt).Send();
  TovanikAnalytics::Create("kinds")
      .AddParam("flag", true)
      .AddParam("small", 0.00001f)
      .AddParam("state", AdState::noads)
      .AddParam("escaped", "\"\\\t\n\r\b")
      .AddParamWithValidation("cleaned", "a\"\\\t\n\r\bz")
      .Send();
  TovanikAnalytics::Create("consented").AddParam("dropped", 1).Send(/*withConsentParams=*/true);

  EXPECT_THAT(Native().Events(),
              ElementsAre(AnalyticsEvent{"g_game_finish", R"({"result":"win","score":120,"time_1s":12.5})"},
                          AnalyticsEvent{"closed", "{}"},
                          AnalyticsEvent{"kinds",
                                         R"({"flag":true,"small":1e-05,"state":"noads","escaped":"\"\\\t\n\r)"
                                         "\b"
                                         R"(","cleaned":"az"})"}));
  EXPECT_THAT(Native().CallsOf("SendEventWithConsentParams"), ElementsAre(NativeArguments{"consented"}));
}

TEST_F(AnalyticsTest, EventsSentWhileAChangeIsKeptFirstGoOutAfterItInTheirOrder) {
  std::vector<std::string> order;
  const auto names = [this] {
    std::vector<std::string> sent;
    for (const AnalyticsEvent& event : Native().Events()) sent.push_back(event.Name);
    return sent;
  };
  {
    const TovanikAnalytics::KeptFirst outer(
        [&] { order.push_back("outer kept after " + std::to_string(names().size())); });
    TovanikAnalytics::Create("first").Send();
    {
      const TovanikAnalytics::KeptFirst inner(
          [&] { order.push_back("inner kept after " + std::to_string(names().size())); });
      std::jthread([] { TovanikAnalytics::Create("second").Send(); }).join();
    }
    EXPECT_TRUE(names().empty()) << "an outer change is not kept yet";
    TovanikAnalytics::Create("third").Send(/*withConsentParams=*/true);
  }
  EXPECT_THAT(order, ElementsAre("inner kept after 0", "outer kept after 0"));
  EXPECT_THAT(names(), ElementsAre("first", "second"));
  EXPECT_THAT(Native().CallsOf("SendEventWithConsentParams"), ElementsAre(NativeArguments{"third"}));
  {
    const TovanikAnalytics::KeptFirst failing([] { throw std::runtime_error("disk full"); });
    TovanikAnalytics::Create("fourth").Send();
  }
  EXPECT_THAT(names(), ElementsAre("first", "second", "fourth")) << "a failed write tells all the same";
}

class CrashReporterTest : public NativeServicesTest {
 protected:
  std::vector<std::string> Reports() {
    std::vector<std::string> messages;
    for (const auto& call : Native().CallsOf("LogException"))
      messages.push_back(std::get<NativeThrowable>(call.at(0)).Message);
    return messages;
  }

  void Throw(const std::string& text) {
    RunLogged("a test", [&] { throw std::runtime_error(text); });
    TakeExceptions();
  }
};

TEST_F(CrashReporterTest, ReportsARepeatOnceMoreAsSpam) {
  SceneObject::Create("first")->AddComponent<MirelCrashReporter>();
  SceneObject::Create("second")->AddComponent<MirelCrashReporter>(5, true);
  for (const char* text : {"same", "same", "same", "other"}) Throw(text);
  Log::Error("an error");
  EXPECT_THAT(Reports(), ElementsAre("runtime_error : same. a test", "[spam] runtime_error : same. a test",
                                     "runtime_error : other. a test"));
}

TEST_F(CrashReporterTest, ComparesTheHeadsOfTracesAndCanReportErrors) {
  SceneObject::Create("reporter")->AddComponent<MirelCrashReporter>(2, true);
  Log::Warning("a warning");
  Log::Error("an error");
  const std::string head(100, 'x');
  MirelCrashReporter::LogException("A: one", head + "1");
  MirelCrashReporter::LogException("B: two", head + "2");
  EXPECT_THAT(Reports(),
              ElementsAre("Exception : an error. ", StartsWith("A : one. "), StartsWith("[spam] B : two. ")));
}

TEST(StackTraceTest, TheFirstLineDecidesTheForm) {
  using Frame = NativeStackFrame;
  EXPECT_THAT(ParseStackTraceString("Game.Board.Drop (int) (at game/board.cpp:12)\nGame.Turn.Run ()\n"
                                    "A.B () (at x/<filename unknown>:3)"),
              ElementsAre(Frame{"Game.Board", "Drop", "board.cpp", 12}, Frame{"A", "B", "A", 3}));
  EXPECT_THAT(ParseStackTraceString("Game.Turn.Run ()\nnoise"),
              ElementsAre(Frame{"Game.Turn", "Run", "Game.Turn", 0}));
  EXPECT_THAT(ParseStackTraceString("noise\nGame.Turn.Run ()"), IsEmpty());
}

}  // namespace
}  // namespace plumbay
