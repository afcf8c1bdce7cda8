// The frames of fast swipes through the daily challenge's calendar, every day of its months done: the real
// game with the module plugged in, drawn every frame in an offscreen window as the desktop's run loop draws
// it. A frame is one FrameLoop::RunFrame, drawing included; its own work is its time less the time spent
// inside OpenGL calls, the glFinish that ends its drawing among them. Counters are in microseconds, over
// every frame of every run, and over those that drew something; each run is a fresh launch that swipes from
// the last month to the first and back, each flick as soon as the page before has slid into place. The slow
// frames, at or above the 99th percentile, are taken apart by the frame loop's phases.
#include "tests/game/driver_time.h"
// The timed definitions come first, so that nothing else declares the OpenGL functions differently.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"
#include "game/app/feature_build.h"
#include "game/app/plumbay_project_context.h"
#include "game/features/daily_challenge/daily_challenge_wrapper.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_window.h"
#include "modules/zor/zor_package_writer.h"
#include "tests/game/frame_costs.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/daily_challenge_service.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

struct FrameCost {
  OwnWork Own;
  bool Drew = false;  // Something had changed on the screen.
};

// This month and those before it, each with a pack that names a board for every day.
constexpr int Months = 7;
// A flick: the finger crosses most of the screen in a few frames.
constexpr int SwipeFrames = 4;
// For the last page to come to rest.
constexpr int SettleFrames = 30;
constexpr float SwipeHeight = 1500, SwipeLeft = 100, SwipeRight = 980;

class CalendarStage : public GameTest {
 public:
  CalendarStage() {
    Against = Opponent::None;
    const DateTime today = DailyChallengeTimeManager::Today();
    _service.SetServerMonth(today.Month(), today.Year());
    _service.SetCdns({_cdn.Link()}, "cdn-1");
    std::vector<MonthPack> packs;
    for (int back = 0; back < Months; ++back) {
      const DateTime month = DateTime(today.Year(), today.Month(), 1).AddMonths(-back);
      const std::string key = DailyChallengeUtils::ToDateStringBackend(month);
      packs.push_back({key, "packs/" + key, "2020-01-01T00:00:00Z", static_cast<uint32_t>(31 + back)});
      _cdn.Put("/packs/" + key, PackOf(month));
    }
    _service.SetMonths(packs, "cat-1");
  }
  void TestBody() override {}

  // The frames of the swipes, from the calendar's opening on a fresh launch; empty, with the fault, if the
  // calendar could not be reached.
  std::vector<FrameCost> SwipeThrough(std::string& fault) {
    try {
      OpenFullCalendar();
    } catch (const DriveError& error) {
      fault = error.what();
      return {};
    }
    const Ref<DailyChallengeCalendarWindow> calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
    const int last = calendar->MonthIndex();
    if (last < Months - 1) {
      fault = fmt::format("The calendar shows {} months, not {}", last + 1, Months);
      return {};
    }
    std::vector<FrameCost> frames;
    // Towards older months the finger moves right.
    for (const bool older : {true, false}) {
      for (int swipe = 0; swipe < last; ++swipe) Swipe(*calendar, older, frames);
      for (int settle = 0; settle < SettleFrames; ++settle) frames.push_back(TimeOneFrame());
      const int reached = calendar->MonthIndex(), expected = older ? 0 : last;
      if (reached != expected)
        fault += fmt::format("The swipes reached month {}, not {}. ", reached, expected);
    }
    for (const std::string& exception : TakeExceptions()) fault += exception + "\n";
    if (!fault.empty()) frames.clear();
    return frames;
  }

 private:
  void AddAssets() override {
    const nlohmann::json settings = {{"type", "DailyChallengeSettings"},
                                     {"releaseUrl", _service.Link()},
                                     {"monthBeforeInstallDate", Months - 1},
                                     {"tutorialPages", "dailychallenge/tutorial_pages"}};
    const nlohmann::json feature = {{"dailySettings", "features/dc_settings"},
                                    {"dailyChallengeWindowsManagerTemplate", "dailychallenge/windows"},
                                    {"gameSceneScreens", "dailychallenge/game_scene_catalogue"}};
    AddFeatureAssets(
        {.DailyChallenge = feature.dump(), .Assets = {{"features/dc_settings", settings.dump()}}},
        Folder() / "feature_assets");
  }

