// Picks the level to play next: the tutorial until it is completed, then the sequence by the count of levels
// won. So a lost level comes again, and the sequence starts over after its last.
#pragma once

#include <memory>
#include <string>

#include "game/rules/settings/game_settings.h"

namespace plumbay {

class GameProfileManager;

class LevelProvider {
 public:
  LevelProvider(std::string tutorialLevelId, std::shared_ptr<const LevelSequence> levelSequence,
                std::shared_ptr<const GameProfileManager> gameProfileManager)
      : _tutorialLevelId(std::move(tutorialLevelId)),
        _sequence(std::move(levelSequence)),
        _gameProfileManager(std::move(gameProfileManager)) {}

  // Empty when the sequence is missing or has no levels.
  std::string GetNextLevelId() const;

 private:
  std::string _tutorialLevelId;
  std::shared_ptr<const LevelSequence> _sequence;
  std::shared_ptr<const GameProfileManager> _gameProfileManager;
};

}  // namespace plumbay
