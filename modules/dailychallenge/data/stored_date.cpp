/*
 * Writes a date as the decimal text of its 64-bit binary form and reads it back, giving none when
 * the number does not parse.
 */
#include "modules/dailychallenge/data/stored_date.h"

#include <fmt/format.h>

#include "engine/base/format.h"

namespace plumbay::StoredDate {

std::string ToText(DateTime date) { return fmt::format("{}", date.ToBinary()); }

std::optional<DateTime> FromText(std::string_view text) {
  const std::optional<int64_t> number = ParseNumber<int64_t>(text);
  if (!number) return std::nullopt;
  return DateTime::FromBinary(*number);
}

}  // namespace plumbay::StoredDate
