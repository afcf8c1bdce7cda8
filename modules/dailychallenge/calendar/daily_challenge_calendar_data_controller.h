// Turns the stored progress into what the calendar shows: one month record per month from the first month to
// today's, each with week-aligned day cells, and decides which month the calendar opens on and which cups
// still owe their ceremony. It rebuilds after each progress change, migration, date change and theme change.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"

namespace plumbay {

class DailyChallengeDataController;
class DailyChallengeMonthData;

class DailyChallengeCalendarDataController : public virtual Tracked {
 public:
  // The device culture's first day of the week; any failure means Sunday.
  using FirstDayOfWeekSource = std::function<DayOfWeek()>;

  explicit DailyChallengeCalendarDataController(FirstDayOfWeekSource firstDayOfWeek = {});

  // `dateChanged` is the module controller's midnight event.
  void Initialize(std::shared_ptr<DailyChallengeDataController> dataController, Event<>& dateChanged);

  const std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>>& GetMonthsData() const {
    return _months;
  }
  std::shared_ptr<DailyChallengeCalendarMonthData> GetMonthByIndex(int index) const;
  int GetCompletedDaysForMonth(DateTime month) const;
  DayOfWeek GetFirstDayOfWeek() const;
  void SetCalendarSelectedMonth(DateTime monthDate);
  void ResetCalendarSelectedMonth();
  // Never out of the list: the newest month when nothing matched.
  int OpeningMonthIndexOrNewest() const;

  // -1 when no month matched.
  int OpeningMonthIndex = -1;
  bool IsLevelCompleted = false;
  DateTime CurrentLevelDate;
  const std::vector<int>& MonthIndicesForAnimation() const { return _monthIndicesForAnimation; }

  Event<> CalendarDataChanged;

 private:
  void RebuildAllMonths();
  void BuildMonth(DateTime monthDate);
  void ChooseOpeningMonth(DateTime monthDate);
  void FillAnimationList();
  int IndexOfMonth(DateTime date) const;
  std::shared_ptr<DailyChallengeCalendarDayColorConfig> ColorConfig();

  void OnProgressChanged(const std::shared_ptr<DailyChallengeMonthData>& month, DateTime date);
  void OnMigrationCompleted();
  void OnAwardStateUpdated(const std::shared_ptr<DailyChallengeMonthData>& month, DateTime date);
  void OnLevelProgress(DateTime date, float progress);
  void OnDateOrThemeChanged();

  FirstDayOfWeekSource _firstDayOfWeek;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>> _months;
  std::vector<int> _monthIndicesForAnimation;
  std::shared_ptr<DailyChallengeCalendarDayColorConfig> _colorConfig;
};

}  // namespace plumbay
