// Actions at wall-clock moments that may lie days ahead: an event's start, its finish, a condition's day.
// Each pending timer is one routine waiting in real time, so nothing polls the clock; because a suspended app
// runs no routines, every change of focus looks again at the clock and fires what came due meanwhile. A timer
// never fires before its target, whatever the frames' real time says.
//
//   _finish = TimerBehaviour::Instance().SetupTimer(finish, [this] { OnFinished(); }, this, FinishSlot);
//   TimerBehaviour::Instance().StopTimer(_finish);
#pragma once

#include <memory>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scope.h"

namespace plumbay {

class TimerBehaviour {
 public:
  struct TimerData {
    DateTime TargetTime;
    Action Callback;
    // Who asked and for what: a second request of the same pair for the same moment gets the same timer.
    const void* Receiver = nullptr;
    int Slot = 0;
    RoutineHandle Routine;
  };
  using Timer = std::shared_ptr<TimerData>;

  // The one timer owner, made on first use; ResetGlobals ends it with its timers.
  static TimerBehaviour& Instance();

  TimerBehaviour();

  // Null when the moment is not ahead: then the callback has run inside the call.
  Timer SetupTimer(DateTime targetTime, Action callback, const void* receiver = nullptr, int slot = 0);
  void StopTimer(const Timer& timer);
  std::size_t PendingCount() const { return _timers.size(); }

 private:
  Routine WaitFor(Timer timer);
  void Start(const Timer& timer);
  void OnFocusChanged();
  void Remove(const Timer& timer);

  std::vector<Timer> _timers;
  Connection _focus;
  RoutineScope _routines;  // Last, so that it goes before what its routines use.
};

}  // namespace plumbay
