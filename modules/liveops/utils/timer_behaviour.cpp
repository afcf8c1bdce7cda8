#include "modules/liveops/utils/timer_behaviour.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/scene/frame_loop.h"
#include "modules/liveops/utils/live_ops_time.h"

namespace plumbay {

TimerBehaviour& TimerBehaviour::Instance() { return Global<TimerBehaviour>(); }

TimerBehaviour::TimerBehaviour() {
  _focus = FrameLoop::FocusChanged().Connect([this](bool /*hasFocus*/) { OnFocusChanged(); });
}

TimerBehaviour::Timer TimerBehaviour::SetupTimer(DateTime targetTime, Action callback, const void* receiver,
                                                 int slot) {
  if (receiver) {
    const auto same = std::ranges::find_if(_timers, [&](const Timer& timer) {
      return timer->TargetTime == targetTime && timer->Receiver == receiver && timer->Slot == slot;
    });
    if (same != _timers.end()) return *same;
  }
  if (targetTime <= LiveOpsTimeManager::Now()) {
    if (callback) callback();
    return nullptr;
  }
  auto timer = std::make_shared<TimerData>(TimerData{targetTime, std::move(callback), receiver, slot, {}});
  _timers.push_back(timer);
  Start(timer);
  return timer;
}

void TimerBehaviour::StopTimer(const Timer& timer) {
  if (!timer) return;
  Remove(timer);
  timer->Routine.Stop();
}

void TimerBehaviour::Start(const Timer& timer) { timer->Routine = _routines.Start(WaitFor(timer)); }

Routine TimerBehaviour::WaitFor(Timer timer) {
  // Frames may run ahead of the clock; wait again for what is left rather than fire early.
  for (double left = (timer->TargetTime - LiveOpsTimeManager::Now()).TotalSeconds(); left > 0;
       left = (timer->TargetTime - LiveOpsTimeManager::Now()).TotalSeconds()) {
    co_await RealSeconds(left);
  }
  const Action callback = timer->Callback;
  if (callback) callback();
  Remove(timer);
}

void TimerBehaviour::Remove(const Timer& timer) { std::erase(_timers, timer); }

void TimerBehaviour::OnFocusChanged() {
  const DateTime now = LiveOpsTimeManager::Now();
  // A callback may add or stop timers; the walk goes on below where it stood.
  for (auto index = static_cast<std::ptrdiff_t>(_timers.size()) - 1;
       index >= 0 && index < static_cast<std::ptrdiff_t>(_timers.size()); --index) {
    const Timer timer = _timers[static_cast<std::size_t>(index)];
    timer->Routine.Stop();
    if (now >= timer->TargetTime) {
      Remove(timer);
      if (timer->Callback) timer->Callback();
    } else {
      Start(timer);
    }
  }
}

}  // namespace plumbay
