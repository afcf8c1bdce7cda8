#include "modules/liveops/utils/live_ops_values.h"

#include <charconv>
#include <string>

namespace plumbay::LiveOpsValues {

std::optional<std::int32_t> ToInt(std::string_view text) {
  std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<bool> ToFlag(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (EqualsIgnoreCase(trimmed, "true")) return true;
  if (EqualsIgnoreCase(trimmed, "false")) return false;
  return std::nullopt;
}

std::optional<DateTime> ReadStartDate(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (auto exact = DateTime::ParseExact(text, "yyyy-MM-ddTHH:mm:ssZ")) return exact;
  return DateTime::Parse(text);
}

}  // namespace plumbay::LiveOpsValues
