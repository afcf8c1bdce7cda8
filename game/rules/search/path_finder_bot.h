// Chooses the bot's drops. It plans up to BotLevel of them at once and hands them out one by one, because
// nothing else changes the board during its turn. An object serves one thread at a time: lend it to a worker
// together with copies of the hand and the board, and leave it alone until that worker has returned.
#pragma once

#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "game/rules/search/look_ahead.h"
#include "game/rules/search/path_finder_optimized.h"

namespace plumbay {

class PathFinderBot {
 public:
  int BotLevel = 2;  // How many drops it looks ahead, 0 to 3.

  // Forgets the plan. Call it when a move that was handed out will not be played.
  void ResetPathFinder();

  // The next planned drop, with `movesCount` drops left in the turn. Nothing means "drop at random": the
  // level is 0, or no plan moves a tile. A stop ends the planning, and the best plan so far stands.
  std::optional<BotMove> GetBestMove(std::span<const TileStackData> stacksAvailable,
                                     const FieldState& fieldState, int movesCount,
                                     const std::stop_token& stop = {});

  // Any stack on any free cell; nothing if there is no stack or no cell.
  std::optional<BotMove> GetRandomMove(std::span<const TileStackData> allStacks,
                                       const FieldState& fieldState);

 private:
  LookAhead _lookAhead;
  PathFinderOptimized _pathFinder;
  std::vector<BotMove> _bestMoves;  // Empty when the planning found nothing.
  int _movesCount = 0;              // The drops that the last planning covers, even if it found nothing.
  int _botMoveIndex = 0;
};

}  // namespace plumbay
