#include "modules/wrappers/config/config_timeout_handler.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/frame_time.h"

namespace plumbay {

void ConfigTimeoutHandler::Start(float seconds) {
  _endTime = Time::RealNow() + seconds;
  FrameLoop::On(Phase::Update).Add(this, &ConfigTimeoutHandler::CheckTime);
}

void ConfigTimeoutHandler::Stop() {
  _isFinished = true;
  FrameLoop::On(Phase::Update).RemoveAll(this);
}

void ConfigTimeoutHandler::CheckTime() {
  if (Time::RealNow() < _endTime) return;
  Stop();
  TimeoutReached();
}

}  // namespace plumbay
