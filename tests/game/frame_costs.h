// What the benchmarks of the whole game measure of a frame: its own work, the frame's time less the time
// spent inside OpenGL calls, and the summary of many such times. Included after driver_time.h, from one
// source of a program only.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/scene/frame_loop.h"
#include "tests/game/driver_time.h"
#include "tools/drive/driver.h"

namespace plumbay {

using Microseconds = std::chrono::duration<double, std::micro>;

// The nearest rank; 0 for no values.
inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto rank = static_cast<std::ptrdiff_t>(std::lround(share * static_cast<double>(values.size() - 1)));
  std::nth_element(values.begin(), values.begin() + rank, values.end());
  return values[rank];
}

// Runs one frame, after the pause in which a busy worker gets up to a frame of real time.
inline Microseconds TimeOwnWork() {
  Driver::PaceWorkers();
  const auto driverBefore = DriverTime::Spent();
  const auto start = std::chrono::steady_clock::now();
  FrameLoop::RunFrame(Driver::FrameSeconds);
  const auto whole = std::chrono::steady_clock::now() - start;
  return whole - (DriverTime::Spent() - driverBefore);
}

// The counters of a run of frames' own work, in microseconds.
inline void CountOwnWork(benchmark::State& state, const std::vector<double>& own) {
  state.counters["frames"] = static_cast<double>(own.size());
  state.counters["own_p50_us"] = Percentile(own, 0.5);
  state.counters["own_p99_us"] = Percentile(own, 0.99);
  state.counters["own_max_us"] = Percentile(own, 1);
}

}  // namespace plumbay
