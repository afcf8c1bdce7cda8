/*
 * Checks what the game tells the outside: analytics events, events held back until a change is
 * saved, and crash reports. A KeptFirst scope runs its keep function when it closes, and events
 * sent meanwhile queue until that function's writes have ended. The tests therefore steer when
 * writes end, with semaphores on workers or with a fake preferences disk, and compare the names
 * that reached the scripted native side before and after. The crash report tests log or throw
 * errors and read back the messages passed on, and the last test covers the trace parser by
 * itself.
 */
#include <semaphore>
#include <thread>

#include "engine/base/threads.h"
#include "engine/platform/preferences.h"
#include "engine/scene/frame_loop.h"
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
  // An absent optional adds no field at all, not a null, so the event goes out with "{}".
  TovanikAnalytics::Create(AdState::closed).AddParamIfNotNull("absent", std::nullopt).Send();
  TovanikAnalytics::Create("kinds")
      .AddParam("flag", true)
      .AddParam("small", 0.00001f)
      .AddParam("state", AdState::noads)
      .AddParam("escaped", "\"\\\t\n\r\b")
      .AddParamWithValidation("cleaned", "a\"\\\t\n\r\bz")
      .Send();
  // With consent parameters the event takes another native call, which carries the name alone; its
  // own parameters are lost.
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

// Events sent with consent parameters go through a different native call and do not show up here.
std::vector<std::string> SentNames(const ScriptedStandIn& native) {
  std::vector<std::string> sent;
  for (const AnalyticsEvent& event : native.Events()) sent.push_back(event.Name);
  return sent;
}

TEST_F(AnalyticsTest, EventsSentWhileAChangeIsKeptFirstGoOutAfterItInTheirOrder) {
  std::vector<std::string> order;
  const auto names = [this] { return SentNames(Native()); };
  {
    // The outer keep is created first but runs last, because a keep runs at the end of its scope.
    // It ends its write itself by calling ended before it returns.
    const TovanikAnalytics::KeptFirst outer([&](const std::function<void()>& ended) {
      order.push_back("outer kept after " + std::to_string(names().size()));
      ended();
    });
    TovanikAnalytics::Create("first").Send();
    // What waits for the holds as the events do goes in its place among them.
    TovanikAnalytics::KeptFirst::WhenKept(
        [&] { order.push_back("then after " + std::to_string(names().size())); });
    {
      // Its write ends as soon as it starts: dropping the end is as good as running it.
      const TovanikAnalytics::KeptFirst inner([&](const std::function<void()>& /*ended*/) {
        order.push_back("inner kept after " + std::to_string(names().size()));
      });
      // Sent from another thread and joined at once, which shows that a hold also covers events
      // from threads other than the one that opened it.
      std::jthread([] { TovanikAnalytics::Create("second").Send(); }).join();
    }
    EXPECT_TRUE(names().empty()) << "an outer change is not kept yet";
    TovanikAnalytics::Create("third").Send(/*withConsentParams=*/true);
  }
  // The queue is "first", the callback, "second", "third". Both keeps run with nothing sent, and
  // the callback then finds one name out, since "second" stands behind it.
  EXPECT_THAT(order, ElementsAre("inner kept after 0", "outer kept after 0", "then after 1"));
  // With no hold open there is nothing to wait for, so the callback runs inside the call.
  TovanikAnalytics::KeptFirst::WhenKept([&] { order.push_back("at once"); });
  EXPECT_EQ(order.back(), "at once");
  EXPECT_THAT(names(), ElementsAre("first", "second"));
  EXPECT_THAT(Native().CallsOf("SendEventWithConsentParams"), ElementsAre(NativeArguments{"third"}));
  {
    const TovanikAnalytics::KeptFirst failing(
        [](const std::function<void()>& /*ended*/) { throw std::runtime_error("disk full"); });
    TovanikAnalytics::Create("fourth").Send();
  }
  EXPECT_THAT(names(), ElementsAre("first", "second", "fourth")) << "a failed write tells all the same";
}

