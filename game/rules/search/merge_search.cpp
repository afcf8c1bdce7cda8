#include "game/rules/search/merge_search.h"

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
    if (IsCurrentBest(dropped)) {
      _best.Steps.resize(_depth);
      for (size_t i = 0; i < _depth; ++i) _best.Steps[i] = _trail[i].Step;
      _best.Destructions = _destructions;
      _best.EmptiedCells = _emptiedCells;
    }
    PushMoves(board, move.Hash);
    if (_visited.IsFull() && !_visited.Grow(stop)) break;
  }
  BackUpTo(board, 0);
  return stop.stop_requested() ? nullptr : &_best;
}

void MergeSearch::Start(const PackedBoard& board) {
  _visited.Clear();
  _pendingCount = 0;
  _depth = 0;
  _destructions = _emptiedCells = 0;
  _best.Steps.clear();
  _best.Destructions = _best.EmptiedCells = 0;
  _targets.resize(board.CellsCount());
  _movers.resize(board.CellsCount());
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
// opposite order. A cell that shows the colour of a neighbour is the first cell of a move as well as the
// second, so the cells on which moves end are all that need noting.
void MergeSearch::PushMoves(const PackedBoard& board, std::uint32_t hash) {
  Cell* const targets = _targets.data();
  const std::uint32_t* const terms = _shares.Terms.data();
  const std::uint32_t* const factors = _shares.Factors.data();
  std::uint32_t* const weights = _shares.Weights.data();
  std::uint32_t* const laterCells = _shares.LaterCells.data();
  size_t targetsCount = 0;
  std::uint32_t weight = 1;
  std::uint32_t sum = 0;
  for (auto rank = static_cast<std::uint32_t>(_occupied.size()); rank-- != 0;) {
    const Cell cell = _occupied[rank];
    targets[targetsCount] = cell;  // Written either way, because a branch here is unpredictable.
    targetsCount += board.Stirs(cell);
    weights[rank] = weight;
    laterCells[rank] = sum;
    sum += terms[rank] * weight;
    weight *= factors[rank];
  }
  if (targetsCount == 0) return;

  Mover* const movers = _movers.data();
  for (size_t i = 0; i < targetsCount; ++i) {
    const Cell cell = targets[i];
    const Stack& stack = board[cell];
    const Stack& rest = board.Below(stack);
    const std::uint32_t rank = _ranks[cell];
    const std::uint32_t scale = rest.IsEmpty() ? EmptyingScale : 1;
    const std::uint32_t earlier = hash - laterCells[rank] - terms[rank] * weights[rank];
    movers[cell] = {.HashWithout = earlier * scale + Term(rest, rank) * weights[rank] + laterCells[rank],
                    .Scale = scale,
                    .Weight = weights[rank],
                    .Amount = stack.Amount};
  }

  constexpr size_t MostMovesPerCell = PackedBoard::Directions + 1;
  if (_pending.size() < _pendingCount + targetsCount * MostMovesPerCell)
    _pending.resize(2 * (_pendingCount + targetsCount * MostMovesPerCell));
  Candidate* const first = _pending.data() + _pendingCount;
  Candidate* const last = _visited.IsLarge() ? WriteMoves<true>(board, targetsCount, first)
                                             : WriteMoves<false>(board, targetsCount, first);
  _pendingCount = static_cast<size_t>(last - _pending.data());
}

// A board that is known now is known when its turn comes, so its move is dropped now: at once while the
// visited set fits in the cache, after all are written once it does not, so that the memory they need is
// fetched meanwhile. Whether a board is known is a toss-up, so a move is written either way. Answers the end
// of the moves kept.
template <bool IsLarge>
MergeSearch::Candidate* MergeSearch::WriteMoves(const PackedBoard& board, size_t targetsCount,
                                                Candidate* pending) {
  Candidate* const first = pending;
  const auto depth = static_cast<std::uint32_t>(_depth);
  const auto push = [&](std::uint32_t next, Cell from, Cell to) __attribute__((always_inline)) {
    *pending = {next, depth, from, to};
    if constexpr (IsLarge) {
      _visited.Prefetch(next);
      ++pending;
    } else {
      pending += !_visited.Contains(next);
    }
  };
  const Mover* const movers = _movers.data();
  for (size_t i = 0; i < targetsCount; ++i) {
    const Cell to = _targets[i];
    const Mover target = movers[to];
    for (unsigned matches = board.Matches(to); matches != 0;) {
      const int direction = static_cast<int>(std::bit_width(matches)) - 1;
      matches ^= 1U << direction;
      const Cell from = board.Neighbour(to, direction);
      const Mover& source = movers[from];
      // Amounts are bytes, so the gain wraps as the amount does.
      const std::uint32_t grown = static_cast<std::uint8_t>(target.Amount + source.Amount);
      const std::uint32_t gain = ((grown - target.Amount) << AmountShift) * target.Weight;
      push(source.HashWithout + gain * (to < from ? source.Scale : 1), from, to);
    }
    if (target.Amount >= TilesThreshold) push(target.HashWithout, to, to);
  }
  if constexpr (IsLarge) {
    Candidate* kept = first;
    for (const Candidate* move = first; move != pending; ++move) {
      *kept = *move;
      kept += !_visited.Contains(move->Hash);
    }
    pending = kept;
  }
  return pending;
}

inline void MergeSearch::Advance(PackedBoard& board, const Candidate& move) {
  BackUpTo(board, move.Depth);
  if (_depth == _trail.size()) _trail.resize(2 * _depth + 1);
  Made& made = _trail[_depth++];
  std::uint32_t* const terms = _shares.Terms.data();
  const std::uint32_t fromRank = _ranks[move.From];
  const std::uint32_t toRank = _ranks[move.To];
  made.FromTerm = terms[fromRank];
  made.ToTerm = terms[toRank];
  board.SaveAround(move.From, made.Around);
  made.Step = board.Apply(move.From, move.To);
  const PackedBoard::Step& step = made.Step;
  if (!step.IsDestruction()) {
    const std::uint32_t grown = board[step.To].Amount;
    terms[toRank] += (grown - static_cast<std::uint8_t>(grown - step.Source.Amount)) << AmountShift;
  }
  const Stack& rest = board[step.From];
  terms[fromRank] = Term(rest, fromRank);
  _shares.Factors[fromRank] = Factor(rest);
  _destructions += step.IsDestruction();
  _emptiedCells += step.Source.GroupsCount == 1;
}

inline void MergeSearch::BackUpTo(PackedBoard& board, size_t depth) {
  std::uint32_t* const terms = _shares.Terms.data();
  std::uint32_t* const factors = _shares.Factors.data();
  while (_depth > depth) {
    const Made& made = _trail[--_depth];
    const PackedBoard::Step& step = made.Step;
    board.Undo(step, made.Around);
    const std::uint32_t fromRank = _ranks[step.From];
    terms[_ranks[step.To]] = made.ToTerm;
    terms[fromRank] = made.FromTerm;
    factors[fromRank] = StackFactor;
    _destructions -= step.IsDestruction();
    _emptiedCells -= step.Source.GroupsCount == 1;
  }
}

// More clears win, then more moves, then fewer buried groups. Every move takes one group off the board, so of
// two equally long paths the one that empties fewer cells leaves fewer buried. A tie goes to the later path
// if it begins by bringing tiles onto the dropped stack.
inline bool MergeSearch::IsCurrentBest(Cell dropped) const {
  const auto merit = [](const Path& path) {
    return std::tuple(path.Destructions, path.Steps.size(), -path.EmptiedCells);
  };
  const auto order = std::tuple(_destructions, _depth, -_emptiedCells) <=> merit(_best);
  return order > 0 || (order == 0 && _trail[0].Step.To == dropped);
}

}  // namespace plumbay
