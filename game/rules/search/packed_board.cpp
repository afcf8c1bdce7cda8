#include "game/rules/search/packed_board.h"

#include <algorithm>
#include <stdexcept>

#include "game/rules/constants.h"

namespace plumbay {

using Constants::Plumbay::TilesThreshold;

void PackedBoard::Load(const FieldState& field) {
  if (!field.IsValid()) throw std::invalid_argument("The board cannot be searched: it is not valid");
  _stride =
      field.RowsCount() + 1;  // One border cell serves as the foot of a column and the head of the next.
  _reach = _stride + 1;
  _ownPlace = _reach + 1 < 64 ? std::uint64_t{1} << (_reach + 1) : 0;
  std::ranges::transform(NeighbourSteps, _offsets.begin(),
                         [this](Vector2SByte step) { return step.y * _stride + step.x; });
  const int cellsCount = (field.ColumnsCount() + 2) * _stride + 1;
  _stacks.assign(cellsCount, Stack());
  // The last run around the last cell reaches one past the border.
  _matches.assign((cellsCount + CellsPerLook) & -CellsPerLook, 0);
  _colors.assign(cellsCount + 1, Stack::NoColor);
  _buried.clear();
  size_t groupsCount = 0;
  for (const auto& row : field.FieldCells) {
    for (const FieldCellData& cell : row) groupsCount += cell.StackData.Tiles.size();
  }
  _buried.reserve(groupsCount);
  for (int row = 0; row < field.RowsCount(); ++row) {
    for (int column = 0; column < field.ColumnsCount(); ++column) {
      const Cell cell = ToCell({row, column});
      _stacks[cell] = Pack(field.FieldCells[row][column].StackData);
      if (!_stacks[cell].IsEmpty()) _colors[cell] = _stacks[cell].Color;
    }
  }
  // With every stack in place, each cell can look at its neighbours alone. The matches are gathered apart
  // from the array, since a store into it could change any colour as far as the compiler knows.
  const Stack* const stacks = _stacks.data();
  for (int cell = 0; cell < cellsCount; ++cell) {
    const Stack stack = stacks[cell];
    if (stack.IsEmpty()) continue;
    unsigned matches = ClearBit(stack.Amount);
    for (int direction = 0; direction < Directions; ++direction)
      matches |= unsigned{stacks[cell + _offsets[direction]].Color == stack.Color} << direction;
    _matches[cell] = matches;
  }
}

PackedBoard::Stack PackedBoard::Pack(const TileStackData& stack) {
  Stack packed;
  for (const TilesGroup& group : stack.Tiles) {
    _buried.push_back(packed);
    packed = {.Color = static_cast<std::uint8_t>(group.Type()),
              .Amount = static_cast<std::uint8_t>(group.Amount),
              .GroupsCount = static_cast<std::uint16_t>(packed.GroupsCount + 1),
              .Below = static_cast<std::uint32_t>(_buried.size() - 1)};
  }
  return packed;
}

Move PackedBoard::ToMove(const Step& step) const {
  return {ToCoordinates(step.From), ToCoordinates(step.To), static_cast<TileType>(step.Source.Color),
          step.Source.Amount};
}

bool PackedBoard::WouldStir(Cell cell, const Stack& stack) const {
  return stack.Amount >= TilesThreshold || std::ranges::any_of(_offsets, [&](int offset) {
           return _stacks[cell + offset].Color == stack.Color;
         });
}

bool PackedBoard::IsSettled() const {
  return std::ranges::all_of(_matches, [](unsigned matches) { return matches == 0; }) &&
         std::ranges::all_of(_stacks, [](const Stack& stack) { return stack.Amount < TilesThreshold; });
}

}  // namespace plumbay
