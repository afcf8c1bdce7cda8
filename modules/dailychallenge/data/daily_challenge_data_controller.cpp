/*
 * Keeps the player's daily progress as one record in memory, with an entry per month, and writes
 * it whole to the data provider after changes. The constructor loads the record and repairs its
 * dates before anything else can read it. Reading a month's or a day's progress creates the month
 * when it is missing, while an update reaches only months that exist already. Updates change the
 * record first and tell listeners through events, and the counting methods walk the same month
 * entries. Today's date from the time manager limits what can be updated and counted.
 */
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "modules/core/data/data_provider.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/data/stored_date.h"
#include "modules/dailychallenge/data/stored_record.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"

namespace plumbay {

using DailyChallengeConstants::Epsilon;

namespace {

// How far back a stored first month may lie and still be believed.
constexpr int OldestFirstMonthYears = 10;
constexpr int MonthsInYear = 12;

DateTime FirstOfMonth(DateTime date) { return {date.Year(), date.Month(), 1}; }

}  // namespace

DailyChallengeDataController::DailyChallengeDataController(DailyChallengeSettingsValues settings,
                                                           std::shared_ptr<IDataProvider> dataProvider)
    : _settings(std::move(settings)), _dataProvider(std::move(dataProvider)) {
  // Runs after both members are set, since loading needs the provider and a new first month needs
  // the settings. A brand-new record stays in memory here and is first written by the next Save.
  FillMissingDates(Load());
}

bool DailyChallengeDataController::Load() {
  std::optional<DailyChallengeCommonData> stored =
      ReadStoredRecord<DailyChallengeCommonData>(*_dataProvider, std::string(DataKey));
  const bool isStored = stored.has_value();
  _data = std::move(stored).value_or(DailyChallengeCommonData{});
  // Entries without a month are dropped here because the loops over Months below dereference the
  // pointer without a check.
  std::erase_if(_data.Months, [](const auto& entry) { return entry.second == nullptr; });
  return isStored;
}

// A new record, or one that lost its dates, gets them as a first start would. A first month that was stored
// and is replaced is warned of, whether it did not read or was implausible, and one that did not read is
// reported.
void DailyChallengeDataController::FillMissingDates(bool stored) {
  // Judged apart from the first month: a readable install date survives even when the first month
  // has to be replaced.
  if (!StoredDate::FromText(_data.InstallDateRaw))
    _data.InstallDateRaw = StoredDate::ToText(DailyChallengeTimeManager::Now());
  const std::optional<DateTime> first = StoredDate::FromText(_data.FirstMonthRaw);
  const bool plausible = first && IsPlausibleFirstMonth(*first);
  if (stored && !first) {
    Log::Warning(fmt::format(
        "[dailychallenge] The stored first month \"{}\" does not read and is set as on a first start",
        _data.FirstMonthRaw));
    // An empty one is a record's that never had a first month, not a damaged one.
    if (!_data.FirstMonthRaw.empty()) {
      // Told once per damaged record, as the replacement is saved at the end of this method and
      // reads properly on the next start.
      DailyChallengeAnalytics::UnreadableRecord(std::string(DataKey) + ".FirstMonthRaw",
                                                "not a date: " + _data.FirstMonthRaw);
    }
  }
  if (first && !plausible) {
    Log::Warning(
        fmt::format("[dailychallenge] The stored first month {:04}-{:02} is not within {} years before "
                    "this month and is set as on a first start",
                    first->Year(), first->Month(), OldestFirstMonthYears));
  }
  if (!plausible) _data.FirstMonthRaw = StoredDate::ToText(NewFirstMonth());
  // Kept at once, so that later starts begin the calendar in the same month and tell of nothing again.
  if (stored && !plausible) Save();
}

// A clock that was wrong at the first start can leave a first month in the future or decades back, whose
// calendar would hold a month for every one since.
bool DailyChallengeDataController::IsPlausibleFirstMonth(DateTime first) {
  const DateTime thisMonth = FirstOfMonth(DailyChallengeTimeManager::Today());
  const DateTime firstMonth = FirstOfMonth(first);
  // Both ends are included. With today in May 2025, anything from May 2015 to May 2025 passes,
  // while April 2015 and June 2025 do not.
  return firstMonth <= thisMonth && firstMonth >= thisMonth.AddMonths(-OldestFirstMonthYears * MonthsInYear);
}

DateTime DailyChallengeDataController::NewFirstMonth() const {
  const DateTime now = DailyChallengeTimeManager::Now();
  if (_settings.UseStaticData) {
    // Yields nothing for a month that does not exist, such as 13. That case and a fixed month
    // still in the future both fall back to today.
    const std::optional<DateTime> fixed =
        DateTime::TryCreate(_settings.InstallDateYear, _settings.InstallDateMonth, 1);
    if (fixed && *fixed <= DailyChallengeTimeManager::Today()) return *fixed;
    return DailyChallengeTimeManager::Today();
  }
  // Keeps the day of the month where it can, so callers must not take the result for a first day.
  // With a setting of 2, 15 May gives 15 March.
  return now.AddMonths(-_settings.MonthBeforeInstallDate);
}

DateTime DailyChallengeDataController::FirstMonthData() {
  // Worked out on the first call and then kept, so the calendar's start does not move while the
  // controller lives, except through a migration.
  if (!_firstMonth) _firstMonth = StoredDate::FromText(_data.FirstMonthRaw).value_or(NewFirstMonth());
  return *_firstMonth;
}

void DailyChallengeDataController::SetTutorialShown(bool shown) {
  _data.IsTutorialShown = shown;
  Save();
}

bool DailyChallengeDataController::IsDayCompleted(float progress) {
  // The tolerance absorbs float rounding: 0.9999995 counts as completed, 0.9999 does not.
  return std::abs(1.0F - progress) < Epsilon;
}

int DailyChallengeDataController::CompletedDaysOf(const DailyChallengeMonthData& month) {
  // The month's flag outweighs its single days: a completed month counts in full whatever the days
  // hold.
  return month.IsCompletedMonth ? month.Count()
                                : static_cast<int>(std::ranges::count_if(month.Days(), IsDayCompleted));
}

std::shared_ptr<DailyChallengeMonthData> DailyChallengeDataController::FindMonth(DateTime date) const {
  return _data.FindMonth(DailyChallengeUtils::ToDateStringBackend(date));
}

std::shared_ptr<DailyChallengeMonthData> DailyChallengeDataController::GetProgressForMonth(
    DateTime monthDate) {
  // Although it reads like a getter, this may add or reset a month and then writes the record.
  const auto [month, changed] = PrepareMonth(monthDate);
  if (changed) Save();
  return month;
}

void DailyChallengeDataController::PrepareMonths(const std::vector<DateTime>& months) {
  bool changed = false;
  // The call stands on the right of |=, which does not short-circuit, so each month is prepared
  // even after one has changed. The record is then written once for the whole list.
  for (DateTime month : months) changed |= PrepareMonth(month).second;
  if (changed) Save();
}

std::pair<std::shared_ptr<DailyChallengeMonthData>, bool> DailyChallengeDataController::PrepareMonth(
    DateTime monthDate) {
  const int dayCount = DateTime::DaysInMonth(monthDate.Year(), monthDate.Month());
  const std::string key = DailyChallengeUtils::ToDateStringBackend(monthDate);
  std::shared_ptr<DailyChallengeMonthData> month = _data.FindMonth(key);
  if (!month) {
    month = std::make_shared<DailyChallengeMonthData>(key, dayCount);
    _data.Months.emplace_back(key, month);
    return {month, true};
  }
  // A stored month whose length disagrees with the calendar, say 30 days for a 31-day month, is
  // reset to the right length so that every day of it can be addressed.
  if (month->Count() != dayCount) {
    month->ResetDays(dayCount);
    return {month, true};
  }
  return {month, false};
}

float DailyChallengeDataController::GetProgressForDay(DateTime day) {
  return GetProgressForMonth(day)->Day(day.Day());
}

void DailyChallengeDataController::UpdateProgressForDay(DateTime date, float progress) {
  // Date() drops the time of day, so a moment later today still passes and only tomorrow onwards
  // is refused.
  if (date.Date() > DailyChallengeTimeManager::Today()) return;
  const std::shared_ptr<DailyChallengeMonthData> month = FindMonth(date);
  // ValidateIndex takes an index from zero, while Day and SetDay take the day's number from one.
  if (!month || !month->ValidateIndex(date.Day() - 1)) return;
  const float stored = month->Day(date.Day());
  // A full day is final, so replaying it cannot lower it. A partial one may go down, for example
  // from 0.6 to 0.3.
  if (std::abs(stored - 1.0F) <= Epsilon) return;
  const float clamped = std::clamp(progress, 0.0F, 1.0F);
  if (std::abs(clamped - stored) <= Epsilon) return;
  month->SetDay(date.Day(), clamped);
  // The month needs every day at a full 1.0, not merely within the tolerance.
  const bool allFull = std::ranges::all_of(month->Days(), [](float day) { return day >= 1.0F; });
  if (IsDayCompleted(clamped) && !month->IsCompletedMonth && allFull) {
    // Set before the event, so that listeners find the month completed already and a later update
    // cannot announce it again.
    month->IsCompletedMonth = true;
    OnCompletedMonth(date);
  }
  Save();
  // Raised for each stored change, partial ones included: listeners have to look at the progress
  // value, which may be 0.4.
  OnLevelComplete(date, clamped);
  ProgressChanged(month, date);
}

int DailyChallengeDataController::GetCompletedDaysForMonth(DateTime month) const {
  const std::shared_ptr<DailyChallengeMonthData> record = FindMonth(month);
  if (!record) return 0;
  // Counts the days themselves and, unlike CompletedDaysOf, does not consult the month's flag.
  return static_cast<int>(std::ranges::count_if(record->Days(), IsDayCompleted));
}

int DailyChallengeDataController::GetCompletedCupsCount() const {
  return static_cast<int>(
      std::ranges::count_if(_data.Months, [](const auto& entry) { return entry.second->IsAwardReceived; }));
}

std::vector<DateTime> DailyChallengeDataController::GetCompletedMonthsDates() const {
  std::vector<DateTime> dates;
  for (const auto& [key, month] : _data.Months) {
    if (!month->IsCompletedMonth) continue;
    // A month whose key does not read as a date is left out.
    if (const std::optional<DateTime> date = month->GetDateFromKey()) dates.push_back(*date);
  }
  return dates;
}

std::vector<std::pair<DateTime, int>> DailyChallengeDataController::GetAllMonthProgress() const {
  std::vector<std::pair<DateTime, int>> progress;
  for (const auto& [key, month] : _data.Months) {
    const std::optional<DateTime> date = month->GetDateFromKey();
    if (!date) continue;
    const int completed = CompletedDaysOf(*month);
    progress.emplace_back(*date, completed);
  }
  return progress;
}

int DailyChallengeDataController::GetAvailableDays() const {
  const DateTime today = DailyChallengeTimeManager::Today();
  const std::string todayKey = DailyChallengeUtils::ToDateStringBackend(today);
  int available = 0;
  for (const auto& [key, month] : _data.Months) {
    if (month->IsCompletedMonth) continue;
    // The current month counts only up to today, other months in full. On the 10th, with four of
    // those days completed, it adds six.
    const int lastDay = key == todayKey ? std::min(today.Day(), month->Count()) : month->Count();
    for (int day = 1; day <= lastDay; ++day) {
      if (std::abs(month->Day(day) - 1.0F) > Epsilon) ++available;
    }
  }
  return available;
}

void DailyChallengeDataController::UpdateAwardStateForMonth(DateTime date, bool state) {
  const std::shared_ptr<DailyChallengeMonthData> month = FindMonth(date);
  if (!month) return;
  month->IsAwardReceived = state;
  // Listeners run before the record is written, but already see the new state in memory.
  UpdateAwardState(month, date);
  Save();
}

void DailyChallengeDataController::SetCommonDailyChallengeDataAfterMigration(DailyChallengeCommonData data) {
  // Replaces every month. Pointers handed out earlier by GetProgressForMonth still refer to the
  // old months and no longer follow the record.
  _data = std::move(data);
  std::erase_if(_data.Months, [](const auto& entry) { return entry.second == nullptr; });
  // Passing false skips the save inside, as the Save below covers the repaired dates too.
  FillMissingDates(false);
  // Replaces the cached month, which would otherwise still come from the old record; with
  // FirstMonthDataFixed set the cached one stays.
  if (!FirstMonthDataFixed) _firstMonth = StoredDate::FromText(_data.FirstMonthRaw);
  Save();
  MigrationCompleted();
}

void DailyChallengeDataController::CompleteMigrationFor270() {
  _data.IsCompletedFileMigrationFor270 = true;
  Save();
}

// Writes the whole record each time, which is why callers with several changes gather them into
// one call.
void DailyChallengeDataController::Save() { _dataProvider->SetValue(std::string(DataKey), _data); }

}  // namespace plumbay
