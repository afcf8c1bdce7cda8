// The shared routine runner, for code that has no scene object of its own; it outlasts scenes. What StartCor
// returns owns the routine: it stops when that value goes, so a routine may use the `this` of whoever keeps
// it.
#pragma once

#include "engine/scene/behaviour.h"
#include "modules/core/frame/shared_component.h"

namespace plumbay {

class RoutineManager : public Behaviour {
 public:
  static Ref<RoutineManager> Instance() { return SharedComponent<RoutineManager>(); }

  static RoutineScope StartCor(Routine routine) {
    RoutineScope owner;
    owner.StartOn(*Instance(), std::move(routine));
    return owner;
  }
  static void StopCor(RoutineScope& routine) { routine.Stop(); }
};

}  // namespace plumbay
