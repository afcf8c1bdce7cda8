/*
 * Starts routines only on a host that exists and is active, and runs an action after one or more
 * ends of frame.
 */
#include "game/screens/kit/routine_utils.h"

#include "engine/base/log.h"

namespace plumbay::RoutineUtils {
namespace {

Routine IeDoAfterFrame(Action action) {
  co_await EndOfFrame();
  try {
    action();
  } catch (const std::exception& error) {
    Log::Warning(std::string("An action at the end of the frame failed: ") + error.what());
  }
}

Routine IeDoAfterFrames(int framesCount, Action action) {
  // A count of 0 or less skips the wait. Unlike in IeDoAfterFrame, an exception from the action is
  // not caught here.
  for (int frame = 0; frame < framesCount; ++frame) co_await EndOfFrame();
  action();
}

}  // namespace

RoutineHandle SafeStartRoutine(const Ref<Behaviour>& host, Routine routine) {
  // An inactive parent is enough to refuse, even if the host's own object is switched on.
  if (!host || !host->Owner().IsActiveInHierarchy()) return {};
  return host->StartRoutine(std::move(routine));
}

void SafeStopRoutine(const Ref<Behaviour>& host, const RoutineHandle& handle) {
  if (host) handle.Stop();
}

RoutineHandle DoAfterFrame(const Ref<Behaviour>& host, Action action) {
  return SafeStartRoutine(host, IeDoAfterFrame(std::move(action)));
}

RoutineHandle DoAfterFrames(const Ref<Behaviour>& host, int framesCount, Action action) {
  return SafeStartRoutine(host, IeDoAfterFrames(framesCount, std::move(action)));
}

}  // namespace plumbay::RoutineUtils
