#include "tests/http_support/network_frames.h"

#include <chrono>
#include <thread>

#include "engine/base/threads.h"
#include "engine/net/http_request.h"
#include "tests/support/engine_test.h"

namespace plumbay {

bool RunNetworkUntil(const std::function<bool()>& condition, double seconds) {
  using namespace std::chrono;
  return EngineTest::RunUntil(
      [&] {
        const auto end = steady_clock::now() + duration<double>(EngineTest::FrameSeconds);
        while (Http::IsBusy() && steady_clock::now() < end) std::this_thread::sleep_for(100us);
        return condition();
      },
      seconds);
}

bool RunNetworkUntilQuiet() {
  // One step may wait for the frame after the one before it.
  constexpr int FramesOfSilence = 4;
  int quietFrames = 0;
  return RunNetworkUntil([&] {
    const bool busy = Http::IsBusy() || Workers::AreBusy() || MainThread::HasQueued();
    quietFrames = busy ? 0 : quietFrames + 1;
    return quietFrames >= FramesOfSilence;
  });
}

}  // namespace plumbay
