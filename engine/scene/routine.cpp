/*
 * Runs coroutines from a global list of RoutineState entries, each of which owns a root routine
 * and knows which frame is suspended and on what wait. Starting a routine runs its first step at
 * once; after that, two passes over the list resume whatever is due, one for ends of frame and one
 * for all other waits. A routine that is awaited shares its caller's state, so a chain of them is
 * a single entry and stops as one.
 */
#include "engine/scene/routine.h"

#include <optional>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/frame_time.h"

namespace plumbay {
namespace {

// Frame times are summed, so thirty sixtieths can fall a hair short of half a second.
constexpr double TimeTolerance = 1e-6;

struct Scheduler {
  std::vector<std::shared_ptr<RoutineState>> routines;
  std::int64_t endOfFramePasses = 0;
};

}  // namespace

struct RoutineState {
  explicit RoutineState(Routine routine) : root(std::move(routine)), innermost(root->_frame) {
    innermost.promise().state = this;
  }

  void Suspend(Routine::Frame frame, const Wait& reason) {
    innermost = frame;
    wait = &reason;
    // End-of-frame waits count passes instead of frames: one that begins during pass 7 records 7
    // and is due in pass 8.
    since = AwaitsEndOfFrame() ? Global<Scheduler>().endOfFramePasses : Time::FrameCount();
    deadline = reason._seconds + (reason._kind == Wait::Kind::Seconds ? Time::Now() : Time::RealNow());
  }

  bool AwaitsEndOfFrame() const { return wait->_kind == Wait::Kind::EndOfFrame; }

  bool IsDue() const {
    if (AwaitsEndOfFrame()) return Global<Scheduler>().endOfFramePasses > since;
    // A wait that begins in frame 5 is not due before frame 6, even with a delay of 0. For
    // NextFrame this is the whole test.
    if (Time::FrameCount() <= since) return false;
    switch (wait->_kind) {
      case Wait::Kind::Seconds:
        return Time::Now() + TimeTolerance >= deadline;
      case Wait::Kind::RealSeconds:
        return Time::RealNow() + TimeTolerance >= deadline;
      case Wait::Kind::Condition:
        return wait->_condition();
      default:
        return true;
    }
  }

  void ResumeIfDue() {
    // While this is set, Stop only marks the routine, because destroying a coroutine that is
    // running is undefined; the root goes below, once control is back.
    executing = true;
    try {
      // The condition of an Until runs inside the try as well, and may itself stop the routine, so
      // `stopped` is read after it.
      if ((!wait || IsDue()) && !stopped) innermost.resume();
      if (root->_frame.done()) {
        stopped = true;
        root->await_resume();
      }
    } catch (...) {
      stopped = true;
      Log::CaughtException("a routine");
    }
    executing = false;
    if (stopped) root.reset();
  }

  void Stop() {
    if (!std::exchange(stopped, true) && !executing) root.reset();
  }

  // Declared before `innermost`, whose initializer reads it.
  std::optional<Routine> root;
  Routine::Frame innermost;    // The one that resumes: the root, or a routine that it awaits.
  const Wait* wait = nullptr;  // Lives in the suspended frame.
  std::int64_t since = 0;
  double deadline = 0;
  bool executing = false;
  bool stopped = false;
};

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  const promise_type& promise = finished.promise();
  // The caller continues directly from here. With no caller, or after a stop during the last step,
  // control returns to ResumeIfDue instead.
  if (promise.caller && !promise.state->stopped) return promise.caller;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
  _frame.promise().state = caller.promise().state;
  _frame.promise().caller = caller;
  if (caller.promise().state->stopped) return std::noop_coroutine();
  return _frame;
}

void Routine::await_resume() const {
  if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

void Wait::await_suspend(Routine::Frame waiting) const { waiting.promise().state->Suspend(waiting, *this); }

bool RoutineHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && !state->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto state = _state.lock()) state->Stop();
}

Wait RoutineHandle::operator co_await() const {
  // The condition holds a copy of the handle, which is weak and so does not keep the routine
  // alive. An empty handle counts as ended, so awaiting it does not suspend.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

void detail::StartRoutine(Routine routine, const std::function<void(RoutineHandle)>& onStarted) {
  const auto state = std::make_shared<RoutineState>(std::move(routine));
  Global<Scheduler>().routines.push_back(state);
  onStarted(RoutineHandle(state));
  state->ResumeIfDue();
}

namespace {

void Resume(bool atEndOfFrame) {
  auto& routines = Global<Scheduler>().routines;
  // By index, because routines start routines.
  for (std::size_t i = 0; i < routines.size(); ++i) {
    // The reference stays good if the list grows, since only the pointers move. Ended entries are
    // erased after the loop, so that indexes hold during it.
    RoutineState& routine = *routines[i];
    if (!routine.stopped && routine.AwaitsEndOfFrame() == atEndOfFrame) routine.ResumeIfDue();
  }
  std::erase_if(routines, [](const auto& routine) { return routine->stopped; });
}

}  // namespace

void detail::ResumeRoutines() { Resume(/*atEndOfFrame=*/false); }

void detail::ResumeRoutinesAtEndOfFrame() {
  // Counted before the pass, so that waits begun earlier in the frame are due in it.
  ++Global<Scheduler>().endOfFramePasses;
  Resume(/*atEndOfFrame=*/true);
}

void detail::StopAllRoutines() {
  auto& routines = Global<Scheduler>().routines;
  // By index and by copy, because the frames that go may hold scopes of their own.
  for (std::size_t i = 0; i < routines.size(); ++i) std::shared_ptr(routines[i])->Stop();
}

}  // namespace plumbay
