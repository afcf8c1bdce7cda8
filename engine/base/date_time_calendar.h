// Calendar facts, and how a fraction is written, that depend on the player's culture, from ICU so that they
// agree with the rest of the text. The Hijri calendar is the tabular one: it is computed, not observed, so
// every device shows the same day.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace plumbay {

enum class CalendarKind { Gregorian, Hijri };

struct CalendarDate {
  int Year = 0;
  int Month = 0;  // From 1.
  int Day = 0;

  auto operator<=>(const CalendarDate&) const = default;
};

// The day on which the date's own wall-clock time falls, whatever its kind. Hijri years before the first are
// zero and below.
CalendarDate DateIn(CalendarKind calendar, DateTime date);

// For a culture such as "de-DE", "pt_BR" or "ar": its region's, or that which its language is most likely
// spoken in. Sunday when the culture is empty or malformed.
DayOfWeek FirstDayOfWeek(std::string_view culture);

// For such a culture: the mark between a number's whole part and its fraction, written with Latin digits. A
// point when the culture is empty or malformed, or ICU is missing.
std::string DecimalSeparator(std::string_view culture);

}  // namespace plumbay