// A keep whose writes go on on workers: the main thread goes on with its frames, and what was sent meanwhile
// goes out once the last of them has ended, or at the quit, which waits for them.
TEST_F(AnalyticsTest, EventsKeptFirstWaitForTheirWritesOnWorkersWithoutHoldingUpTheMainThread) {
  const auto names = [this] { return SentNames(Native()); };
  for (const bool quits : {false, true}) {
    SCOPED_TRACE(quits ? "quit before the writes end" : "frames go on");
    // Each worker blocks on its own semaphore, so the test decides which write ends and when.
    std::binary_semaphore firstWritten(0), secondWritten(0);
    std::vector<Job> writes;
    {
      const TovanikAnalytics::KeptFirst kept([&](const std::function<void()>& ended) {
        // The worker may still run after the keep has returned, so it captures its own copy of
        // ended instead of the reference. The hold lasts until both writes have ended.
        writes.push_back(Workers::Run([&firstWritten, ended] {
          firstWritten.acquire();
          ended();
        }));
        writes.push_back(Workers::Run([&secondWritten, ended] {
          secondWritten.acquire();
          ended();
        }));
      });
      TovanikAnalytics::Create("won").Send();
    }
    // Sent after the scope has closed, yet it still queues behind "won", because the writes are
    // under way.
    TovanikAnalytics::Create("after").Send();
    if (quits) {
      // The quit waits for the writes, so both must be released first or Shutdown would block for
      // good.
      firstWritten.release();
      secondWritten.release();
      FrameLoop::Shutdown();
      EXPECT_THAT(names(), ElementsAre("won", "after"));
      continue;
    }
    RunFrames(3);
    firstWritten.release();
    // Waiting for the job makes sure that the first write has really ended before the frames run,
    // so the empty list is not down to timing.
    writes.front().Wait();
    RunFrames(3);
    EXPECT_TRUE(names().empty()) << "one write is still under way";
    secondWritten.release();
    writes.back().Wait();
    EXPECT_TRUE(names().empty()) << "the events go out on the main thread";
    RunFrames();
    EXPECT_THAT(names(), ElementsAre("won", "after"));
    // Clears this round's events, or the quit round would find them in front of its own.
    Native().Forget();
  }
}

// The preferences' file as a kill leaves it: each text is there once its write has begun, and the write ends
// only when the test says.
class DiskAtKill : public PreferencesKeeper {
 public:
  explicit DiskAtKill(std::string text = {}) : Text(std::move(text)) {}
  // An empty text counts as nothing kept: the answer is false and accept is not called. Otherwise
  // accept decides whether the text is usable.
  bool Read(const std::function<bool(std::string_view)>& accept) override {
    return !Text.empty() && accept(Text);
  }
  void Write(std::string text, std::function<void(bool)> ended) override {
    // The text changes at the start of the write and the callback waits, so a copy of Text taken
    // in between is what a kill at that moment leaves.
    Text = std::move(text);
    UnderWay.push_back(std::move(ended));
  }
  bool WriteNow(std::string text) override {
    Text = std::move(text);
    return true;
  }
  void EndWrites() {
    // The list is taken out before the callbacks run, because a callback may start another write.
    // That one lands in the emptied list and waits for the next EndWrites instead of growing the
    // vector being walked.
    for (const auto& ended : std::exchange(UnderWay, {})) ended(true);
  }

  std::string Text;
  std::vector<std::function<void(bool)>> UnderWay;
};

