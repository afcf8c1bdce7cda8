#include "game/features/awards/awards_adapter_challenges.h"

namespace plumbay {

bool AwardsAdapterChallenges::OpenCalendar(int year, int month) {
  const std::shared_ptr<IDailyChallengeCalendarOpener> wrapper = _wrapper.lock();
  if (!wrapper) return false;
  // The month and year come from the catalogue, which checks only that they are numbers.
  const std::optional<DateTime> firstDay = DateTime::TryCreate(year, month, 1);
  if (!firstDay) return false;
  wrapper->OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement::awards, *firstDay);
  return true;
}

}  // namespace plumbay
