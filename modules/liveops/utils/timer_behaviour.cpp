/*
 * Keeps a list of pending timers and runs one waiting routine for each. SetupTimer adds the entry
 * and starts its routine; the entry goes when the timer fires or its last handle lets go. Owners
 * and timers refer to each other weakly, so a handle does not keep its timer alive, nor a timer
 * its handle.
 */
#include "modules/liveops/utils/timer_behaviour.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/scene/frame_loop.h"
#include "modules/liveops/utils/live_ops_time.h"

namespace plumbay {

struct TimerHandle::Owner {
  Owner(std::weak_ptr<TimerBehaviour*> behaviour, std::weak_ptr<TimerBehaviour::TimerData> timer)
      : Behaviour(std::move(behaviour)), Timer(std::move(timer)) {}
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() {
    const std::shared_ptr<TimerBehaviour*> behaviour = Behaviour.lock();
    if (const auto timer = Timer.lock(); behaviour && timer) (*behaviour)->StopTimer(timer);
  }

  std::weak_ptr<TimerBehaviour*> Behaviour;
  std::weak_ptr<TimerBehaviour::TimerData> Timer;
};

bool TimerHandle::IsPending() const {
  if (!_owner) return false;
  const std::shared_ptr<TimerBehaviour*> behaviour = _owner->Behaviour.lock();
  const auto timer = _owner->Timer.lock();
  return behaviour && timer && std::ranges::find((*behaviour)->_timers, timer) != (*behaviour)->_timers.end();
}

TimerBehaviour& TimerBehaviour::Instance() { return Global<TimerBehaviour>(); }

TimerBehaviour::TimerBehaviour() : _self(std::make_shared<TimerBehaviour*>(this)) {
  _focus = FrameLoop::FocusChanged().Connect([this](bool /*hasFocus*/) { OnFocusChanged(); });
}

TimerBehaviour::~TimerBehaviour() = default;

TimerHandle TimerBehaviour::SetupTimer(DateTime targetTime, Action callback, const void* receiver, int slot) {
  // Without a receiver nothing identifies a request, so two anonymous ones for the same moment get
  // separate timers.
  if (receiver) {
    const auto same = std::ranges::find_if(_timers, [&](const Timer& timer) {
      return timer->TargetTime == targetTime && timer->Receiver == receiver && timer->Slot == slot;
    });
    if (same != _timers.end()) {
      if (auto owner = (*same)->Owner.lock()) return TimerHandle(std::move(owner));
    }
  }
  if (targetTime <= LiveOpsTimeManager::Now()) {
    if (callback) callback();
    return {};
  }
  auto timer =
      std::make_shared<TimerData>(TimerData{targetTime, std::move(callback), receiver, slot, {}, {}});
  auto owner = std::make_shared<TimerHandle::Owner>(_self, timer);
  // Weak on purpose: a strong reference from the listed timer would keep the owner alive, and
  // dropping the handles would no longer stop anything.
  timer->Owner = owner;
  _timers.push_back(timer);
  Start(timer);
  return TimerHandle(std::move(owner));
}

// Pass a pointer of the caller's own, not an element of _timers: Remove erases that element, and
// the routine is still needed afterwards.
void TimerBehaviour::StopTimer(const Timer& timer) {
  Remove(timer);
  timer->Routine.Stop();
}

void TimerBehaviour::Start(const Timer& timer) { timer->Routine = _routines.Start(WaitFor(timer)); }

// Taken by value, so that the coroutine's frame holds the timer across each suspension.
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
    // The old wait ends first; otherwise it could fire the same timer again or run beside the new
    // one.
    timer->Routine.Stop();
    if (now >= timer->TargetTime) {
      Remove(timer);
      if (timer->Callback) timer->Callback();
    } else {
      // The new routine measures what is left from the present clock, not from when the timer was
      // set.
      Start(timer);
    }
  }
}

}  // namespace plumbay
