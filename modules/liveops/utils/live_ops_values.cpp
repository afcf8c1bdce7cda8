#include "modules/liveops/utils/live_ops_values.h"

namespace plumbay::LiveOpsValues {

std::optional<DateTime> ReadStartDate(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (auto exact = DateTime::ParseExact(text, "yyyy-MM-ddTHH:mm:ssZ")) return exact;
  return DateTime::Parse(text);
}

}  // namespace plumbay::LiveOpsValues
