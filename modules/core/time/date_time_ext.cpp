/*
 * Converts dates to and from three number forms: file times as text, fourteen-digit numbers and
 * Unix seconds. The file time functions share one writer and one parser that work in universal
 * time, and the public functions differ only in how they convert before or after. Input that
 * cannot be read ends in the caller's default.
 */
#include "modules/core/time/date_time_ext.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace plumbay {
namespace {

DateTime FileTimeEpoch() { return {1601, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }

std::string FileTimeOf(DateTime universal) {
  if (universal < FileTimeEpoch()) throw std::out_of_range("Not a valid file time");
  return ToText((universal - FileTimeEpoch()).Ticks());
}

std::optional<DateTime> ParseFileTime(std::string_view text) {
  const std::optional<int64_t> ticks = ParseNumber<int64_t>(text);
  if (!ticks) return std::nullopt;
  // The epoch is subtracted from the limit instead of being added to the input, so a huge number
  // cannot overflow and AddTicks stays within the range of DateTime.
  if (*ticks >= 0 && *ticks <= DateTime::MaxTicks - FileTimeEpoch().Ticks()) {
    return FileTimeEpoch().AddTicks(*ticks);
  }
  // Reached only by a number outside the range; text that is no number has already returned
  // without a log entry.
  Log::Error(Format("DateTime parsing error! Value: {0} Error: {1}", text, "Not a valid file time"));
  return std::nullopt;
}

}  // namespace

std::string ToFileTimeUtcString(DateTime dateTime) {
  return FileTimeOf(dateTime.Kind() == DateTimeKind::Local ? dateTime.ToUniversalTime() : dateTime);
}

std::string ToFileTimeString(DateTime dateTime) { return FileTimeOf(dateTime.ToUniversalTime()); }

DateTime GetDateTimeFromFileUtc(std::string_view dateTimeString, DateTime defaultValue) {
  return ParseFileTime(dateTimeString).value_or(defaultValue);
}

DateTime FromFileTimeString(std::string_view dateTimeString, DateTime defaultValue) {
  const std::optional<DateTime> universal = ParseFileTime(dateTimeString);
  return universal ? universal->ToLocalTime() : defaultValue;
}

int64_t ToSecondsPrecision(DateTime dateTime) {
  int64_t id = dateTime.Year();
  for (const int part :
       {dateTime.Month(), dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second()}) {
    // Each step moves the digits two places left: 2024, 202402, 20240229 and so on. Fourteen
    // digits do not fit in 32 bits, hence the 64-bit start value.
    id = id * 100 + part;
  }
  return id;
}

DateTime FromSecondsPrecision(int64_t id, DateTime defaultTime) {
  // Cuts out two digits: for 20240229230509 and the unit 10,000, the division leaves 2024022923
  // and the remainder is the hour, 23. Ranges are left to TryCreate, which refuses a month 13.
  const auto twoDigits = [id](int64_t unit) { return static_cast<int>(id / unit % 100); };
  const std::optional<DateTime> time =
      DateTime::TryCreate(static_cast<int>(id / 10'000'000'000), twoDigits(100'000'000), twoDigits(1'000'000),
                          twoDigits(10'000), twoDigits(100), twoDigits(1));
  if (!time)
    Log::Info(Format("[GE] Can't create DateTime from {0}: {1}", id, "there is no such date or time"));
  return time.value_or(defaultTime);
}

uint32_t ToUnixTimestamp(DateTime dateTime) {
  // The division drops fractions towards zero, so half a second before 1970 still counts as 0.
  const int64_t seconds = (dateTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
  // The clamp comes before the cast, which would otherwise wrap late dates round to small numbers.
  return static_cast<uint32_t>(std::clamp<int64_t>(seconds, INT32_MIN, UINT32_MAX));
}

DateTime FromUnixTimestamp(uint32_t seconds) {
  return DateTime(DateTime::UnixEpoch().Ticks() + seconds * TimeSpan::TicksPerSecond);
}

}  // namespace plumbay
