/*
 * Ties routines and per-frame handlers to the life of a RoutineScope, and makes the routines
 * behind delayed calls. A scope keeps only handles, while the scheduler holds the routines
 * themselves, so handles of ended ones are dropped whenever another starts.
 */
#include "engine/scene/routine_scope.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/behaviour.h"
#include "engine/scene/frame_loop.h"

namespace plumbay {
namespace {

constexpr double ShortestDelay = 0.001;

Routine CallAfter(Wait::Kind clock, double seconds, Action action) {
  // 0.0005 and -0.0005 both wait one frame, 0.5 waits on the given clock, and -1 falls through to
  // the call.
  if (std::abs(seconds) < ShortestDelay) {
    co_await NextFrame();
  } else if (seconds > 0) {
    co_await Wait(clock, seconds);
  }
  if (action) action();
}

}  // namespace

RoutineScope::RoutineScope(RoutineScope&& other) noexcept
    : _routines(std::exchange(other._routines, {})), _ticks(std::exchange(other._ticks, {})) {}

RoutineScope& RoutineScope::operator=(RoutineScope&& other) noexcept {
  // Without this check, assigning a scope to itself would stop its own routines.
  if (this != &other) {
    Stop();
    _routines = std::exchange(other._routines, {});
    _ticks = std::exchange(other._ticks, {});
  }
  return *this;
}

RoutineHandle RoutineScope::Start(Routine routine) { return Start(std::move(routine), nullptr); }

RoutineHandle RoutineScope::StartOn(Behaviour& host, Routine routine) {
  // The host's scope starts it with this one as co-owner, so stopping either ends it.
  return host.AcceptsRoutines() ? host._routines.Start(std::move(routine), this) : RoutineHandle();
}

RoutineHandle RoutineScope::Start(Routine routine, RoutineScope* coOwner) {
  ForgetEnded();
  if (coOwner) coOwner->ForgetEnded();
  RoutineHandle started;
  // Both own it before its first step, which may stop either of them, or destroy whoever keeps them.
  detail::StartRoutine(std::move(routine), [&](const RoutineHandle& handle) {
    started = handle;
    _routines.push_back(handle);
    if (coOwner) coOwner->_routines.push_back(handle);
  });
  // The first step may have destroyed this scope, so the result is a local and no member is
  // touched after the start.
  return started;
}

void RoutineScope::EachFrame(Action tick) {
  _ticks.push_back(FrameLoop::On(Phase::Update).Connect(std::move(tick)));
}

void RoutineScope::Stop() {
  _ticks.clear();
  // The list is emptied first, because a routine's frame may run destructors that come back to
  // this scope.
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

bool RoutineScope::IsRunning() const { return std::ranges::any_of(_routines, &RoutineHandle::IsRunning); }

void RoutineScope::ForgetEnded() {
  std::erase_if(_routines, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
}

Routine CallAfterSeconds(double seconds, Action action) {
  return CallAfter(Wait::Kind::Seconds, seconds, std::move(action));
}

Routine CallAfterRealSeconds(double seconds, Action action) {
  return CallAfter(Wait::Kind::RealSeconds, seconds, std::move(action));
}

Routine CallAfterFrames(int frames, Action action) {
  for (int frame = 0; frame < frames; ++frame) co_await EndOfFrame();
  if (action) action();
}

}  // namespace plumbay
