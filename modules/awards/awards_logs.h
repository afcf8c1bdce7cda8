// The awards module's development log. The logging switches are asked for the module's tag, and a line names
// the part of the module it comes from. Development logging is switched off, so nothing is written; prepare a
// line only when IsLog says so.
#pragma once

#include <string_view>

#include "engine/base/enum_names.h"
#include "modules/core/logging/v_log.h"

namespace plumbay::awards::Logs {

inline constexpr std::string_view Tag = "[Awards]";

enum class SubTag {
  BackendApi,
  Backend,
  AwardsAssetBundlesResourceManager,
  Events,
  Challenges,
  AwardsScreen,
  ScrollSnap,
  CellView,
  ChallengeAward,
  AwardsTabEvents,
  Localization,
  ResourceManager,
  AwardsSystem,
  Migration,
  Fallbacks,
  DataManager,
  Extensions,
  Sync
};
constexpr auto NamesOf(SubTag) {
  return NamesInOrder<SubTag>("[BackendApi]", "[Backend]", "[AwardsAssetBundlesResourceManager]", "[Events]",
                              "[Challenges]", "[AwardsScreen]", "[ScrollSnap]", "[CellView]",
                              "[ChallengeAward]", "[AwardsTabEvents]", "[Localization]", "[ResourceManager]",
                              "[AwardsSystem]", "[Migration]", "[Fallbacks]", "[DataManager]", "[Extensions]",
                              "[Sync]");
}

constexpr bool IsLog() { return VLog::IsLog(Tag); }
inline void Log(SubTag tag, std::string_view message) { VDebug::LogD(NameOf(tag), message); }
inline void LogW(SubTag tag, std::string_view message) { VDebug::LogW(NameOf(tag), message); }
inline void LogE(SubTag tag, std::string_view message) { VDebug::LogE(NameOf(tag), message); }
inline void LogForce(std::string_view message) { VDebug::Log(message); }

}  // namespace plumbay::awards::Logs
