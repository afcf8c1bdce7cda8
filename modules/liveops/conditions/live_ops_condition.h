// One start condition of an event as the configuration states it (a key and a text), and the seven conditions
// as numbers, which serve both as an event's targets and, in its stored record, as the player's way towards
// them. Keys are matched by exact name; an unknown key is kept as `None` and never restricts anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/type_table.h"
#include "modules/liveops/config/live_ops_enums.h"

namespace plumbay {

class LiveOpsCondition {
 public:
  LiveOpsCondition(std::string_view key, std::string_view value);

  LiveOpsConditionType ConditionType() const { return _type; }
  const std::string& Value() const { return _value; }
  // The condition restricts: a known key whose value is neither empty, "0" nor "false".
  bool IsReal() const;
  // Whether the value can be converted as its type needs. An empty value counts as unset, so as convertible.
  bool IsConvertible() const;

 private:
  LiveOpsConditionType _type = LiveOpsConditionType::None;
  std::string _value;
};

// Stored inside each event's progress record under these member names.
struct LiveopsEventConditionsMeta {
  std::string start_date;
  std::int32_t days_since_install = 0;
  std::int32_t max_days_after_install = 0;
  std::int32_t sessions_since_install = 0;
  std::int32_t max_sessions_after_install = 0;
  std::int32_t levels_need = 0;
  bool after_completing_tutorial = false;

  static void Describe(TypeBuilder<LiveopsEventConditionsMeta>& type);

  std::optional<DateTime> GetStartDate() const;
  bool operator==(const LiveopsEventConditionsMeta&) const = default;
};

}  // namespace plumbay
