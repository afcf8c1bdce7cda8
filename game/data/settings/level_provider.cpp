/*
 * Turns the tutorial flag and the win count of the game profile into a level id.
 */
#include "game/data/settings/level_provider.h"

#include "game/data/profiles/game_profile_manager.h"

namespace plumbay {

std::string LevelProvider::GetNextLevelId() const {
  if (!_gameProfileManager->IsTutorialCompleted()) return _tutorialLevelId;
  if (!_sequence || _sequence->Levels.empty()) return {};
  const auto won = static_cast<size_t>(_gameProfileManager->TotalFinishedLevels());
  // With 10 levels, 23 wins give index 3. The check for an empty list above also keeps this from
  // dividing by zero.
  return _sequence->Levels[won % _sequence->Levels.size()];
}

}  // namespace plumbay
