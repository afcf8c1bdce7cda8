// A component that can run routines: the base of nearly every component outside the engine, and the one
// header such a component needs.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scope.h"

namespace plumbay {

class Behaviour : public Component {
 public:
  static void Describe(TypeBuilder<Behaviour>& type);

  // Runs the first step at once. The routine dies with this component and when its object is deactivated;
  // disabling the component leaves it running. On an inactive object nothing starts, and a warning is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { _routines.Stop(); }

 private:
  friend class RoutineScope;

  // Logs a warning when it refuses.
  bool AcceptsRoutines() const;
  void OnObjectDeactivated() final { StopAllRoutines(); }

  RoutineScope _routines;
};

}  // namespace plumbay
