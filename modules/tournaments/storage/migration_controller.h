// Takes over what a game kept of tournaments before it used this module: results, the user's token, the
// tutorial flag, and the current tournament with its progress. Runs without the module being started.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/tournaments/storage/event_progress.h"
#include "modules/tournaments/storage/saved_games.h"

namespace plumbay {

class IDataProvider;
class ITournamentsProgressCollection;

struct TournamentsMigrationData {
  bool IsTutorialPopUpShown = false;
  std::optional<std::vector<std::optional<TournamentsSavedGameResult>>> SavedGames;
  std::string SavedUserToken;
  std::string SavedTournament;
  std::optional<TournamentsEventProgress> SavedTournamentProgress;
};

namespace TournamentsMigrationController {

void MigrateToTournamentsModule(const TournamentsMigrationData* data, IDataProvider* dataProvider,
                                ITournamentsProgressCollection* progress);
// The valid results in order; none for a missing or empty list.
std::optional<SavedGameResults> CreateValidatedGames(
    const std::optional<std::vector<std::optional<TournamentsSavedGameResult>>>& games);

}  // namespace TournamentsMigrationController

}  // namespace plumbay
