#include "modules/dailychallenge/data/stored_date.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/format.h"

namespace plumbay::StoredDate {

namespace {

constexpr uint64_t TicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t KindShift = 62;
constexpr uint64_t UtcKind = 1;
constexpr uint64_t LocalKind = 2;
// Added to a local time's UTC ticks that fall before year 1, as the record's writers did.
constexpr uint64_t TicksCeiling = uint64_t{1} << 62;

}  // namespace

std::string ToText(DateTime date) {
  uint64_t bits = 0;
  switch (date.Kind()) {
    case DateTimeKind::Unspecified:
      bits = static_cast<uint64_t>(date.Ticks());
      break;
    case DateTimeKind::Utc:
      bits = static_cast<uint64_t>(date.Ticks()) | (UtcKind << KindShift);
      break;
    case DateTimeKind::Local: {
      const int64_t offset = Clock::UtcOffset(date.WithKind(DateTimeKind::Utc)).Ticks();
      uint64_t ticks = static_cast<uint64_t>(date.Ticks()) - static_cast<uint64_t>(offset);
      if (date.Ticks() < offset) ticks += TicksCeiling;
      bits = (ticks & TicksMask) | (LocalKind << KindShift);
      break;
    }
  }
  return fmt::format("{}", static_cast<int64_t>(bits));
}

std::optional<DateTime> FromText(std::string_view text) {
  const std::optional<int64_t> number = ParseNumber<int64_t>(text);
  if (!number) return std::nullopt;
  const auto bits = static_cast<uint64_t>(*number);
  const uint64_t kind = bits >> KindShift;
  auto ticks = static_cast<int64_t>(bits & TicksMask);
  try {
    if ((kind & LocalKind) != 0) {
      if (ticks > DateTime::MaxTicks) ticks -= static_cast<int64_t>(TicksCeiling);
      const DateTime utc(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), DateTimeKind::Utc);
      return utc.ToLocalTime();
    }
    return DateTime(ticks, kind == UtcKind ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace plumbay::StoredDate