  static Bytes PackOf(DateTime month) {
    nlohmann::json titles = nlohmann::json::array();
    for (int day = 1; day <= DateTime::DaysInMonth(month.Year(), month.Month()); ++day)
      titles.push_back({{"key", fmt::format("{:02}.{:02}.{}", day, month.Month(), month.Year())},
                        {"value", "daily_tide"}});
    ZorPackageWriter pack;
    pack.AddResource(fmt::format("dc{:02}_{}", month.Month(), month.Year()), AsBytes(titles.dump()));
    return pack.Build();
  }

  // Every day of every month done and the cups of the months before this one collected, so that the calendar
  // opens on this month without its tutorial or a cup window.
  void OpenFullCalendar() {
    LaunchToMenu();
    // After the launch, which starts the frame loop afresh.
    _drawing = FrameLoop::On(Phase::Draw).Connect([] {
      _drew = !Window::Attached()->Draw().Area.IsEmpty();
      glFinish();
    });
    _phases.emplace();
    Scene::FindComponent<PlumbayProjectContext>()->CreateDailyChallenge();
    const auto data = DailyChallengeContext::GetInstance<DailyChallengeDataController>();
    data->SetTutorialShown(true);
    const DateTime today = DailyChallengeTimeManager::Today();
    for (int back = 0; back < Months; ++back) {
      const DateTime month = DateTime(today.Year(), today.Month(), 1).AddMonths(-back);
      const int days = back == 0 ? today.Day() : DateTime::DaysInMonth(month.Year(), month.Month());
      for (int day = 0; day < days; ++day) data->UpdateProgressForDay(month.AddDays(day), 1);
      if (back > 0) data->UpdateAwardStateForMonth(month, true);
    }
    ProjectContext::GetInstance<DailyChallengeWrapper>()->Facade()->OpenCalendar(
        DailyChallengeAnalytics::ShowCalendarPlacement::start_screen);
    Player.Await("dc_calendar");
    Player.Wait(1);
  }

  void Swipe(const DailyChallengeCalendarWindow& calendar, bool older, std::vector<FrameCost>& frames) {
    const Vector2 from{older ? SwipeLeft : SwipeRight, SwipeHeight};
    const Vector2 to{older ? SwipeRight : SwipeLeft, SwipeHeight};
    Input::PostPress(from);
    frames.push_back(TimeOneFrame());
    for (int frame = 1; frame <= SwipeFrames; ++frame) {
      Input::PostMove(Lerp(from, to, static_cast<float>(frame) / SwipeFrames));
      frames.push_back(TimeOneFrame());
    }
    Input::PostRelease(to);
    frames.push_back(TimeOneFrame());
    while (calendar.IsJumpActive()) frames.push_back(TimeOneFrame());
  }

  FrameCost TimeOneFrame() {
    _drew = false;
    const OwnWork own = TimeOwnWork(*_phases);
    return {own, _drew};
  }

  static inline bool _drew = false;
  Connection _drawing;
  std::optional<PhaseClock> _phases;

  LoopbackServer _server;
  DailyChallengeService _service{_server};
  CdnService _cdn{_server};
};

void FramesOfFastSwipesThroughAFullCalendar(benchmark::State& state) {
  CalendarStage stage;
  std::vector<OwnWork> own;
  std::vector<double> ownWhenDrawn;
  for ([[maybe_unused]] auto run : state) {
    std::string fault;
    const std::vector<FrameCost> frames = stage.SwipeThrough(fault);
    if (frames.empty()) {
      state.SkipWithError(fault.c_str());
      break;
    }
    Microseconds total{0};
    for (const FrameCost& frame : frames) {
      own.push_back(frame.Own);
      if (frame.Drew) ownWhenDrawn.push_back(frame.Own.Whole.count());
      total += frame.Own.Whole;
    }
    state.SetIterationTime(std::chrono::duration<double>(total).count());
  }
  CountOwnWork(state, own);
  state.counters["drawn_frames"] = static_cast<double>(ownWhenDrawn.size());
  state.counters["drawn_p50_us"] = Percentile(ownWhenDrawn, 0.5);
  state.counters["drawn_p99_us"] = Percentile(ownWhenDrawn, 0.99);
}
// Each iteration is one run through the months and back; its time is the sum of its frames' own work.
BENCHMARK(FramesOfFastSwipesThroughAFullCalendar)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumbay
