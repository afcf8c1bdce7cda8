#include "tests/support/engine_test.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/date_time.h"
#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "engine/scene/clock_follower.h"
#include "engine/scene/routine.h"

namespace plumbay {
namespace {

// Waits up to a frame's real time for busy workers; true if they were still busy after it.
bool GiveWorkersAFrame() {
  using namespace std::chrono;
  const auto end = steady_clock::now() + duration<double>(EngineTest::FrameSeconds);
  while (Workers::AreBusy()) {
    if (steady_clock::now() >= end) return true;
    std::this_thread::sleep_for(100us);
  }
  return false;
}

// However busy the machine, a worker's answer comes within this much waiting for it.
constexpr std::chrono::minutes LongestWaitForWorkers{1};

}  // namespace

EngineTest::EngineTest() : _listener([this](const LogEntry& entry) { Record(entry); }) {
  Log::SetEcho(false);
  Application::SetDataFolder(_folder / "data");
  Restart();
}

EngineTest::~EngineTest() {
  FrameLoop::Shutdown();
  EXPECT_THAT(_exceptions, testing::IsEmpty()) << "The engine caught exceptions";
  if (!HasFailure()) return;
  for (const std::string& line : _log) std::puts(("log: " + line).c_str());
}

void EngineTest::TearDown() { FrameLoop::Shutdown(); }

void EngineTest::Restart() {
  const DateTime now = Clock::UtcNow();
  const std::filesystem::path dataFolder = Application::DataFolder();
  FrameLoop::Shutdown();
  Clock::SetVirtual(now);
  Application::SetDataFolder(dataFolder);
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) FrameLoop::RunFrame(FrameSeconds);
}

void EngineTest::RunFor(double seconds) {
  RunFrames(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-4)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Only frames after which no worker was busy spend the game time given: a frame that a worker held up
  // stands for a wait on the machine, not on the game. The real time bound is on those waits alone, so that
  // slow frames of a sanitized build still get their game time.
  using namespace std::chrono;
  steady_clock::duration waited{};
  double spent = 0;
  while (!condition()) {
    if (spent >= seconds || waited >= LongestWaitForWorkers) return false;
    const auto start = steady_clock::now();
    if (GiveWorkersAFrame())
      waited += steady_clock::now() - start;
    else
      spent += FrameSeconds;
    RunFrames();
  }
  return true;
}

int EngineTest::RestFor(double seconds, const std::function<void()>& woken) {
  constexpr double LongestSleep = 1;
  int wakes = 0;
  for (double rested = 0;;) {
    double due = detail::SecondsUntilRoutineDue();
    if (ClockFollower::Anyone()) due = std::min(due, LongestSleep);
    // A routine that waits for a frame wakes the loop at its frame rate.
    due = std::max(due, FrameSeconds);
    if (rested + due > seconds) return wakes;
    rested += due;
    FrameLoop::RunFrame(due);
    ++wakes;
    if (woken) woken();
  }
}

std::vector<std::string> EngineTest::TakeLog() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_log, {});
}

std::vector<std::string> EngineTest::TakeExceptions() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_exceptions, {});
}

void EngineTest::Record(const LogEntry& entry) {
  const std::lock_guard lock(_mutex);
  _log.push_back(entry.message);
  if (entry.level == LogLevel::Exception) _exceptions.push_back(entry.message + " (in " + entry.origin + ")");
}

}  // namespace plumbay
