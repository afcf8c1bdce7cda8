// The fixture for anything that needs frames: a fresh engine on a virtual clock, shut down afterwards.
// An exception that the engine catches and logs fails the test.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/frame_loop.h"
#include "tests/support/temp_folder.h"

namespace plumbay {

class EngineTest : public testing::Test {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;

  static void RunFrames(int count = 1);
  static void RunFor(double seconds);
  // Runs frames until the condition holds; false if `seconds` of game time pass first. A frame after which a
  // worker is still busy, however long the machine holds it up, spends none of them, up to a minute of real
  // time spent waiting for workers in all.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
  // Rests for `seconds` as the run loop rests on a still screen: a frame comes only when a routine is due, or
  // after a second while something follows the clock. Calls `woken` after each of those frames, and gives
  // their number.
  static int RestFor(double seconds, const std::function<void()>& woken = nullptr);

  // An empty folder of this test's own, which outlasts the engine.
  const TempFolder& Folder() const { return _folder; }

  // The lines logged since the last call.
  std::vector<std::string> TakeLog();
  // The exceptions caught since the last call, which then no longer fail the test.
  std::vector<std::string> TakeExceptions();

 protected:
  EngineTest();
  ~EngineTest() override;

  // Shuts the engine down while the members of a derived fixture still exist. An override calls this one.
  void TearDown() override;

  // As if the process had ended and another had begun; files stay.
  static void Restart();

 private:
  void Record(const LogEntry& entry);

  TempFolder _folder;
  std::mutex _mutex;
  std::vector<std::string> _log, _exceptions;
  Log::Listener _listener;
};

}  // namespace plumbay
