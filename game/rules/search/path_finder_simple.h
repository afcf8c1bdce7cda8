// The greedy stand-in for a search that ran out of time: it gathers the largest family of touching, equally
// topped stacks onto one cell, clears it if it can, and repeats. Quick, and usually worse.
#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/model/matches_path.h"
#include "game/rules/search/packed_board.h"

namespace plumbay::PathFinderSimple {

MatchesPath GetBestMoves(const FieldState& field);
// The same moves, without the board they leave.
std::vector<Move> GetMoves(const FieldState& field);

// The same search keeping its storage from board to board, for a caller that asks many times. It plays on a
// packed board, whose border cells are empty, so they join no family and are never merged into.
class Greedy {
 public:
  std::vector<Move> GetMoves(const FieldState& field);

 private:
  using Cell = PackedBoard::Cell;

  void Load(const FieldState& field);
  void MoveTopGroup(Cell from, Cell to);
  void ClearIfTall(Cell cell);
  bool IsTopped(Cell cell) const { return _board[cell].Amount != 0; }
  std::uint8_t GetFamily(Cell start);
  bool FindLargestFamily();
  Cell Gather();
  bool MoveOneWith(int contacts);
  bool MergeIntoNeighbour(Cell leaving);

  PackedBoard _board;
  std::vector<Cell> _rowByRow;
  std::vector<std::uint8_t> _participant;  // Put into a family in this pass.
  std::vector<std::uint8_t> _member;       // Of the family being gathered.
  std::vector<int> _contacts;              // How many members touch each cell.
  std::vector<Cell> _family;               // In the order they were found.
  std::vector<Cell> _members;
  std::vector<Move> _moves;
};

}  // namespace plumbay::PathFinderSimple
