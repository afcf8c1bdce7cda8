/*
 * Routines are handed to the scope only while the component is alive and its object is active in
 * the hierarchy.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/log.h"

namespace plumbay {

void Behaviour::Describe(TypeBuilder<Behaviour>& type) { type.Base<Component>(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // A refused routine never reaches the scope, and the caller gets a default handle.
  return AcceptsRoutines() ? _routines.Start(std::move(routine)) : RoutineHandle();
}

bool Behaviour::AcceptsRoutines() const {
  if (GetLifetime().IsAlive() && Owner().IsActiveInHierarchy()) return true;
  Log::Warning("A routine cannot start on the inactive object " + Owner().Path());
  return false;
}

}  // namespace plumbay
