#include "game/rules/search/look_ahead.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "game/rules/constants.h"
#include "game/rules/search/path_finder_optimized.h"

namespace plumbay {
namespace {

// Folds a value into a fingerprint. With 64 bits and a few thousand positions, collisions do not happen.
std::uint64_t Mix(std::uint64_t fingerprint, std::uint64_t value) {
  constexpr std::uint64_t OddConstant = 0x9E3779B97F4A7C15;
  fingerprint = (fingerprint ^ value) * OddConstant;
  fingerprint = (fingerprint ^ (fingerprint >> 32)) * OddConstant;
  return fingerprint ^ (fingerprint >> 29);
}

std::uint64_t ColorBit(unsigned color) { return std::uint64_t{1} << color; }
constexpr int Unbounded = std::numeric_limits<int>::max() / 2;

}  // namespace

std::vector<BotMove> LookAhead::GetBestMoves(std::span<const TileStackData> hand, const FieldState& field,
                                             int depth, const std::stop_token& stop) {
  if (depth <= 0) return {};
  _board.Load(field);
  _openCells.clear();
  _isOpen.assign(_board.CellsCount(), 0);
  for (const Vector2SByte place : field.AllCoordinates()) {
    if (field.At(place).State() != FieldCellState::Unlocked) continue;
    _openCells.push_back(_board.ToCell(place));
    _isOpen[_openCells.back()] = 1;
  }
  // Every direction has its opposite, so half of them give the distances to all neighbours.
  for (int direction = 0; direction < PackedBoard::Directions / 2; ++direction)
    _forwardOffsets[direction] = std::abs(_board.Neighbour(_board.Reach(), direction) - _board.Reach());
  _hand.clear();
  for (int index = 0; index < std::ssize(hand); ++index) _hand.push_back({_board.Pack(hand[index]), index});
  _positions.clear();
  _seen.assign(_board.CellsCount(), 0);
  _round = 0;
  _current.resize(depth);
  _bases.resize(depth);
  _best.clear();
  _bestMerit = {};

  TryDrops(0, {}, stop);
  return UnpackBest(hand, field);
}

void LookAhead::TryDrops(size_t depth, Merit merit, const std::stop_token& stop) {
  if (depth + 1 == _current.size()) return TryLastDrops(merit, stop);
  const MergeSearch::Path nothingMoves;
  const bool isSettled = _board.IsSettled();
  for (Slot& slot : _hand) {
    if (slot.Stack.IsEmpty()) continue;
    const PackedBoard::Stack stack = std::exchange(slot.Stack, {});
    const Rest rest = RestOfHand();
    // The drop's cell stays one where the rest may land too, which only loosens the bound.
    Base& base = _bases[depth];
    const bool hasBase = !rest.IsUnbounded && KeepAsBase(base, rest);
    for (const PackedBoard::Cell cell : _openCells) {
      if (!_board[cell].IsEmpty() || stop.stop_requested()) continue;
      const bool isQuiet = isSettled && !_board.WouldStir(cell, stack);
      _current[depth].Slot = slot.Index;
      _current[depth].Cell = cell;
      _board.Put(cell, stack);
      // Only a sequence with more than the best so far takes its place.
      if (!rest.IsUnbounded &&
          !(merit + (hasBase ? MostReachableAfterDrop(base, cell, stack, rest) : MostReachable(rest)) >
            _bestMerit)) {
        _board.Put(cell, {});
        continue;
      }
      const MergeSearch::Path* path = isQuiet ? &nothingMoves : _search.Run(_board, cell, stop);
      if (path) Follow(depth, merit, *path, stop);
      _board.Put(cell, {});
    }
    slot.Stack = stack;
  }
}

// The last drops are searched with the highest bound first, so that a good sequence is known early and the
// bounds rule out more of the others. Of equal sequences the one first in the order of slots and cells wins,
// as it would if they were searched in that order.
void LookAhead::TryLastDrops(Merit merit, const std::stop_token& stop) {
  const size_t depth = _current.size() - 1;
  const bool isSettled = _board.IsSettled();
  _lastDrops.clear();
  Base& base = _bases[depth];
  const bool hasBase = KeepAsBase(base, {});
  for (Slot& slot : _hand) {
    if (slot.Stack.IsEmpty()) continue;
    for (const PackedBoard::Cell cell : _openCells) {
      if (!_board[cell].IsEmpty()) continue;
      LastDrop& drop =
          _lastDrops.emplace_back(LastDrop{.Order = _lastDrops.size(), .Hand = &slot, .Cell = cell});
      if (isSettled && !_board.WouldStir(cell, slot.Stack)) continue;  // Nothing moves: the bound is exact.
      _board.Put(cell, slot.Stack);
      drop.Most = hasBase ? MostReachableAfterDrop(base, cell, slot.Stack, {}) : MostReachable({});
      _board.Put(cell, {});
    }
  }
  std::ranges::stable_sort(_lastDrops, std::greater(), &LastDrop::Most);

  const MergeSearch::Path nothingMoves;
  std::optional<size_t> bestOrder;  // Of the best sequence, if it ends with one of these drops.
  const auto beats = [&](Merit reached, size_t order) {
    return reached > _bestMerit || (reached == _bestMerit && bestOrder && order < *bestOrder);
  };
  for (const LastDrop& drop : _lastDrops) {
    if (stop.stop_requested()) return;
    if (!beats(merit + drop.Most, drop.Order)) continue;
    const PackedBoard::Stack stack = std::exchange(drop.Hand->Stack, {});
    _board.Put(drop.Cell, stack);
    const MergeSearch::Path* path =
        drop.Most == Merit{} ? &nothingMoves : _search.Run(_board, drop.Cell, stop);
    if (path && beats(merit + Merit{path->Destructions, static_cast<int>(path->Steps.size())}, drop.Order)) {
      _current[depth] = {drop.Hand->Index, drop.Cell, *path};
      _best = _current;
      _bestMerit = merit + Merit{path->Destructions, static_cast<int>(path->Steps.size())};
      bestOrder = drop.Order;
    }
    _board.Put(drop.Cell, {});
    drop.Hand->Stack = stack;
  }
}

// Goes on from the drop at `depth`, whose stack is on the board and whose path is yet to be played.
void LookAhead::Follow(size_t depth, Merit merit, const MergeSearch::Path& path,
                       const std::stop_token& stop) {
  merit = merit + Merit{path.Destructions, static_cast<int>(path.Steps.size())};
  _current[depth].Path = path;  // The deeper searches reuse the storage that `path` lives in.
  const auto& steps = _current[depth].Path.Steps;
  for (const PackedBoard::Step& step : steps) _board.Apply(step.From, step.To);
  if (IsNewPosition(merit)) TryDrops(depth + 1, merit, stop);
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) _board.Undo(*step);
}

