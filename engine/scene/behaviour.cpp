#include "engine/scene/behaviour.h"

#include "engine/base/log.h"

namespace plumbay {

void Behaviour::Describe(TypeBuilder<Behaviour>& type) { type.Base<Component>(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!GetLifetime().IsAlive() || !Owner().IsActiveInHierarchy()) {
    Log::Warning("A routine cannot start on the inactive object " + Owner().Path());
    return {};
  }
  std::erase_if(_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  RoutineHandle started;
  detail::StartRoutine(std::move(routine), [&](RoutineHandle handle) {
    started = std::move(handle);
    _routines.push_back(started);
  });
  return started;
}

void Behaviour::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

}  // namespace plumbay
