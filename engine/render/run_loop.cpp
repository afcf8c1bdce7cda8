#include "engine/render/run_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"

namespace plumbay {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int UsualFrameRate = 60;
// Also the longest that a press waits, if it comes without the mouse having moved.
constexpr int RestingFrameRate = 25;
constexpr int MinimizedFrameRate = 10;
// Long enough to bridge the pauses within an animation.
constexpr auto QuietBeforeRest = 1s;

int FrameRate(const Window& window, SteadyClock::duration quiet) {
  if (window.IsMinimized()) return MinimizedFrameRate;
  const int wanted = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : UsualFrameRate;
  return quiet < QuietBeforeRest ? wanted : std::min(wanted, RestingFrameRate);
}

}  // namespace

void RunLoop(Window& window) {
  SteadyClock::time_point frameStart = SteadyClock::now();
  SteadyClock::time_point due = frameStart, lastActivity = frameStart;
  const Connection drawing = FrameLoop::On(Phase::Draw).Connect([&] {
    if (!window.IsMinimized() && !window.Draw().Area.IsEmpty()) lastActivity = frameStart;
  });

  while (!Application::IsQuitRequested()) {
    std::this_thread::sleep_until(due);
    const SteadyClock::time_point previousStart = std::exchange(frameStart, SteadyClock::now());
    if (window.PollEvents() || Input::IsPointerHeld()) lastActivity = frameStart;
    FrameLoop::RunFrame(std::chrono::duration<double>(frameStart - previousStart).count());

    // A late frame is not made up for by hurrying the next ones.
    const auto period = SteadyClock::duration(1s) / FrameRate(window, frameStart - lastActivity);
    due = std::max(due + period, SteadyClock::now());
  }
}

}  // namespace plumbay
