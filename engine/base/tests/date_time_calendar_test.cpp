/*
 * Checks, from tables of known answers, where a date falls in the Gregorian and Hijri calendars
 * and which first weekday and decimal separator go with a culture's name. Each failure message
 * names the row it comes from.
 */
#include "engine/base/date_time_calendar.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

// The rows vary the time of day and the kind too, neither of which may shift the day. 2024-03-10
// and 2024-03-11 lie on either side of a month's end, 8/29 and then 9/1, and the least date shows
// that Hijri years go below zero.
TEST(CalendarTest, PlacesADateInEitherCalendar) {
  const struct {
    DateTime Date;
    CalendarDate Gregorian;
    CalendarDate Hijri;
  } cases[] = {
      {DateTime(622, 7, 19), {622, 7, 19}, {1, 1, 1}},
      {DateTime(2000, 1, 1, 23, 59, 59), {2000, 1, 1}, {1420, 9, 24}},
      {DateTime(2023, 7, 19, 0, 0, 0, DateTimeKind::Utc), {2023, 7, 19}, {1445, 1, 1}},
      {DateTime(2024, 3, 10, 12, 0, 0, DateTimeKind::Local), {2024, 3, 10}, {1445, 8, 29}},
      {DateTime(2024, 3, 11), {2024, 3, 11}, {1445, 9, 1}},
      {DateTime::MinValue(), {1, 1, 1}, {-640, 5, 18}},
      {DateTime::MaxValue(), {9999, 12, 31}, {9666, 4, 2}},
  };
  for (const auto& c : cases) {
    const std::string name = c.Date.ToString("yyyy-MM-dd");
    EXPECT_EQ(DateIn(CalendarKind::Gregorian, c.Date), c.Gregorian) << name;
    const CalendarDate hijri = DateIn(CalendarKind::Hijri, c.Date);
    EXPECT_EQ(hijri, c.Hijri) << name << ": " << hijri.Year << "-" << hijri.Month << "-" << hijri.Day;
  }
}

// Names come with a hyphen, with an underscore or as a language alone. An empty or malformed name
// falls back to Sunday.
TEST(CalendarTest, KnowsACulturesFirstDayOfTheWeek) {
  const struct {
    const char* Culture;
    DayOfWeek First;
  } cases[] = {
      {"en-US", DayOfWeek::Sunday}, {"pt-BR", DayOfWeek::Sunday}, {"pt_BR", DayOfWeek::Sunday},
      {"en-GB", DayOfWeek::Monday}, {"de-DE", DayOfWeek::Monday}, {"fr", DayOfWeek::Monday},
      {"ru", DayOfWeek::Monday},    {"es-ES", DayOfWeek::Monday}, {"ar-EG", DayOfWeek::Saturday},
      {"ar", DayOfWeek::Saturday},  {"", DayOfWeek::Sunday},      {"!!", DayOfWeek::Sunday},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstDayOfWeek(c.Culture), c.First) << c.Culture;
}

// The region can overrule the language: de_CH and es-MX take a point where de-DE and es-ES take a
// comma.
TEST(CalendarTest, KnowsACulturesDecimalSeparator) {
  const struct {
    const char* Culture;
    const char* Separator;
  } cases[] = {
      {"en-US", "."}, {"de-DE", ","}, {"de_CH", "."}, {"fr", ","}, {"ru", ","}, {"es-ES", ","},
      {"es-MX", "."}, {"pt-BR", ","}, {"ar", "."},    {"", "."},   {"!!", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalSeparator(c.Culture), c.Separator) << c.Culture;
}

}  // namespace
}  // namespace plumbay
