// Runs routines for code that has no scene object of its own. They outlast scenes and their starters, so a
// routine holds a Ref to its starter, or the starter stops it.
#pragma once

#include "engine/scene/behaviour.h"
#include "modules/core/frame/shared_component.h"

namespace plumbay {

class RoutineManager : public Behaviour {
 public:
  static Ref<RoutineManager> Instance() { return SharedComponent<RoutineManager>(); }

  static RoutineHandle StartCor(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }
  static void StopCor(const RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace plumbay
