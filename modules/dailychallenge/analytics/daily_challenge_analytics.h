// Every analytics event of the daily challenge, built in one place so that the dashboards' names and value
// forms stay as they are. Enumerators are sent by their names, which is why they are spelt as they are.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"

namespace plumbay::DailyChallengeAnalytics {

enum class Events {
  dc_calendar_show,
  dc_calendar_info_show,
  dc_calendar_month_show,
  dc_calendar_play,
  dc_calendar_cupGot,
  dc_download_catalog_finish,
  dc_download_pack_start,
  dc_download_pack_finish,
  dc_banner,
  dc_no_content,
  dc_error,
  dc_lose_screen,
  dc_win_screen,
  dc_lose_screen_close,
  dc_toast_show,
};
constexpr auto NamesOf(Events) {
  return NamesInOrder<Events>("dc_calendar_show", "dc_calendar_info_show", "dc_calendar_month_show",
                              "dc_calendar_play", "dc_calendar_cupGot", "dc_download_catalog_finish",
                              "dc_download_pack_start", "dc_download_pack_finish", "dc_banner",
                              "dc_no_content", "dc_error", "dc_lose_screen", "dc_win_screen",
                              "dc_lose_screen_close", "dc_toast_show");
}

enum class LoadingState { loading, ready, local };
constexpr auto NamesOf(LoadingState) { return NamesInOrder<LoadingState>("loading", "ready", "local"); }

enum class PopupReason { no_internet, no_content, incorrect_date };
constexpr auto NamesOf(PopupReason) {
  return NamesInOrder<PopupReason>("no_internet", "no_content", "incorrect_date");
}

enum class ShowCalendarPlacement { banner, start_screen, game_screen, win_screen, awards };
constexpr auto NamesOf(ShowCalendarPlacement) {
  return NamesInOrder<ShowCalendarPlacement>("banner", "start_screen", "game_screen", "win_screen", "awards");
}

enum class CalendarMoving { swipe, arrow_tap, show_calendar };
constexpr auto NamesOf(CalendarMoving) {
  return NamesInOrder<CalendarMoving>("swipe", "arrow_tap", "show_calendar");
}

enum class SelectedDay { current, past };
constexpr auto NamesOf(SelectedDay) { return NamesInOrder<SelectedDay>("current", "past"); }

enum class SelectedDayState { new_, inprogress, completed };
constexpr auto NamesOf(SelectedDayState) {
  return NamesInOrder<SelectedDayState>("new", "inprogress", "completed");
}

enum class PlayClickSource { action_sheet, banner, calendar, win_screen, lose_screen };
constexpr auto NamesOf(PlayClickSource) {
  return NamesInOrder<PlayClickSource>("action_sheet", "banner", "calendar", "win_screen", "lose_screen");
}

enum class PlayClickType { start, restart };
constexpr auto NamesOf(PlayClickType) { return NamesInOrder<PlayClickType>("start", "restart"); }

enum class LoseScreenAction { restart, calendar, back };
constexpr auto NamesOf(LoseScreenAction) {
  return NamesInOrder<LoseScreenAction>("restart", "calendar", "back");
}

enum class ErrorType { dc_content, cup, os };
constexpr auto NamesOf(ErrorType) { return NamesInOrder<ErrorType>("dc_content", "cup", "os"); }

enum class ToastScreen { cup, calendar };
constexpr auto NamesOf(ToastScreen) { return NamesInOrder<ToastScreen>("cup", "calendar"); }

// Sent as numbers.
enum class ErrorCode {
  CantParseServerTime = 1,
  WriteToFile = 2,
  ApplyUpdates = 3,
  DeleteFile = 4,
  ContentIsNotValid = 5,
  CantParseContent = 6,
  CantParseCdn = 7,
  EmptyCdnList = 8,
  NoExpectedData = 9,
};

// 3_2024 gives 2024_03; a key that is not two parts gives the empty text.
std::string ConvertDateToYYYYMMFormat(std::string_view monthKey);

struct CalendarPlay {
  SelectedDay Day = SelectedDay::current;
  int DayDiff = 0;
  int MonthDiff = 0;
  DateTime Month;
  SelectedDayState State = SelectedDayState::new_;
  float Progress = 0;
  float Available = 0;
  PlayClickSource Source = PlayClickSource::calendar;
  PlayClickType Type = PlayClickType::start;
  int UserLevel = 0;
  std::string LevelId;
};

void DailyChallengeCalendarShow(ShowCalendarPlacement placement, LoadingState state);
void DailyChallengeCalendarInfoShow();
void DailyChallengeMonthShow(DateTime month, CalendarMoving by);
void DailyChallengeCalendarPlay(const CalendarPlay& play);
void DailyChallengeCupGot(int count, int monthDiff, std::string_view monthYear, int userLevel);
void DailyChallengeDownloadCatalogFinished(std::string_view from, std::string_view to, bool success,
                                           std::string_view error);
void DailyChallengeDownloadPackStart(std::string_view month);
void DailyChallengeDownloadPackFinish(std::string_view month, bool success, std::string_view error);
void DailyChallengeBanner(LoadingState state);
void DailyChallengeNoContent(PopupReason reason);
// The message is the code, ":" and the context without control characters, cut to 32 characters without
// splitting one.
void DailyChallengeError(ErrorCode errorCode, std::string_view context, ErrorType errorType);
void DailyChallengeLoseScreen(const std::optional<std::vector<std::string>>& widgetsNames,
                              int completedPercent, std::string_view levelId, DateTime month, SelectedDay day,
                              int dayDiff);
void DailyChallengeWinScreen(const std::optional<std::vector<std::string>>& widgetsNames,
                             std::string_view levelId, DateTime month, SelectedDay day, int dayDiff);
void DailyChallengeLoseScreenClose(const std::optional<std::vector<std::string>>& widgetsNames,
                                   LoseScreenAction action);
void DailyChallengeToastShow(ToastScreen screen, DailyChallengeToastType type);
// Sends "game_handled_exception" for a stored record, or a field of one, that did not read and was set aside
// or replaced: `key` names it, and `error` says why.
void UnreadableRecord(const std::string& key, const std::string& error);
// Sends "game_handled_exception" for a request to the content service that failed on its way or was answered
// with an error: `request` is its path, and `error` what went wrong.
void ServiceRequestFailed(std::string_view request, const std::string& url, const std::string& error);

}  // namespace plumbay::DailyChallengeAnalytics
