// Who plays a level, how they score and how it can end.
#pragma once

#include "engine/base/event.h"

namespace plumbay {

enum class PlayerType { Player = 1, Opponent = 2 };

enum class PlayerModeType { SinglePlayer, SingleBot, Multiplayer };

// A draw is a full board short of the target, and counts as a loss.
enum class WinnerType { Player, Opponent, Draw, None };

class IScoresManager {
 public:
  virtual ~IScoresManager() = default;

  virtual int Scores() const = 0;
  virtual int ScoresBot() const = 0;
  virtual int TargetScore() const = 0;

  // Both take a count of cleared tiles: found pending in a resumed level, and cleared in play.
  virtual void ApplyScoresFromSave(int amount) = 0;
  virtual void ScoreTiles(int amount) = 0;

  // Raised with the new score.
  Event<int> ScoresUpdated;
  Event<int> BotScoresUpdated;
};

}  // namespace plumbay
