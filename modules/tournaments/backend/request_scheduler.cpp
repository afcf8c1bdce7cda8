/*
 * Keeps at most one delayed retry, timed by the clock's delay and replaced with each new answer.
 */
#include "modules/tournaments/backend/request_scheduler.h"

namespace plumbay {

void TournamentsRequestScheduler::ScheduleNextSingleRequest(const BackendSingleResponse* response) {
  if (!response) return;
  // Stopped before the checks, so a finished or missing tournament also cancels the waiting call;
  // a null response leaves it running.
  _scheduled.Stop();
  if (response->IsFinished() || !response->tournament) return;
  const int64_t delay = _time->GetNextRequestDelay();
  if (delay <= 0) return;
  _scheduled.Start(CallAfterRealSeconds(static_cast<double>(delay), [this] {
    if (_retry) _retry();
  }));
}

}  // namespace plumbay
