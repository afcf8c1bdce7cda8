// The scores of the level in play. They live in its record, so they are saved with it.
#pragma once

#include <memory>

#include "game/data/level/game_data.h"
#include "game/rules/players.h"

namespace plumbay {

// A clear counts for the side whose turn the record says it is; alone, that is always the player.
class ScoresManager : public IScoresManager {
 public:
  ScoresManager(int scoresPerTile, int targetScore, std::shared_ptr<GameDataBase> gameData)
      : _scoresPerTile(scoresPerTile),
        _targetScore(targetScore),
        _gameData(std::move(gameData)),
        _multiplayer(std::dynamic_pointer_cast<GameDataMultiplayer>(_gameData)) {}

  int Scores() const override { return _gameData->Scores; }
  int ScoresBot() const override { return _multiplayer ? _multiplayer->BotScores : 0; }
  int TargetScore() const override { return _targetScore; }

  void ApplyScoresFromSave(int amount) override { ScoreTiles(amount); }
  void ScoreTiles(int amount) override {
    const bool isBot = _multiplayer && _multiplayer->IsBotTurn;
    const int score = (isBot ? ScoresBot() : Scores()) + amount * _scoresPerTile;
    _gameData->SetScore(score, isBot);
    (isBot ? BotScoresUpdated : ScoresUpdated)(score);
  }

 private:
  int _scoresPerTile;
  int _targetScore;
  std::shared_ptr<GameDataBase> _gameData;
  std::shared_ptr<GameDataMultiplayer> _multiplayer;
};

}  // namespace plumbay
