#include "game/rules/search/merge_search.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "game/rules/constants.h"

namespace plumbay {
namespace {

using Cell = PackedBoard::Cell;
using Stack = PackedBoard::Stack;
using Constants::Plumbay::TilesThreshold;

// The board hash folds the cells in order, with wrap-around: hash = hash * Factor(stack) + Term(stack, rank).
constexpr std::uint32_t HashSeed = 17;
constexpr std::uint32_t EmptyFactor = 31;
constexpr std::uint32_t StackFactor = 31 * 31 * 31;
constexpr int AmountShift = 8;

// When a cell empties, everything folded in before it is scaled by EmptyFactor / StackFactor. Odd numbers
// can be divided by modulo 2^32, so that is a multiplication.
constexpr std::uint32_t EmptyingScale = 0xCC520C41;
static_assert(StackFactor * EmptyingScale == EmptyFactor);

std::uint32_t Factor(const Stack& stack) { return stack.IsEmpty() ? EmptyFactor : StackFactor; }

std::uint32_t Term(const Stack& stack, std::uint32_t rank) {
  const std::uint32_t top = stack.Color | stack.Amount << AmountShift;
  const std::uint32_t occupied = top + stack.GroupsCount * 31U + rank * 31 * 31;
  return stack.IsEmpty() ? rank : occupied;
}

}  // namespace

const MergeSearch::Path* MergeSearch::Run(PackedBoard& board, Cell dropped, const std::stop_token& stop) {
  Start(board);
  PushMoves(board, HashOf());
  // Looking at the stop token costs a shared load, so it is looked at once in a while: a few microseconds.
  constexpr unsigned StopCheckMask = 0xFF;
  unsigned round = 0;
  while (_pendingCount != 0) {
    if ((++round & StopCheckMask) == 0 && stop.stop_requested()) break;
    const Candidate move = _pending[--_pendingCount];
    if (!_visited.AddIfNotPresent(move.Hash)) continue;
    ++_expanded;
    Advance(board, move);
    if (IsCurrentBest(dropped)) _best = _current;
    PushMoves(board, move.Hash);
    if (_visited.IsFull()) _visited.Grow(stop);
  }
  BackUpTo(board, 0);
  return stop.stop_requested() ? nullptr : &_best;
}

void MergeSearch::Start(const PackedBoard& board) {
  _visited.Clear();
  _pendingCount = 0;
  _current.Steps.clear();
  _current.Destructions = _current.EmptiedCells = 0;
  _best = _current;
  _targets.resize(board.CellsCount());
  _ranks.resize(board.CellsCount());
  _occupied.clear();
  for (int cell = 0; cell < board.CellsCount(); ++cell) {
    _ranks[cell] = static_cast<std::uint32_t>(_occupied.size());
    if (!board[cell].IsEmpty()) _occupied.push_back(static_cast<Cell>(cell));
  }
  const size_t count = _occupied.size();
  _shares.Terms.resize(count);
  _shares.Factors.resize(count);
  _shares.Weights.resize(count);
  _shares.LaterCells.resize(count);
  for (const Cell cell : _occupied) Refresh(board, cell);
}

inline void MergeSearch::Refresh(const PackedBoard& board, Cell cell) {
  const std::uint32_t rank = _ranks[cell];
  _shares.Terms[rank] = Term(board[cell], rank);
  _shares.Factors[rank] = Factor(board[cell]);
}

std::uint32_t MergeSearch::HashOf() const {
  std::uint32_t weight = 1;
  std::uint32_t sum = 0;
  for (size_t rank = _occupied.size(); rank-- != 0;) {
    sum += _shares.Terms[rank] * weight;
    weight *= _shares.Factors[rank];
  }
  return HashSeed * weight + sum;
}

// Moves are tried cell by cell: first its clear, then the merges onto it by direction. They are pushed in the
// opposite order. The hash of a move needs the shares of the cells from its own onwards, so the shares are
// noted, last cell first, only down to the lowest cell that a move can start from.
void MergeSearch::PushMoves(const PackedBoard& board, std::uint32_t hash) {
  Cell* const targets = _targets.data();
  size_t targetsCount = 0;
  for (auto cell = _occupied.rbegin(); cell != _occupied.rend(); ++cell) {
    targets[targetsCount] = *cell;  // Written either way, because a branch here is unpredictable.
    targetsCount += (board.Matches(*cell) | unsigned{board[*cell].Amount >= TilesThreshold}) != 0;
  }
  if (targetsCount == 0) return;

  const int lowestCell = std::max(0, targets[targetsCount - 1] - board.Reach());
  const std::uint32_t lowest = _ranks[lowestCell];
  const std::uint32_t* const terms = _shares.Terms.data();
  const std::uint32_t* const factors = _shares.Factors.data();
  std::uint32_t* const weights = _shares.Weights.data();
  std::uint32_t* const laterCells = _shares.LaterCells.data();
  std::uint32_t weight = 1;
  std::uint32_t sum = 0;
  for (auto rank = static_cast<std::uint32_t>(_occupied.size()); rank-- > lowest;) {
    weights[rank] = weight;
    laterCells[rank] = sum;
    sum += terms[rank] * weight;
    weight *= factors[rank];
  }

  constexpr size_t MostMovesPerCell = PackedBoard::Directions + 1;
  if (_pending.size() < _pendingCount + targetsCount * MostMovesPerCell)
    _pending.resize(2 * (_pendingCount + targetsCount * MostMovesPerCell));
  Candidate* pending = _pending.data() + _pendingCount;
  const auto depth = static_cast<std::uint32_t>(_current.Steps.size());
  const auto push = [&](Cell from, Cell to) __attribute__((always_inline)) {
    const std::uint32_t next = HashAfter(board, hash, from, to);
    _visited.Prefetch(next);
    *pending++ = {next, depth, from, to};
  };
  for (size_t i = 0; i < targetsCount; ++i) {
    const Cell to = targets[i];
    for (unsigned matches = board.Matches(to); matches != 0;) {
      const int direction = static_cast<int>(std::bit_width(matches)) - 1;
      matches ^= 1U << direction;
      push(board.Neighbour(to, direction), to);
    }
    if (board[to].Amount >= TilesThreshold) push(to, to);
  }
  // A board that is known now is known when its turn comes, so its move is dropped now. By this time the
  // memory for the first of them has arrived.
  Candidate* kept = _pending.data() + _pendingCount;
  for (const Candidate* move = kept; move != pending; ++move) {
    *kept = *move;
    kept += !_visited.Contains(move->Hash);
  }
  _pendingCount = static_cast<size_t>(kept - _pending.data());
}

[[gnu::always_inline]] inline std::uint32_t MergeSearch::HashAfter(const PackedBoard& board,
                                                                   std::uint32_t hash, Cell from,
                                                                   Cell to) const {
  const Stack& source = board[from];
  const Stack& rest = board.Below(source);
  const std::uint32_t rank = _ranks[from];
  const std::uint32_t weight = _shares.Weights[rank];
  const std::uint32_t laterCells = _shares.LaterCells[rank];

  const std::uint32_t grownAmount = static_cast<std::uint8_t>(board[to].Amount + source.Amount);
  const std::uint32_t gain = ((grownAmount - board[to].Amount) << AmountShift) * _shares.Weights[_ranks[to]];
  const std::uint32_t earlier = hash - laterCells - _shares.Terms[rank] * weight + gain * (to < from);
  const std::uint32_t later = laterCells + gain * (to > from);
  return earlier * (rest.IsEmpty() ? EmptyingScale : 1) + Term(rest, rank) * weight + later;
}

inline void MergeSearch::Advance(PackedBoard& board, const Candidate& move) {
  BackUpTo(board, move.Depth);
  const PackedBoard::Step step = board.Apply(move.From, move.To);
  Refresh(board, step.From);
  Refresh(board, step.To);
  _current.Steps.push_back(step);
  _current.Destructions += step.IsDestruction();
  _current.EmptiedCells += step.Source.GroupsCount == 1;
}

inline void MergeSearch::BackUpTo(PackedBoard& board, size_t depth) {
  while (_current.Steps.size() > depth) {
    const PackedBoard::Step& step = _current.Steps.back();
    board.Undo(step);
    Refresh(board, step.From);
    Refresh(board, step.To);
    _current.Destructions -= step.IsDestruction();
    _current.EmptiedCells -= step.Source.GroupsCount == 1;
    _current.Steps.pop_back();
  }
}

// More clears win, then more moves, then fewer buried groups. Every move takes one group off the board, so of
// two equally long paths the one that empties fewer cells leaves fewer buried. A tie goes to the later path
// if it begins by bringing tiles onto the dropped stack.
inline bool MergeSearch::IsCurrentBest(Cell dropped) const {
  const auto merit = [](const Path& path) {
    return std::tuple(path.Destructions, path.Steps.size(), -path.EmptiedCells);
  };
  const auto order = merit(_current) <=> merit(_best);
  return order > 0 || (order == 0 && _current.Steps.front().To == dropped);
}

}  // namespace plumbay
