// The frames of a long merge on a full board: the real game, drawn every frame in an offscreen window as the
// desktop's run loop draws it. A frame is one FrameLoop::RunFrame, drawing included. Its own work is its time
// less the time spent inside OpenGL calls, the glFinish that ends its drawing among them; the pause before a
// frame, in which a busy worker gets up to a frame of real time, is no part of it. Counters are in
// microseconds, over every frame of every merge; the spread is that of each merge's own 99th percentile. The
// busy frames are those that began while a worker searched or saved. The slow frames, those at or above their
// merge's 99th percentile, are taken apart by the frame loop's phases: `slow_draw_us` is their mean own work
// in drawing, and `slow_rest_us` what follows the last phase.
#include "tests/game/driver_time.h"
// The timed definitions come first, so that nothing else declares the OpenGL functions differently.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/threads.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"
#include "game/board/game_controller.h"
#include "modules/core/context/project_context.h"
#include "tests/game/frame_costs.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

// Seven by seven, and every cell taken once the first stack of the hand lands on 3,3. The path has 24 moves
// with four clears, 50 tiles in all, and the search finds it in well under its time limit.
const Position FullBoard{
    "d1c1a3 e1b4 e2 d4 e2a1 d1 c1 / c3 e1a1d1 e1c4 d3a2b1 c3 a3c2b3 d3a3 / "
    "b3c1e1 a4 b3e4 d1 c3a4 a2e2 a2d2c4 / d1 d1a3b4 a2c1 . e3a1b4 d4 a1 / "
    "b2e3 c1a3 d1a2e3 c3d1a3 e1 c1 a3e4 / c1d1 d2c1 a3d4 a2c4 a2b1 b3e2a2 b3 / "
    "e2d3b4 c2a4 e4 e3c2a3 d1e3 d1c1 d3c2e2",
    "a2 b1 c1", /*PointsToWin=*/80};
constexpr int DroppedRow = 3, DroppedColumn = 3;
constexpr int PointsOfTheMerge = 50;
// Frames that a busy worker held up count for none of these.
constexpr int LongestMergeFrames = 60 * 60;

struct FrameCost {
  Microseconds Own, Driver;
  std::array<double, PhaseCount> PhaseOwn{};
  long DriverCalls = 0;
  bool IsWorkerBusy = false;                    // As the frame began: a search or a save was under way.
  bool IsHeldUp = false;                        // The worker was still busy after its frame of real time.
  std::chrono::steady_clock::duration Pause{};  // Before the frame, for the workers.
};

class MergeStage : public GameTest {
 public:
  MergeStage() { Against = Opponent::None; }
  void TestBody() override {}

  // The frames from the release of the stack until the last tile has settled. Empty if the merge went wrong;
  // `fault` then says how.
  std::vector<FrameCost> PlayMerge(std::string& fault) {
    try {
      return TryMerge(fault);
    } catch (const DriveError& error) {
      fault = error.what();
      return {};
    }
  }

 private:
  std::vector<FrameCost> TryMerge(std::string& fault) {
    Resume(FullBoard);
    const Connection drawing = FrameLoop::On(Phase::Draw).Connect([] {
      Window::Attached()->Draw();
      glFinish();
    });
    PhaseClock phases;
    Player.WaitForTurn();
    const int target = Level()->Scores + PointsOfTheMerge;
    Player.Drop(0, DroppedRow, DroppedColumn);

    std::vector<FrameCost> frames;
    const auto& field = ProjectContext::GetInstance<GameController>()->Field();
    int framesOfTheGame = 0;
    std::chrono::steady_clock::duration waitedForWorkers{};
    while (Level()->Scores < target || field.IsAnimating()) {
      if (framesOfTheGame == LongestMergeFrames || waitedForWorkers >= Driver::LongestWaitForWorkers) {
        fault = "The merge did not end: " + Standing();
        return {};
      }
      frames.push_back(TimeOneFrame(phases));
      if (frames.back().IsHeldUp)
        waitedForWorkers += frames.back().Pause;
      else
        ++framesOfTheGame;
    }
    if (Level()->Scores != target) fault = "The merge scored otherwise: " + Standing();
    for (const std::string& exception : TakeExceptions()) fault += exception + "\n";
    if (!fault.empty()) frames.clear();
    return frames;
  }

  static FrameCost TimeOneFrame(PhaseClock& phases) {
    const auto paceStart = std::chrono::steady_clock::now();
    const bool isHeldUp = Driver::PaceWorkers();
    const auto pause = std::chrono::steady_clock::now() - paceStart;
    const bool isWorkerBusy = Workers::AreBusy();
    const auto driverBefore = DriverTime::Spent();
    const long callsBefore = DriverTime::Calls();
    const auto start = std::chrono::steady_clock::now();
    phases.Start();
    FrameLoop::RunFrame(Driver::FrameSeconds);
    const auto whole = std::chrono::steady_clock::now() - start;
    const auto driver = DriverTime::Spent() - driverBefore;
    return {whole - driver, driver, phases.OwnWork(), DriverTime::Calls() - callsBefore, isWorkerBusy,
            isHeldUp,       pause};
  }
};

void FramesOfALongMergeOnAFullBoard(benchmark::State& state) {
  MergeStage stage;
  std::vector<double> own, driver, ownPerMerge99, ownWhileBusy, driverCalls;
  std::vector<OwnWork> slowFrames;  // Those at or above their merge's 99th percentile.
  for ([[maybe_unused]] auto merge : state) {
    std::string fault;
    const std::vector<FrameCost> frames = stage.PlayMerge(fault);
    if (frames.empty()) {
      state.SkipWithError(fault.c_str());
      break;
    }
    std::vector<double> ownOfMerge;
    Microseconds total{0};
    for (const FrameCost& frame : frames) {
      ownOfMerge.push_back(frame.Own.count());
      driver.push_back(frame.Driver.count());
      driverCalls.push_back(static_cast<double>(frame.DriverCalls));
      if (frame.IsWorkerBusy) ownWhileBusy.push_back(frame.Own.count());
      total += frame.Own;
    }
    own.insert(own.end(), ownOfMerge.begin(), ownOfMerge.end());
    ownPerMerge99.push_back(Percentile(ownOfMerge, 0.99));
    for (const FrameCost& frame : frames)
      if (frame.Own.count() >= ownPerMerge99.back()) slowFrames.push_back({frame.Own, frame.PhaseOwn});
    state.SetIterationTime(std::chrono::duration<double>(total).count());
  }
  state.counters["frames"] = static_cast<double>(own.size());
  state.counters["own_p50_us"] = Percentile(own, 0.5);
  state.counters["own_p99_us"] = Percentile(own, 0.99);
  state.counters["own_max_us"] = Percentile(own, 1);
  state.counters["merge_p99_min_us"] = Percentile(ownPerMerge99, 0);
  state.counters["merge_p99_max_us"] = Percentile(ownPerMerge99, 1);
  state.counters["driver_p50_us"] = Percentile(driver, 0.5);
  state.counters["driver_p99_us"] = Percentile(driver, 0.99);
  state.counters["driver_calls_p50"] = Percentile(driverCalls, 0.5);
  state.counters["busy_frames"] = static_cast<double>(ownWhileBusy.size());
  state.counters["busy_own_p99_us"] = Percentile(ownWhileBusy, 0.99);
  CountSlowPhases(state, slowFrames, 0);
}
// Each iteration is one merge, from a fresh launch; its time is the sum of its frames' own work.
BENCHMARK(FramesOfALongMergeOnAFullBoard)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumbay
