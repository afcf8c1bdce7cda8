// What all modes do unless they say otherwise, and the default mode: the sequence of ordinary levels.
#pragma once

#include "game/app/modes/game_mode_strategy.h"
#include "modules/core/context/service.h"
#include "modules/rateus/rate_us_analytics.h"

namespace plumbay {

class GameProfileManager;
class RateUsController;

// Holds what modes share at a level's end: a win adds one to the total of finished levels, and
// both results go to the rating controller. An override has to call the base method to keep that,
// and a concrete mode must add GetPlacement.
class BaseGameModeStrategy : public IGameModeStrategy {
 public:
  BaseGameModeStrategy();

  virtual RateUsAnalytics::Placement GetPlacement() const = 0;

  void OnLevelCompleted(GameDataBase& gameData) override;
  void OnLevelFailed(GameDataBase& gameData) override;
  void OpenWinScreen(WindowsManager& windowsManager, const LevelResult& result) override;
  WinScreenConfig GetWinScreenConfig(WinnerType winner) const override;
  void OpenMainScreen(WindowsManager& windowsManager) override;

 protected:
  // Protected, as the default mode raises a counter of its own in the same profile.
  Service<GameProfileManager> _gameProfileManager;
  Service<RateUsController> _rateUsController;
};

class DefaultGameModeStrategy : public BaseGameModeStrategy {
 public:
  explicit DefaultGameModeStrategy(Action levelCompleted) : _levelCompleted(std::move(levelCompleted)) {}

  RateUsAnalytics::Placement GetPlacement() const override { return RateUsAnalytics::Placement::core; }

  // Winning and losing both delete the level's save; leaving keeps it.
  void OnLevelCompleted(GameDataBase& gameData) override;
  void OnLevelFailed(GameDataBase& gameData) override;
  void OnGameScreenBackClick(GameDataBase& gameData) override;

 private:
  // Called at a win only; a lost level or a step back leaves it alone.
  Action _levelCompleted;
};

class DefaultGameModeProvider : public GameModeProviderBase, public virtual Tracked {
 public:
  std::shared_ptr<IGameModeStrategy> ProvideMode() override;

  // Raised at a win in a strategy that this provider made.
  Event<> LevelComplete;
};

}  // namespace plumbay
