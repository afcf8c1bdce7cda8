// Every analytics event of the tournaments module, built in one place so that names and parameter orders
// stay as the reports expect them. All but the deep-link and handled-exception events open with the
// tournament's name as "id" and the module's version.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

namespace plumbay::TournamentsAnalytics {

// The names are the "screen" values.
enum class PopupType {
  tr_event_reward,
  tr_event_next_time,
  tr_event_calibration,
  tr_screen_sum_tab,
  tr_screen_best_tab,
  tr_screen,
  tr_calibration,
  tr_onboarding,
  tr_banner,
  tr_game,
  tr_lb_anim,
  tr_no_connection,
};
constexpr auto NamesOf(PopupType) {
  return NamesInOrder<PopupType>("tr_event_reward", "tr_event_next_time", "tr_event_calibration",
                                 "tr_screen_sum_tab", "tr_screen_best_tab", "tr_screen", "tr_calibration",
                                 "tr_onboarding", "tr_banner", "tr_game", "tr_lb_anim", "tr_no_connection");
}

// The names are the "action" values.
enum class CloseAction { play, claim, collect, continue_, ok, back, close, info, done, retry };
constexpr auto NamesOf(CloseAction) {
  return NamesInOrder<CloseAction>("play", "claim", "collect", "continue", "ok", "back", "close", "info",
                                   "done", "retry");
}

void TournamentCalibrationFinish(std::string_view name, int games, int scoreGroup, int timeZone);
// Nothing for the banner, which reports its first showing by itself.
void TournamentScreen(std::string_view name, PopupType screen, std::string_view placement,
                      std::string_view number);
// Only the onboarding pages report their step.
void TournamentScreenWithStep(std::string_view name, PopupType screen, std::string_view placement, int step);
void TournamentScreenAction(std::string_view name, PopupType screen, CloseAction action);
void TournamentScreenActionWithStep(std::string_view name, PopupType screen, CloseAction action, int step);
void TournamentFinish(std::string_view name, std::string_view awardSum, std::string_view placeSum,
                      std::string_view awardBest, std::string_view placeBest);
void DownLoadError(std::string_view name, std::string_view message);
void NewTournament(std::string_view name, std::string_view state);
void ShowBannerFirst(std::string_view name);
void ContentError(std::string_view name);
void Deeplink(std::string_view target, bool opened);
// "game_handled_exception".
void OnError(std::string_view source, std::string_view reason,
             std::optional<std::string_view> message = std::nullopt);

}  // namespace plumbay::TournamentsAnalytics
