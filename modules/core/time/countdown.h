// A countdown's text changes once a second only while it shows seconds: one that shows "13h 14m" changes once
// a minute, and "31d 13h" once an hour. A timer waits for the moment its text next changes, rather than
// rewriting it every second, so that a resting screen with a banner on it wakes only then.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/date_time.h"

namespace plumbay::Countdown {

// The longest a timer waits, so that a clock set anew, or a machine woken from sleep, shows within it.
constexpr TimeSpan LongestWait(0, 1, 0);
// How long after its text changes a timer wakes: the waits run on another clock than the one counted down,
// and a timer that the difference woke a hair early would wake again at once.
constexpr TimeSpan PastTheChange(TimeSpan::TicksPerMillisecond);

// How long the text of a countdown stands, and PastTheChange, at most LongestWait. It shows `text(seconds)`
// for the whole seconds left; the next second comes after `untilNextSecond` and the others one second apart.
// One text stands for one stretch of seconds, as a countdown's does; the text of -1 s is the one past the
// end.
TimeSpan UntilTextChanges(int64_t seconds, TimeSpan untilNextSecond,
                          const std::function<std::string(int64_t)>& text);

// The same for a countdown that shows the time `left` cut to whole seconds, `text(left)`: below 0 it is over.
TimeSpan UntilTextChanges(TimeSpan left, const std::function<std::string(TimeSpan)>& text);

}  // namespace plumbay::Countdown
