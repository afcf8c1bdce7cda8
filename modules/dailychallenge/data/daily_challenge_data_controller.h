// The progress store: the one owner and writer of the daily challenge's record. Everyone else reads through
// it and hears of changes by its events. The whole record is saved after each change; a record that cannot be
// read is set aside under a side key and the module starts as on a first run, keeping what it can.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "modules/dailychallenge/data/daily_challenge_month_data.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"

namespace plumbay {

class IDataProvider;

class DailyChallengeDataController : public virtual Tracked {
 public:
  static constexpr std::string_view DataKey = "DailyChallenge_Data";

  DailyChallengeDataController(DailyChallengeSettingsValues settings,
                               std::shared_ptr<IDataProvider> dataProvider);
  ~DailyChallengeDataController() override = default;

  const DailyChallengeCommonData& Data() const { return _data; }
  // Only its year and month matter.
  DateTime FirstMonthData();
  bool FirstMonthDataFixed = false;

  bool IsTutorialShown() const { return _data.IsTutorialShown; }
  void SetTutorialShown(bool shown);

  // Made, or reset to zeros when its length is not the month's, and saved first.
  std::shared_ptr<DailyChallengeMonthData> GetProgressForMonth(DateTime monthDate);
  // The same for many months, with one save.
  void PrepareMonths(const std::vector<DateTime>& months);
  float GetProgressForDay(DateTime day);
  void UpdateProgressForDay(DateTime date, float progress);
  int GetCompletedDaysForMonth(DateTime month) const;
  int GetCompletedCupsCount() const;
  std::vector<DateTime> GetCompletedMonthsDates() const;
  // The first day of each stored month with its completed days, in the record's order.
  std::vector<std::pair<DateTime, int>> GetAllMonthProgress() const;
  int GetAvailableDays() const;
  void UpdateAwardStateForMonth(DateTime date, bool state);
  void SetCommonDailyChallengeDataAfterMigration(DailyChallengeCommonData data);
  void CompleteMigrationFor270();

  static bool IsDayCompleted(float progress);
  // Its completed days; a month marked complete counts all its days, whatever they hold.
  static int CompletedDaysOf(const DailyChallengeMonthData& month);

  Event<std::shared_ptr<DailyChallengeMonthData>, DateTime> ProgressChanged;
  Event<DateTime, float> LevelComplete;
  Event<DateTime> CompletedMonth;
  Event<std::shared_ptr<DailyChallengeMonthData>, DateTime> UpdateAwardState;
  Event<> MigrationCompleted;

 protected:
  virtual void OnLevelComplete(DateTime date, float progress) { LevelComplete(date, progress); }
  virtual void OnCompletedMonth(DateTime date) { CompletedMonth(date); }

 private:
  // Whether a record was stored.
  bool Load();
  void FillMissingDates(bool stored);
  DateTime NewFirstMonth() const;
  static bool IsPlausibleFirstMonth(DateTime first);
  // The month record, and whether it was made or reset, which wants a save.
  std::pair<std::shared_ptr<DailyChallengeMonthData>, bool> PrepareMonth(DateTime monthDate);
  std::shared_ptr<DailyChallengeMonthData> FindMonth(DateTime date) const;
  void Save();

  DailyChallengeSettingsValues _settings;
  std::shared_ptr<IDataProvider> _dataProvider;
  DailyChallengeCommonData _data;
  std::optional<DateTime> _firstMonth;
};

}  // namespace plumbay
