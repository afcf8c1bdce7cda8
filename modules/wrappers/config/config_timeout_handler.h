#pragma once

#include "engine/scene/routine_scope.h"

namespace plumbay {

// Start-up's wait for a fresh configuration, in real time.
class ConfigTimeoutHandler : public virtual Tracked {
 public:
  void Start(float seconds);
  // Ends the wait without raising TimeoutReached.
  void Stop();
  bool IsFinished() const { return _isFinished; }

  Event<> TimeoutReached;

 private:
  bool _isFinished = false;
  RoutineScope _wait;
};

}  // namespace plumbay
