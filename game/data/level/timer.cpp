#include "game/data/level/timer.h"

#include <stdexcept>

namespace plumbay {

Timer::Timer(float tickPeriod) { SetTickPeriod(tickPeriod); }

void Timer::SetTickPeriod(float tickPeriod) {
  if (tickPeriod <= 0) throw std::invalid_argument("Tick period must be greater than 0");
  _tickPeriod = tickPeriod;
}

void Timer::Start() {
  if (_tween.IsActive()) return;
  _lastTime = Clock::UtcNow();
  _tween = Tweens::NewSequence(this)
               .AppendInterval(_tickPeriod)
               .AppendCallback([this] { Account(); })
               .SetLoops(-1);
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
