// Opens the daily-challenge calendar from a tapped challenge award. The calendar belongs to the
// daily-challenge plug-in, which hands itself over once it exists; until then, and for a month that no date
// has, nothing opens and the awards screen is told so.
#pragma once

#include <memory>

#include "engine/base/date_time.h"
#include "modules/awards/awards_manager.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"

namespace plumbay {

// What the adapter needs of the daily-challenge plug-in: its calendar, opened on a month through whatever
// facade the plug-in holds at that moment.
class IDailyChallengeCalendarOpener {
 public:
  virtual ~IDailyChallengeCalendarOpener() = default;
  virtual void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement, DateTime openMonth) = 0;
};

class AwardsAdapterChallenges : public awards::IAwardsAdapterChallenges {
 public:
  void InitAwardsAdapterChallenges(const std::shared_ptr<IDailyChallengeCalendarOpener>& wrapper) {
    _wrapper = wrapper;
  }

  // On the first day of that month; false without the plug-in or when there is no such month.
  bool OpenCalendar(int year, int month) override;

 private:
  // The plug-in's controller holds the awards manager, which holds this adapter: a strong reference would
  // close the circle and keep them all alive.
  std::weak_ptr<IDailyChallengeCalendarOpener> _wrapper;
};

}  // namespace plumbay
