// The module's clock and its compact date: a 64-bit number whose decimal digits read yyyyMMddHHmmss in device
// local time, as records store them. A number that names no date reads as now, so a record with unset dates
// behaves as if the event had started or ended now.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace plumbay::LiveOpsTimeManager {

DateTime Now();
std::int64_t ToLiveOpsLong(DateTime dateTime);
DateTime FromLiveopsLong(std::int64_t value);
// False, and now in `dateTime`, for a number that names no date.
bool TryFromLiveopsLong(std::int64_t value, DateTime& dateTime);
// Whole seconds from `start` to now, cut towards zero.
int GetTime1s(DateTime start);

}  // namespace plumbay::LiveOpsTimeManager

namespace plumbay::LiveOpsUtils {

// 1 when the new date is later or only the new one is set, -1 when earlier or only the old one is set, 0 when
// equal or both unset. Throws std::invalid_argument naming the side that `format` cannot read.
int TimeVersionCompare(std::string_view versionOld, std::string_view versionNew, std::string_view format);
// Dates in file names: every ':' becomes '_'.
std::string ToDateTimeStringNormalized(std::string_view text);

}  // namespace plumbay::LiveOpsUtils
