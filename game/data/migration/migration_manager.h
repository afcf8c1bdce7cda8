// Brings data written by an older version up to date. It runs once at launch, before anything else reads the
// profiles.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/event.h"
#include "game/data/migration/data_version.h"

namespace plumbay {

class GameProfileManager;
class LocalStorage;
class UserProfileManager;

struct MigrationStep {
  DataVersion Version;  // The first whose data it produces.
  std::string Name;
  Action Execute;  // Fails by throwing.
};

// Runs, in order, the steps after `from` and up to `to`, and answers the version reached. A failed step is
// reported and ends the run, so the next launch tries it again.
DataVersion RunMigrationSteps(std::span<const MigrationStep> steps, const DataVersion& from,
                              const DataVersion& to);

class MigrationManager {
 public:
  MigrationManager(std::shared_ptr<const LocalStorage> localStorage,
                   std::shared_ptr<UserProfileManager> userProfileManager,
                   std::shared_ptr<GameProfileManager> gameProfileManager)
      : _localStorage(std::move(localStorage)),
        _userProfileManager(std::move(userProfileManager)),
        _gameProfileManager(std::move(gameProfileManager)) {}

  void Migrate();

  std::string GetLastSavedDataVersion() const;
  void SaveDataVersion(const std::string& version);

 private:
  bool IsUserProfileLost() const;
  void ClearData();

  std::shared_ptr<const LocalStorage> _localStorage;
  std::shared_ptr<UserProfileManager> _userProfileManager;
  std::shared_ptr<GameProfileManager> _gameProfileManager;
};

}  // namespace plumbay
