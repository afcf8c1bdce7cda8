#include "game/data/migration/migration_manager.h"

#include <fmt/format.h>

#include "engine/platform/application.h"
#include "game/data/level/game_data_manager.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/data/profiles/user_profile_manager.h"
#include "game/rules/handled_exceptions.h"

namespace plumbay {

DataVersion RunMigrationSteps(std::span<const MigrationStep> steps, const DataVersion& from,
                              const DataVersion& to) {
  DataVersion reached = from;
  for (const MigrationStep& step : steps) {
    if (step.Version <= from || step.Version > to) continue;
    try {
      step.Execute();
    } catch (const std::exception&) {
      GameHandledExceptions::Report("version_migration", GameHandledExceptionReason::migration_error,
                                    fmt::format("[Migration] failed to migrate from {} to {}, {}",
                                                from.ToString(), step.Version.ToString(), step.Name),
                                    std::nullopt);
      return reached;
    }
    reached = step.Version;
  }
  return to;
}

void MigrationManager::Migrate() {
  const DataVersion to = DataVersion::GetVersionSafe(Application::Version());
  const DataVersion from = IsUserProfileLost() ? to : DataVersion::GetVersionSafe(GetLastSavedDataVersion());
  const MigrationStep steps[] = {
      {.Version = ClearingVersion(), .Name = "ClearDataStep", .Execute = [this] { ClearData(); }},
  };
  SaveDataVersion(from >= to ? Application::Version() : RunMigrationSteps(steps, from, to).ToString());
}

std::string MigrationManager::GetLastSavedDataVersion() const {
  const std::string played = _userProfileManager->PlayedVersion();
  return played.empty() ? "1.0.0" : played;
}

void MigrationManager::SaveDataVersion(const std::string& version) {
  _userProfileManager->SetPlayedVersion(version);
}

// A user profile that is missing or unusable while there is other data says nothing of that data's version:
// an old installation has a profile of its own. Clearing would cost the player's progress for a lost setting.
bool MigrationManager::IsUserProfileLost() const {
  return _userProfileManager->IsReplacement() &&
         (_gameProfileManager->IsExistsOnDisk() ||
          GameDataManager(*_localStorage, _gameProfileManager).IsSaveExists() ||
          GameDataMultiplayerManager(*_localStorage, _gameProfileManager).IsSaveExists());
}

// The save of a level against the bot stays.
void MigrationManager::ClearData() {
  GameDataManager(*_localStorage, _gameProfileManager).DeleteSave();
  _userProfileManager->ClearAllUserData();
  _gameProfileManager->DeleteGameProfile();
}

}  // namespace plumbay
