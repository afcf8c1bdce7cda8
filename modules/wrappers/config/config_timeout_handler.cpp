/*
 * Runs a single real-time wait and marks it finished before raising TimeoutReached, so handlers
 * already see IsFinished as true.
 */
#include "modules/wrappers/config/config_timeout_handler.h"

namespace plumbay {

void ConfigTimeoutHandler::Start(float seconds) {
  _wait.Start(CallAfterRealSeconds(seconds, [this] {
    Stop();
    TimeoutReached();
  }));
}

void ConfigTimeoutHandler::Stop() {
  _isFinished = true;
  _wait.Stop();
}

}  // namespace plumbay
