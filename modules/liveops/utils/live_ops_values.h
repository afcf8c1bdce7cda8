// Texts of the configuration that need more than the project's number reader: start dates and names in any
// case.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/strings.h"
#include "modules/liveops/config/live_ops_enums.h"

namespace plumbay::LiveOpsValues {

// The start-date rule: exactly "yyyy-MM-ddTHH:mm:ssZ", both letters literal, so the result names the device's
// wall clock with no zone conversion; otherwise the general date reader. Nothing for an empty text.
std::optional<DateTime> ReadStartDate(std::string_view text);

// A reward type by its name in any case.
template <NamedEnum Enum>
std::optional<Enum> ParseEnumIgnoringCase(std::string_view name) {
  for (const EnumName<Enum>& entry : NamesOf(Enum{})) {
    if (EqualsIgnoreCase(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace plumbay::LiveOpsValues