// A change and the events that tell of it, which wait for its write: a process ended after the write and
// before the telling tells them at its next start, and once told they are never told again.
TEST_F(AnalyticsTest, EventsToldAtTheNextStartAreToldOnceWhereverTheProcessEnds) {
  const auto names = [this] { return SentNames(Native()); };
  for (const bool killedBeforeTelling : {true, false}) {
    SCOPED_TRACE(killedBeforeTelling ? "killed after the write, before the telling" : "told, then killed");
    auto disk = std::make_shared<DiskAtKill>();
    Preferences::KeepIn(disk);
    {
      // The save starts when the scope closes, so the flag and the events inside the scope reach
      // the disk in the same text. ToldAtNextStart is what puts the events there.
      const TovanikAnalytics::KeptFirst kept(
          [](const Action& ended) { Preferences::SaveInBackground(ended); },
          TovanikAnalytics::KeptFirst::Untold::ToldAtNextStart);
      Preferences::SetString("Flag", "set");
      TovanikAnalytics::Create("first_time").AddParam("n", 1).Send();
      TovanikAnalytics::Create("first_time").AddParam("n", 1).Send();
    }
    TovanikAnalytics::Create("later").Send();
    // The state after the write and before the telling: the flag is set and both events are still
    // recorded as untold.
    std::string onDisk = disk->Text;
    EXPECT_TRUE(names().empty()) << "told before the flag was on disk";
    disk->EndWrites();
    EXPECT_THAT(names(), ElementsAre("first_time", "first_time", "later"));
    // Telling the events has changed the text on disk, so a kill from here on leaves nothing to
    // tell again.
    if (!killedBeforeTelling) onDisk = disk->Text;
    disk->EndWrites();

    // Each later start on what the kill left: the first tells what the one before did not, the next nothing.
    for (const int told : {killedBeforeTelling ? 2 : 0, 0}) {
      Restart();
      disk = std::make_shared<DiskAtKill>(onDisk);
      Preferences::KeepIn(disk);
      EXPECT_EQ(Preferences::GetString("Flag"), "set");
      TovanikAnalytics::TellUntold();
      // Builds a list of that many copies of the name. "later" is not in it, as it was sent
      // outside the scope and is not told again.
      EXPECT_EQ(names(), std::vector<std::string>(told, "first_time"));
      if (told > 0) {
        EXPECT_EQ(Native().Events().front().Parameters, R"({"n":1})");
      }
      disk->EndWrites();
      // Hands what this start wrote to the next one, which must find the events marked as told.
      onDisk = disk->Text;
    }
    Preferences::KeepIn(nullptr);
    Restart();
  }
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
    // RunLogged turns the throw into a logged exception with "a test" as its context, which is the
    // text that ends the expected messages.
    RunLogged("a test", [&] { throw std::runtime_error(text); });
    TakeExceptions();
  }
};

TEST_F(CrashReporterTest, ReportsARepeatOnceMoreAsSpam) {
  SceneObject::Create("first")->AddComponent<MirelCrashReporter>();
  // A second reporter neither doubles the reports nor brings in its own settings: the logged error
  // below stays unreported, although this reporter asks for errors.
  SceneObject::Create("second")->AddComponent<MirelCrashReporter>(5, true);
  // The first "same" is reported plainly, the second as spam and the third not at all, while
  // "other" starts afresh.
  for (const char* text : {"same", "same", "same", "other"}) Throw(text);
  Log::Error("an error");
  EXPECT_THAT(Reports(), ElementsAre("runtime_error : same. a test", "[spam] runtime_error : same. a test",
                                     "runtime_error : other. a test"));
}

TEST_F(CrashReporterTest, ComparesTheHeadsOfTracesAndCanReportErrors) {
  SceneObject::Create("reporter")->AddComponent<MirelCrashReporter>(2, true);
  Log::Warning("a warning");
  Log::Error("an error");
  // The traces agree in their first 100 characters and differ in the last one. The second still
  // counts as a repeat, even though its message is another.
  const std::string head(100, 'x');
  MirelCrashReporter::LogException("A: one", head + "1");
  MirelCrashReporter::LogException("B: two", head + "2");
  EXPECT_THAT(Reports(),
              ElementsAre("Exception : an error. ", StartsWith("A : one. "), StartsWith("[spam] B : two. ")));
}

TEST(StackTraceTest, TheFirstLineDecidesTheForm) {
  using Frame = NativeStackFrame;
  // The first line names a file, so the middle line, which has none, is skipped. Folders are cut
  // from the path, and an unknown file name is replaced by the class, here "A".
  EXPECT_THAT(ParseStackTraceString("Game.Board.Drop (int) (at game/board.cpp:12)\nGame.Turn.Run ()\n"
                                    "A.B () (at x/<filename unknown>:3)"),
              ElementsAre(Frame{"Game.Board", "Drop", "board.cpp", 12}, Frame{"A", "B", "A", 3}));
  // Without a place in the first line, the class stands in for the file and the line number is 0.
  EXPECT_THAT(ParseStackTraceString("Game.Turn.Run ()\nnoise"),
              ElementsAre(Frame{"Game.Turn", "Run", "Game.Turn", 0}));
  // A first line that fits neither form ends the parsing, even if a good line follows.
  EXPECT_THAT(ParseStackTraceString("noise\nGame.Turn.Run ()"), IsEmpty());
}

}  // namespace
}  // namespace plumbay
