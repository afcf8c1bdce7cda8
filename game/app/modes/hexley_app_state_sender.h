// Starts, ends and leaves levels of the default mode, keeping their save in step.
#pragma once

#include <memory>

#include "game/services/modes/app_state_sender.h"

namespace plumbay {

class GameModeController;
class IGameDataManager;

class HexleyAppStateSender : public IAppStateSender {
 public:
  HexleyAppStateSender(std::shared_ptr<GameModeController> gameModeController,
                       std::shared_ptr<IGameDataManager> gameDataManager)
      : _gameModeController(std::move(gameModeController)), _gameDataManager(std::move(gameDataManager)) {}

  bool IsSaveExists() const override;
  // A save that cannot be continued is reported and replaced by a new level: continuing is all that the menu
  // offers while there is one.
  void RequestLevelStart(bool isNewGame, GScreenName source) override;

  // Both stop saving. The first deletes the save.
  void LevelCompleted();
  void Back();

 private:
  bool TryStart(bool isNewGame, GScreenName source);

  std::shared_ptr<GameModeController> _gameModeController;
  std::shared_ptr<IGameDataManager> _gameDataManager;
};

}  // namespace plumbay
