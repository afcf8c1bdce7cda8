// The module's one clock. Every "today" of the daily challenge comes from here, in the device's local time,
// so that the calendar, the progress store and the requests never disagree about the day. The content
// service's month guards against a device clock set by hand.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/base/type_table.h"

namespace plumbay {

// The content service's current month. It has no day: it stands for the first day of that month.
struct ServerTime {
  static void Describe(TypeBuilder<ServerTime>& type);

  uint8_t month = 0;
  uint16_t year = 0;

  // Year 0 passes the service's own rule but names no date, so it is refused too.
  bool IsValid() const { return month >= 1 && month <= 12 && year >= 1 && year <= 9999; }
};

namespace DailyChallengeTimeManager {

DateTime Now();
// Local midnight of the current day.
DateTime Today();
// Whole seconds from `startTime` to now, truncated toward zero.
int32_t GetTime1s(DateTime startTime);
// In calendar months; days and times play no part.
int MonthDifference(DateTime date1, DateTime date2);
// True when a valid server month differs from today's month or year: the device clock is wrong.
bool CheckForServerTimeError(const std::optional<ServerTime>& serverTime);

}  // namespace DailyChallengeTimeManager

}  // namespace plumbay
