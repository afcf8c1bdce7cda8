// How many drops make a turn. The game plays Triple.
#pragma once

#include "engine/base/random.h"
#include "game/rules/constants.h"

namespace plumbay {

enum class MultiplayerTurnsType { Single, Triple, Random };

class TurnType {
 public:
  explicit TurnType(MultiplayerTurnsType type = MultiplayerTurnsType::Triple)
      : _type(type),
        _movesCount(type == MultiplayerTurnsType::Single ? 1 : Constants::Plumbay::MaxMovesPerTurn) {}

  int MovesCount() const { return _movesCount; }

  // At the start of a turn. Only the bot does this, so a human's random turn is always the longest.
  void Reset() {
    if (_type == MultiplayerTurnsType::Random)
      _movesCount = 1 + SharedRandom::Next(Constants::Plumbay::MaxMovesPerTurn);
  }

 private:
  MultiplayerTurnsType _type;
  int _movesCount;
};

}  // namespace plumbay
