// The live board. It takes every drop, and applies a path one move at a time, in step with the view.
#pragma once

#include "game/board/view/game_field_view.h"
#include "game/data/level/game_data.h"
#include "game/rules/field_analyzer.h"

namespace plumbay {

struct LevelConfig;

class GameFieldController : public virtual Tracked {
 public:
  // Builds the level's board, or resumes the record's with whatever merges it still owed.
  GameFieldController(Ref<GameFieldView> view, std::shared_ptr<IScoresManager> scoresManager,
                      std::shared_ptr<GameDataBase> gameData, const LevelConfig& level);

  // A path has been applied to its end.
  Event<> PathAnimationFinished;

  GameFieldView& View() const { return *_view; }
  const FieldState& Board() const { return *_gameData->FieldState; }
  const std::shared_ptr<FieldAnalyzer>& Analyzer() const { return _fieldAnalyzer; }
  bool IsAnimating() const { return _isAnimationInProgress; }
  WinnerType CheckIsGameFinished() const { return _fieldAnalyzer->CheckIsGameFinished(*_scoresManager); }

  void PutStackIntoCell(TileStackView& stack, Vector2SByte cell);
  // Takes the place of what is left of an earlier path. One found for an older board is reported and refused.
  void ApplyPath(const MatchesPath& path);
  // No further move is applied.
  void Unsubscribe() { _view->MoveAnimationFinished.RemoveAll(this); }

 private:
  void ApplySave();
  void ApplyNextMove();

  Ref<GameFieldView> _view;
  std::shared_ptr<IScoresManager> _scoresManager;
  std::shared_ptr<GameDataBase> _gameData;
  std::shared_ptr<FieldAnalyzer> _fieldAnalyzer = std::make_shared<FieldAnalyzer>();
  std::vector<Move> _moves;
  std::size_t _nextMove = 0;
  bool _isAnimationInProgress = false;
};

}  // namespace plumbay
