/*
 * Turns dates into month keys and back, and makes version stamps usable in file names.
 */
#include "modules/dailychallenge/data/daily_challenge_utils.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/format.h"

namespace plumbay::DailyChallengeUtils {

std::string ToDateStringBackend(DateTime dateTime) {
  return fmt::format("{}_{}", dateTime.Month(), dateTime.Year());
}

// The text must hold exactly one underscore: 3_2024 splits into month 3 and year 2024, while
// 3_2024_1 is refused before its numbers are parsed.
std::optional<DateTime> FromDateStringBackend(std::string_view text) {
  const std::size_t split = text.find('_');
  if (split == std::string_view::npos || text.find('_', split + 1) != std::string_view::npos)
    return std::nullopt;
  const std::optional<int> month = ParseNumber<int>(text.substr(0, split));
  const std::optional<int> year = ParseNumber<int>(text.substr(split + 1));
  if (!month || !year) return std::nullopt;
  return DateTime::TryCreate(*year, *month, 1);
}

// A stamp holding 10:20:30 comes out with 10_20_30.
std::string ToDateTimeStringNormalized(std::string_view updatedAt) {
  std::string normalized(updatedAt);
  std::ranges::replace(normalized, ':', '_');
  return normalized;
}

}  // namespace plumbay::DailyChallengeUtils
