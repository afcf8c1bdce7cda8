/*
 * Selects the strategy of a game mode and decides whether a level may start. A start goes through
 * the settings, the attempt counter, the choice of a level and the lookup of its configuration;
 * only then is the game scene asked for. Initialize must run before a start is requested, since it
 * sets the services and the strategy that the checks rest on.
 */
#include "game/app/modes/game_mode_controller.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "game/data/level/game_data.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/data/settings/level_provider.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/services/analytics/hexley_analytics.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/core/context/project_context.h"
#include "modules/wrappers/ads/ads_manager.h"

namespace plumbay {
namespace {

// Reports what is lacking and gives back false, so that a caller can refuse and return in one
// statement.
bool RefuseStartWithout(const std::string& missing, GameHandledExceptionReason reason) {
  GameHandledExceptions::Report("RequestGameStart", reason, missing,
                                "attempt to load level with an empty " + missing);
  return false;
}

}  // namespace

void GameModeController::Initialize(std::shared_ptr<GameModeProviderBase> defaultProvider) {
  _adsManager = ProjectContext::GetInstance<IAdsManager>();
  _gameProfileManager = ProjectContext::GetInstance<GameProfileManager>();
  _settingsWrapper = ProjectContext::GetInstance<SettingsWrapper>();
  RegisterGameModeProvider(GameMode::Default, std::move(defaultProvider));
  // Forced because the mode field already starts as Default: unforced, the call would return early
  // and leave the strategy null.
  TryUpdateGameMode(GameMode::Default, /*force=*/true);
}

void GameModeController::RegisterGameModeProvider(GameMode gameMode,
                                                  std::shared_ptr<GameModeProviderBase> provider) {
  Log::Info(Format(" Try to register gameMode - {0}", NameOf(gameMode)));
  _gameModesProviders.emplace(gameMode, std::move(provider));
}

void GameModeController::TryUpdateGameMode(GameMode mode, bool force) {
  if (std::exchange(_actualGameMode, mode) == mode && !force) return;
  const auto provider = _gameModesProviders.find(mode);
  if (provider == _gameModesProviders.end())
    throw std::invalid_argument(Format("GameMode - {0} not found", NameOf(mode)));
  _gameStrategy = provider->second->ProvideMode();
}

bool GameModeController::HasGameSettings() const { return _settingsWrapper->GameSettings() != nullptr; }

bool GameModeController::RequestGameStart(std::shared_ptr<GameDataBase> gameData, std::string_view source) {
  // Checked first, since ChooseNewLevel reads the settings through this pointer.
  if (!HasGameSettings()) return RefuseStartWithout("GameSettings", GameHandledExceptionReason::no_file);
  TryUpdateGameMode(Strategy().Mode());
  CountAttempt();
  // Kept before the level is chosen, because ChooseNewLevel writes the id into it.
  _gameData = std::move(gameData);
  // A feature's level comes with its id; a new game of the sequence has none yet.
  if (!_gameData->IsSave && _gameData->LevelId.empty()) ChooseNewLevel();

  // A save without an id gets here too, as no level is chosen for a save.
  if (_gameData->LevelId.empty()) return RefuseStartWithout("levelId", GameHandledExceptionReason::no_data);
  if (!_settingsWrapper->GetLevelConfigById(_gameData->LevelId))
    return false;  // The reader has reported why.

  HexleyAnalytics::SendGameStartEvent(source, *_gameData);
  if (_actualGameMode == GameMode::Tutorial) throw std::out_of_range("GameMode: Tutorial has no scene");
  SceneHelper::LoadSceneAsync(ProjectScenes::Game);
  // True means that the scene's load was asked for, not that it is done.
  return true;
}

void GameModeController::CountAttempt() {
  _gameProfileManager->SetTotalLevelAttempts(_gameProfileManager->TotalLevelAttempts() + 1);
  // The ads manager gets the raised number: with 4 attempts stored before, it is told 5.
  _adsManager->SetLevelAttempt(_gameProfileManager->TotalLevelAttempts());
}

void GameModeController::ChooseNewLevel() {
  _gameProfileManager->SetTotalStartedLevels(_gameProfileManager->TotalStartedLevels() + 1);
  const LevelProvider levels(_settingsWrapper->GameSettings()->TutorialLevelId,
                             _settingsWrapper->LevelSequence(), _gameProfileManager);
  _gameData->LevelId = levels.GetNextLevelId();
}

}  // namespace plumbay
