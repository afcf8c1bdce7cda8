#include "engine/render/run_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/assets/scenes.h"
#include "engine/base/threads.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/window.h"
#include "engine/scene/clock_follower.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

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
// Asleep, the loop still turns this often while something follows the clock in its updates (ClockFollower).
constexpr auto LongestSleep = 1s;

int FrameRate(const Window& window, SteadyClock::duration quiet) {
  if (window.IsMinimized()) return MinimizedFrameRate;
  const int wanted = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : UsualFrameRate;
  return quiet < QuietBeforeRest ? wanted : std::min(wanted, RestingFrameRate);
}

// Until something that need not show on the screen wants a frame: at once while a tween moves something, an
// action is queued or a routine waits for a frame; otherwise when the next timed routine or tween is due.
SteadyClock::duration UntilWanted() {
  if (MainThread::HasQueued()) return SteadyClock::duration::zero();
  const double seconds = std::min({detail::SecondsUntilRoutineDue(), Tweens::SecondsUntilChange(), 1e6});
  return std::chrono::ceil<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

// The window system's wait, which counts whole milliseconds, until that moment.
std::chrono::milliseconds WaitUntil(SteadyClock::time_point moment) {
  return std::max(std::chrono::ceil<std::chrono::milliseconds>(moment - SteadyClock::now()),
                  std::chrono::milliseconds(1));
}

}  // namespace

void RunLoop(Window& window) {
  SteadyClock::time_point frameStart = SteadyClock::now();
  SteadyClock::time_point due = frameStart, lastActivity = frameStart;
  // A scene that gives way to the next before it has been drawn is never drawn: the next frame comes at once
  // and shows what follows it. So the consent scene, answered in the first frame, costs the splash no frame.
  bool isSceneDrawn = false;
  const Connection loaded = Scenes::Loaded().Connect([&](int) { isSceneDrawn = false; });
  bool isShown = false;
  const Connection drawing = FrameLoop::On(Phase::Draw).Connect([&] {
    if (!isSceneDrawn && Scenes::IsLoadPending()) return;
    isSceneDrawn = true;
    isShown = !window.IsMinimized() && !window.Draw().Area.IsEmpty();
  });
  // A worker's answer ends the sleep, as input does.
  MainThread::SetWaker(&Window::WakeUp);

  bool isAsleep = false;
  while (!Application::IsQuitRequested()) {
    if (!isAsleep) std::this_thread::sleep_until(due);
    bool hadEvents = window.PollEvents(isAsleep ? WaitUntil(due) : 0ms);
    // The window system's wait may end a little before its time, which would cost a second turn: one too
    // early for what is due, and one in its time.
    while (isAsleep && !hadEvents && SteadyClock::now() < due) hadEvents = window.PollEvents(WaitUntil(due));
    const SteadyClock::time_point previousStart = std::exchange(frameStart, SteadyClock::now());
    // Input or an answer may have ended the wait long before its deadline: the next frame's period counts
    // from this one, not from there.
    due = std::min(due, frameStart);
    if (hadEvents || Input::IsPointerHeld()) lastActivity = frameStart;
    isShown = false;
    FrameLoop::RunFrame(std::chrono::duration<double>(frameStart - previousStart).count());

    const auto wanted = UntilWanted();
    // A frame drawn only because its time came, a countdown's new text say, is no activity: the loop rests
    // again at once, unless that frame set something moving. That holds also when the wait ended a little
    // before the time, so that the change came in the frame after, which the loop did not sleep for.
    if (isShown && (wanted == SteadyClock::duration::zero() || ClockFollower::Anyone()))
      lastActivity = frameStart;
    // A late frame is not made up for by hurrying the next ones.
    const auto quiet = frameStart - lastActivity;
    const auto period = SteadyClock::duration(1s) / FrameRate(window, quiet);
    // While nothing moves, the loop sleeps in the window system's wait until input, an answer or the next
    // thing that is due, rather than turning frames that would show nothing new. A scene that waits to load
    // shows nothing until it has, so its frame comes at once: waiting for the period would only hold up its
    // first picture.
    const bool isLoading = Scenes::IsLoadPending();
    isAsleep = quiet >= QuietBeforeRest && wanted > period && !isLoading;
    if (isAsleep) {
      due = SteadyClock::now() +
            (ClockFollower::Anyone() ? std::min(wanted, SteadyClock::duration(LongestSleep)) : wanted);
    } else {
      due = isLoading ? SteadyClock::now() : std::max(due + period, SteadyClock::now());
    }
  }
  MainThread::SetWaker(nullptr);
}

}  // namespace plumbay
