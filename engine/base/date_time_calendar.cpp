#include "engine/base/date_time_calendar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace plumbay {
namespace {

std::unique_ptr<icu::Calendar> MakeCalendar(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(
      icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale, status));
  if (U_FAILURE(status)) calendar.reset();
  return calendar;
}

}  // namespace

CalendarDate DateIn(CalendarKind calendar, DateTime date) {
  if (calendar == CalendarKind::Gregorian) return {date.Year(), date.Month(), date.Day()};

  static const icu::Locale Civil("en@calendar=islamic-civil");
  const std::unique_ptr<icu::Calendar> hijri = MakeCalendar(Civil);
  if (!hijri) throw std::runtime_error("ICU has no tabular Hijri calendar");
  // Noon, so that no zone or leap second can move the instant to another day.
  const DateTime noon = date.Date().WithKind(DateTimeKind::Utc).AddHours(12);
  const int64_t milliseconds = (noon.Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::TicksPerMillisecond;
  UErrorCode status = U_ZERO_ERROR;
  hijri->setTime(static_cast<UDate>(milliseconds), status);
  const CalendarDate result{hijri->get(UCAL_EXTENDED_YEAR, status), hijri->get(UCAL_MONTH, status) + 1,
                            hijri->get(UCAL_DATE, status)};
  if (U_FAILURE(status)) throw std::runtime_error("ICU cannot place the date in the Hijri calendar");
  return result;
}

DayOfWeek FirstDayOfWeek(std::string_view culture) {
  std::string tag(culture);
  std::ranges::replace(tag, '_', '-');
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) {
    return DayOfWeek::Sunday;
  }
  const std::unique_ptr<icu::Calendar> calendar = MakeCalendar(locale);
  if (!calendar) return DayOfWeek::Sunday;
  const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
  if (U_FAILURE(status)) return DayOfWeek::Sunday;
  return static_cast<DayOfWeek>(first - UCAL_SUNDAY);
}

}  // namespace plumbay
