// Knows the game modes, holds the current one's strategy and passes the screens' calls on to it.
#pragma once

#include <map>

#include "game/app/modes/game_mode_strategy.h"
#include "modules/core/context/service.h"

namespace plumbay {

class GameProfileManager;
class IAdsManager;
class SettingsWrapper;

class GameModeController : public IGameModeController {
 public:
  // Registers the default mode and selects it. Until then there is no strategy.
  void Initialize(std::shared_ptr<GameModeProviderBase> defaultProvider);

  // The first registration of a mode wins.
  void RegisterGameModeProvider(GameMode gameMode, std::shared_ptr<GameModeProviderBase> provider);
  GameMode ActualGameMode() const override { return _actualGameMode; }
  // Makes a new strategy if the mode changes, or if forced. Throws std::invalid_argument for a mode that has
  // no provider.
  void TryUpdateGameMode(GameMode mode, bool force = false);
  IGameModeStrategy& Strategy() const { return *_gameStrategy; }

  bool HasGameSettings() const;
  // Attempts and started levels are counted before the level is checked, so a refused start counts too.
  bool RequestGameStart(std::shared_ptr<GameDataBase> gameData, std::string_view source) override;
  std::shared_ptr<GameDataBase> GameData() const override { return _gameData; }

  std::string GetLevelTitle() const override { return Strategy().GetLevelTitle(); }
  void OnLevelStarted(GameDataBase& gameData) override { Strategy().OnLevelStarted(gameData); }
  void OnLevelCompleted(GameDataBase& gameData) override { Strategy().OnLevelCompleted(gameData); }
  void OnLevelFailed(GameDataBase& gameData) override { Strategy().OnLevelFailed(gameData); }
  void OnGameScreenBackClick(GameDataBase& gameData) override { Strategy().OnGameScreenBackClick(gameData); }
  void OpenWinScreen(WindowsManager& windowsManager, const LevelResult& result) override {
    Strategy().OpenWinScreen(windowsManager, result);
  }
  WinScreenConfig GetWinScreenConfig(WinnerType winner) const override {
    return Strategy().GetWinScreenConfig(winner);
  }
  void OpenLoseScreen(WindowsManager& windowsManager, GameDataBase& gameData) {
    Strategy().OpenLoseScreen(windowsManager, gameData);
  }
  // The strategy may choose another mode as it opens the menu, so it is kept alive until it returns.
  void OpenMainScreen(WindowsManager& windowsManager) {
    const Service<IGameModeStrategy> current = _gameStrategy;
    current->OpenMainScreen(windowsManager);
  }

 private:
  void CountAttempt();
  void ChooseNewLevel();

  Service<IAdsManager> _adsManager;
  std::shared_ptr<GameProfileManager> _gameProfileManager;
  Service<SettingsWrapper> _settingsWrapper;
  std::map<GameMode, std::shared_ptr<GameModeProviderBase>> _gameModesProviders;
  GameMode _actualGameMode = GameMode::Default;
  Service<IGameModeStrategy> _gameStrategy;
  std::shared_ptr<GameDataBase> _gameData;
};

}  // namespace plumbay
