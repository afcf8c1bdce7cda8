// The mode in which an event's level is played. Its board comes from the event's levels pack, whose entries
// are the same serialized level record as the settings package's; its events go to the module with the
// level's id instead of the game's save, and leaving it leads to the event screen, or to the menu where the
// event brings none, and back to the default mode.
#pragma once

#include <functional>
#include <memory>

#include "game/app/modes/default_game_mode.h"

namespace plumbay {

class GameModeController;
class ILiveOpsFacade;
class LiveOpsController;
class SettingsWrapper;
struct PlayRequestData;

class LiveOpsGameModeStrategy : public BaseGameModeStrategy {
 public:
  explicit LiveOpsGameModeStrategy(std::shared_ptr<ILiveOpsFacade> facade) : _facade(std::move(facade)) {}

  GameMode Mode() const override { return GameMode::LiveOps; }
  RateUsAnalytics::Placement GetPlacement() const override { return RateUsAnalytics::Placement::liveops; }
  std::string GetLevelTitle() const override { return _levelId; }

  void OnLevelStarted(GameDataBase& gameData) override;
  void OnLevelCompleted(GameDataBase& gameData) override;
  void OnLevelFailed(GameDataBase& gameData) override;
  void OnGameScreenBackClick(GameDataBase& gameData) override;
  WinScreenConfig GetWinScreenConfig(WinnerType winner) const override;
  void OpenMainScreen(WindowsManager& windowsManager) override;

 private:
  std::shared_ptr<ILiveOpsFacade> _facade;
  std::string _levelId;  // Of the level last started, won, lost or left.
};

// Registered while the plug-in initialises, before its facade is made: each strategy takes the facade of its
// moment.
class LiveOpsGameModeProvider : public GameModeProviderBase {
 public:
  explicit LiveOpsGameModeProvider(std::function<std::shared_ptr<ILiveOpsFacade>()> facade)
      : _facade(std::move(facade)) {}

  std::shared_ptr<IGameModeStrategy> ProvideMode() override {
    return std::make_shared<LiveOpsGameModeStrategy>(_facade());
  }

 private:
  std::function<std::shared_ptr<ILiveOpsFacade>()> _facade;
};

// Starts an event's level on the real board: reads it from the current event's levels pack, switches to the
// live-ops mode and asks for the start. A level that cannot be read is reported and starts nothing; a refused
// start goes back to the default mode. True when the game accepted the start.
bool StartLiveOpsLevel(const PlayRequestData& request, LiveOpsController& controller,
                       SettingsWrapper& settings, GameModeController& modes);

}  // namespace plumbay
