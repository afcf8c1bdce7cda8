/*
 * Tries the strict server format before the general reader, so a text that both accept takes the
 * strict reading.
 */
#include "modules/liveops/utils/live_ops_values.h"

#include "modules/liveops/integration/live_ops_constants.h"

namespace plumbay::LiveOpsValues {

std::optional<DateTime> ReadStartDate(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (auto exact = DateTime::ParseExact(text, LiveOpsConstants::DateTimeServerFormat)) return exact;
  return DateTime::Parse(text);
}

}  // namespace plumbay::LiveOpsValues
