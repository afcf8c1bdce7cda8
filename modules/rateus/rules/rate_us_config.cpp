/*
 * Lays the remote configuration over the rules kept in an asset. WithRemoteValues copies the rules
 * and replaces them value by value, mostly with the existing value as the fallback; the list of
 * impressions and the number of remembered levels are also held to a bound. Passing a bound is
 * logged once for each key, through a set shared by all callers.
 */
#include "modules/rateus/rules/rate_us_config.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/type_table.h"
#include "modules/wrappers/config/config_controller.h"

namespace plumbay {
namespace {

// The rules are read before every prompt; a value past its bound is reported the first time only.
struct ReportedBounds {
  std::mutex Mutex;
  std::set<std::string, std::less<>> Keys;
};

void ReportPastBound(std::string_view key, std::string_view what) {
  auto& reported = Global<ReportedBounds>();
  const std::lock_guard lock(reported.Mutex);
  // The insertion tells whether the key is new. Only the key is remembered, so a later report with
  // the same key and another text stays silent.
  if (reported.Keys.emplace(key).second)
    Log::Warning(Format("The remote value {0} is past its bound and {1}.", key, what));
}

std::vector<int> ParseImpressions(std::string_view text, const std::vector<int>& defaults) {
  if (text.empty()) return defaults;
  const std::vector<std::string> pieces = Split(text, ',');
  // Checked before any number is parsed; a list of exactly MostImpressions entries still passes.
  if (std::ssize(pieces) > MostImpressions) {
    ReportPastBound("rate_us_impression",
                    Format("holds more than {0} entries: the default ones are used", MostImpressions));
    return defaults;
  }
  std::vector<int> impressions;
  for (const std::string& piece : pieces) {
    const std::optional<int> wins = ParseNumber<int>(piece);
    // One unreadable piece discards the whole list: "3,x,9" gives the defaults, not 3 and 9.
    if (!wins) return defaults;
    impressions.push_back(*wins);
  }
  return impressions;
}

}  // namespace

void RateUsConfig::Describe(TypeBuilder<RateUsConfig>& type) {
  type.Base<Asset>()
      .Field("isEnabled", &RateUsRules::IsEnabled)
      .Field("impressions", &RateUsRules::Impressions)
      .Field("interval", &RateUsRules::Interval)
      .Field("prevLevelCounted", &RateUsRules::PrevLevelCounted)
      .Field("actualLevelError", &RateUsRules::ActualLevelError)
      .Field("prevLevelError", &RateUsRules::PrevLevelError)
      .Field("daysAfterRate", &RateUsRules::DaysAfterRate)
      .Field("daysAfterCrash", &RateUsRules::DaysAfterCrash)
      .Field("daysAfterAnr", &RateUsRules::DaysAfterAnr)
      .Field("customUiForAndroid", &RateUsRules::CustomUiForAndroid)
      .Field("customSortingOrder", &RateUsRules::CustomSortingOrder);
}

RateUsRules RateUsRules::WithRemoteValues(const IConfigController& remote) const {
  RateUsRules rules = *this;
  // The fallback is 1, not the IsEnabled of these rules; a remote value of 0 or less turns the
  // prompt off.
  rules.IsEnabled = remote.GetConfigValue("rate_us_enabled", 1) > 0;
  rules.Impressions = ParseImpressions(remote.GetConfigValue("rate_us_impression", ""), Impressions);
  // Sorts the defaults as well, as they need not be in order; 10, 3, 5 becomes 3, 5, 10.
  std::ranges::sort(rules.Impressions);
  rules.Interval = remote.GetConfigValue("rate_us_interval", Interval);
  // Negative values become 0 here, and the bound below takes care of the other end.
  rules.PrevLevelCounted = std::max(remote.GetConfigValue("rate_us_prev_level_counted", PrevLevelCounted), 0);
  if (rules.PrevLevelCounted > MostRememberedLevels) {
    ReportPastBound("rate_us_prev_level_counted", Format("is taken as {0}", MostRememberedLevels));
    rules.PrevLevelCounted = MostRememberedLevels;
  }
  rules.ActualLevelError = remote.GetConfigValue("rate_us_actual_level_error", ActualLevelError);
  rules.PrevLevelError = remote.GetConfigValue("rate_us_prev_level_error", PrevLevelError);
  rules.DaysAfterRate = remote.GetConfigValue("rate_us_days_after_rate", DaysAfterRate);
  rules.DaysAfterCrash = remote.GetConfigValue("rate_us_days_after_crash", DaysAfterCrash);
  rules.DaysAfterAnr = remote.GetConfigValue("rate_us_days_after_anr", DaysAfterAnr);
  rules.CustomUiForAndroid = remote.GetConfigValue("rate_us_custom_ui", CustomUiForAndroid);
  return rules;
}

}  // namespace plumbay
