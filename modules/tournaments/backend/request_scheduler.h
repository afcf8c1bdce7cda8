// Sends the next request when the server asked for it, on real time so that a paused or sped-up game does
// not move it. Only a running tournament is followed; at most one call waits.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/routine_scope.h"
#include "modules/tournaments/backend/time_stamp_controller.h"
#include "modules/tournaments/protocol/single_response.h"

namespace plumbay {

class TournamentsRequestScheduler {
 public:
  TournamentsRequestScheduler(std::shared_ptr<TimeStampController> time, std::function<void()> retry)
      : _time(std::move(time)), _retry(std::move(retry)) {}

  void ScheduleNextSingleRequest(const BackendSingleResponse* response);
  void TryStopScheduledRequest() { _scheduled.Stop(); }
  bool IsScheduled() const { return _scheduled.IsRunning(); }

 private:
  std::shared_ptr<TimeStampController> _time;
  std::function<void()> _retry;
  RoutineScope _scheduled;  // Last: its call uses the members above.
};

}  // namespace plumbay
