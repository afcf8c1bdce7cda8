// Dates as the numbers that records and servers use. The readers never throw: bad input gives the default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace plumbay {

// A file time counts ticks from 1601 in universal time; the writers throw std::out_of_range before that.
// The first takes a date of unspecified kind as universal, the second as local.
std::string ToFileTimeUtcString(DateTime dateTime);
std::string ToFileTimeString(DateTime dateTime);
// The first gives universal time, the second local.
DateTime GetDateTimeFromFileUtc(std::string_view dateTimeString, DateTime defaultValue = {});
DateTime FromFileTimeString(std::string_view dateTimeString, DateTime defaultValue = {});

// The number whose digits read yyyyMMddHHmmss.
int64_t ToSecondsPrecision(DateTime dateTime);
DateTime FromSecondsPrecision(int64_t id, DateTime defaultTime = {});

// Of the clock reading, whatever its kind. Saturates; before 1970 it gives the bits of the negative number.
uint32_t ToUnixTimestamp(DateTime dateTime);
DateTime FromUnixTimestamp(uint32_t seconds);

}  // namespace plumbay
