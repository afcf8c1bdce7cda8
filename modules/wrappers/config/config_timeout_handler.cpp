#include "modules/wrappers/config/config_timeout_handler.h"

#include "modules/core/frame/routine_manager.h"

namespace plumbay {
namespace {

Routine CallAfter(float seconds, Action action) {
  co_await RealSeconds(seconds);
  action();
}

}  // namespace

void ConfigTimeoutHandler::Start(float seconds) {
  RoutineManager::StartCor(CallAfter(seconds, Guarded(this, &ConfigTimeoutHandler::OnTimeoutFinished)));
}

void ConfigTimeoutHandler::OnTimeoutFinished() {
  if (!std::exchange(_isFinished, true)) TimeoutReached();
}

}  // namespace plumbay
