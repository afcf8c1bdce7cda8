// Dates and times as text, in no particular language.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/strings.h"

namespace plumbay {
namespace {

// One second is 10^7 ticks, so a fraction written with seven digits is exactly a count of ticks.
constexpr size_t FractionDigits = 7;
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// A run of one pattern letter, or, with a width of 0, a character that stands for itself.
struct Token {
  char Letter;
  size_t Width;
};

// Quotes only switch the literal mode and are dropped; an unclosed one runs to the end. A
// backslash also works inside quotes, and one at the very end stands for itself. The pattern
// yyyy'T'H gives y of width 4, T of width 0 and H of width 1.
std::vector<Token> Tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  bool quoted = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char letter = pattern[i];
    if (letter == '\'') {
      quoted = !quoted;
    } else if (letter == '\\' && i + 1 < pattern.size()) {
      tokens.push_back({pattern[++i], 0});
    } else if (quoted || !Contains("yMdHhmsft", std::string_view(&letter, 1))) {
      tokens.push_back({letter, 0});
    } else {
      const size_t end = std::min(pattern.find_first_not_of(letter, i), pattern.size());
      tokens.push_back({letter, end - i});
      i = end - 1;
    }
  }
  return tokens;
}

std::string TokenText(const DateTime& time, Token token) {
  const auto number = [&](int value) { return fmt::format("{:0{}}", value, token.Width); };
  const auto name = [&](std::string_view full) {
    return std::string(token.Width == 3 ? full.substr(0, 3) : full);
  };
  // Width 0 is sent to the default case, so that a quoted or escaped letter such as y is copied
  // and not replaced by the year.
  switch (token.Width == 0 ? '\0' : token.Letter) {
    case 'y':
      return number(token.Width <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return token.Width <= 2 ? number(time.Month()) : name(MonthNames[time.Month() - 1]);
    case 'd':
      return token.Width <= 2 ? number(time.Day()) : name(DayNames[static_cast<size_t>(time.Weekday())]);
    case 'H':
      return number(time.Hour());
    case 'h':
      // Hours 0 and 12 both become 12, and 13 becomes 24 % 12 + 1 = 1.
      return number((time.Hour() + 11) % 12 + 1);
    case 'm':
      return number(time.Minute());
    case 's':
      return number(time.Second());
    case 'f':
      // Padding comes before cutting, so the digits are truncated, not rounded: 50 ms is 500'000
      // ticks, written 0500000, and fff takes 050.
      return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, token.Width);
    case 't':
      return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, token.Width);
    default:
      return std::string(1, token.Letter);
  }
}

// Takes between `least` and `most` digits off the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, size_t least, size_t most) {
  // The search gives npos when the text is all digits, and the minimum then falls back to the size
  // or the limit. Callers ask for at most seven digits, so the value fits an int. A failure leaves
  // the text untouched.
  const size_t count = std::min({text.find_first_not_of("0123456789"), text.size(), most});
  if (count < least) return std::nullopt;
  int value = 0;
  for (const char digit : text.substr(0, count)) value = value * 10 + (digit - '0');
  text.remove_prefix(count);
  return value;
}

// Takes a date and time off the front of `text`.
std::optional<DateTime> TakeDateTime(std::string_view& text, std::string_view pattern) {
  constexpr std::string_view Letters = "yMdHmsf";
  // In the order of Letters. Fields that the pattern lacks keep these values, so a time alone
  // lands on the first day of year 1, where its ticks equal its length; ApplyZone depends on this.
  std::array<int, Letters.size()> fields = {1, 1, 1, 0, 0, 0, 0};
  for (const auto [letter, width] : Tokenize(pattern)) {
    if (width == 0) {
      if (!text.starts_with(letter)) return std::nullopt;
      text.remove_prefix(1);
      continue;
    }
    const size_t field = Letters.find(letter);
    if (field == std::string_view::npos || width > FractionDigits) return std::nullopt;
    const size_t before = text.size();
    // A single letter takes one or two digits, or up to seven for a fraction; a longer run takes
    // exactly its width.
    const size_t most = width > 1 ? width : letter == 'f' ? FractionDigits : 2;
    const auto value = TakeNumber(text, width, most);
    if (!value) return std::nullopt;
    fields[field] = letter == 'y' && width <= 2 ? 2000 + *value : *value;
    // Scales a short fraction up to ticks: "25" becomes 2'500'000, a quarter of a second.
    for (size_t digits = before - text.size(); letter == 'f' && digits < FractionDigits; ++digits) {
      fields[field] *= 10;
    }
  }
  const auto time = DateTime::TryCreate(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
  return time ? std::optional(time->AddTicks(fields[6])) : std::nullopt;
}

std::optional<DateTime> ApplyZone(DateTime time, std::string_view zone) {
  if (zone.empty()) return time;
  if (zone == "Z") return time.WithKind(DateTimeKind::Utc);
  const auto offset = DateTime::ParseExact(zone.substr(1), "HH:mm");
  if (!offset || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
  // A zone ahead of universal time is subtracted: 14:00+02:00 loses 72'000'000'000 ticks and
  // becomes 12:00. The range is tested here because the constructor would throw.
  const int64_t ticks = time.Ticks() + (zone[0] == '+' ? -offset->Ticks() : offset->Ticks());
  if (ticks < 0 || ticks > DateTime::MaxTicks) return std::nullopt;
  return DateTime(ticks, DateTimeKind::Utc);
}

}  // namespace

std::string TimeSpan::ToString() const {
  // Each component carries the sign of the whole, so the sign is written once and the rest is made
  // positive: -90 seconds gives -00:01:30.
  std::string text = _ticks < 0 ? "-" : "";
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const int64_t fraction = _ticks % TicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
  return text;
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  for (const Token token : Tokenize(pattern)) text += TokenText(*this, token);
  return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  const auto time = TakeDateTime(text, pattern);
  return text.empty() ? time : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  for (const std::string date : {"M/d/yyyy ", "yyyy-M-dT", "yyyy-M-d "}) {
    // The longest form must come first. H:m would accept the front of 10:20:30 and leave ":30" to
    // be taken for a zone, which ApplyZone refuses.
    for (const char* timeOfDay : {"H:m:s.f", "H:m:s", "H:m"}) {
      // Each attempt needs a fresh view, since a failed TakeDateTime may already have removed part
      // of the text.
      std::string_view rest = trimmed;
      if (const auto time = TakeDateTime(rest, date + timeOfDay)) return ApplyZone(*time, rest);
    }
  }
  const auto day = ParseExact(trimmed, "M/d/yyyy");
  return day ? day : ParseExact(trimmed, "yyyy-M-d");
}

}  // namespace plumbay
