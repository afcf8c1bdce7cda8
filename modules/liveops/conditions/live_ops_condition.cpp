/*
 * Keeps one configured condition as a type and its raw text, and judges by that text whether it
 * restricts and whether it can be read. The numeric form keeps its start date as text and parses
 * it on request.
 */
#include "modules/liveops/conditions/live_ops_condition.h"

#include "engine/base/format.h"
#include "modules/liveops/utils/live_ops_values.h"

namespace plumbay {

LiveOpsCondition::LiveOpsCondition(std::string_view key, std::string_view value) {
  // For an unknown key the value is dropped too, so the condition is neither real nor a reason to
  // reject the event.
  if (const auto type = ParseEnum<LiveOpsConditionType>(key)) {
    _type = *type;
    _value = value;
  }
}

bool LiveOpsCondition::IsReal() const {
  return _type != LiveOpsConditionType::None && !_value.empty() && _value != "0" &&
         !EqualsIgnoreCase(_value, "false");
}

bool LiveOpsCondition::IsConvertible() const {
  switch (_type) {
    case LiveOpsConditionType::None:
    // Any text passes here; LiveOpsEventConfig::IsValidStartDate judges the date.
    case LiveOpsConditionType::start_date:
      return true;
    case LiveOpsConditionType::after_completing_tutorial:
      return _value.empty() || ParseBool(_value).has_value();
    // The remaining types are all numbers: "3" passes, "abc" does not.
    default:
      return _value.empty() || ParseNumber<std::int32_t>(_value).has_value();
  }
}

void LiveopsEventConditionsMeta::Describe(TypeBuilder<LiveopsEventConditionsMeta>& type) {
  type.Field("start_date", &LiveopsEventConditionsMeta::start_date)
      .Field("days_since_install", &LiveopsEventConditionsMeta::days_since_install)
      .Field("max_days_after_install", &LiveopsEventConditionsMeta::max_days_after_install)
      .Field("sessions_since_install", &LiveopsEventConditionsMeta::sessions_since_install)
      .Field("max_sessions_after_install", &LiveopsEventConditionsMeta::max_sessions_after_install)
      .Field("levels_need", &LiveopsEventConditionsMeta::levels_need)
      .Field("after_completing_tutorial", &LiveopsEventConditionsMeta::after_completing_tutorial);
}

std::optional<DateTime> LiveopsEventConditionsMeta::GetStartDate() const {
  return LiveOpsValues::ReadStartDate(start_date);
}

}  // namespace plumbay