// The most that a merge search can reach from the board as it stands: never less than it finds. A group
// leaves its cell only onto a neighbour that shows its colour, or as a clear, and it can gather tiles only
// from such neighbours; so the groups that can ever come to the top follow from the tops alone. Tiles of a
// colour travel only among joined cells where that colour can show, and every move takes one group off.
// A stack still in hand lands later on an open cell that is empty then: at most its groups join those of
// the cell, and any of its colours may show there.
LookAhead::Merit LookAhead::MostReachable(const Rest& rest) {
  const int cellsCount = _board.CellsCount();
  _lowestShown.resize(cellsCount);
  _canShow.assign(cellsCount, 0);
  _mayReceive.assign(cellsCount, 0);
  _shownCells.clear();
  _growing.clear();
  for (int cell = 0; cell < cellsCount; ++cell) {
    const auto place = static_cast<PackedBoard::Cell>(cell);
    const PackedBoard::Stack& top = _board[place];
    _lowestShown[cell] = top;
    if (top.IsEmpty()) {
      if (rest.Colors == 0 || !_isOpen[cell]) continue;
      _mayReceive[cell] = 1;
      _canShow[cell] = rest.Colors;
    } else {
      if (top.Color >= BoundedColors) return {Unbounded, Unbounded};
      _canShow[cell] = ColorBit(top.Color);
      _growing.push_back(place);
    }
    _shownCells.push_back(place);
  }
  _isGrowing.assign(cellsCount, 0);
  for (const PackedBoard::Cell cell : _growing) _isGrowing[cell] = 1;
  std::uint64_t revealed = 0;
  if (!Spread(rest, revealed)) return {Unbounded, Unbounded};
  std::uint64_t colors = 0;
  for (const PackedBoard::Cell cell : _shownCells) colors |= _canShow[cell];
  return SumOfColors(colors, colors, rest, nullptr);
}

