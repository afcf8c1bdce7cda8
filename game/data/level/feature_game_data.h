// The levels of daily challenges and live events are not saved; their modes wrap a plain record.
#pragma once

#include "game/data/level/game_data.h"

namespace plumbay {

struct DailyChallengeGameData {
  using Record = plumbay::GameDataBase;

  std::string LevelTitle;
  std::shared_ptr<Record> GameDataBase;

  explicit DailyChallengeGameData(std::shared_ptr<Record> gameData) : GameDataBase(std::move(gameData)) {}
  DailyChallengeGameData(std::string levelTitle, float progress)
      : LevelTitle(std::move(levelTitle)), GameDataBase(std::make_shared<Record>()) {
    GameDataBase->LevelProgress = progress;
  }
};

struct LiveOpsGameData {
  using Record = plumbay::GameDataBase;

  std::string LevelId;  // The record's own stays empty.
  std::shared_ptr<Record> GameDataBase;

  explicit LiveOpsGameData(std::shared_ptr<Record> gameData) : GameDataBase(std::move(gameData)) {}
  LiveOpsGameData(std::string levelId, float progress)
      : LevelId(std::move(levelId)), GameDataBase(std::make_shared<Record>()) {
    GameDataBase->LevelProgress = progress;
  }
};

}  // namespace plumbay
