/*
 * Works out whether a rating prompt is due from wins, losses and past prompts kept in the
 * preferences. NeedShowRateUs and RegisterEvent both begin with GetConfigFromNative, which merges
 * the rules and fits the array of losses to them; the code after it indexes and shifts that array
 * without testing its size, so that step must come first. A showing feeds back into the decision:
 * CountShowing stores the wins, the time and the next impression, which the two checks read later.
 */
#include "modules/rateus/rules/rate_us_logic_controller.h"

#include <algorithm>
#include <numeric>

#include "engine/base/type_table.h"
#include "engine/net/reachability.h"
#include "modules/core/data/data_provider.h"
#include "modules/rateus/native_rate_us_provider.h"

namespace plumbay {
namespace {

using RateUsAnalytics::RateFailedReason;

// Players' devices hold these keys as they are spelt, and the first one holds the wins plus one.
constexpr char ShowingCountKey[] = "rate_showing_count";
constexpr char ImpressionIndexKey[] = "rate_actual_impression_index";
constexpr char LastShowKey[] = "rate_last_show_Index";
constexpr char AlreadyRatedKey[] = "rate_already_rated";
constexpr char FailedCounterKey[] = "rate_actual_level_fail_array";
constexpr char RateTimeKey[] = "rate_time";

// EarlierLevels is both the index of the first earlier level and the least size the array may
// have.
enum CounterEntry : std::size_t { CurrentLevel, LastWonLevel, EarlierLevels };

// A date code is ticks in its low 62 bits. With the top bit set they are universal time, to be shown as
// local: the bits of a local time's binary form, but made from and read against the universal clock, since
// the round trip through local time misplaces the hour that repeats when the clocks go back.
constexpr std::uint64_t LocalTimeFlag = 1ULL << 63;
constexpr std::uint64_t TicksMask = (1ULL << 62) - 1;

// The top bit makes the stored number negative: 638501544000000000 ticks are written as
// -8584870492854775808.
std::int64_t DateCodeOfNow() {
  return static_cast<std::int64_t>(LocalTimeFlag | static_cast<std::uint64_t>(Clock::UtcNow().Ticks()));
}

std::optional<TimeSpan> SinceDateCode(std::uint64_t code) {
  const auto ticks = static_cast<std::int64_t>(code & TicksMask);
  // Masked ticks cannot be negative but can lie past the last date: a stored -1 leaves 2^62 - 1.
  if (ticks > DateTime::MaxTicks) return std::nullopt;
  // A code without the flag holds local ticks, so it is measured against the local clock.
  return ((code & LocalTimeFlag) != 0 ? Clock::UtcNow() : Clock::Now()) - DateTime(ticks);
}

// A span of next to nothing means that the event never happened.
bool IsTooSoon(TimeSpan since, int daysToWait) {
  constexpr double NeverSeconds = 0.1;
  // With three days to wait, 2.9 are too soon and 3.1 are not. A negative span, as after the clock
  // was set back, also counts as too soon.
  return daysToWait > 0 && std::abs(since.TotalSeconds()) >= NeverSeconds && since.TotalDays() < daysToWait;
}

bool Exceeds(std::int64_t losses, int limit) { return limit >= 0 && losses > limit; }

template <class T>
T ReadOr(const IDataProvider& store, const std::string& key, T absent) {
  try {
    return store.GetValue(key, absent);
  } catch (const std::exception&) {
    return absent;
  }
}

}  // namespace

void FailedCounter::Describe(TypeBuilder<FailedCounter>& type) { type.Field("Array", &FailedCounter::Array); }

// The counter is read through the member, because the parameter has been moved from by then; this
// relies on _dataProvider being declared before _failedCounter.
RateUsLogicController::RateUsLogicController(std::shared_ptr<IDataProvider> dataProvider,
                                             std::shared_ptr<IConfigController> configController,
                                             std::shared_ptr<INativeRateUsProvider> nativeRateUsProvider,
                                             RateUsRules defaultConfig,
                                             std::shared_ptr<IJsonProvider> jsonProvider)
    : _dataProvider(std::move(dataProvider)),
      _configController(std::move(configController)),
      _nativeRateUsProvider(std::move(nativeRateUsProvider)),
      _defaultConfig(std::move(defaultConfig)),
      _jsonProvider(std::move(jsonProvider)),
      _failedCounter(ReadOr(*_dataProvider, FailedCounterKey, FailedCounter())) {}

RateUsRules RateUsLogicController::GetConfigFromNative() {
  RateUsRules config = _defaultConfig.WithRemoteValues(*_configController);
  // New entries are zeros, and a shorter array loses its oldest levels. With two levels remembered
  // there are four entries. The cast needs PrevLevelCounted not to be negative.
  _failedCounter.Array.resize(EarlierLevels + static_cast<std::size_t>(config.PrevLevelCounted));
  SaveCounter();
  return config;
}

bool RateUsLogicController::CanShowRateUs(const RateUsRules& config) const {
  return (config.CustomUiForAndroid || Reachability::HasNetwork()) && !AlreadyRated() && config.IsEnabled;
}

RateUsResponse RateUsLogicController::NeedShowRateUs() {
  const RateUsRules config = GetConfigFromNative();
  // Conditions come before impressions, so LastFailedReasons is brought up to date even when the
  // wins fall short; when CanShowRateUs refuses, it keeps its former content.
  if (!CanUseCachedResponse(config))
    _cachedResponse = {config, CanShowRateUs(config) && ConditionsCheck(config) && ImpressionsCheck(config)};
  return *_cachedResponse;
}

// A kept refusal stands until it is cleared, while a kept approval is worked out anew once
// CanShowRateUs refuses.
bool RateUsLogicController::CanUseCachedResponse(const RateUsRules& config) const {
  return _cachedResponse && (!_cachedResponse->Result || CanShowRateUs(config));
}

bool RateUsLogicController::ConditionsCheck(const RateUsRules& config) {
  const std::vector<int>& losses = _failedCounter.Array;
  // Summed in 64 bits, since the total of many stored ints may not fit in one.
  const std::int64_t earlierLosses =
      std::accumulate(losses.begin() + EarlierLevels, losses.end(), std::int64_t{0});
  const std::pair<bool, RateFailedReason> obstacles[] = {
      {IsTooSoon(_nativeRateUsProvider->GetLastAnrDateTime(), config.DaysAfterAnr), RateFailedReason::anr},
      {IsTooSoon(_nativeRateUsProvider->GetLastCrashDateTime(), config.DaysAfterCrash),
       RateFailedReason::crash},
      {IsTooSoon(SinceLastShowing(), config.DaysAfterRate), RateFailedReason::days_after_rate},
      {Exceeds(losses[LastWonLevel], config.ActualLevelError), RateFailedReason::level_failed},
      {Exceeds(earlierLosses, config.PrevLevelError), RateFailedReason::previous_level_failed},
  };
  LastFailedReasons.clear();
  for (const auto& [isInTheWay, reason] : obstacles) {
    if (isInTheWay) LastFailedReasons.push_back(reason);
  }
  return LastFailedReasons.empty();
}

// With impressions 3 and 10 and an interval of 5, prompts fall due at 3, 10 and 15 wins. An
// impression missed while a condition stood in the way stays due, since more wins than needed also
// pass.
bool RateUsLogicController::ImpressionsCheck(const RateUsRules& config) const {
  const int index = ActualImpressionIndex();
  if (index < std::ssize(config.Impressions)) return SuccessCounter() >= config.Impressions[index];
  return std::int64_t{SuccessCounter()} - LastShowSuccess() >= config.Interval;
}

void RateUsLogicController::RegisterEvent(RateEventType eventType) {
  const RateUsRules config = GetConfigFromNative();
  std::vector<int>& losses = _failedCounter.Array;
  switch (eventType) {
    case RateEventType::Success:
      SetSuccessCounter(SuccessCounter() + 1);
      // [1,0,4,0] becomes [0,1,0,4]: the oldest level falls out first, so the size stays as the
      // rules set it.
      losses.pop_back();
      losses.insert(losses.begin(), 0);
      return SaveCounter();
    case RateEventType::Failure:
      ++losses[CurrentLevel];
      return SaveCounter();
    case RateEventType::ShowingRateUs:
      return CountShowing(config);
    case RateEventType::ShowingRateUsWithoutModule:
      return SaveLastRateShowingTime();
  }
  throw std::out_of_range("eventType");
}

void RateUsLogicController::CountShowing(const RateUsRules& config) {
  // A prompt shown before it is due leaves the counters and the time alone.
  if (!ImpressionsCheck(config)) return;
  SetLastShowSuccess(SuccessCounter());
  SaveLastRateShowingTime();
  const int index = ActualImpressionIndex();
  // The index stops at the size of the list, which is what switches ImpressionsCheck to the
  // interval.
  if (index < std::ssize(config.Impressions)) SetActualImpressionIndex(index + 1);
}

void RateUsLogicController::MigrateFromCustomRate(const RateUsMigrationData& migrationData) {
  SetSuccessCounter(migrationData.SuccessCounter);
  SetActualImpressionIndex(migrationData.ActualImpressionIndex);
  SetLastShowSuccess(migrationData.LastShowSuccess);
  SetAlreadyRated(migrationData.AlreadyRated);
  _dataProvider->SetValue(RateTimeKey, ToText(migrationData.TimeAfterShowingRate));
  // Without migrated losses the present ones stay. Migrated ones may have another length until
  // GetConfigFromNative next fits them.
  if (migrationData.FailedCounter.Array.empty()) return;
  _failedCounter = migrationData.FailedCounter;
  SaveCounter();
}

int RateUsLogicController::SuccessCounter() const {
  // Raising to 1 before subtracting turns a stored 0 or less into no wins and avoids overflow at
  // the lowest int.
  return std::max(ReadOr(*_dataProvider, ShowingCountKey, 1), 1) - 1;
}
void RateUsLogicController::SetSuccessCounter(int wins) {
  _dataProvider->SetValue(ShowingCountKey, wins + 1);
}

int RateUsLogicController::ActualImpressionIndex() const {
  // It indexes Impressions, so a stored -4 has to become 0.
  return std::max(ReadOr(*_dataProvider, ImpressionIndexKey, 0), 0);
}
void RateUsLogicController::SetActualImpressionIndex(int index) {
  _dataProvider->SetValue(ImpressionIndexKey, index);
}

int RateUsLogicController::LastShowSuccess() const { return ReadOr(*_dataProvider, LastShowKey, 0); }
void RateUsLogicController::SetLastShowSuccess(int wins) { _dataProvider->SetValue(LastShowKey, wins); }

bool RateUsLogicController::AlreadyRated() const { return ReadOr(*_dataProvider, AlreadyRatedKey, 0) == 1; }
void RateUsLogicController::SetAlreadyRated(bool rated) {
  _dataProvider->SetValue(AlreadyRatedKey, rated ? 1 : 0);
}

TimeSpan RateUsLogicController::SinceLastShowing() const {
  const auto code = ParseNumber<std::int64_t>(ReadOr(*_dataProvider, RateTimeKey, std::string()));
  // A zero span is what IsTooSoon takes for never.
  return code ? SinceDateCode(static_cast<std::uint64_t>(*code)).value_or(TimeSpan()) : TimeSpan();
}

void RateUsLogicController::SaveLastRateShowingTime() {
  _dataProvider->SetValue(RateTimeKey, ToText(DateCodeOfNow()));
}

void RateUsLogicController::SaveCounter() {
  _dataProvider->SetValue(FailedCounterKey, _jsonProvider->ToJson(_failedCounter));
}

}  // namespace plumbay
