// Counts the time spent on a level. It ticks once a period of game time, and each tick adds the wall-clock
// time since the last, so a period that spans a pause of the app carries the whole pause. The ticks that came
// due are told at the start of the next frame, before its input, so that a resting game need not wake for
// them: nothing shows a tick.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"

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
  void Pause() { _counting.Disconnect(); }
  // Also forgets the time and the listeners.
  void Stop();

  Event<float> Tick;  // With the new Time.

 private:
  // Tells each whole period since the last tick, at a frame's start.
  void CatchUp();
  void Account();

  Connection _counting;     // While it runs.
  double _periodStart = 0;  // Game time.
  DateTime _lastTime;
  float _tickPeriod = 0;
  float _time = 0;
};

}  // namespace plumbay
