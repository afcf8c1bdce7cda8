/*
 * Describes the fields of a month and of the whole record for the type table, and finds months by
 * key. A month's date is not a field of its own: it is parsed back from Key when asked for.
 */
#include "modules/dailychallenge/data/daily_challenge_month_data.h"

#include "modules/dailychallenge/data/daily_challenge_utils.h"

namespace plumbay {

// Being a static member, this can name the private _days, which other code reaches through Day and
// SetDay.
void DailyChallengeMonthData::Describe(TypeBuilder<DailyChallengeMonthData>& type) {
  type.Field("Key", &DailyChallengeMonthData::Key)
      .Field("IsAwardReceived", &DailyChallengeMonthData::IsAwardReceived)
      .Field("IsCompletedMonth", &DailyChallengeMonthData::IsCompletedMonth)
      .Field("_days", &DailyChallengeMonthData::_days);
}

std::optional<DateTime> DailyChallengeMonthData::GetDateFromKey() const {
  return DailyChallengeUtils::FromDateStringBackend(Key);
}

// A key of 3_2024 gives [3, 2024], month first.
std::vector<int> DailyChallengeMonthData::GetDateAsArray() const {
  const std::optional<DateTime> date = GetDateFromKey();
  if (!date) return {};
  return {date->Month(), date->Year()};
}

void DailyChallengeCommonData::Describe(TypeBuilder<DailyChallengeCommonData>& type) {
  type.Field("InstallDateRaw", &DailyChallengeCommonData::InstallDateRaw)
      .Field("FirstMonthRaw", &DailyChallengeCommonData::FirstMonthRaw)
      .Field("IsTutorialShown", &DailyChallengeCommonData::IsTutorialShown)
      .Field("IsCompletedFileMigrationFor270", &DailyChallengeCommonData::IsCompletedFileMigrationFor270)
      .Field("Months", &DailyChallengeCommonData::Months);
}

// Walks the months in stored order. An entry with the right key but a null month is passed over,
// so callers get a usable month or nullptr.
std::shared_ptr<DailyChallengeMonthData> DailyChallengeCommonData::FindMonth(const std::string& key) const {
  for (const auto& [name, month] : Months) {
    if (name == key && month) return month;
  }
  return nullptr;
}

}  // namespace plumbay
