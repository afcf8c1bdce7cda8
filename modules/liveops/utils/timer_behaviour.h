// Actions at wall-clock moments that may lie days ahead: an event's start, its finish, a condition's day.
// Each pending timer is one routine waiting in real time, so nothing polls the clock; because a suspended app
// runs no routines, every change of focus looks again at the clock and fires what came due meanwhile. A timer
// never fires before its target, whatever the frames' real time says.
//
// A timer lasts as long as a handle to it, as a subscription lasts as long as its Connection, so its owner
// never stops it by hand:
//
//   _finish = TimerBehaviour::Instance().SetupTimer(finish, [this] { OnFinished(); }, this, FinishSlot);
#pragma once

#include <memory>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scope.h"

namespace plumbay {

class TimerBehaviour;

// Shared by every request that got the same timer; the last one to go stops it.
class [[nodiscard]] TimerHandle {
 public:
  TimerHandle() = default;

  // The timer has neither fired nor been stopped.
  bool IsPending() const;
  void Stop() { _owner.reset(); }
  bool operator==(const TimerHandle&) const = default;

 private:
  friend class TimerBehaviour;
  struct Owner;

  explicit TimerHandle(std::shared_ptr<Owner> owner) : _owner(std::move(owner)) {}

  std::shared_ptr<Owner> _owner;
};

class TimerBehaviour {
 public:
  // The one timer owner, made on first use; ResetGlobals ends it with its timers.
  static TimerBehaviour& Instance();

  TimerBehaviour();
  ~TimerBehaviour();

  // An empty handle when the moment is not ahead: then the callback has run inside the call. A second request
  // of the same receiver and slot for the same moment shares the first one's timer.
  TimerHandle SetupTimer(DateTime targetTime, Action callback, const void* receiver = nullptr, int slot = 0);
  std::size_t PendingCount() const { return _timers.size(); }

 private:
  friend class TimerHandle;

  struct TimerData {
    DateTime TargetTime;
    Action Callback;
    const void* Receiver = nullptr;
    int Slot = 0;
    RoutineHandle Routine;
    std::weak_ptr<TimerHandle::Owner> Owner;
  };
  using Timer = std::shared_ptr<TimerData>;

  Routine WaitFor(Timer timer);
  void Start(const Timer& timer);
  void StopTimer(const Timer& timer);
  void OnFocusChanged();
  void Remove(const Timer& timer);

  std::vector<Timer> _timers;
  std::shared_ptr<TimerBehaviour*> _self;  // Handles that outlive the instance find it gone.
  Connection _focus;
  RoutineScope _routines;  // Last, so that it goes before what its routines use.
};

}  // namespace plumbay
