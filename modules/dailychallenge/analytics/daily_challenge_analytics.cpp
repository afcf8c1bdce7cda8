/*
 * Builds the daily challenge's events and sends them. Most functions here create one event, add
 * its parameters and pass it to Send, which adds the module's version; the last two report handled
 * exceptions instead and pass the version themselves. The helpers fix the forms of values: months,
 * fractions, widget lists and loading states. The one thing kept between calls is the decimal
 * separator of the device's culture.
 */
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"

#include <fmt/format.h>

#include "engine/base/date_time_calendar.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::DailyChallengeAnalytics {

namespace {

// Counted in characters, not bytes.
constexpr std::size_t MessageLength = 32;

// The separator of the last culture asked about, which seldom changes within a run.
struct Culture {
  // Starts empty, which is also the name used when the device lists no languages, so that case
  // keeps the "." below without a lookup.
  std::string Name;
  std::string DecimalSeparator = ".";
};

// The events built here go out through this function, so that none lacks the version.
void Send(TovanikAnalytics event) {
  event.AddParam("module_ver", DailyChallengeConstants::PackageVersion).Send(false);
}

TovanikAnalytics Create(Events name) { return TovanikAnalytics::Create(name); }

// The local state is sent as an empty text, not as "local"; the other two go by their names.
std::string LoadingStateText(LoadingState state) {
  return state == LoadingState::local ? "" : std::string(NameOf(state));
}

// With the device's culture, whatever the language shown.
std::string Fraction(float value) {
  // Two decimals with a point, so 0.5 gives "0.50". With a culture that uses a comma, the
  // replacement below makes it "0,50".
  std::string text = ToText(value, "F2");
  const std::vector<std::string> languages = Application::PreferredLanguages();
  // The first preferred language stands for the device's culture.
  const std::string device = languages.empty() ? "" : languages.front();
  Culture& culture = Global<Culture>();
  // Looks the separator up only when the device's language differs from the last one. Name and
  // separator are replaced together, so they always belong to each other.
  if (culture.Name != device) culture = {device, plumbay::DecimalSeparator(device)};
  const std::string& separator = culture.DecimalSeparator;
  // Takes out the one point and puts in the separator, which may be longer than one byte.
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

// Form A: 2024_03.
std::string YearMonth(DateTime month) { return fmt::format("{:04}_{:02}", month.Year(), month.Month()); }
// Form B: 2024-03-01.
std::string FirstOfMonth(DateTime month) {
  return fmt::format("{:04}-{:02}-01", month.Year(), month.Month());
}

// No list and an empty list count as the same. The functions below rely on this check before they
// read the list.
bool HasWidgets(const std::optional<std::vector<std::string>>& names) { return names && !names->empty(); }

std::string WidgetsType(const std::optional<std::vector<std::string>>& names) {
  return HasWidgets(names) ? "widget" : "default";
}

// Two widgets a and b give "a/b"; without widgets the text is empty, to go with the type
// "default".
std::string WidgetsText(const std::optional<std::vector<std::string>>& names) {
  return HasWidgets(names) ? fmt::format("{}", fmt::join(*names, "/")) : "";
}

}  // namespace

// Swaps the two parts of the key and pads the month: 3_2024 gives 2024_03 and 12_2024 gives
// 2024_12.
std::string ConvertDateToYYYYMMFormat(std::string_view monthKey) {
  const std::size_t split = monthKey.find('_');
  // Refuses keys without "_" and keys with more than one, such as 1_2_3. The second search runs
  // only once the first has found something, so split + 1 is a real position.
  if (monthKey.empty() || split == std::string_view::npos ||
      monthKey.find('_', split + 1) != std::string_view::npos) {
    return "";
  }
  const std::string_view month = monthKey.substr(0, split);
  // The zero is added by length alone: a month of one character gets it, one of two does not.
  return fmt::format("{}_{}{}", monthKey.substr(split + 1), month.size() == 1 ? "0" : "", month);
}

void DailyChallengeCalendarShow(ShowCalendarPlacement placement, LoadingState state) {
  Send(Create(Events::dc_calendar_show)
           .AddParam("from", placement)
           .AddParam("state", LoadingStateText(state)));
}

void DailyChallengeCalendarInfoShow() { Send(Create(Events::dc_calendar_info_show)); }

// The month goes out in form A, as 2024_03.
void DailyChallengeMonthShow(DateTime month, CalendarMoving by) {
  Send(Create(Events::dc_calendar_month_show).AddParam("month", YearMonth(month)).AddParam("by", by));
}

// The day and month differences are turned into text first, while the user level is passed as a
// number. Progress and Available go through Fraction, so their decimal separator depends on the
// device.
void DailyChallengeCalendarPlay(const CalendarPlay& play) {
  Send(Create(Events::dc_calendar_play)
           .AddParam("day", play.Day)
           .AddParam("day_diff", std::to_string(play.DayDiff))
           .AddParam("month", YearMonth(play.Month))
           .AddParam("month_diff", std::to_string(play.MonthDiff))
           .AddParam("state", play.State)
           .AddParam("progress", Fraction(play.Progress))
           .AddParam("available", Fraction(play.Available))
           .AddParam("user_level", play.UserLevel)
           .AddParam("level_id", play.LevelId)
           .AddParam("source", play.Source)
           .AddParam("type", play.Type));
}

// Unlike the download events, this one sends the month just as the caller wrote it, so the caller
// must already have it in the form wanted.
void DailyChallengeCupGot(int count, int monthDiff, std::string_view monthYear, int userLevel) {
  Send(Create(Events::dc_calendar_cupGot)
           .AddParam("count", std::to_string(count))
           .AddParam("month_diff", std::to_string(monthDiff))
           .AddParam("month", monthYear)
           .AddParam("user_level", userLevel));
}

// Both ends of the range are month keys such as 3_2024 and are sent as 2024_03; a key that does
// not split in two is sent as an empty text. Success goes as 1 or 0, and the error is added in
// either case.
void DailyChallengeDownloadCatalogFinished(std::string_view from, std::string_view to, bool success,
                                           std::string_view error) {
  Send(Create(Events::dc_download_catalog_finish)
           .AddParam("from", ConvertDateToYYYYMMFormat(from))
           .AddParam("to", ConvertDateToYYYYMMFormat(to))
           .AddParam("success", success ? 1 : 0)
           .AddParam("error", error));
}

void DailyChallengeDownloadPackStart(std::string_view month) {
  Send(Create(Events::dc_download_pack_start).AddParam("month", ConvertDateToYYYYMMFormat(month)));
}

// Converts the month in the same way as the start event, so that both carry the same text for the
// same pack.
void DailyChallengeDownloadPackFinish(std::string_view month, bool success, std::string_view error) {
  Send(Create(Events::dc_download_pack_finish)
           .AddParam("month", ConvertDateToYYYYMMFormat(month))
           .AddParam("success", success ? 1 : 0)
           .AddParam("error", error));
}

void DailyChallengeBanner(LoadingState state) {
  Send(Create(Events::dc_banner).AddParam("state", LoadingStateText(state)));
}

void DailyChallengeNoContent(PopupReason reason) {
  Send(Create(Events::dc_no_content).AddParam("reason", reason));
}

// Puts the code before the context, so the code survives the cut however long the context is. Code
// 6 with the context "bad", a line break and "json" gives "6:badjson".
void DailyChallengeError(ErrorCode errorCode, std::string_view context, ErrorType errorType) {
  // Contexts quote servers and files, whose control characters would break the event's text. A context may
  // be a whole answer, so only the bytes that can hold the message's characters are converted.
  constexpr std::size_t MostBytesOfMessage = MessageLength * 4;
  std::string text = fmt::format("{}:", static_cast<int>(errorCode));
  for (const char character : context) {
    // A character takes at most 4 bytes in UTF-8, so 128 bytes hold at least 32 whole ones. A
    // character cut by this limit therefore lies beyond those that are sent.
    if (text.size() >= MostBytesOfMessage) break;
    // Without the cast, bytes above 127 would be negative where char is signed, and letters
    // outside ASCII would be dropped as control characters.
    if (static_cast<unsigned char>(character) >= ' ') text.push_back(character);
  }
  // In UTF-32 each element is one code point, so cutting by count cannot split one.
  const std::u32string message = ToUtf32(text);
  Send(Create(Events::dc_error)
           .AddParam("type", errorType)
           .AddParam("message", ToUtf8(std::u32string_view(message).substr(0, MessageLength))));
}

// The percentage goes out under the name "issue". The month is in form B here, as 2024-03-01,
// unlike the calendar events, which use form A.
void DailyChallengeLoseScreen(const std::optional<std::vector<std::string>>& widgetsNames,
                              int completedPercent, std::string_view levelId, DateTime month, SelectedDay day,
                              int dayDiff) {
  Send(Create(Events::dc_lose_screen)
           .AddParam("type", WidgetsType(widgetsNames))
           .AddParam("issue", completedPercent)
           .AddParam("widgets", WidgetsText(widgetsNames))
           .AddParam("level_id", levelId)
           .AddParam("month", FirstOfMonth(month))
           .AddParam("day", day)
           .AddParam("day_diff", std::to_string(dayDiff)));
}

// The same parameters as the lose screen, in the same forms, but without the percentage.
void DailyChallengeWinScreen(const std::optional<std::vector<std::string>>& widgetsNames,
                             std::string_view levelId, DateTime month, SelectedDay day, int dayDiff) {
  Send(Create(Events::dc_win_screen)
           .AddParam("type", WidgetsType(widgetsNames))
           .AddParam("widgets", WidgetsText(widgetsNames))
           .AddParam("level_id", levelId)
           .AddParam("month", FirstOfMonth(month))
           .AddParam("day", day)
           .AddParam("day_diff", std::to_string(dayDiff)));
}

// Tells the type by the same rule as the lose screen's own event, but does not send the widgets'
// names.
void DailyChallengeLoseScreenClose(const std::optional<std::vector<std::string>>& widgetsNames,
                                   LoseScreenAction action) {
  Send(Create(Events::dc_lose_screen_close)
           .AddParam("type", WidgetsType(widgetsNames))
           .AddParam("action", action));
}

void DailyChallengeToastShow(ToastScreen screen, DailyChallengeToastType type) {
  Send(Create(Events::dc_toast_show).AddParam("screen", screen).AddParam("type", type));
}

// Does not pass through Send, so the version is handed over here.
void UnreadableRecord(const std::string& key, const std::string& error) {
  TovanikAnalytics::HandledException("dailychallenge", "data_provider", HandledExceptionReason::parse_error,
                                     DailyChallengeConstants::PackageVersion, key, error);
}

// The request's path stands where UnreadableRecord has "data_provider", and the URL where it has
// the record's key.
void ServiceRequestFailed(std::string_view request, const std::string& url, const std::string& error) {
  TovanikAnalytics::HandledException("dailychallenge", request, HandledExceptionReason::download_error,
                                     DailyChallengeConstants::PackageVersion, url, error);
}

}  // namespace plumbay::DailyChallengeAnalytics
