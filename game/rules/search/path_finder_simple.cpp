#include "game/rules/search/path_finder_simple.h"

#include <algorithm>
#include <bit>

#include "game/rules/constants.h"

namespace plumbay::PathFinderSimple {

std::vector<Move> Greedy::GetMoves(const FieldState& field) {
  Load(field);
  while (FindLargestFamily()) ClearIfTall(Gather());
  for (const Cell cell : _rowByRow) ClearIfTall(cell);
  return std::move(_moves);
}

void Greedy::Load(const FieldState& field) {
  _board.Load(field);
  _rowByRow.clear();
  for (int row = 0; row < field.RowsCount(); ++row) {
    for (int column = 0; column < field.ColumnsCount(); ++column)
      _rowByRow.push_back(_board.ToCell({row, column}));
  }
  _participant.resize(_board.CellsCount());
  _member.assign(_board.CellsCount(), 0);
  _contacts.resize(_board.CellsCount());
  _moves.clear();
}

void Greedy::MoveTopGroup(Cell from, Cell to) { _moves.push_back(_board.ToMove(_board.Apply(from, to))); }

void Greedy::ClearIfTall(Cell cell) {
  if (_board[cell].Amount >= Constants::Plumbay::TilesThreshold) MoveTopGroup(cell, cell);
}

// The stacks that can be reached from `start` over tops of its colour and are in no family yet, into
// `_family`. The board knows which neighbours show a cell's colour, by direction. The total wraps at 256,
// which decides which family goes first.
std::uint8_t Greedy::GetFamily(Cell start) {
  std::uint8_t total = 0;
  const auto invite = [&](Cell cell) {
    if (_participant[cell] || !IsTopped(cell)) return;
    _participant[cell] = 1;
    _family.push_back(cell);
    total += _board[cell].Amount;
  };
  _family.clear();
  invite(start);
  for (size_t i = 0; i < _family.size(); ++i) {
    const Cell member = _family[i];
    for (unsigned matches = _board.Matches(member); matches != 0; matches &= matches - 1)
      invite(_board.Neighbour(member, std::countr_zero(matches)));
  }
  return total;
}

// Leaves the largest family in `_members`; the first found of equal ones.
bool Greedy::FindLargestFamily() {
  std::ranges::fill(_participant, 0);
  _members.clear();
  std::uint8_t largest = 0;
  for (const Cell cell : _rowByRow) {
    if (_participant[cell] || !IsTopped(cell) || _board.Matches(cell) == 0) continue;
    const std::uint8_t total = GetFamily(cell);
    if (_family.size() > 1 && (_members.empty() || total > largest)) {
      _members.swap(_family);
      largest = total;
    }
  }
  return !_members.empty();
}

// Merges the family onto one of its members, the loneliest member first so that the rest stay connected,
// and answers the member that is left.
Greedy::Cell Greedy::Gather() {
  std::ranges::fill(_contacts, 0);
  for (const Cell member : _members) {
    _member[member] = 1;
    for (int direction = 0; direction < PackedBoard::Directions; ++direction)
      ++_contacts[_board.Neighbour(member, direction)];
  }
  constexpr int Levels = PackedBoard::Directions + 1;
  for (int level = 1; _members.size() > 1;) level = MoveOneWith(level) ? 1 : (level + 1) % Levels;
  _member[_members.front()] = 0;
  return _members.front();
}

// Moves the first member with this many contacts that still has a neighbour. One that has none just leaves,
// and the member after it is passed over in this walk.
bool Greedy::MoveOneWith(int contacts) {
  for (size_t i = 0; i < _members.size(); ++i) {
    const Cell member = _members[i];
    if (_contacts[member] != contacts) continue;
    _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(i));
    _member[member] = 0;
    if (MergeIntoNeighbour(member)) return true;
  }
  return false;
}

// Cells after the receiver keep their counts, so those may run high.
bool Greedy::MergeIntoNeighbour(Cell leaving) {
  for (int direction = 0; direction < PackedBoard::Directions; ++direction) {
    const Cell neighbour = _board.Neighbour(leaving, direction);
    --_contacts[neighbour];
    if (_member[neighbour]) {
      MoveTopGroup(leaving, neighbour);
      return true;
    }
  }
  return false;
}

std::vector<Move> GetMoves(const FieldState& field) { return Greedy().GetMoves(field); }

MatchesPath GetBestMoves(const FieldState& field) {
  MatchesPath path{
      .Moves = GetMoves(field), .State = field, .FieldAppliedMovesCounter = field.AppliedMovesCount};
  for (const Move& move : path.Moves) path.State.ApplyMove(move);
  return path;
}

}  // namespace plumbay::PathFinderSimple