// The same for the board as it was at KeepAsBase with `stack` dropped on the empty `cell`. A stack only
// adds to what can show, so the search goes on from the board without it, and the colours of which no group
// came to light keep their share.
LookAhead::Merit LookAhead::MostReachableAfterDrop(const Base& base, PackedBoard::Cell cell,
                                                   const PackedBoard::Stack& stack, const Rest& rest) {
  if (stack.Color >= BoundedColors) return {Unbounded, Unbounded};
  for (const PackedBoard::Cell stale : _growing) _isGrowing[stale] = 0;  // Left by a bound given up.
  _growing.clear();
  std::ranges::copy(base.CanShow, _canShow.begin());
  std::ranges::copy(base.LowestShown, _lowestShown.begin());
  std::ranges::copy(base.MayReceive, _mayReceive.begin());
  _shownCells = base.ShownCells;
  if (_canShow[cell] == 0) _shownCells.push_back(cell);
  _canShow[cell] |= ColorBit(stack.Color);
  _lowestShown[cell] = stack;
  std::uint64_t revealed = ColorBit(stack.Color);
  _isGrowing[cell] = 1;
  _growing.push_back(cell);
  LookAgainAround(cell);
  if (!Spread(rest, revealed)) return {Unbounded, Unbounded};
  return SumOfColors(base.Colors | revealed, revealed, rest, &base);
}

// Keeps what MostReachable finds for the board as it stands; false if it finds no bound.
bool LookAhead::KeepAsBase(Base& base, const Rest& rest) {
  if (MostReachable(rest).Moves == Unbounded) return false;
  base.CanShow = _canShow;
  base.LowestShown = _lowestShown;
  base.MayReceive = _mayReceive;
  base.ShownCells = _shownCells;
  base.Colors = 0;
  for (const PackedBoard::Cell cell : _shownCells) base.Colors |= _canShow[cell];
  base.OfColor = _ofColor;
  return true;
}

// Until no cell can show more. A cell is looked at again only when a neighbour can show more than before.
bool LookAhead::Spread(const Rest& rest, std::uint64_t& revealed) {
  while (!_growing.empty()) {
    const PackedBoard::Cell cell = _growing.back();
    _growing.pop_back();
    _isGrowing[cell] = 0;
    PackedBoard::Stack& lowest = _lowestShown[cell];
    const std::uint64_t before = _canShow[cell];
    while (lowest.GroupsCount > 1 && CanLeave(cell, lowest)) {
      lowest = _board.Below(lowest);
      if (lowest.Color >= BoundedColors) return false;
      revealed |= ColorBit(lowest.Color);
      _canShow[cell] |= ColorBit(lowest.Color);
    }
    // The last group can leave too: the cell may empty and take a stack from the hand.
    if (rest.Colors != 0 && _mayReceive[cell] == 0 && _isOpen[cell] && lowest.GroupsCount == 1 &&
        CanLeave(cell, lowest)) {
      _mayReceive[cell] = 1;
      _canShow[cell] |= rest.Colors;
      revealed |= rest.Colors;
    }
    if (_canShow[cell] != before) LookAgainAround(cell);
  }
  return true;
}

// The shares of `colors`, worked out anew for `fresh` and taken from the base for the others.
LookAhead::Merit LookAhead::SumOfColors(std::uint64_t colors, std::uint64_t fresh, const Rest& rest,
                                        const Base* base) {
  if (_board.CellsCount() <= BoardBits) {
    for (std::uint64_t left = fresh; left != 0; left &= left - 1) _showing[std::countr_zero(left)] = 0;
    for (const PackedBoard::Cell cell : _shownCells) {
      for (std::uint64_t shown = _canShow[cell] & fresh; shown != 0; shown &= shown - 1)
        _showing[std::countr_zero(shown)] |= std::uint64_t{1} << cell;
    }
  }
  Merit most;
  for (; colors != 0; colors &= colors - 1) {
    const auto color = static_cast<unsigned>(std::countr_zero(colors));
    if ((fresh & ColorBit(color)) != 0) _ofColor[color] = MostOfColor(color, rest);
    const Merit& ofColor = (fresh & ColorBit(color)) != 0 ? _ofColor[color] : base->OfColor[color];
    most.Destructions += ofColor.Destructions;
    most.Moves += ofColor.Moves;
  }
  return most;
}

void LookAhead::LookAgainAround(PackedBoard::Cell cell) {
  for (int direction = 0; direction < PackedBoard::Directions; ++direction) {
    const PackedBoard::Cell neighbour = _board.Neighbour(cell, direction);
    if (_isGrowing[neighbour] != 0 || _board[neighbour].IsEmpty()) continue;
    _isGrowing[neighbour] = 1;
    _growing.push_back(neighbour);
  }
}

bool LookAhead::CanLeave(PackedBoard::Cell cell, const PackedBoard::Stack& group) const {
  if (group.Amount >= Constants::Plumbay::TilesThreshold) return true;
  const std::uint64_t bit = ColorBit(group.Color);
  for (int direction = 0; direction < PackedBoard::Directions; ++direction) {
    if ((_canShow[_board.Neighbour(cell, direction)] & bit) != 0) return true;
  }
  return false;
}

