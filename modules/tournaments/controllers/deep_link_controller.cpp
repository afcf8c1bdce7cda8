/*
 * Opens the current tournament's screen for a link that parses to an accepted target, and reports
 * to analytics whether it opened.
 */
#include "modules/tournaments/controllers/deep_link_controller.h"

#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/controllers/ui_controller.h"

namespace plumbay {

bool TournamentsDeepLinkController::OpenTournamentsScreenFromDeeplink(std::string_view deeplink) {
  return ProceedDeepLink(BaseDeepLink::ParseDeepLink(deeplink, _tournamentsDeepLinks));
}

bool TournamentsDeepLinkController::ProceedDeepLink(const std::optional<BaseDeepLink>& deeplink) {
  if (!deeplink || !_ui || !_ui->HasWindowsManager()) return false;
  // An open leaderboards window counts as success, with nothing opened or reported.
  if (_ui->IsLeaderboardsOpen()) return true;
  const bool opened = _ui->OpenCurrentTournamentInfoScreen({}, "deeplink", true, false);
  // Failed openings are reported too, with the outcome passed along.
  TournamentsAnalytics::Deeplink(deeplink->Target(), opened);
  return opened;
}

}  // namespace plumbay
