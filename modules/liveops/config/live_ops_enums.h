// The enumerations the event model shares. Their numbers are stored in records and sent to the game, and the
// condition numbers double as selection priorities (higher wins), so none may be renumbered.
#pragma once

#include <array>

#include "engine/base/enum_names.h"

namespace plumbay {

enum class LiveOpsEventType { map = 0, postcard = 1 };
constexpr auto NamesOf(LiveOpsEventType) { return NamesInOrder<LiveOpsEventType>("map", "postcard"); }

enum class LiveOpsEventState { Idle = 0, Started = 20, Lost = 30, Won = 40, Missed = 50 };
constexpr auto NamesOf(LiveOpsEventState) {
  using enum LiveOpsEventState;
  return std::to_array<EnumName<LiveOpsEventState>>(
      {{Idle, "Idle"}, {Started, "Started"}, {Lost, "Lost"}, {Won, "Won"}, {Missed, "Missed"}});
}

enum class LiveOpsLevelState { Locked = 0, Unlocked = 1, Played = 2, Complete = 3 };
constexpr auto NamesOf(LiveOpsLevelState) {
  return NamesInOrder<LiveOpsLevelState>("Locked", "Unlocked", "Played", "Complete");
}

enum class LiveOpsRewardType {
  Hint = 0,
  Postcard = 100,
  Medal = 101,
  Custom = 200,
  Custom1 = 201,
  Custom2 = 202,
  Custom3 = 203,
  Custom4 = 204
};
constexpr auto NamesOf(LiveOpsRewardType) {
  using enum LiveOpsRewardType;
  return std::to_array<EnumName<LiveOpsRewardType>>({{Hint, "Hint"},
                                                     {Postcard, "Postcard"},
                                                     {Medal, "Medal"},
                                                     {Custom, "Custom"},
                                                     {Custom1, "Custom1"},
                                                     {Custom2, "Custom2"},
                                                     {Custom3, "Custom3"},
                                                     {Custom4, "Custom4"}});
}

enum class LiveOpsConditionType {
  None = 0,
  max_days_after_install = 1,
  max_sessions_after_install = 2,
  start_date = 20,
  days_since_install = 30,
  sessions_since_install = 40,
  levels_need = 50,
  after_completing_tutorial = 60
};
constexpr auto NamesOf(LiveOpsConditionType) {
  using enum LiveOpsConditionType;
  return std::to_array<EnumName<LiveOpsConditionType>>(
      {{None, "None"},
       {max_days_after_install, "max_days_after_install"},
       {max_sessions_after_install, "max_sessions_after_install"},
       {start_date, "start_date"},
       {days_since_install, "days_since_install"},
       {sessions_since_install, "sessions_since_install"},
       {levels_need, "levels_need"},
       {after_completing_tutorial, "after_completing_tutorial"}});
}

}  // namespace plumbay
