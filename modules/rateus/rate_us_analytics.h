// What the rating prompt tells analytics. Enumerators are sent by name.
#pragma once

#include <string_view>

#include "engine/base/enum_names.h"

namespace plumbay::RateUsAnalytics {

inline constexpr std::string_view ModuleName = "com.tovanik.rateus";
inline constexpr std::string_view ModuleVersion = "1.6.1";

// The module's own window, or the platform's dialog. Dashboards know this spelling.
enum class Type { custom, standart };
constexpr auto NamesOf(Type) { return NamesInOrder<Type>("custom", "standart"); }

enum class Placement { core, dc, liveops, todaysgoals, custom_2, custom_3 };
constexpr auto NamesOf(Placement) {
  return NamesInOrder<Placement>("core", "dc", "liveops", "todaysgoals", "custom_2", "custom_3");
}

// Due by the rules, or forced by the game.
enum class Reason { planned, extended };
constexpr auto NamesOf(Reason) { return NamesInOrder<Reason>("planned", "extended"); }

enum class PopupAction { yes, no };
constexpr auto NamesOf(PopupAction) { return NamesInOrder<PopupAction>("yes", "no"); }

enum class RateFailedReason {
  level_failed,
  previous_level_failed,
  days_after_rate,
  crash,
  anr,
  no_internet,
  other
};
constexpr auto NamesOf(RateFailedReason) {
  return NamesInOrder<RateFailedReason>("level_failed", "previous_level_failed", "days_after_rate", "crash",
                                        "anr", "no_internet", "other");
}

enum class LocalizationFailedReason { read_exception, download_error };
constexpr auto NamesOf(LocalizationFailedReason) {
  return NamesInOrder<LocalizationFailedReason>("read_exception", "download_error");
}

void SendLocalizationFailed(std::string_view source, LocalizationFailedReason reason,
                            std::string_view message);

}  // namespace plumbay::RateUsAnalytics
