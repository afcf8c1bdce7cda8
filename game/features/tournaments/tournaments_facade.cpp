/*
 * Answers the game's tournament questions by passing each to the object that knows: templates come
 * from the feature configuration, activity and deep links from the controller, level results and
 * waiting pop-ups from the app state sender. It keeps no state beyond these three references.
 */
#include "game/features/tournaments/tournaments_facade.h"

#include "game/features/tournaments/tournaments_adapters.h"
#include "game/features/tournaments/tournaments_feature_config.h"
#include "game/features/tournaments/widget_provider.h"
#include "game/services/modes/game_modes.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/widget/tournaments_widget_controller.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {

Ref<AbstractWidgetController> TournamentsFacade::ProvideTemplate() {
  // Either link of the chain may be unset in the asset, and the widget itself may fail to load, so
  // callers must expect null.
  if (!_featureConfig || !_featureConfig->WidgetProvider()) return nullptr;
  return _featureConfig->WidgetProvider()->TournamentsWidget();
}

Ref<SceneObject> TournamentsFacade::BannerTemplate() const {
  return _featureConfig ? _featureConfig->BannerTemplate() : nullptr;
}

bool TournamentsFacade::HasActiveAndVisibleTournament() const {
  // The event controller may be null, and that counts as no active tournament.
  return _controller->EventController() && _controller->EventController()->HasActiveAndVisibleTournament();
}

void TournamentsFacade::OnLevelCompleted(int score) { _appStateSender->LevelCompleted(score); }

bool TournamentsFacade::OpenTournamentsFromDeepLink(const std::string& deepLinkUrl) {
  const bool opened = _controller->OpenTournamentsScreenFromDeeplink(deepLinkUrl);
  // Sent only for a link that opened, with the whole URL as the parameter.
  if (opened) TovanikAnalytics::Create("tournaments_deeplink_opened").AddParam("link", deepLinkUrl).Send();
  return opened;
}

bool TournamentsFacade::IsWidgetAvailableForGameType(GameMode gameMode) const {
  return gameMode != GameMode::Tutorial;
}

void TournamentsFacade::ShowPendingPopUp() { _appStateSender->ShowPendingPopUp(); }

}  // namespace plumbay
