/*
 * Plans several drops in one look-ahead search and serves them through a cursor, so a new search
 * runs only once the previous plan is used up. Random drops neither read the plan nor move its
 * cursor.
 */
#include "game/rules/search/path_finder_bot.h"

#include <algorithm>

#include "engine/base/random.h"

namespace plumbay {
namespace {

// Gives indices into the caller's span, not positions among the filled stacks: {empty, A, B}
// yields {1, 2}.
std::vector<int> FilledSlots(std::span<const TileStackData> stacks) {
  std::vector<int> slots;
  for (int slot = 0; slot < std::ssize(stacks); ++slot) {
    if (!stacks[slot].IsEmpty()) slots.push_back(slot);
  }
  return slots;
}

}  // namespace

void PathFinderBot::ResetPathFinder() {
  _bestMoves.clear();
  _movesCount = _botMoveIndex = 0;
}

std::optional<BotMove> PathFinderBot::GetBestMove(std::span<const TileStackData> stacksAvailable,
                                                  const FieldState& fieldState, int movesCount,
                                                  const std::stop_token& stop) {
  if (BotLevel == 0) return std::nullopt;
  if (_botMoveIndex >= _movesCount) {
    ResetPathFinder();
    // At level 2, with three filled stacks and one drop left, this is min(2, 3, 1) = 1.
    _movesCount = std::min({BotLevel, static_cast<int>(FilledSlots(stacksAvailable).size()), movesCount});
    _bestMoves = _lookAhead.GetBestMoves(stacksAvailable, fieldState, _movesCount, stop);
  }
  // The cursor advances even when the plan is empty, so a fruitless search is not repeated until
  // _movesCount calls have been answered.
  const int index = _botMoveIndex++;
  if (_bestMoves.empty()) return std::nullopt;
  return std::move(_bestMoves[index]);
}

std::optional<BotMove> PathFinderBot::GetRandomMove(std::span<const TileStackData> allStacks,
                                                    const FieldState& fieldState) {
  const std::vector<Vector2SByte> cells = fieldState.GetAllEmptyCells();
  const std::vector<int> slots = FilledSlots(allStacks);
  if (cells.empty() || slots.empty()) return std::nullopt;
  const int slot = slots[SharedRandom::Next(static_cast<int>(slots.size()))];
  const Vector2SByte cell = cells[SharedRandom::Next(static_cast<int>(cells.size()))];
  // The path search expects the dropped stack to be on the board already, so it is placed on a
  // copy.
  FieldState field = fieldState;
  field.PutStackIntoCell(allStacks[slot], cell);
  return BotMove{_pathFinder.GetBestMoves(field, cell), slot, cell};
}

}  // namespace plumbay
