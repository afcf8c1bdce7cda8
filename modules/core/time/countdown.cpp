#include "modules/core/time/countdown.h"

#include <algorithm>

namespace plumbay::Countdown {

TimeSpan UntilTextChanges(int64_t seconds, TimeSpan untilNextSecond,
                          const std::function<std::string(int64_t)>& text) {
  const std::string shown = text(seconds);
  // The first count of seconds down from `seconds` at which the text reads otherwise, found by halving, since
  // every count before it reads the same: a text for days asks about 25 of them.
  int64_t same = 0, other = std::max<int64_t>(seconds, 0) + 1;
  if (text(seconds - other) == shown) return LongestWait;
  while (other - same > 1) {
    const int64_t middle = same + (other - same) / 2;
    (text(seconds - middle) == shown ? same : other) = middle;
  }
  return std::min(untilNextSecond + TimeSpan((other - 1) * TimeSpan::TicksPerSecond) + PastTheChange,
                  LongestWait);
}

TimeSpan UntilTextChanges(TimeSpan left, const std::function<std::string(TimeSpan)>& text) {
  if (left < TimeSpan()) return LongestWait;
  const int64_t seconds = left.Ticks() / TimeSpan::TicksPerSecond;
  // The text shows one second less from just after the next whole second.
  const TimeSpan untilNextSecond(left.Ticks() - seconds * TimeSpan::TicksPerSecond);
  return UntilTextChanges(seconds, untilNextSecond,
                          [&](int64_t whole) { return text(TimeSpan(whole * TimeSpan::TicksPerSecond)); });
}

}  // namespace plumbay::Countdown
