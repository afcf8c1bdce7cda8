// Counts the time spent on a level. It ticks once a period of game time, and each tick adds the wall-clock
// time since the last, so a period that spans a pause of the app carries the whole pause.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/tween/tween.h"

namespace plumbay {

class Timer : public virtual Tracked {
 public:
  // Seconds; throws std::invalid_argument unless it is positive.
  explicit Timer(float tickPeriod);

  float TickPeriod() const { return _tickPeriod; }
  // Holds from the next start.
  void SetTickPeriod(float tickPeriod);
  float Time() const { return _time; }
  void SetTime(float time) { _time = time; }

  void Start();
  // The part of the period that has passed is not counted.
  void Pause() { _tween.Kill(); }
  // Also forgets the time and the listeners.
  void Stop();

  Event<float> Tick;  // With the new Time.

 private:
  void Account();

  Tween _tween;
  DateTime _lastTime;
  float _tickPeriod = 0;
  float _time = 0;
};

}  // namespace plumbay
