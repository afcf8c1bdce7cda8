#include "game/rules/search/path_finder_simple.h"

#include <algorithm>
#include <optional>

#include "game/rules/constants.h"

namespace plumbay::PathFinderSimple {
namespace {

struct CellsFamily {
  std::vector<Vector2SByte> Involved;  // In the order they were found.
  std::uint8_t TotalTiles = 0;         // Wraps at 256, which decides which family goes first.
};

// A number for each cell of a board.
class CellNumbers {
 public:
  explicit CellNumbers(const FieldState& field)
      : _numbers(field.RowsCount(), std::vector<int>(field.ColumnsCount())) {}

  int& operator[](Vector2SByte cell) { return _numbers[cell.x][cell.y]; }

 private:
  std::vector<std::vector<int>> _numbers;
};

void MoveTopGroup(MatchesPath& path, Vector2SByte from, Vector2SByte to) {
  const TileStackData& stack = path.State.At(from).StackData;
  path.Moves.push_back({from, to, stack.TopTileTypeStraight(), stack.TopTilesAmountStraight()});
  path.State.ApplyMove(path.Moves.back());
}

void ClearIfTall(MatchesPath& path, Vector2SByte cell) {
  if (path.State.At(cell).StackData.TopTilesAmountStraight() >= Constants::Plumbay::TilesThreshold) {
    MoveTopGroup(path, cell, cell);
  }
}

// The stacks that can be reached from `start` over tops of its colour and are in no family yet.
CellsFamily GetFamily(const FieldState& field, Vector2SByte start, CellNumbers& participants) {
  const TileType color = field.At(start).StackData.TopTileTypeStraight();
  CellsFamily family;
  const auto invite = [&](Vector2SByte cell) {
    const TileStackData& stack = field.At(cell).StackData;
    if (participants[cell] || stack.TopTilesAmountStraight() == 0 || stack.TopTileTypeStraight() != color)
      return;
    participants[cell] = 1;
    family.Involved.push_back(cell);
    family.TotalTiles += stack.TopTilesAmountStraight();
  };
  invite(start);
  for (size_t i = 0; i < family.Involved.size(); ++i) {
    for (const Vector2SByte neighbour : field.Neighbours(family.Involved[i])) invite(neighbour);
  }
  return family;
}

std::optional<CellsFamily> FindLargestFamily(const FieldState& field) {
  CellNumbers participants(field);
  std::optional<CellsFamily> largest;
  for (const Vector2SByte cell : field.AllCoordinates()) {
    CellsFamily family = GetFamily(field, cell, participants);
    if (family.Involved.size() > 1 && (!largest || family.TotalTiles > largest->TotalTiles)) {
      largest = std::move(family);
    }
  }
  return largest;
}

// Merges a family onto one of its members, the loneliest member first so that the rest stay connected.
class Gathering {
 public:
  Gathering(MatchesPath& path, std::vector<Vector2SByte> members)
      : _path(path), _members(std::move(members)), _contacts(path.State) {
    for (const Vector2SByte member : _members) {
      for (const Vector2SByte neighbour : _path.State.Neighbours(member)) ++_contacts[neighbour];
    }
  }

  // Answers the member that is left.
  Vector2SByte Run() {
    constexpr int Levels = NeighbourSteps.size() + 1;
    for (int level = 1; _members.size() > 1;) level = MoveOneWith(level) ? 1 : (level + 1) % Levels;
    return _members.front();
  }

 private:
  // Moves the first member with this many contacts that still has a neighbour. One that has none just leaves,
  // and the member after it is passed over in this walk.
  bool MoveOneWith(int contacts) {
    for (size_t i = 0; i < _members.size(); ++i) {
      const Vector2SByte member = _members[i];
      if (_contacts[member] != contacts) continue;
      _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(i));
      if (MergeIntoNeighbour(member)) return true;
    }
    return false;
  }

  // Cells after the receiver keep their counts, so those may run high.
  bool MergeIntoNeighbour(Vector2SByte leaving) {
    for (const Vector2SByte neighbour : _path.State.Neighbours(leaving)) {
      --_contacts[neighbour];
      if (std::ranges::find(_members, neighbour) != _members.end()) {
        MoveTopGroup(_path, leaving, neighbour);
        return true;
      }
    }
    return false;
  }

  MatchesPath& _path;
  std::vector<Vector2SByte> _members;
  CellNumbers _contacts;  // How many members touch each cell.
};

}  // namespace

MatchesPath GetBestMoves(const FieldState& field) {
  MatchesPath path{.State = field, .FieldAppliedMovesCounter = field.AppliedMovesCount};
  while (auto family = FindLargestFamily(path.State)) {
    ClearIfTall(path, Gathering(path, std::move(family->Involved)).Run());
  }
  for (const Vector2SByte cell : field.AllCoordinates()) ClearIfTall(path, cell);
  return path;
}

}  // namespace plumbay::PathFinderSimple
