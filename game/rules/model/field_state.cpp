/*
 * Reads and changes a board kept as rows of cells. Lookups by place go through At, which throws
 * off the board, and the three board changes raise FieldStateChanged after their writes, so a
 * handler sees the finished state. The width is read from the first row, so the bounds hold for
 * the other rows once IsRectangle does.
 */
#include "game/rules/model/field_state.h"

#include <algorithm>

namespace plumbay {
namespace {

// The stored state is a plain int and may lie outside the enum. The range test relies on Blocked
// being the first enumerator and Rewarded the last.
bool IsValidCell(const FieldCellData& cell) {
  return cell.State() >= FieldCellState::Blocked && cell.State() <= FieldCellState::Rewarded &&
         cell.StackData.IsValid();
}

}  // namespace

void FieldCellData::SetState(FieldCellState state) {
  // Unlocking an open cell again changes nothing, so CellUnlocked is not raised twice.
  if (state == State()) return;
  StoredCellState = static_cast<int>(state);
  if (state == FieldCellState::Unlocked) CellUnlocked();
}

bool FieldState::Contains(Vector2SByte cell) const {
  return cell.x >= 0 && cell.x < RowsCount() && cell.y >= 0 && cell.y < ColumnsCount();
}

FieldCellData& FieldState::At(Vector2SByte cell) { return FieldCells.at(cell.x).at(cell.y); }

const FieldCellData& FieldState::At(Vector2SByte cell) const { return FieldCells.at(cell.x).at(cell.y); }

std::vector<Vector2SByte> FieldState::AllCoordinates() const {
  std::vector<Vector2SByte> cells;
  for (int row = 0; row < RowsCount(); ++row) {
    for (int column = 0; column < ColumnsCount(); ++column) cells.emplace_back(row, column);
  }
  return cells;
}

std::vector<Vector2SByte> FieldState::GetAllEmptyCells() const {
  auto cells = AllCoordinates();
  // An empty hole or locked cell goes too, as IsFree also asks for Unlocked.
  std::erase_if(cells, [this](Vector2SByte cell) { return !At(cell).IsFree(); });
  return cells;
}

std::vector<Vector2SByte> FieldState::Neighbours(Vector2SByte cell) const {
  std::vector<Vector2SByte> neighbours;
  for (const Vector2SByte step : NeighbourSteps) {
    // Place 0,0 on a 2 by 2 board keeps 0,1, 1,0 and 1,1. With sides up to MaxSide the sum peaks
    // at 127, which still fits a signed byte.
    if (Contains(cell + step)) neighbours.push_back(cell + step);
  }
  return neighbours;
}

// Plain loops: the rows are short, and the library's unrolled search cost more than the checks.
bool FieldState::IsValid() const {
  return IsRectangle() && std::ranges::all_of(FieldCells, [](const auto& row) {
           return std::ranges::all_of(row, IsValidCell);
         });
}

bool FieldState::IsRectangle() const {
  const int columns = ColumnsCount();
  // A board without rows has zero columns too, so it fails here.
  if (columns == 0 || columns > MaxSide || RowsCount() > MaxSide) return false;
  return std::ranges::all_of(FieldCells, [columns](const auto& row) { return std::ssize(row) == columns; });
}

void FieldState::ProcessCells() {
  for (int row = 0; row < RowsCount(); ++row) {
    for (int column = 0; column < ColumnsCount(); ++column)
      FieldCells[row][column].Coordinates = {row, column};
  }
}

void FieldState::PutStackIntoCell(const TileStackData& stackData, Vector2SByte coordinates) {
  At(coordinates).StackData = stackData;
  FieldStateChanged();
}

void FieldState::UnlockCell(Vector2SByte coordinates) {
  At(coordinates).SetState(FieldCellState::Unlocked);
  FieldStateChanged();
}

void FieldState::ApplyMove(const Move& move) {
  ++AppliedMovesCount;
  At(move.From).StackData.RemoveTopTiles(move.Amount);
  // A clear has From equal to To, so adding here would put the removed tiles back.
  if (!move.IsDestruction()) At(move.To).StackData.AddTilesToTop(move.Type, move.Amount);
  FieldStateChanged();
}

}  // namespace plumbay
