#pragma once

#include "engine/base/event.h"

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
  void CheckTime();

  double _endTime = 0;
  bool _isFinished = false;
};

}  // namespace plumbay
