/*
 * Copies what a game kept of tournaments into the store, each kind of record under its own key.
 * The steps run from the least to the most dependent: results need nothing else, the tutorial flag
 * needs a user token, and the tournament with its progress needs both a token and a tournament id.
 * A missing piece ends the run there, and what was written before it stays.
 */
#include "modules/tournaments/storage/migration_controller.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "modules/core/data/data_provider.h"
#include "modules/tournaments/contract.h"
#include "modules/tournaments/protocol/wire_names.h"

namespace plumbay {

std::optional<SavedGameResults> TournamentsMigrationController::CreateValidatedGames(
    const std::optional<std::vector<std::optional<TournamentsSavedGameResult>>>& games) {
  if (!games || games->empty()) return std::nullopt;
  SavedGameResults valid;
  for (const auto& game : *games) {
    if (game && game->IsValid()) valid.push_back(*game);
  }
  // A list whose entries all fail the check comes back empty rather than none, so the caller tests
  // for both.
  return valid;
}

void TournamentsMigrationController::MigrateToTournamentsModule(const TournamentsMigrationData* data,
                                                                IDataProvider* dataProvider,
                                                                ITournamentsProgressCollection* progress) {
  if (!data || !dataProvider) return;
  if (const auto games = CreateValidatedGames(data->SavedGames); games && !games->empty()) {
    dataProvider->SetValue(std::string(WireNames::SavedGameResultsKey), WriteSavedGameResults(games));
    // Set only when at least one result was carried over.
    dataProvider->SetValue(std::string(WireNames::GamesMigratedKey), true);
  }
  if (data->SavedUserToken.empty()) return;
  dataProvider->SetValue(std::string(WireNames::UserTokenKey), data->SavedUserToken);
  dataProvider->SetValue(std::string(WireNames::TutorialShownKey), data->IsTutorialPopUpShown);
  if (data->SavedTournament.empty()) return;
  // The bare id is wrapped in an object, so "t1" is stored as {"id":"t1"}.
  dataProvider->SetValue(std::string(WireNames::LegacyTournamentKey),
                         Json{{"id", data->SavedTournament}}.dump());
  if (data->SavedTournamentProgress && progress)
    progress->SetProgress(data->SavedTournament, *data->SavedTournamentProgress);
}

}  // namespace plumbay
