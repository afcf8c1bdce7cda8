/*
 * Builds the calendar's month and day records from the data controller's stored progress, and
 * picks the month to open on and the months whose cup ceremony is due. Initialize has to run
 * before a rebuild, since a rebuild reads the data controller. A progress change rebuilds one
 * month in place, while a migration, date or theme change replaces the whole list; both then
 * choose the opening month again before CalendarDataChanged tells the views. A level just won
 * steers that choice until another level event or a month selection clears its flag.
 */
#include "modules/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"

#include <algorithm>
#include <cmath>

#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/themes/theme_manager.h"

namespace plumbay {

namespace {

constexpr int MaxBlankCells = 6;
constexpr int DaysInWeek = 7;

bool SameMonth(DateTime first, DateTime second) {
  return first.Month() == second.Month() && first.Year() == second.Year();
}

DateTime FirstOfMonth(DateTime date) { return {date.Year(), date.Month(), 1}; }

// The first days of every month from the earlier date's to the later's, both included, oldest first.
std::vector<DateTime> MonthsBetween(DateTime first, DateTime second) {
  // Swapped ends still give a range, so a clock set back before the first stored month does not
  // leave the list empty. Both ends drop to the 1st because stepping from 20 November would reach
  // 20 January and then 20 February, which is past 5 February, and lose that month.
  DateTime month = FirstOfMonth(std::min(first, second));
  const DateTime last = FirstOfMonth(std::max(first, second));
  std::vector<DateTime> months;
  for (; month <= last; month = month.AddMonths(1)) months.push_back(month);
  return months;
}

bool IsCompleted(float progress) { return std::abs(progress - 1.0F) <= DailyChallengeConstants::Epsilon; }

}  // namespace

DailyChallengeCalendarDataController::DailyChallengeCalendarDataController(
    FirstDayOfWeekSource firstDayOfWeek)
    : _firstDayOfWeek(std::move(firstDayOfWeek)) {}

void DailyChallengeCalendarDataController::Initialize(
    std::shared_ptr<DailyChallengeDataController> dataController, Event<>& dateChanged) {
  _dataController = std::move(dataController);
  _months.clear();
  _dataController->ProgressChanged.Add(this, &DailyChallengeCalendarDataController::OnProgressChanged);
  _dataController->MigrationCompleted.Add(this, &DailyChallengeCalendarDataController::OnMigrationCompleted);
  _dataController->UpdateAwardState.Add(this, &DailyChallengeCalendarDataController::OnAwardStateUpdated);
  _dataController->LevelComplete.Add(this, &DailyChallengeCalendarDataController::OnLevelProgress);
  dateChanged.Add(this, &DailyChallengeCalendarDataController::OnDateOrThemeChanged);
  ThemeManager::OnThemeChanged().Add(this, &DailyChallengeCalendarDataController::OnDateOrThemeChanged);
  RebuildAllMonths();
  ChooseOpeningMonth(DailyChallengeTimeManager::Today());
}

std::shared_ptr<DailyChallengeCalendarMonthData> DailyChallengeCalendarDataController::GetMonthByIndex(
    int index) const {
  if (index < 0 || index >= static_cast<int>(_months.size())) return nullptr;
  return _months[static_cast<std::size_t>(index)];
}

int DailyChallengeCalendarDataController::GetCompletedDaysForMonth(DateTime month) const {
  return _dataController ? _dataController->GetCompletedDaysForMonth(month) : 0;
}

DayOfWeek DailyChallengeCalendarDataController::GetFirstDayOfWeek() const {
  if (!_firstDayOfWeek) return DayOfWeek::Sunday;
  try {
    return _firstDayOfWeek();
  } catch (const std::exception&) {
    return DayOfWeek::Sunday;
  }
}

int DailyChallengeCalendarDataController::OpeningMonthIndexOrNewest() const {
  if (OpeningMonthIndex >= 0 && OpeningMonthIndex < static_cast<int>(_months.size()))
    return OpeningMonthIndex;
  return static_cast<int>(_months.size()) - 1;
}

// The cells share this one object, so UpdateColors on it shows the new colours to records made
// earlier as well.
std::shared_ptr<DailyChallengeCalendarDayColorConfig> DailyChallengeCalendarDataController::ColorConfig() {
  if (!_colorConfig) {
    _colorConfig = std::make_shared<DailyChallengeCalendarDayColorConfig>();
    _colorConfig->UpdateColors();
  }
  return _colorConfig;
}

void DailyChallengeCalendarDataController::RebuildAllMonths() {
  _months.clear();
  const std::vector<DateTime> months =
      MonthsBetween(_dataController->FirstMonthData(), DailyChallengeTimeManager::Today());
  _dataController->PrepareMonths(months);
  for (DateTime month : months) BuildMonth(month);
}

void DailyChallengeCalendarDataController::BuildMonth(DateTime monthDate) {
  const std::shared_ptr<DailyChallengeMonthData> stored = _dataController->GetProgressForMonth(monthDate);
  const std::shared_ptr<DailyChallengeCalendarDayColorConfig> colors = ColorConfig();
  const DateTime first = FirstOfMonth(monthDate);

  std::vector<std::shared_ptr<DailyChallengeCalendarDayData>> days;
  int weekday = static_cast<int>(GetFirstDayOfWeek());
  // Counts from the week's first day up to the 1st's weekday, one blank for each step. With a week
  // start of 5 and the 1st on 1, weekday runs 5, 6, 0 and leaves three blanks. The cap ends the
  // loop at six even if the two values never meet.
  while (weekday != static_cast<int>(first.Weekday()) && static_cast<int>(days.size()) < MaxBlankCells) {
    days.push_back(std::make_shared<DailyChallengeCalendarDayData>(
        DateTime::MinValue(), 0.0F, DailyChallengeDayState::Empty, colors, false));
    weekday = (weekday + 1) % DaysInWeek;
  }
  // Without its time of day, the level's date can equal a cell's date below and mark that cell.
  const DateTime levelDay = CurrentLevelDate.Date();
  for (int day = 1; day <= stored->Count(); ++day) {
    const DateTime date(first.Year(), first.Month(), day);
    days.push_back(std::make_shared<DailyChallengeCalendarDayData>(
        date, stored->Day(day), DailyChallengeDayState::Day, colors, IsLevelCompleted && date == levelDay));
  }

  const DateTime today = DailyChallengeTimeManager::Today();
  bool allAvailable = stored->IsCompletedMonth;
  // The running month counts as done for now when each day up to today is complete: on the 10th,
  // days 1 to 10 decide and the 11th onwards is ignored. ResetCalendarSelectedMonth then passes
  // over it when it looks for open days.
  if (!allAvailable && SameMonth(first, today)) {
    allAvailable = true;
    for (int day = 1; day <= std::min(today.Day(), stored->Count()); ++day)
      allAvailable &= IsCompleted(stored->Day(day));
  }

  const std::string key = DailyChallengeUtils::ToDateStringBackend(first);
  auto existing = std::ranges::find_if(_months, [&](const auto& month) { return month->DateKey == key; });
  std::shared_ptr<DailyChallengeCalendarMonthData> month;
  if (existing != _months.end()) {
    // The month record keeps its identity, so holders of the shared pointer and the handlers set
    // on it carry on. The day records are new, and handlers set on the old ones are not carried
    // over.
    month = *existing;
    month->Days = std::move(days);
  } else {
    month = std::make_shared<DailyChallengeCalendarMonthData>(key, first, std::move(days), colors);
    // Appending keeps the newest month last only because RebuildAllMonths passes the months oldest
    // first; the fallbacks to the last index rest on that order.
    _months.push_back(month);
  }
  month->IsAwardReceived = stored->IsAwardReceived;
  month->IsCompletedMonth = stored->IsCompletedMonth;
  month->IsCompletedAllAvailableDays = allAvailable;
}

int DailyChallengeCalendarDataController::IndexOfMonth(DateTime date) const {
  for (std::size_t i = 0; i < _months.size(); ++i) {
    if (SameMonth(_months[i]->Month, date)) return static_cast<int>(i);
  }
  return -1;
}

void DailyChallengeCalendarDataController::FillAnimationList() {
  for (std::size_t i = 0; i < _months.size(); ++i) {
    if (_months[i]->IsCompletedMonth && !_months[i]->IsAwardReceived) {
      _monthIndicesForAnimation.push_back(static_cast<int>(i));
    }
  }
}

void DailyChallengeCalendarDataController::ChooseOpeningMonth(DateTime monthDate) {
  _monthIndicesForAnimation.clear();
  OpeningMonthIndex = IndexOfMonth(IsLevelCompleted ? CurrentLevelDate : monthDate);
  FillAnimationList();
}

// An unknown month leaves the newest selected. The animation list stays empty here, so a calendar
// opened on a chosen month has no cup ceremony listed.
void DailyChallengeCalendarDataController::SetCalendarSelectedMonth(DateTime monthDate) {
  IsLevelCompleted = false;
  _monthIndicesForAnimation.clear();
  const std::string key = DailyChallengeUtils::ToDateStringBackend(monthDate);
  OpeningMonthIndex = static_cast<int>(_months.size()) - 1;
  for (std::size_t i = 0; i < _months.size(); ++i) {
    if (_months[i]->DateKey == key) OpeningMonthIndex = static_cast<int>(i);
  }
}

void DailyChallengeCalendarDataController::ResetCalendarSelectedMonth() {
  // This has to come before CurrentLevelDate is cleared below. A date with no month gives index
  // -1, for which GetMonthByIndex returns nullptr, and the step is skipped.
  if (const std::shared_ptr<DailyChallengeCalendarMonthData> month =
          GetMonthByIndex(IndexOfMonth(CurrentLevelDate))) {
    for (const auto& day : month->Days) {
      if (day->Date == CurrentLevelDate) day->IgnoreProgressForAnimation = false;
    }
  }
  IsLevelCompleted = false;
  CurrentLevelDate = DateTime::MinValue();
  _monthIndicesForAnimation.clear();
  OpeningMonthIndex = static_cast<int>(_months.size()) - 1;
  // Searches from the newest month back for one with a day still open. If months 0 to 4 exist and
  // only 1 and 3 have open days, 3 is chosen; if none has, the newest stays.
  for (int i = OpeningMonthIndex; i >= 0; --i) {
    const auto& month = _months[static_cast<std::size_t>(i)];
    if (!month->IsCompletedMonth && !month->IsCompletedAllAvailableDays) {
      OpeningMonthIndex = i;
      break;
    }
  }
  FillAnimationList();
}

void DailyChallengeCalendarDataController::OnProgressChanged(
    const std::shared_ptr<DailyChallengeMonthData>& /*month*/, DateTime date) {
  BuildMonth(date);
  ChooseOpeningMonth(date);
  CalendarDataChanged();
}

void DailyChallengeCalendarDataController::OnMigrationCompleted() {
  RebuildAllMonths();
  ChooseOpeningMonth(DailyChallengeTimeManager::Today());
  CalendarDataChanged();
}

void DailyChallengeCalendarDataController::OnAwardStateUpdated(
    const std::shared_ptr<DailyChallengeMonthData>& /*month*/, DateTime date) {
  // Only this month's cells and flags change: the opening month and the animation list stay as
  // they are, and CalendarDataChanged is not raised.
  BuildMonth(date);
}

void DailyChallengeCalendarDataController::OnLevelProgress(DateTime date, float progress) {
  // Nothing is rebuilt here; the date and flag take effect at the next BuildMonth and
  // ChooseOpeningMonth.
  CurrentLevelDate = date;
  IsLevelCompleted = std::abs(1.0F - progress) < DailyChallengeConstants::Epsilon;
}

void DailyChallengeCalendarDataController::OnDateOrThemeChanged() {
  ColorConfig()->UpdateColors();
  RebuildAllMonths();
  ChooseOpeningMonth(DailyChallengeTimeManager::Today());
  CalendarDataChanged();
}

}  // namespace plumbay
