// What the awards module tells analytics. Event and value names are the enumerators' names, as they are sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/enum_names.h"

namespace plumbay::awards {

// The enumerators carry no explicit values, so they count up from zero, and the table below lists
// its strings by that position. A new event goes into both at the same place; an entry out of step
// would give later events the wrong name.
enum class AwardsAnalyticsEvents {
  g_awards_open,
  g_awards_action,
  awards_download_success,
  awards_download_error,
  awards_toast_show,
  game_handled_exception
};
// The parameter is unnamed and its value is never read. Its type alone picks the overload, which
// is how several enums can share the name NamesOf.
constexpr auto NamesOf(AwardsAnalyticsEvents) {
  return NamesInOrder<AwardsAnalyticsEvents>("g_awards_open", "g_awards_action", "awards_download_success",
                                             "awards_download_error", "awards_toast_show",
                                             "game_handled_exception");
}

enum class AwardsActions { back, dc_calendar, retry };
constexpr auto NamesOf(AwardsActions) { return NamesInOrder<AwardsActions>("back", "dc_calendar", "retry"); }

// Counting starts at 1, so server is 1 and content is 4. A list by position would not fit that,
// which is why the table below pairs each value with its string explicitly.
enum class AwardsLoadFailReason { server = 1, disk_space, config_error, content };
constexpr auto NamesOf(AwardsLoadFailReason) {
  return std::to_array<EnumName<AwardsLoadFailReason>>({{AwardsLoadFailReason::server, "server"},
                                                        {AwardsLoadFailReason::disk_space, "disk_space"},
                                                        {AwardsLoadFailReason::config_error, "config_error"},
                                                        {AwardsLoadFailReason::content, "content"}});
}

enum class ToastType { offline, error };
constexpr auto NamesOf(ToastType) { return NamesInOrder<ToastType>("offline", "error"); }

enum class GameHandledException {
  no_data,
  invalid_value,
  parse_error,
  serialize_error,
  no_file,
  read_exception,
  write_exception,
  download_error
};
// Eight strings for eight enumerators, in the same order: parse_error is third in both.
constexpr auto NamesOf(GameHandledException) {
  return NamesInOrder<GameHandledException>("no_data", "invalid_value", "parse_error", "serialize_error",
                                            "no_file", "read_exception", "write_exception", "download_error");
}

enum class MigrationExceptionMessage { no_awards, missing_awards, excess_awards, unknown_award };
constexpr auto NamesOf(MigrationExceptionMessage) {
  return NamesInOrder<MigrationExceptionMessage>("no_awards", "missing_awards", "excess_awards",
                                                 "unknown_award");
}

namespace Analytics {

using OptionalText = std::optional<std::string_view>;

void Open();
void Action(AwardsActions action);
void DownloadSuccess(int eventUid, int time1S, int64_t diskSpaceBytes);
void DownloadError(int eventUid, AwardsLoadFailReason reason, std::string_view message, int time1s);
void ToastShow(ToastType type);
// The object and the message may each be left out. The network code passes the request's address
// as the object and the error text as the message, while the sync code passes std::nullopt for the
// object and only gives the text.
void SendGameHandledException(std::string_view source, GameHandledException reason,
                              OptionalText object = std::nullopt, OptionalText message = std::nullopt);

}  // namespace Analytics

}  // namespace plumbay::awards
