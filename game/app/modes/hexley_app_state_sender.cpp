/*
 * Takes a request to start a level from the save to the mode controller. A continuation that fails
 * is tried again as a new game, and a level's end or a step back cuts the game off from saving.
 */
#include "game/app/modes/hexley_app_state_sender.h"

#include "game/app/modes/game_mode_controller.h"
#include "game/data/level/game_data_manager.h"

namespace plumbay {

bool HexleyAppStateSender::IsSaveExists() const { return _gameDataManager->IsSaveExists(); }

void HexleyAppStateSender::RequestLevelStart(bool isNewGame, GScreenName source) {
  if (TryStart(isNewGame, source)) return;
  // Without settings nothing can start, which says nothing against the save.
  if (!isNewGame && _gameModeController->HasGameSettings()) TryStart(/*isNewGame=*/true, source);
}

void HexleyAppStateSender::LevelCompleted() {
  _gameDataManager->Unsubscribe();
  _gameDataManager->DeleteSave();
}

void HexleyAppStateSender::Back() { _gameDataManager->Unsubscribe(); }

bool HexleyAppStateSender::TryStart(bool isNewGame, GScreenName source) {
  if (isNewGame) _gameDataManager->DeleteSave();
  const std::shared_ptr<GameDataBase> gameData = _gameDataManager->GameData();
  // RequestGameStart picks a level from the sequence only while this is false and the id is empty.
  gameData->IsSave = !isNewGame;
  gameData->SubscribePlayerHand();
  _gameDataManager->StartSaveRoutine();
  return _gameModeController->RequestGameStart(gameData, PlacementOf(source));
}

}  // namespace plumbay
