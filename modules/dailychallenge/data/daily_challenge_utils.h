// Month keys: the month number, "_" and the year, both without leading zeros (3_2024). They name the stored
// month records, the month packs and the catalogue entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace plumbay::DailyChallengeUtils {

std::string ToDateStringBackend(DateTime dateTime);
// The first day of the month, at 00:00; none unless the text is two decimal numbers that form a date.
std::optional<DateTime> FromDateStringBackend(std::string_view text);
// A version stamp fit for a file name: every ":" becomes "_".
std::string ToDateTimeStringNormalized(std::string_view updatedAt);

}  // namespace plumbay::DailyChallengeUtils
