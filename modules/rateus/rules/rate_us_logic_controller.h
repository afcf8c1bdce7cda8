// Decides whether the rating prompt is due: after enough wins, and not soon after a crash, a prompt or lost
// levels. Every counter is stored at once; a stored value that cannot be read counts as absent.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/date_time.h"
#include "modules/rateus/rate_us_analytics.h"
#include "modules/rateus/rules/rate_us_config.h"

namespace plumbay {

class IDataProvider;
class IJsonProvider;
class INativeRateUsProvider;

enum class RateEventType { Success, Failure, ShowingRateUs, ShowingRateUsWithoutModule };

// Losses per level, the newest first: the level being played, the last one won, then the earlier ones.
struct FailedCounter {
  static void Describe(TypeBuilder<FailedCounter>& type);

  std::vector<int> Array;
};

// The counters of a game's earlier rating feature.
struct RateUsMigrationData {
  int SuccessCounter = 0;
  int ActualImpressionIndex = 0;
  int LastShowSuccess = 0;
  plumbay::FailedCounter FailedCounter;
  std::int64_t TimeAfterShowingRate = 0;  // A date code, as stored under "rate_time".
  bool AlreadyRated = false;
};

struct RateUsResponse {
  RateUsRules Config;
  bool Result = false;
};

class RateUsLogicController : public virtual Tracked {
 public:
  RateUsLogicController(std::shared_ptr<IDataProvider> dataProvider,
                        std::shared_ptr<IConfigController> configController,
                        std::shared_ptr<INativeRateUsProvider> nativeRateUsProvider,
                        RateUsRules defaultConfig, std::shared_ptr<IJsonProvider> jsonProvider);

  // The rules as they are now. The stored counter of losses is fitted to them.
  RateUsRules GetConfigFromNative();
  // Whatever the counters say.
  bool CanShowRateUs(const RateUsRules& config) const;
  // The answer is kept until it is cleared, so that whoever asks in advance hears what will happen.
  RateUsResponse NeedShowRateUs();
  void ClearCachedResponse() { _cachedResponse.reset(); }
  bool CanUseCachedResponse(const RateUsRules& config) const;

  void RegisterEvent(RateEventType eventType);
  void MigrateFromCustomRate(const RateUsMigrationData& migrationData);

  // Levels won.
  int SuccessCounter() const;
  void SetSuccessCounter(int wins);
  int ActualImpressionIndex() const;
  void SetActualImpressionIndex(int index);
  // The wins at the last counted prompt.
  int LastShowSuccess() const;
  void SetLastShowSuccess(int wins);
  bool AlreadyRated() const;
  void SetAlreadyRated(bool rated);

  // From the last time that the conditions were checked.
  std::vector<RateUsAnalytics::RateFailedReason> LastFailedReasons;

 private:
  bool ConditionsCheck(const RateUsRules& config);
  bool ImpressionsCheck(const RateUsRules& config) const;
  void CountShowing(const RateUsRules& config);
  TimeSpan SinceLastShowing() const;
  void SaveLastRateShowingTime();
  void SaveCounter();

  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<IConfigController> _configController;
  std::shared_ptr<INativeRateUsProvider> _nativeRateUsProvider;
  RateUsRules _defaultConfig;
  std::shared_ptr<IJsonProvider> _jsonProvider;
  FailedCounter _failedCounter;
  std::optional<RateUsResponse> _cachedResponse;
};

}  // namespace plumbay
