// Brings results kept in the module's older format into the current one, once, and holds a tournament id
// that an older release knew so that it is handed to the server in one request. The flag stays set even when
// the older data could not be read, so the conversion never runs twice.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/tournaments/storage/saved_games.h"

namespace plumbay {

class IDataProvider;

class TournamentsApiMigration {
 public:
  explicit TournamentsApiMigration(std::shared_ptr<IDataProvider> data) : _data(std::move(data)) {}

  bool AreGamesMigrated() const;
  void SetGamesMigrated(bool migrated);
  // None when already done or nothing was convertible. Clears the older list.
  std::optional<SavedGameResults> GetGamesToMigrate();
  std::optional<std::string> GetTournamentIdToMigrate() const;
  void FinishMigration();

 private:
  std::shared_ptr<IDataProvider> _data;
};

}  // namespace plumbay
