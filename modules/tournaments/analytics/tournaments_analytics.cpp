/*
 * Builds and sends the analytics events of the tournaments. Events about one tournament start from
 * Basic, which sets the parameters they share, and each function adds its own before Send. The
 * functions keep no state between calls, so nothing here prevents an event from being sent twice.
 * Two of them drop calls for screens they do not report.
 */
#include "modules/tournaments/analytics/tournaments_analytics.h"

#include "modules/tournaments/protocol/wire_names.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::TournamentsAnalytics {
namespace {

// The shared parameters are added before the caller's, which keeps them first in the event.
TovanikAnalytics Basic(std::string_view event, std::string_view name) {
  TovanikAnalytics analytics = TovanikAnalytics::Create(event);
  analytics.AddParam("id", name).AddParam("module_ver", WireNames::ModuleVersion);
  return analytics;
}

// The number follows the name without a separator: tr_onboarding with step 2 gives
// "tr_onboarding2".
std::string WithStep(PopupType screen, int step) {
  return std::string(NameOf(screen)) + std::to_string(step);
}

}  // namespace

void TournamentCalibrationFinish(std::string_view name, int games, int scoreGroup, int timeZone) {
  Basic("tournaments_calibration_finish", name)
      .AddParam("loc", games)
      .AddParam("skill_group", scoreGroup)
      .AddParam("time_zone", timeZone)
      .Send();
}

void TournamentScreen(std::string_view name, PopupType screen, std::string_view placement,
                      std::string_view number) {
  // ShowBannerFirst sends the banner's own event instead.
  if (screen == PopupType::tr_banner) return;
  TovanikAnalytics event = Basic("tournaments_screen", name);
  event.AddParam("screen", screen).AddParam("placement", placement);
  // The number goes out for the calibration screen only; for other screens the argument is
  // ignored.
  if (screen == PopupType::tr_calibration) event.AddParam("number", number);
  event.Send();
}

void TournamentScreenWithStep(std::string_view name, PopupType screen, std::string_view placement, int step) {
  // Other screens are dropped here, so they must go through TournamentScreen.
  if (screen != PopupType::tr_onboarding) return;
  Basic("tournaments_screen", name)
      .AddParam("screen", WithStep(screen, step))
      .AddParam("placement", placement)
      .Send();
}

void TournamentScreenAction(std::string_view name, PopupType screen, CloseAction action) {
  Basic("tournaments_screen_action", name).AddParam("action", action).AddParam("screen", screen).Send();
}

// Unlike TournamentScreenWithStep, this does not filter by screen: the step is appended to
// whichever one is passed.
void TournamentScreenActionWithStep(std::string_view name, PopupType screen, CloseAction action, int step) {
  Basic("tournaments_screen_action", name)
      .AddParam("action", action)
      .AddParam("screen", WithStep(screen, step))
      .Send();
}

void TournamentFinish(std::string_view name, std::string_view awardSum, std::string_view placeSum,
                      std::string_view awardBest, std::string_view placeBest) {
  Basic("tournaments_finish", name)
      .AddParam("award_sum", awardSum)
      .AddParam("place_sum", placeSum)
      .AddParam("award_best", awardBest)
      .AddParam("place_best", placeBest)
      .Send();
}

void DownLoadError(std::string_view name, std::string_view message) {
  Basic("tournaments_download_error", name)
      .AddParam("content", "resources")
      .AddParam("message", message)
      .Send();
}

void NewTournament(std::string_view name, std::string_view state) {
  Basic("tournaments_new", name).AddParam("state", state).Send();
}

void ShowBannerFirst(std::string_view name) { Basic("tournaments_show_banner_first", name).Send(); }

void ContentError(std::string_view name) {
  Basic("tournaments_content_error", name).AddParam("content", "resources").Send();
}

// No tournament name is known here, so the event is created without Basic and has neither "id" nor
// "module_ver".
void Deeplink(std::string_view target, bool opened) {
  TovanikAnalytics::Create("tournaments_deeplink")
      .AddParam("url", target)
      .AddParam("result", opened ? 1 : 0)
      .Send();
}

// The module version goes out as "version" here, not as "module_ver" as in Basic, and an absent
// message leaves its parameter out.
void OnError(std::string_view source, std::string_view reason, std::optional<std::string_view> message) {
  TovanikAnalytics::Create("game_handled_exception")
      .AddParam("source", source)
      .AddParam("reason", reason)
      .AddParam("version", WireNames::ModuleVersion)
      .AddParamIfNotNull("message", message)
      .Send();
}

}  // namespace plumbay::TournamentsAnalytics
