#include "game/rules/search/look_ahead.h"

#include <algorithm>
#include <bit>
#include <limits>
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

// Colours beyond these are not bounded, and the drop is searched.
constexpr unsigned BoundedColors = 16;
constexpr int Unbounded = std::numeric_limits<int>::max() / 2;

}  // namespace

std::vector<BotMove> LookAhead::GetBestMoves(std::span<const TileStackData> hand, const FieldState& field,
                                             int depth, const std::stop_token& stop) {
  if (depth <= 0) return {};
  _board.Load(field);
  _openCells.clear();
  for (const Vector2SByte place : field.AllCoordinates()) {
    if (field.At(place).State() == FieldCellState::Unlocked) _openCells.push_back(_board.ToCell(place));
  }
  _hand.clear();
  for (int index = 0; index < std::ssize(hand); ++index) _hand.push_back({_board.Pack(hand[index]), index});
  _positions.clear();
  _colorsAt.assign(_board.CellsCount(), 0);
  _seen.assign(_board.CellsCount(), 0);
  _round = 0;
  _current.resize(depth);
  _best.clear();
  _bestMerit = {};

  TryDrops(0, {}, stop);
  return UnpackBest(hand, field);
}

void LookAhead::TryDrops(size_t depth, Merit merit, const std::stop_token& stop) {
  const MergeSearch::Path nothingMoves;
  const bool isSettled = _board.IsSettled();
  const bool isLast = depth + 1 == _current.size();
  for (Slot& slot : _hand) {
    if (slot.Stack.IsEmpty()) continue;
    const PackedBoard::Stack stack = std::exchange(slot.Stack, {});
    for (const PackedBoard::Cell cell : _openCells) {
      if (!_board[cell].IsEmpty() || stop.stop_requested()) continue;
      const bool isQuiet = isSettled && !_board.WouldStir(cell, stack);
      _current[depth].Slot = slot.Index;
      _current[depth].Cell = cell;
      _board.Put(cell, stack);
      const auto cannotWin = [&] {
        const Merit most = MostAround(cell);
        return Merit{merit.Destructions + most.Destructions, merit.Moves + most.Moves} <= _bestMerit;
      };
      const MergeSearch::Path* path = isQuiet                              ? &nothingMoves
                                      : isLast && isSettled && cannotWin() ? nullptr
                                                                           : _search.Run(_board, cell, stop);
      if (path) Follow(depth, merit, *path, stop);
      _board.Put(cell, {});
    }
    slot.Stack = stack;
  }
}

// Goes on from the drop at `depth`, whose stack is on the board and whose path is yet to be played.
void LookAhead::Follow(size_t depth, Merit merit, const MergeSearch::Path& path,
                       const std::stop_token& stop) {
  merit.Destructions += path.Destructions;
  merit.Moves += static_cast<int>(path.Steps.size());
  if (depth + 1 == _current.size()) {
    if (merit <= _bestMerit) return;
    _current[depth].Path = path;
    _best = _current;
    _bestMerit = merit;
    return;
  }
  _current[depth].Path = path;  // The deeper searches reuse the storage that `path` lives in.
  const auto& steps = _current[depth].Path.Steps;
  for (const PackedBoard::Step& step : steps) _board.Apply(step.From, step.To);
  if (IsNewPosition(merit)) TryDrops(depth + 1, merit, stop);
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) _board.Undo(*step);
}

// The most that a merge search can reach after a drop on a settled board. A merge takes one group of a
// colour into another and a clear takes one of at least TilesThreshold tiles, each off the board.
LookAhead::Merit LookAhead::MostAround(PackedBoard::Cell dropped) {
  _reached.assign(1, dropped);
  _seen[dropped] = ++_round;
  unsigned colors = 0;
  for (size_t next = 0; next < _reached.size(); ++next) {
    const PackedBoard::Cell cell = _reached[next];
    for (PackedBoard::Stack stack = _board[cell]; !stack.IsEmpty(); stack = _board.Below(stack)) {
      _colorsAt[cell] |= stack.Color < BoundedColors ? 1U << stack.Color : 0;
      colors |= stack.Color < BoundedColors ? 1U << stack.Color : 1U << BoundedColors;
    }
    for (int direction = 0; direction < PackedBoard::Directions; ++direction) {
      const PackedBoard::Cell neighbour = _board.Neighbour(cell, direction);
      if (_seen[neighbour] == _round || _board[neighbour].IsEmpty()) continue;
      _seen[neighbour] = _round;
      _reached.push_back(neighbour);
    }
  }
  Merit most;
  if (colors >> BoundedColors != 0) most = {Unbounded, Unbounded};
  for (; colors != 0 && most.Moves != Unbounded; colors &= colors - 1) {
    const Merit ofColor = MostOfColor(static_cast<unsigned>(std::countr_zero(colors)));
    most.Destructions += ofColor.Destructions;
    most.Moves += ofColor.Moves;
  }
  for (const PackedBoard::Cell cell : _reached) _colorsAt[cell] = 0;
  return most;
}

// Tiles of the colour only ever go onto a stack that shows it, so they stay within the groups of joined
// stacks that hold it.
LookAhead::Merit LookAhead::MostOfColor(unsigned color) {
  const unsigned bit = 1U << color;
  const unsigned round = ++_round;
  Merit most;
  for (const PackedBoard::Cell start : _reached) {
    if ((_colorsAt[start] & bit) == 0 || _seen[start] == round) continue;
    _seen[start] = round;
    _colorReached.assign(1, start);
    int tiles = 0;
    int groups = 0;
    for (size_t next = 0; next < _colorReached.size(); ++next) {
      const PackedBoard::Cell cell = _colorReached[next];
      for (PackedBoard::Stack stack = _board[cell]; !stack.IsEmpty(); stack = _board.Below(stack)) {
        if (stack.Color != color) continue;
        tiles += stack.Amount;
        ++groups;
      }
      for (int direction = 0; direction < PackedBoard::Directions; ++direction) {
        const PackedBoard::Cell neighbour = _board.Neighbour(cell, direction);
        if ((_colorsAt[neighbour] & bit) == 0 || _seen[neighbour] == round) continue;
        _seen[neighbour] = round;
        _colorReached.push_back(neighbour);
      }
    }
    const int clears = std::min(groups, tiles / Constants::Plumbay::TilesThreshold);
    most.Destructions += clears;
    most.Moves += groups - 1 + std::min(1, clears);
  }
  return most;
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
