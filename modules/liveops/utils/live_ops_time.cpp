/*
 * Packs a date into one decimal number, unpacks it again, and orders two version texts by the
 * dates they spell. Packing and unpacking share the same units, so changing one alters how stored
 * numbers read. The clock is read through Now, which also supplies the fallback for numbers that
 * do not decode.
 */
#include "modules/liveops/utils/live_ops_time.h"

#include <stdexcept>

#include "engine/base/strings.h"
#include "modules/core/time/v_time.h"

namespace plumbay::LiveOpsTimeManager {

namespace {
constexpr std::int64_t Year = 10'000'000'000;
constexpr std::int64_t Month = 100'000'000;
constexpr std::int64_t Day = 1'000'000;
constexpr std::int64_t Hour = 10'000;
constexpr std::int64_t Minute = 100;
}  // namespace

DateTime Now() { return VTime::Now(); }

std::int64_t ToLiveOpsLong(DateTime dateTime) {
  return dateTime.Year() * Year + dateTime.Month() * Month + dateTime.Day() * Day + dateTime.Hour() * Hour +
         dateTime.Minute() * Minute + dateTime.Second();
}

bool TryFromLiveopsLong(std::int64_t value, DateTime& dateTime) {
  // Division drops the lower fields and the remainder drops the higher ones: for 20240305070809, /
  // 10000 gives 2024030507 and % 100 leaves hour 7.
  const auto part = [&](std::int64_t unit, std::int64_t range) {
    return static_cast<int>(value / unit % range);
  };
  // The year has no upper bound here, but even the largest 64-bit value gives about 922 million,
  // which fits an int.
  const std::optional<DateTime> decoded =
      value <= 0 ? std::nullopt
                 : DateTime::TryCreate(static_cast<int>(value / Year), part(Month, 100), part(Day, 100),
                                       part(Hour, 100), part(Minute, 100), part(1, 100));
  dateTime = decoded.value_or(Now());
  return decoded.has_value();
}

DateTime FromLiveopsLong(std::int64_t value) {
  DateTime dateTime;
  TryFromLiveopsLong(value, dateTime);
  return dateTime;
}

int GetTime1s(DateTime start) { return static_cast<int>((Now() - start).TotalSeconds()); }

}  // namespace plumbay::LiveOpsTimeManager

namespace plumbay::LiveOpsUtils {

namespace {
DateTime ParseSide(std::string_view text, std::string_view format, std::string_view side) {
  if (auto date = DateTime::ParseExact(text, format)) return *date;
  throw std::invalid_argument(std::string(side) + " (" + std::string(text) + ") can't be parsed by format " +
                              std::string(format));
}
}  // namespace

int TimeVersionCompare(std::string_view versionOld, std::string_view versionNew, std::string_view format) {
  // Empty sides are settled before any parsing, so a text opposite an empty one is not checked
  // against the format.
  if (versionOld.empty()) return versionNew.empty() ? 0 : 1;
  if (versionNew.empty()) return -1;
  const DateTime old = ParseSide(versionOld, format, "versionOld");
  const DateTime recent = ParseSide(versionNew, format, "versionNew");
  return recent > old ? 1 : recent < old ? -1 : 0;
}

std::string ToDateTimeStringNormalized(std::string_view text) { return Replace(text, ":", "_"); }

}  // namespace plumbay::LiveOpsUtils
