// What the benchmarks of the whole game measure of a frame: its own work, the frame's time less the time
// spent inside OpenGL calls, taken apart by the frame loop's phases, and the summary of many such frames.
// Included after driver_time.h, from one source of a program only.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/frame_loop.h"
#include "tests/game/driver_time.h"
#include "tools/drive/driver.h"

namespace plumbay {

using Microseconds = std::chrono::duration<double, std::micro>;

constexpr int PhaseCount = static_cast<int>(Phase::End) + 1;
constexpr std::array<const char*, PhaseCount> PhaseNames{"begin",  "input",  "fixed_step", "update",
                                                         "tweens", "layout", "draw",       "end"};

// The nearest rank; 0 for no values.
inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto rank = static_cast<std::ptrdiff_t>(std::lround(share * static_cast<double>(values.size() - 1)));
  std::nth_element(values.begin(), values.begin() + rank, values.end());
  return values[rank];
}

// Each phase ends with the last of its handlers, and begins where the one before ended; one that did not run
// this frame takes nothing. Made after the launch, which starts the frame loop afresh.
class PhaseClock {
 public:
  PhaseClock() {
    for (int phase = 0; phase < PhaseCount; ++phase)
      _connections.push_back(FrameLoop::On(static_cast<Phase>(phase)).Connect([this, phase] {
        _ends[phase] = {std::chrono::steady_clock::now(), DriverTime::Spent()};
      }));
  }

  void Start() {
    _start = {std::chrono::steady_clock::now(), DriverTime::Spent()};
    _ends.fill({});
  }

  // Own work by phase, the driver's time left out.
  std::array<double, PhaseCount> OwnWork() const {
    std::array<double, PhaseCount> own{};
    Mark last = _start;
    for (int phase = 0; phase < PhaseCount; ++phase) {
      if (_ends[phase].At == std::chrono::steady_clock::time_point{}) continue;
      own[phase] = Microseconds((_ends[phase].At - last.At) - (_ends[phase].Driver - last.Driver)).count();
      last = _ends[phase];
    }
    return own;
  }

 private:
  struct Mark {
    std::chrono::steady_clock::time_point At;
    std::chrono::steady_clock::duration Driver{0};
  };
  Mark _start;
  std::array<Mark, PhaseCount> _ends;
  std::vector<Connection> _connections;
};

struct OwnWork {
  Microseconds Whole{0};
  std::array<double, PhaseCount> Phases{};  // In microseconds.
};

// Runs one frame, after the pause in which a busy worker gets up to a frame of real time.
inline OwnWork TimeOwnWork(PhaseClock& phases) {
  Driver::PaceWorkers();
  const auto driverBefore = DriverTime::Spent();
  const auto start = std::chrono::steady_clock::now();
  phases.Start();
  FrameLoop::RunFrame(Driver::FrameSeconds);
  const auto whole = std::chrono::steady_clock::now() - start;
  return {whole - (DriverTime::Spent() - driverBefore), phases.OwnWork()};
}

// The mean own work by phase of the slow frames, those at or above `threshold`, as `slow_<phase>_us`;
// `slow_rest_us` is what follows the last phase.
inline void CountSlowPhases(benchmark::State& state, const std::vector<OwnWork>& frames, double threshold) {
  std::array<double, PhaseCount + 1> slow{};
  int slowFrames = 0;
  for (const OwnWork& frame : frames) {
    if (frame.Whole.count() < threshold) continue;
    ++slowFrames;
    double rest = frame.Whole.count();
    for (int phase = 0; phase < PhaseCount; ++phase) {
      slow[phase] += frame.Phases[phase];
      rest -= frame.Phases[phase];
    }
    slow[PhaseCount] += rest;
  }
  for (int phase = 0; phase <= PhaseCount; ++phase) {
    const std::string name = phase < PhaseCount ? PhaseNames[phase] : "rest";
    state.counters["slow_" + name + "_us"] = slowFrames > 0 ? slow[phase] / slowFrames : 0;
  }
}

// The counters of a run of frames' own work, in microseconds, with the slow frames, those at or above the
// 99th percentile, taken apart.
inline void CountOwnWork(benchmark::State& state, const std::vector<OwnWork>& frames) {
  std::vector<double> own;
  own.reserve(frames.size());
  for (const OwnWork& frame : frames) own.push_back(frame.Whole.count());
  state.counters["frames"] = static_cast<double>(own.size());
  state.counters["own_p50_us"] = Percentile(own, 0.5);
  state.counters["own_p99_us"] = Percentile(own, 0.99);
  state.counters["own_max_us"] = Percentile(own, 1);
  CountSlowPhases(state, frames, Percentile(own, 0.99));
}

}  // namespace plumbay
