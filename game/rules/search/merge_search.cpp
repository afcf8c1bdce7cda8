#include "game/rules/search/merge_search.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>

#include "game/rules/constants.h"

namespace plumbay {
namespace {

using Cell = PackedBoard::Cell;
using Stack = PackedBoard::Stack;
using Constants::Plumbay::TilesThreshold;
using Form = VisitedSet::Form;

// The board hash folds the cells in order, with wrap-around: hash = hash * Factor(stack) + Term(stack, rank).
constexpr std::uint32_t HashSeed = 17;
constexpr std::uint32_t EmptyFactor = 31;
constexpr std::uint32_t StackFactor = 31 * 31 * 31;
constexpr std::uint32_t EmptyExponent = 1;
constexpr std::uint32_t StackExponent = 3;
// Odd numbers can be divided by modulo 2^32: these undo the factors.
constexpr std::uint32_t InverseOf(std::uint32_t odd) {
  std::uint32_t inverse = odd;  // Right in the lowest three bits; each step doubles the bits that are.
  for (int step = 0; step < 4; ++step) inverse *= 2 - odd * inverse;
  return inverse;
}
constexpr std::uint32_t EmptyInverse = InverseOf(EmptyFactor);
constexpr std::uint32_t StackInverse = InverseOf(StackFactor);
static_assert(EmptyFactor * EmptyInverse == 1 && StackFactor * StackInverse == 1);
constexpr int AmountShift = 8;

// When a cell empties, everything folded in before it is scaled by EmptyFactor / StackFactor. Odd numbers
// can be divided by modulo 2^32, so that is a multiplication.
constexpr std::uint32_t EmptyingScale = 0xCC520C41;
static_assert(StackFactor * EmptyingScale == EmptyFactor);

static_assert([] {
  for (size_t direction = 0; direction < NeighbourSteps.size(); ++direction) {
    if (NeighbourSteps[direction] != -NeighbourSteps[NeighbourSteps.size() - 1 - direction]) return false;
  }
  return true;
}());

// By the directions in which a cell matches its neighbours, the opposite directions.
constexpr std::array<std::uint8_t, 1U << PackedBoard::Directions> Opposites = [] {
  std::array<std::uint8_t, 1U << PackedBoard::Directions> opposites{};
  for (unsigned directions = 0; directions < opposites.size(); ++directions) {
    for (int direction = 0; direction < PackedBoard::Directions; ++direction) {
      if ((directions >> direction & 1U) != 0)
        opposites[directions] |= static_cast<std::uint8_t>(1U << (PackedBoard::Directions - 1 - direction));
    }
  }
  return opposites;
}();

std::uint32_t Top(const Stack& stack) { return stack.Color | stack.Amount << AmountShift; }

std::uint32_t Term(const Stack& stack, std::uint32_t rank) {
  const std::uint32_t occupied = Top(stack) + stack.GroupsCount * 31U + rank * 31 * 31;
  return stack.IsEmpty() ? rank : occupied;
}

}  // namespace

const MergeSearch::Path* MergeSearch::Run(PackedBoard& board, Cell dropped, const std::stop_token& stop) {
  Start(board);
  // Stores of moves could change anything of their type as far as the compiler knows, but not a copy that
  // only this function can see: kept here, the offsets are not copied again for every board.
  const Offsets offsets = board.Offsets();
  if (_notesStirring) {
    Explore<true>(board, offsets, dropped, stop);
  } else {
    Explore<false>(board, offsets, dropped, stop);
  }
  BackUpTo(board, 0);
  return stop.stop_requested() ? nullptr : &_best;
}

template <bool Noted>
void MergeSearch::Explore(PackedBoard& board, const Offsets& offsets, Cell dropped,
                          const std::stop_token& stop) {
  PushMoves<Form::Small, Noted>(board, offsets, VisitedSet::Mix(HashOf()), FindTargets<Noted>(board));
  for (bool going = true; going && _pendingEnd != _pending.data();) {
    switch (_visited.GetForm()) {
      case Form::Small:
        going = Search<Form::Small, Noted>(board, offsets, dropped, stop);
        break;
      case Form::Compact:
        going = Search<Form::Compact, Noted>(board, offsets, dropped, stop);
        break;
    }
  }
}

// Goes on while the visited set keeps its form, which it may change only as it grows. False once stopped.
template <VisitedSet::Form TableForm, bool Noted>
bool MergeSearch::Search(PackedBoard& board, const Offsets& offsets, Cell dropped,
                         const std::stop_token& stop) {
  // Looking at the stop token costs a shared load, so it is looked at once in a while, counted by the boards
  // expanded, which come every few moves taken off: some ten microseconds.
  constexpr unsigned StopCheckMask = 0x3F;
  unsigned round = 0;
  while (_pendingEnd != _pending.data()) {
    // Most moves taken off lead to a known board, so only the hash is read before the look-up.
    const Candidate* const next = --_pendingEnd;
    if (!_visited.AddIfNotPresentAs<TableForm>(next->Hash)) continue;
    const Candidate move = *next;
    if ((++round & StopCheckMask) == 0 && stop.stop_requested()) return false;
    ++_expanded;
    const Targets<Noted> targets = Advance<Noted>(board, move);
    if (IsCurrentBest(dropped)) {
      _best.Steps.resize(_depth);
      for (size_t i = 0; i < _depth; ++i) {
        const Made& made = _trail[i];
        _best.Steps[i] = {made.From, made.To, made.Kept.From, made.Kept.Matches[PackedBoard::MiddleOfAround]};
      }
      _best.Destructions = static_cast<int>(_tally.Destructions);
      _best.EmptiedCells = _tally.EmptiedCells;
    }
    PushMoves<TableForm, Noted>(board, offsets, move.Hash, targets);
    if (_visited.IsFull()) return _visited.Grow(stop);
  }
  return true;
}

void MergeSearch::Start(const PackedBoard& board) {
  _visited.Clear();
  _depth = 0;
  _tally = {};
  _best.Steps.clear();
  _best.Destructions = _best.EmptiedCells = 0;
  _targets.resize(board.CellsCount());
  // At most a merge from each neighbour and a clear end on a cell, and moves end only on cells with stacks.
  constexpr size_t MostMovesPerCell = PackedBoard::Directions + 1;
  _mostMoves = static_cast<size_t>(board.CellsCount()) * MostMovesPerCell;
  if (_pending.size() < _mostMoves) _pending.resize(2 * _mostMoves);
  _pendingEnd = _pending.data();
  _roomyEnd = _pending.data() + (_pending.size() - _mostMoves);
  _movers.resize(board.CellsCount());
  _ranks.resize(board.CellsCount());
  _occupied.clear();
  for (int cell = 0; cell < board.CellsCount(); ++cell) {
    _ranks[cell] = static_cast<std::uint32_t>(_occupied.size());
    if (!board[cell].IsEmpty()) _occupied.push_back(static_cast<Cell>(cell));
  }
  const auto count = static_cast<std::uint32_t>(_occupied.size());
  // A board without stacks is looked at once, from its first cell.
  _firstCell = count == 0 ? 0 : _occupied.front();
  _lastCell = count == 0 ? 0 : _occupied.back();
  _shares.resize(count);
  for (std::uint32_t rank = 0; rank < count; ++rank)
    _shares[rank] = {Term(board[_occupied[rank]], rank), StackFactor, StackInverse};
  static_assert(
      FieldState::MaxSide * FieldState::MaxSide * StackExponent <= std::numeric_limits<std::uint16_t>::max(),
      "The exponents of a full board fit in a tally");
  _tally.Exponents = static_cast<std::uint16_t>(count * StackExponent);
  if (_powers.size() <= _tally.Exponents) {
    _powers.resize(_tally.Exponents + 1);
    _powers[0] = 1;
    for (size_t exponent = 1; exponent < _powers.size(); ++exponent)
      _powers[exponent] = _powers[exponent - 1] * EmptyFactor;
  }
  // Every move takes one group off the board.
  size_t groupsCount = 0;
  size_t tilesCount = 0;
  for (const Cell cell : _occupied) {
    groupsCount += board[cell].GroupsCount;
    for (Stack stack = board[cell]; !stack.IsEmpty(); stack = board.Below(stack)) tilesCount += stack.Amount;
  }
  _mayWrap = tilesCount > std::numeric_limits<std::uint8_t>::max();
  if (_trail.size() < groupsCount) _trail.resize(groupsCount);
  _prefixes.resize(count + 1);
  _prefixes[0] = {HashSeed, 1};
  _foldedUpTo = 0;
  // The runs around the cells with a stack reach this far past the first and the last of them.
  const int reach = board.Reach();
  _notesStirring = count != 0 && (_lastCell + reach + 1) - (_firstCell - reach) < 64;
  if (_notesStirring) {
    _stirringTop = static_cast<Cell>(_lastCell + reach + 1);
    _runCells = board.RunCells();
    _reach = static_cast<unsigned>(reach);
    if (_noted.size() < groupsCount + 1) _noted.resize(groupsCount + 1);
    NotedCells noted{};
    for (int cell = _firstCell; cell <= _lastCell; ++cell) {
      const CellBits bit = CellBits{1} << (_stirringTop - cell);
      if (board.Stirs(static_cast<Cell>(cell))) noted.Stirring |= bit;
      if (board[cell].GroupsCount == 1) noted.Emptying |= bit;
    }
    _noted[0] = noted;
  }
}

std::uint32_t MergeSearch::HashOf() {
  const auto count = static_cast<std::uint32_t>(_occupied.size());
  FoldUpTo(count);
  return _prefixes[count].Fold;
}

inline void MergeSearch::FoldUpTo(std::uint32_t rank) {
  const Share* const shares = _shares.data();
  Prefix* const prefixes = _prefixes.data();
  // Carried from one prefix to the next in registers, rather than read back from the store just made.
  std::uint32_t folded = _foldedUpTo;
  if (folded < rank) {
    Prefix prefix = prefixes[folded];
    // Two at a time, so that the count is looked at half as often.
#pragma GCC unroll 2
    do {
      prefix = {prefix.Fold * shares[folded].Factor + shares[folded].Term,
                prefix.Inverse * shares[folded].Inverse};
      prefixes[++folded] = prefix;
    } while (folded < rank);
  }
  _foldedUpTo = std::max(_foldedUpTo, rank);
}

template <bool Noted>
inline MergeSearch::Targets<Noted> MergeSearch::FindTargets(const PackedBoard& board) {
  if constexpr (Noted) {
    return {_noted[_depth], _stirringTop};
  } else {
    Cell* const targets = _targets.data();
    return {targets, board.WriteStirring(_firstCell, _lastCell, targets)};
  }
}

// Moves are tried cell by cell: first its clear, then the merges onto it by direction. They are pushed in the
// opposite order. A cell that shows the colour of a neighbour is the first cell of a move as well as the
// second, so the cells on which moves end are all that need noting.
template <VisitedSet::Form TableForm, bool Noted>
inline void MergeSearch::PushMoves(const PackedBoard& board, const Offsets& offsets, std::uint32_t hash,
                                   const Targets<Noted>& targets) {
  if (targets.IsEmpty()) return;

  // A move that takes the top group off a cell changes its term; one that empties it changes its factor as
  // well, which scales everything folded in before it.
  const std::uint32_t* const ranks = _ranks.data();
  FoldUpTo(ranks[targets.Last()] + 1);
  const Prefix* const prefixes = _prefixes.data();
  // The hashes of moves are worked out mixed, as the visited set takes them, so weights are mixed too.
  const std::uint32_t power = _powers[_tally.Exponents] * VisitedSet::MixFactor;
  Mover* const movers = _movers.data();
  const auto prepare = [&](const Cell cell, const auto empties) __attribute__((always_inline)) {
    const Stack stack = board[cell];
    const std::uint32_t rank = ranks[cell];
    const std::uint32_t weight = power * prefixes[rank + 1].Inverse;
    // The cell's term after the move and before it, less what they share: the rank, and the groups under.
    const std::uint32_t after = empties
                                    ? (EmptyFactor - StackFactor) * prefixes[rank].Fold - (31 * 31 - 1) * rank
                                    : Top(board.Below(stack));
    const std::uint32_t before = Top(stack) + 31;
    Mover& mover = movers[cell];
    mover.HashWithout = hash + (after - before) * weight;
    mover.ScaledAmount = empties ? stack.Amount * EmptyingScale : stack.Amount;
    mover.Weight = weight << AmountShift;
    mover.Amount = stack.Amount;
  };
  if constexpr (Noted) {
    targets.EachTellingEmptying(prepare);
  } else {
    targets.EachTellingEmptying(board, prepare);
  }

  if (_pendingEnd > _roomyEnd) [[unlikely]] {
    const auto count = static_cast<size_t>(_pendingEnd - _pending.data());
    _pending.resize(2 * (count + _mostMoves));
    _pendingEnd = _pending.data() + count;
    _roomyEnd = _pending.data() + (_pending.size() - _mostMoves);
  }
  Candidate* const first = _pendingEnd;
  Candidate* last = nullptr;
  if constexpr (TableForm == Form::Compact) {
    const VisitedSet::CompactLookup visited = _visited.LookCompact();
    last = _mayWrap ? WriteMoves<true, true>(board, offsets, targets, first, visited)
                    : WriteMoves<true, false>(board, offsets, targets, first, visited);
  } else {
    const VisitedSet::Lookup visited = _visited.Look();
    last = _mayWrap ? WriteMoves<false, true>(board, offsets, targets, first, visited)
                    : WriteMoves<false, false>(board, offsets, targets, first, visited);
  }
  _pendingEnd = last;
}

// A board that is known now is known when its turn comes, so its move may be dropped now as well as then.
// While the visited set fits in the cache, each is looked up at once. In a compact one, which does not, only
// a board reached lately is dropped now, found in the small table of recent keys, which stays in the cache;
// any other waits for its turn, when the look-up that adds a board finds it if it is known, and meanwhile the
// memory for that look-up is fetched. Whether a board is known is a toss-up, so a move is written either way.
// Answers the end of the moves kept.
template <bool IsCompact, bool MayWrap, typename Found, typename Visited>
inline __attribute__((always_inline)) MergeSearch::Candidate* MergeSearch::WriteMoves(
    const PackedBoard& board, const Offsets& offsets, const Found& targets, Candidate* pending,
    const Visited visited) {
  // Stores of moves could change anything of their type as far as the compiler knows, so what the loop
  // reads again and again is copied first.
  const Mover* const movers = _movers.data();
  const auto depth = static_cast<std::uint32_t>(_depth);
  const auto push = [&](std::uint32_t next, Cell from, Cell to) __attribute__((always_inline)) {
    *pending = {next, depth, from, to};
    if constexpr (IsCompact) {
      // A branch, though often mispredicted: the moves after go on while the recent key is read, where a
      // count of the moves kept would make each wait for the one before.
      if (!visited.IsRecent(next)) {
        __builtin_prefetch(visited.HomeOf(next));
        ++pending;
      }
    } else {
      // Chosen rather than counted: a look-up ends on a branch of its own, which then decides this as well.
      Candidate* const kept = pending + 1;
      pending = visited.Contains(next) ? pending : kept;
    }
  };
  targets.EachBackwards([&](const Cell to) __attribute__((always_inline)) {
    const std::uint32_t weight = movers[to].Weight;
    // The last direction first, so by the opposite directions in order: a neighbour's offset is the opposite
    // of the one in the opposite direction.
    for (unsigned opposites = Opposites[board.Matches(to)]; opposites != 0; opposites &= opposites - 1) {
      const auto opposite = static_cast<unsigned>(std::countr_zero(opposites));
      const int offset = offsets[opposite];
      const auto from = static_cast<Cell>(to - offset);
      const Mover& source = movers[from];
      // Cells are in cell order along the array, so the sign of the offset tells which comes first.
      std::uint32_t gain = (offset < 0 ? source.ScaledAmount : source.Amount) * weight;
      if constexpr (MayWrap) {
        // Amounts are bytes, so the gain wraps as the amount does, on a board with tiles enough: it is 256
        // tiles short then. That is seldom, so it costs a well-foretold branch. An amount of at most a byte
        // is never a multiple of 2^26, so only the scale one leaves it as it is.
        if (movers[to].Amount + source.Amount > std::numeric_limits<std::uint8_t>::max()) [[unlikely]] {
          const std::uint32_t scale = offset < 0 && source.ScaledAmount != source.Amount ? EmptyingScale : 1;
          gain -= (std::uint32_t{std::numeric_limits<std::uint8_t>::max()} + 1) * weight * scale;
        }
      }
      push(source.HashWithout + gain, from, to);
    }
    // Its own amount and hash are read only now: held through the merges onto it, which need all the
    // registers there are, they would be stored aside and read back for every cell.
    const Mover& target = movers[to];
    if (target.Amount >= TilesThreshold) push(target.HashWithout, to, to);
  });
  return pending;
}

// Whatever is read from the search's own storage is read before the board's stores, which could change it as
// far as the compiler knows.
template <bool Noted>
inline MergeSearch::Targets<Noted> MergeSearch::Advance(PackedBoard& board, const Candidate& move) {
  BackUpTo(board, move.Depth);
  const size_t depth = _depth;
  Made& made = _trail[depth];
  Share* const shares = _shares.data();
  const Cell from = move.From;
  const Cell to = move.To;
  const std::uint32_t fromRank = _ranks[from];
  const std::uint32_t toRank = _ranks[to];
  const std::uint32_t toTerm = shares[toRank].Term;
  const Tally tally = _tally;
  const std::uint32_t foldedUpTo = std::min({_foldedUpTo, fromRank, toRank});
  // Both cells in one word rather than one by one.
  static_assert(offsetof(Made, To) == offsetof(Made, From) + sizeof(Cell));
  std::memcpy(&made.From, &move.From, 2 * sizeof(Cell));
  made.FromRank = fromRank;
  made.ToRank = toRank;
  made.FromTerm = shares[fromRank].Term;
  made.ToTerm = toTerm;
  made.Before = tally;
  const Stack source = board[from];
  const Stack rest = board.Below(source);
  const std::uint8_t toAmount = board[to].Amount;
  board.Keep(from, to, made.Kept);
  NotedCells noted{};
  if constexpr (Noted) {
    // The runs around the first cell, counted from their last cell, which lies as far before _stirringTop
    // as the first cell lies before the last cell with a stack.
    const std::uint64_t quiet = board.ApplyNoting(from, to, source, rest);
    const NotedCells before = _noted[depth];
    const auto shift = static_cast<unsigned>(_lastCell - from);
    noted.Stirring = (before.Stirring & ~(_runCells << shift)) | (quiet ^ _runCells) << shift;
    // Only the first cell loses a group. One that it empties holds no stack for the rest of the path, and
    // no move starts or ends on it, so it may keep its bit.
    noted.Emptying = before.Emptying | CellBits{rest.GroupsCount == 1} << (shift + _reach + 1);
    _noted[depth + 1] = noted;
  } else {
    board.Apply(from, to, source, rest);
  }
  const bool isClear = from == to;
  if (!isClear) {
    // Amounts are bytes, so the term wraps as the amount does.
    const std::uint32_t grown = static_cast<std::uint8_t>(toAmount + source.Amount);
    shares[toRank].Term = toTerm + ((grown - toAmount) << AmountShift);
  }
  const bool emptied = rest.IsEmpty();
  shares[fromRank] = {Term(rest, fromRank), emptied ? EmptyFactor : StackFactor,
                      emptied ? EmptyInverse : StackInverse};
  _depth = depth + 1;
  // Added up as one word: no count wraps into the next, and the exponents do not go below zero.
  static_assert(sizeof(Tally) == sizeof(std::uint64_t) && offsetof(Tally, EmptiedCells) == 4 &&
                offsetof(Tally, Exponents) == 6);
  constexpr std::uint64_t Emptying =
      (std::uint64_t{1} << 32) - (std::uint64_t{StackExponent - EmptyExponent} << 48);
  std::uint64_t counts = 0;
  std::memcpy(&counts, &tally, sizeof(counts));
  counts += isClear + (emptied ? Emptying : 0);
  std::memcpy(&_tally, &counts, sizeof(counts));
  _foldedUpTo = foldedUpTo;
  if constexpr (Noted) {
    return {noted, _stirringTop};
  } else {
    return FindTargets<false>(board);
  }
}

inline void MergeSearch::BackUpTo(PackedBoard& board, size_t depth) {
  size_t current = _depth;
  if (current <= depth) return;
  Share* const shares = _shares.data();
  const Made* const trail = _trail.data();
  const PackedBoard::Places places = board.Open();
  std::uint32_t foldedUpTo = _foldedUpTo;
  do {
    const Made& made = trail[--current];
    const std::uint32_t fromRank = made.FromRank;
    const std::uint32_t toRank = made.ToRank;
    const std::uint32_t fromTerm = made.FromTerm;
    const std::uint32_t toTerm = made.ToTerm;
    foldedUpTo = std::min({foldedUpTo, fromRank, toRank});
    PackedBoard::Restore(places, made.From, made.To, made.Kept);
    shares[toRank].Term = toTerm;
    shares[fromRank] = {fromTerm, StackFactor, StackInverse};
  } while (current > depth);
  const Made& first = trail[current];
  _depth = current;
  _tally = first.Before;
  _foldedUpTo = foldedUpTo;
}

// More clears win, then more moves, then fewer buried groups. Every move takes one group off the board, so of
// two equally long paths the one that empties fewer cells leaves fewer buried. A tie goes to the later path
// if it begins by bringing tiles onto the dropped stack.
inline bool MergeSearch::IsCurrentBest(Cell dropped) const {
  const auto destructions = static_cast<int>(_tally.Destructions);
  const int emptiedCells = _tally.EmptiedCells;
  // A branch each way for each count: a path that falls short of the best is ruled out on the first count
  // that differs, without working out the answer.
  if (destructions < _best.Destructions) return false;
  if (destructions > _best.Destructions) return true;
  if (_depth < _best.Steps.size()) return false;
  if (_depth > _best.Steps.size()) return true;
  if (emptiedCells != _best.EmptiedCells) return emptiedCells < _best.EmptiedCells;
  return _trail[0].To == dropped;
}

}  // namespace plumbay
