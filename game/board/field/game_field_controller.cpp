/*
 * Applies drops and paths of moves to the record's field state and keeps its scores and counts in
 * step. ApplyNextMove changes the board and starts the view's animation, whose end calls it again
 * until the path is used up. A resumed board gets its owed moves at once, without animation.
 */
#include "game/board/field/game_field_controller.h"

#include "game/rules/handled_exceptions.h"
#include "game/rules/settings/game_settings.h"

namespace plumbay {

GameFieldController::GameFieldController(Ref<GameFieldView> view,
                                         std::shared_ptr<IScoresManager> scoresManager,
                                         std::shared_ptr<GameDataBase> gameData, const LevelConfig& level)
    : _view(std::move(view)), _scoresManager(std::move(scoresManager)), _gameData(std::move(gameData)) {
  _view->MoveAnimationFinished.Add(this, &GameFieldController::ApplyNextMove);
  const bool isResumed = _gameData->IsSave && _gameData->FieldState;
  if (!isResumed) _gameData->SetFieldState(std::make_shared<FieldState>(level.FieldState));
  _gameData->FieldState->ProcessCells();
  // Needs the field state chosen above, and must precede ApplySave, which asks the analyzer for a
  // path.
  _fieldAnalyzer->Init(_gameData->FieldState);
  if (isResumed) ApplySave();
}

void GameFieldController::ApplySave() {
  if (const std::optional<MatchesPath> path = _fieldAnalyzer->GetBestPath(Vector2SByte::one)) {
    for (const Move& move : path->Moves) {
      _gameData->FieldState->ApplyMove(move);
      if (move.IsDestruction()) _scoresManager->ApplyScoresFromSave(move.Amount);
    }
  }
  _gameData->SubscribeFieldState();
}

void GameFieldController::PutStackIntoCell(TileStackView& stack, Vector2SByte cell) {
  _gameData->IncreaseStacksPutOntoFieldCount();
  _gameData->FieldState->PutStackIntoCell(stack.Data(), cell);
  _view->PutStackOnField(stack, cell);
}

void GameFieldController::ApplyPath(const MatchesPath& path) {
  // A path found after 12 applied moves is refused once the board has had a 13th, since its cells
  // may have changed.
  if (Board().AppliedMovesCount != path.FieldAppliedMovesCounter) {
    return GameHandledExceptions::Report("GameField", GameHandledExceptionReason::invalid_path, std::nullopt,
                                         "applied moves count differs, path invalid");
  }
  _fieldAnalyzer->ExpectPath(path);
  _moves = path.Moves;
  _nextMove = 0;
  // During an animation the new path waits for the current move's end; starting it here as well
  // would run two moves at once.
  if (!_isAnimationInProgress) ApplyNextMove();
}

void GameFieldController::ApplyNextMove() {
  _isAnimationInProgress = _nextMove < _moves.size();
  if (!_isAnimationInProgress) {
    // The flag is already false, so a listener that calls ApplyPath gets its first move started
    // immediately.
    PathAnimationFinished();
    _view->FadeInStackCounters(StackCounterHideReason::TilesAnimation);
    return;
  }
  // A copy, because a listener called further down may replace _moves through ApplyPath.
  const Move move = _moves[_nextMove++];
  if (move.IsDestruction()) {
    _scoresManager->ScoreTiles(move.Amount);
  } else {
    _gameData->IncreaseMatchesCount();
  }
  _gameData->FieldState->ApplyMove(move);
  // Clears that follow each other play together.
  const bool overlapsNext =
      move.IsDestruction() && _nextMove < _moves.size() && _moves[_nextMove].IsDestruction();
  // For a merge and two clears the flags are true, false, true: only the first clear lets the next
  // move overlap it.
  _view->AnimateMove(move, !overlapsNext);
}

}  // namespace plumbay
