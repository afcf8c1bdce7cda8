// What shows the clock from its per-frame updates, a playing particle system say, holds one of these while it
// does: however still the screen, the run loop then wakes at least once a second. What waits for a moment of
// its own, a countdown for the next change of its text, schedules a routine or a delayed call instead, which
// wakes the loop only then.
#pragma once

namespace plumbay {

class ClockFollower {
 public:
  ClockFollower() = default;
  ClockFollower(const ClockFollower&) = delete;
  ClockFollower& operator=(const ClockFollower&) = delete;
  ~ClockFollower() { Set(false); }

  // Harmless to repeat.
  void Set(bool following);
  bool IsFollowing() const { return _following; }

  // Whether anything follows the clock now.
  static bool Anyone();

 private:
  bool _following = false;
};

}  // namespace plumbay
