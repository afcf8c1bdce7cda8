// Waits for callers whose host may be gone or hidden by now. Then nothing runs, and the handle is empty.
#pragma once

#include "engine/scene/behaviour.h"

namespace plumbay::RoutineUtils {

RoutineHandle SafeStartRoutine(const Ref<Behaviour>& host, Routine routine);
void SafeStopRoutine(const Ref<Behaviour>& host, const RoutineHandle& handle);

// At the end of this frame. What the action throws is logged as a warning and goes no further.
RoutineHandle DoAfterFrame(const Ref<Behaviour>& host, Action action);
// After that many ends of frame; 0 is now.
RoutineHandle DoAfterFrames(const Ref<Behaviour>& host, int framesCount, Action action);

}  // namespace plumbay::RoutineUtils
