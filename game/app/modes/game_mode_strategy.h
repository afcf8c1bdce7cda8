// What a game mode makes of a level's start and end, and which screens it opens. A strategy is made afresh by
// its mode's provider whenever the mode is selected.
#pragma once

#include <memory>

#include "game/services/modes/game_modes.h"

namespace plumbay {

class IGameModeStrategy {
 public:
  virtual ~IGameModeStrategy() = default;

  virtual GameMode Mode() const { return GameMode::Default; }
  virtual std::string GetLevelTitle() const { return {}; }

  virtual void OnLevelStarted(GameDataBase& /*gameData*/) {}
  virtual void OnLevelCompleted(GameDataBase& gameData) = 0;
  virtual void OnLevelFailed(GameDataBase& gameData) = 0;
  virtual void OnGameScreenBackClick(GameDataBase& /*gameData*/) {}

  virtual void OpenWinScreen(WindowsManager& windowsManager, const LevelResult& result) = 0;
  virtual WinScreenConfig GetWinScreenConfig(WinnerType winner) const = 0;
  // Only a mode with a lose screen of its own opens one.
  virtual void OpenLoseScreen(WindowsManager& /*windowsManager*/, GameDataBase& /*gameData*/) {}
  // The first window of the menu scene.
  virtual void OpenMainScreen(WindowsManager& windowsManager) = 0;
};

class GameModeProviderBase {
 public:
  virtual ~GameModeProviderBase() = default;
  virtual std::shared_ptr<IGameModeStrategy> ProvideMode() = 0;
};

}  // namespace plumbay
