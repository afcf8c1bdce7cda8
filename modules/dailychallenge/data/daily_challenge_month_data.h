// One month of progress as it is stored: a fraction from 0 to 1 per day. Days are numbered from 1; a day
// outside the month reads as -1 and takes no writes, so a damaged record never throws.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/type_table.h"

namespace plumbay {

class DailyChallengeMonthData {
 public:
  static void Describe(TypeBuilder<DailyChallengeMonthData>& type);

  DailyChallengeMonthData() = default;
  DailyChallengeMonthData(std::string key, std::vector<float> days)
      : Key(std::move(key)), _days(std::move(days)) {}
  DailyChallengeMonthData(std::string key, int dayCount)
      : Key(std::move(key)), _days(static_cast<std::size_t>(std::max(dayCount, 0)), 0.0F) {}

  int Count() const { return static_cast<int>(_days.size()); }
  float Day(int day) const {
    return ValidateIndex(day - 1) ? _days[static_cast<std::size_t>(day - 1)] : -1.0F;
  }
  void SetDay(int day, float progress) {
    if (ValidateIndex(day - 1)) _days[static_cast<std::size_t>(day - 1)] = progress;
  }
  bool ValidateIndex(int index) const { return index >= 0 && index < Count(); }
  const std::vector<float>& Days() const { return _days; }
  void ResetDays(int dayCount) { _days.assign(static_cast<std::size_t>(std::max(dayCount, 0)), 0.0F); }

  // The first day of the keyed month; none for a key that names no month.
  std::optional<DateTime> GetDateFromKey() const;
  // [month, year], or empty for a key that names no month.
  std::vector<int> GetDateAsArray() const;

  std::string Key;
  bool IsAwardReceived = false;
  // Set once every day is complete; never cleared.
  bool IsCompletedMonth = false;

 private:
  std::vector<float> _days;
};

using DailyChallengeMonthRecords =
    std::vector<std::pair<std::string, std::shared_ptr<DailyChallengeMonthData>>>;

// The whole stored record. Its months keep the order in which they were first queried.
struct DailyChallengeCommonData {
  static void Describe(TypeBuilder<DailyChallengeCommonData>& type);

  std::string InstallDateRaw;
  std::string FirstMonthRaw;
  bool IsTutorialShown = false;
  bool IsCompletedFileMigrationFor270 = false;
  DailyChallengeMonthRecords Months;

  std::shared_ptr<DailyChallengeMonthData> FindMonth(const std::string& key) const;
};

}  // namespace plumbay
