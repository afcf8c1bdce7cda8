// Stands in for the human, in simulations and scripted runs. Its chance comes from SharedRandom.
#pragma once

#include "game/rules/search/path_finder_bot.h"

namespace plumbay {

class AutomaticPlayer {
 public:
  enum class Skill {
    Random,
    OneDropAhead,  // Takes the drop with the most clears, then the most merges; any drop if none moves a
                   // tile.
  };

  explicit AutomaticPlayer(Skill skill = Skill::OneDropAhead) {
    _bot.BotLevel = skill == Skill::Random ? 0 : 1;
  }

  // Nothing if the hand is empty or the board full.
  std::optional<BotMove> ChooseDrop(std::span<const TileStackData> hand, const FieldState& board) {
    std::optional<BotMove> move = _bot.GetBestMove(hand, board, 1);
    return move ? std::move(move) : _bot.GetRandomMove(hand, board);
  }

 private:
  PathFinderBot _bot;
};

}  // namespace plumbay
