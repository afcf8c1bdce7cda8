#include "modules/core/time/countdown.h"

#include <gmock/gmock.h>

#include "engine/base/format.h"

namespace plumbay {
namespace {

// Two units, the larger whole, as the event's banner shows the time left: "13h 14m", "5m 03s".
std::string TwoUnits(TimeSpan left) {
  if (left < TimeSpan()) return {};
  if (left.TotalDays() >= 1) return Format("{0}d {1:00}h", left.Days(), left.Hours());
  if (left.TotalHours() >= 1) return Format("{0}h {1:00}m", left.Days() * 24 + left.Hours(), left.Minutes());
  return Format("{0}m {1:00}s", left.Hours() * 60 + left.Minutes(), left.Seconds());
}

TEST(CountdownTest, ATextStandsUntilTheSmallestUnitItShowsCountsDownOrTheCountEnds) {
  const TimeSpan past = Countdown::PastTheChange, half = TimeSpan::FromSeconds(0.5);
  struct Case {
    TimeSpan left, stands;
  };
  const Case cases[] = {
      {TimeSpan(0, 5, 3) + half, half + past},                          // "5m 03s"
      {TimeSpan(13, 14, 30) + half, TimeSpan(0, 0, 30) + half + past},  // "13h 14m"
      {TimeSpan(1, 0, 0), past},                                        // "1h 00m", then "59m 59s"
      {TimeSpan(24, 0, 10), TimeSpan(0, 0, 10) + past},                 // "1d 00h", then "23h 59m"
      {TimeSpan(0, 0, 0) + half, half + past},                          // "0m 00s", then over
      {TimeSpan(31 * 24 + 13, 20, 0), Countdown::LongestWait},          // "31d 13h"
      {TimeSpan(-1), Countdown::LongestWait},                           // over
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Countdown::UntilTextChanges(c.left, TwoUnits), c.stands)
        << TwoUnits(c.left) << " " << c.left.ToString();
  }
}

// A countdown of whole seconds on a clock of its own, whose next second comes after 0.3 s: one that shows
// minutes from 91 s up changes to "90s" only after a stretch of seconds that share their minute.
TEST(CountdownTest, AWholeSecondCountdownStandsForTheStretchOfSecondsThatShareItsText) {
  const auto text = [](int64_t seconds) {
    return seconds > 90 ? Format("{0}m", seconds / 60) : Format("{0}s", std::max<int64_t>(seconds, 0));
  };
  const TimeSpan next = TimeSpan::FromSeconds(0.3);
  EXPECT_EQ(Countdown::UntilTextChanges(125, next, text),
            next + TimeSpan(0, 0, 5) + Countdown::PastTheChange);  // "2m" until 119
  EXPECT_EQ(Countdown::UntilTextChanges(95, next, text),
            next + TimeSpan(0, 0, 4) + Countdown::PastTheChange);                           // "1m" until 90
  EXPECT_EQ(Countdown::UntilTextChanges(90, next, text), next + Countdown::PastTheChange);  // "90s"
  EXPECT_EQ(Countdown::UntilTextChanges(0, next, text), Countdown::LongestWait) << "0s stands for good";
}

}  // namespace
}  // namespace plumbay