// Each set of joined cells where the colour can show gathers at most its groups of that colour that can show,
// and the groups of that colour still in hand if one of its cells may take a stack.
LookAhead::Merit LookAhead::MostOfColor(unsigned color, const Rest& rest) {
  const std::uint64_t bit = ColorBit(color);
  Merit most;
  const auto addGathered = [&](const Gathering& gathered) {
    int tiles = gathered.Tiles;
    int groups = gathered.Groups;
    if (gathered.MayReceive) {
      tiles += rest.Tiles[color];
      groups += rest.Groups[color];
    }
    const int clears = std::min(groups, tiles / Constants::Plumbay::TilesThreshold);
    most.Destructions += clears;
    most.Moves += groups - 1 + std::min(1, clears);
  };
  if (_board.CellsCount() <= BoardBits) {
    // Each cell a bit: a set of joined cells grows by its neighbours until it stops.
    std::uint64_t left = _showing[color];
    while (left != 0) {
      std::uint64_t joined = left & (~left + 1);
      for (std::uint64_t grown = 0; grown != joined;) {
        grown = joined;
        joined = WithNeighbours(joined) & left;
      }
      left &= ~joined;
      Gathering gathered;
      for (; joined != 0; joined &= joined - 1)
        Gather(static_cast<PackedBoard::Cell>(std::countr_zero(joined)), color, gathered);
      addGathered(gathered);
    }
    return most;
  }
  const unsigned round = ++_round;
  for (const PackedBoard::Cell start : _shownCells) {
    if ((_canShow[start] & bit) == 0 || _seen[start] == round) continue;
    _seen[start] = round;
    _colorReached.assign(1, start);
    Gathering gathered;
    for (size_t next = 0; next < _colorReached.size(); ++next) {
      const PackedBoard::Cell cell = _colorReached[next];
      Gather(cell, color, gathered);
      for (int direction = 0; direction < PackedBoard::Directions; ++direction) {
        const PackedBoard::Cell neighbour = _board.Neighbour(cell, direction);
        if ((_canShow[neighbour] & bit) == 0 || _seen[neighbour] == round) continue;
        _seen[neighbour] = round;
        _colorReached.push_back(neighbour);
      }
    }
    addGathered(gathered);
  }
  return most;
}

// The groups of the colour from the top of the cell down to the lowest that can show.
void LookAhead::Gather(PackedBoard::Cell cell, unsigned color, Gathering& gathered) const {
  gathered.MayReceive = gathered.MayReceive || _mayReceive[cell] != 0;
  const PackedBoard::Stack& lowest = _lowestShown[cell];
  for (PackedBoard::Stack stack = _board[cell];; stack = _board.Below(stack)) {
    if (stack.Color == color) {
      gathered.Tiles += stack.Amount;
      ++gathered.Groups;
    }
    if (stack.GroupsCount == lowest.GroupsCount) break;
  }
}

std::uint64_t LookAhead::WithNeighbours(std::uint64_t cells) const {
  std::uint64_t grown = cells;
  for (const int offset : _forwardOffsets) grown |= cells << offset | cells >> offset;
  return grown;
}

LookAhead::Rest LookAhead::RestOfHand() const {
  Rest rest;
  for (const Slot& slot : _hand) {
    for (PackedBoard::Stack group = slot.Stack; !group.IsEmpty(); group = _board.Below(group)) {
      if (group.Color >= BoundedColors) {
        rest.IsUnbounded = true;
        return rest;
      }
      rest.Colors |= ColorBit(group.Color);
      ++rest.Groups[group.Color];
      rest.Tiles[group.Color] += group.Amount;
    }
  }
  return rest;
}

// A second visit could only tie with the first, and a tie goes to the first.
bool LookAhead::IsNewPosition(Merit merit) {
  std::uint64_t fingerprint = Mix(0, std::bit_cast<std::uint64_t>(merit));
  for (const Slot& slot : _hand) fingerprint = Mix(fingerprint, std::bit_cast<std::uint64_t>(slot.Stack));
  for (int cell = 0; cell < _board.CellsCount(); ++cell) {
    fingerprint = Mix(fingerprint, std::bit_cast<std::uint64_t>(_board[cell]));
  }
  return _positions.insert(fingerprint).second;
}

std::vector<BotMove> LookAhead::UnpackBest(std::span<const TileStackData> hand, FieldState field) const {
  std::vector<BotMove> moves;
  for (const Drop& drop : _best) {
    const Vector2SByte cell = _board.ToCoordinates(drop.Cell);
    field.PutStackIntoCell(hand[drop.Slot], cell);
    moves.push_back({UnpackPath(field, _board, drop.Path), drop.Slot, cell});
    field = moves.back().MatchesPath.State;
  }
  return moves;
}

}  // namespace plumbay
