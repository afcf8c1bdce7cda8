#include "game/data/level/timer.h"

#include <stdexcept>

#include "engine/scene/frame_loop.h"
#include "engine/scene/frame_time.h"

namespace plumbay {

Timer::Timer(float tickPeriod) { SetTickPeriod(tickPeriod); }

void Timer::SetTickPeriod(float tickPeriod) {
  if (tickPeriod <= 0) throw std::invalid_argument("Tick period must be greater than 0");
  _tickPeriod = tickPeriod;
}

void Timer::Start() {
  if (_counting) return;
  _lastTime = Clock::UtcNow();
  _periodStart = Time::Now();
  _counting = FrameLoop::On(Phase::Begin).Connect([this] { CatchUp(); });
}

void Timer::CatchUp() {
  // A listener may pause or stop it.
  while (_counting && Time::Now() - _periodStart >= _tickPeriod) {
    _periodStart += _tickPeriod;
    Account();
  }
}

void Timer::Stop() {
  Pause();
  Tick.Clear();
  _time = 0;
}

void Timer::Account() {
  const DateTime now = Clock::UtcNow();
  _time += static_cast<float>((now - _lastTime).TotalSeconds());
  _lastTime = now;
  Tick(_time);
}

}  // namespace plumbay
