/*
 * Reads the current time from VTime and derives from it the day, the elapsed seconds and the check
 * against the server's month.
 */
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"

#include <cmath>

#include "modules/core/time/v_time.h"

namespace plumbay {

void ServerTime::Describe(TypeBuilder<ServerTime>& type) {
  type.Field("month", &ServerTime::month).Field("year", &ServerTime::year);
}

namespace DailyChallengeTimeManager {

DateTime Now() { return VTime::Now(); }

DateTime Today() { return VTime::Now().Date(); }

int32_t GetTime1s(DateTime startTime) {
  // A start time in the future gives a negative count: -2.9 becomes -2.
  return static_cast<int32_t>(std::trunc((VTime::Now() - startTime).TotalSeconds()));
}

int MonthDifference(DateTime date1, DateTime date2) {
  return (date1.Year() - date2.Year()) * 12 + date1.Month() - date2.Month();
}

bool CheckForServerTimeError(const std::optional<ServerTime>& serverTime) {
  // A missing or out-of-range server month leaves nothing to compare with, so it counts as no
  // error.
  if (!serverTime || !serverTime->IsValid()) return false;
  const DateTime today = Today();
  return today.Month() != serverTime->month || today.Year() != serverTime->year;
}

}  // namespace DailyChallengeTimeManager

}  // namespace plumbay
