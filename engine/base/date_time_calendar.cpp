#include "engine/base/date_time_calendar.h"

#include <unicode/locid.h>
#include <unicode/ucal.h>
#include <unicode/unum.h>
#include <unicode/uvernum.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/strings.h"
#include "engine/base/system_library.h"

namespace plumbay {
namespace {

// ICU's calendars and number formats, opened when a date is first placed or a fraction written rather than
// with the program: nothing else the game does needs this library. The fields are named after its functions,
// less their prefix; ICU's headers give each name its version's suffix.
struct CalendarLibrary {
  static constexpr const char* Soname = "libicui18n.so." U_ICU_VERSION_SHORT;

  decltype(&ucal_open) open;
  decltype(&ucal_close) close;
  decltype(&ucal_setMillis) setMillis;
  decltype(&ucal_get) get;
  decltype(&ucal_getAttribute) getAttribute;
  decltype(&unum_open) numberOpen;
  decltype(&unum_close) numberClose;
  decltype(&unum_getSymbol) numberSymbol;
};

#define PLUMBAY_ICU_NAME(function) PLUMBAY_ICU_QUOTED(function)
#define PLUMBAY_ICU_QUOTED(function) #function

bool Fill(const SystemLibrary& library, CalendarLibrary& icu) {
  return library.Find(PLUMBAY_ICU_NAME(ucal_open), icu.open) &&
         library.Find(PLUMBAY_ICU_NAME(ucal_close), icu.close) &&
         library.Find(PLUMBAY_ICU_NAME(ucal_setMillis), icu.setMillis) &&
         library.Find(PLUMBAY_ICU_NAME(ucal_get), icu.get) &&
         library.Find(PLUMBAY_ICU_NAME(ucal_getAttribute), icu.getAttribute) &&
         library.Find(PLUMBAY_ICU_NAME(unum_open), icu.numberOpen) &&
         library.Find(PLUMBAY_ICU_NAME(unum_close), icu.numberClose) &&
         library.Find(PLUMBAY_ICU_NAME(unum_getSymbol), icu.numberSymbol);
}

#undef PLUMBAY_ICU_QUOTED
#undef PLUMBAY_ICU_NAME

const CalendarLibrary* Icu() { return OpenSystemLibrary<CalendarLibrary, Fill>(); }

struct CloseCalendar {
  void operator()(UCalendar* calendar) const { Icu()->close(calendar); }
};
using Calendar = std::unique_ptr<UCalendar, CloseCalendar>;

// In Greenwich time; null if the library or the calendar is missing.
Calendar MakeCalendar(const char* locale) {
  const CalendarLibrary* icu = Icu();
  if (!icu) return nullptr;
  static constexpr UChar Gmt[] = u"GMT";
  UErrorCode status = U_ZERO_ERROR;
  Calendar calendar(icu->open(Gmt, -1, locale, UCAL_DEFAULT, &status));
  if (U_FAILURE(status)) calendar.reset();
  return calendar;
}

// Nothing for a culture that is empty or malformed.
std::optional<icu::Locale> LocaleOf(std::string_view culture) {
  std::string tag(culture);
  std::ranges::replace(tag, '_', '-');
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) {
    return std::nullopt;
  }
  return locale;
}

}  // namespace

CalendarDate DateIn(CalendarKind calendar, DateTime date) {
  if (calendar == CalendarKind::Gregorian) return {date.Year(), date.Month(), date.Day()};

  const Calendar hijri = MakeCalendar("en@calendar=islamic-civil");
  if (!hijri) throw std::runtime_error("ICU has no tabular Hijri calendar");
  // Noon, so that no zone or leap second can move the instant to another day.
  const DateTime noon = date.Date().WithKind(DateTimeKind::Utc).AddHours(12);
  const int64_t milliseconds = (noon.Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::TicksPerMillisecond;
  const CalendarLibrary& icu = *Icu();
  UErrorCode status = U_ZERO_ERROR;
  icu.setMillis(hijri.get(), static_cast<UDate>(milliseconds), &status);
  const CalendarDate result{icu.get(hijri.get(), UCAL_EXTENDED_YEAR, &status),
                            icu.get(hijri.get(), UCAL_MONTH, &status) + 1,
                            icu.get(hijri.get(), UCAL_DATE, &status)};
  if (U_FAILURE(status)) throw std::runtime_error("ICU cannot place the date in the Hijri calendar");
  return result;
}

DayOfWeek FirstDayOfWeek(std::string_view culture) {
  const std::optional<icu::Locale> locale = LocaleOf(culture);
  if (!locale) return DayOfWeek::Sunday;
  const Calendar calendar = MakeCalendar(locale->getName());
  if (!calendar) return DayOfWeek::Sunday;
  const int32_t first = Icu()->getAttribute(calendar.get(), UCAL_FIRST_DAY_OF_WEEK);
  return static_cast<DayOfWeek>(first - UCAL_SUNDAY);
}

std::string DecimalSeparator(std::string_view culture) {
  constexpr std::string_view Point = ".";
  std::optional<icu::Locale> locale = LocaleOf(culture);
  const CalendarLibrary* icu = Icu();
  if (!locale || !icu) return std::string(Point);
  UErrorCode status = U_ZERO_ERROR;
  // The culture's own digits may be others, and their separator with them.
  locale->setKeywordValue("numbers", "latn", status);
  UNumberFormat* format = icu->numberOpen(UNUM_DECIMAL, nullptr, 0, locale->getName(), nullptr, &status);
  std::u16string separator(8, u'\0');
  const int32_t length = U_SUCCESS(status)
                             ? icu->numberSymbol(format, UNUM_DECIMAL_SEPARATOR_SYMBOL, separator.data(),
                                                 static_cast<int32_t>(separator.size()), &status)
                             : 0;
  if (format) icu->numberClose(format);
  if (U_FAILURE(status) || length <= 0 || length > std::ssize(separator)) return std::string(Point);
  separator.resize(static_cast<std::size_t>(length));
  return ToUtf8(separator);
}

}  // namespace plumbay
