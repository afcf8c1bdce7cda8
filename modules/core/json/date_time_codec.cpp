#include "modules/core/json/date_time_codec.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace plumbay {
namespace {

std::string ZoneOf(const DateTime& time) {
  if (time.Kind() == DateTimeKind::Unspecified) return "";
  if (time.Kind() == DateTimeKind::Utc) return "Z";
  const TimeSpan offset = Clock::UtcOffset(time.ToUniversalTime());
  return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

}  // namespace

void Codec<DateTime>::Read(const JsonReader& in, DateTime& value) {
  const std::string& text = in.String();
  const std::optional<DateTime> time = DateTime::Parse(text);
  if (!time) throw JsonError(fmt::format("\"{}\" is not a date", text));
  const bool hasOffset = time->Kind() == DateTimeKind::Utc && !text.ends_with('Z');
  value = hasOffset ? time->ToLocalTime() : *time;
}

void Codec<DateTime>::Write(const DateTime& value, const JsonWriter& out) {
  const std::string fraction = TrimEnd(value.ToString(".fffffff"), ".0");
  out.String(value.ToString("yyyy-MM-dd'T'HH:mm:ss") + fraction + ZoneOf(value));
}

}  // namespace plumbay
