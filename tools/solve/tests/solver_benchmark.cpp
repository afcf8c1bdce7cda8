// Run from this folder, so that it finds boards/. CTest runs every set once, as a short guard of both the
// answers and the node counts; the full run times them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "game/rules/model/board_notation.h"
#include "tools/solve/solver.h"
#include "tools/solve/tests/known_answers.h"

namespace plumbay {
namespace {

// A set whose answers have changed fails the run, as the known-answers test would.
void AnswerSet(benchmark::State& state, const std::string& name) {
  Solver solver;
  for ([[maybe_unused]] auto round : state) {
    const KnownAnswersRun run = AnswerKnownSet(solver, name);
    if (run.Queries == 0) state.SkipWithError("cannot read the set");
    if (!run.Wrongs.empty()) state.SkipWithError("an answer differs from the known one");
  }
  state.counters["boards"] =
      benchmark::Counter(static_cast<double>(solver.ExpandedCount()), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(AnswerSet, merges, "merges")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnswerSet, greedy, "greedy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnswerSet, crowded, "crowded")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnswerSet, bot, "bot")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnswerSet, random, "random")->Unit(benchmark::kMillisecond);

// From the request to stop a search that would never finish until it has returned.
void StopASearch(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const FieldState board = BoardNotation::ParseBoard(
      "b1a1 b2a2 b3a3 b1a1 b2a2 / b3a3 b1a1 b2a2 b3a3 b1a1 / "
      "b2a2 b3a3 b1a1 b2a2 b3a3 / b1a1 b2a2 b3a3 b1a1 b2a2");
  PathFinderOptimized finder;
  std::chrono::milliseconds headStart(0);
  for ([[maybe_unused]] auto round : state) {
    Clock::time_point returned;
    std::jthread worker([&](const std::stop_token& stop) {
      finder.GetBestMoves(board, {0, 0}, stop);
      returned = Clock::now();
    });
    std::this_thread::sleep_for(headStart += std::chrono::milliseconds(25));
    const Clock::time_point asked = Clock::now();
    worker.request_stop();
    worker.join();
    state.SetIterationTime(std::chrono::duration<double>(returned - asked).count());
  }
}
BENCHMARK(StopASearch)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumbay
