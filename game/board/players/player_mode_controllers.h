// Whose turn it is, when hands are dealt, where an advert may come, and when the level is over.
#pragma once

#include "engine/scene/behaviour.h"
#include "game/board/players/player_controllers.h"
#include "game/rules/hands/tile_stack_generator_controllers.h"
#include "game/services/screens/game_window.h"

namespace plumbay {

class SettingsWrapper;

class PlayerModeController : public virtual Tracked {
 public:
  // The field and the dealer outlive the controller.
  struct Table {
    GameFieldController& Field;
    ITileStackGeneratorController& Dealer;
    Ref<IGameWindow> Window;
    std::shared_ptr<GameDataBase> GameData;
  };

  explicit PlayerModeController(Table table);

  Event<WinnerType> GameFinished;
  // After each path that does not end the level.
  Event<> MoveFinished;

  // A resumed level may be over already.
  void StartGame();
  void FinishGame();
  void PlayHideStacksAnimation() const;

 protected:
  void AddSide(PlayerController& side);
  void Run(Routine routine);
  // False, and perhaps a note for the advert service, when none is due.
  bool IsInterstitialDue() const;
  // Shows the saved hand of a resumed level.
  Tween RestoreHand(PlayerController& side) const;

  Table _table;

 private:
  virtual void Begin() = 0;
  virtual void OnMoveFinished() = 0;
  void OnPathFinished();
  Routine FinishAfterAMoment(WinnerType winner);

  std::vector<PlayerController*> _sides;
  RoutineScope _routine;
};

// One side, whose turn never ends.
class SinglePlayerModeController : public PlayerModeController {
 public:
  SinglePlayerModeController(Table table, std::unique_ptr<PlayerController> side);

 private:
  void Begin() override;
  void OnMoveMade();
  void OnMoveFinished() override;
  void ProcessPlayerHand();

  std::unique_ptr<PlayerController> _side;
  bool _isInterPending = false;
};

// The human and the bot take turns of three drops; both are dealt their hands when the human's turn begins.
class MultiPlayerModeController : public PlayerModeController {
 public:
  MultiPlayerModeController(Table table, std::unique_ptr<PlayerController> human,
                            std::unique_ptr<BotPlayerController> bot,
                            std::shared_ptr<const SettingsWrapper> settings);

 private:
  PlayerController& Current() const { return _gameData->IsBotTurn ? *_bot : *_human; }
  void Begin() override { Run(Opening()); }
  void OnMoveFinished() override;
  void SwitchSides();
  Tween GetDrawPlayerHandsAnimation();
  Routine Opening();
  Routine PlayerTurn();
  Routine BotTurn();

  std::unique_ptr<PlayerController> _human;
  std::unique_ptr<BotPlayerController> _bot;
  std::shared_ptr<GameDataMultiplayer> _gameData;
  std::shared_ptr<const SettingsWrapper> _settings;
};

}  // namespace plumbay
