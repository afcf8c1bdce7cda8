// The owner of the routines, per-frame ticks and delayed calls of whatever is not a component, as a
// Connection is the owner of a subscription. It is a value: when it is destroyed, assigned over or stopped,
// what it owns stops, and none of it runs again. So a routine may use the `this` of the class that keeps its
// scope.
//
//   class Poller {
//    public:
//     Poller() { _routines.EachFrame([this] { Poll(); }); }
//     void RetryLater() { _routines.Start(CallAfterSeconds(2, [this] { Retry(); })); }
//
//    private:
//     ...
//     RoutineScope _routines;  // Last, so that it goes before the members that its routines use.
//   };
//
// A component owns its routines itself, through Behaviour::StartRoutine.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace plumbay {

class Behaviour;

class [[nodiscard]] RoutineScope {
 public:
  RoutineScope() = default;
  RoutineScope(RoutineScope&& other) noexcept;
  // Stops what this one owned.
  RoutineScope& operator=(RoutineScope&& other) noexcept;
  ~RoutineScope() { Stop(); }

  // Runs the first step at once.
  RoutineHandle Start(Routine routine);
  // As a routine of that component, so that it also ends with the component and with its object's
  // deactivation. On an inactive object nothing starts, and a warning is logged.
  RoutineHandle StartOn(Behaviour& host, Routine routine);
  // Every frame, after the components' OnUpdate. What a tick throws is logged, and it is called again the
  // next frame.
  void EachFrame(Action tick);

  // Ends everything it owns. It may be used again.
  void Stop();
  // A routine that it started has not ended yet.
  bool IsRunning() const;

 private:
  // Also kept by `coOwner`, when there is one.
  RoutineHandle Start(Routine routine, RoutineScope* coOwner);
  void ForgetEnded();

  std::vector<RoutineHandle> _routines;
  std::vector<Connection> _ticks;
};

// The delayed calls: routines for their owner to start, `_routines.Start(CallAfterFrames(1, [this] { Fit();
// }))` or `StartRoutine(CallAfterRealSeconds(3, [this] { Hide(); }))`. An empty action is skipped.
//
// Less than a millisecond either way means the next frame; a more negative delay calls at once, in the start.
Routine CallAfterSeconds(double seconds, Action action);
Routine CallAfterRealSeconds(double seconds, Action action);
// After that many ends of frame: 1 is the end of this one; 0 or less calls at once, in the start.
Routine CallAfterFrames(int frames, Action action);

}  // namespace plumbay
