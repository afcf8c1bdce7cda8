// How boards and hands are stored, in saves and in the settings package alike. One that decodes but could not
// be played is refused as it is read, like any other damage.
//
// The game's class ids are one set across its containers, in these tables and those that include them; 6 and
// 7 are kept for records that are no longer stored.
#pragma once

#include "game/rules/constants.h"
#include "game/rules/model/field_state.h"
#include "game/rules/model/player_hand.h"
#include "modules/serializer/table.h"

namespace plumbay::MirelSerializer {

template <>
struct Table<TilesGroup> : RecordTable<TilesGroup, 12> {
  static constexpr std::tuple Fields{
      Field(1, &TilesGroup::StoredTileType),
      Field(2, &TilesGroup::Amount),
  };
};

template <>
struct Table<TileStackData> : RecordTable<TileStackData, 11> {
  static constexpr std::tuple Fields{Field(1, &TileStackData::Tiles)};
};

template <>
struct Table<FieldCellData> : RecordTable<FieldCellData, 10> {
  static constexpr std::tuple Fields{
      Field(1, &FieldCellData::StoredCellState),
      Field(2, &FieldCellData::LockAmount),
      Field(3, &FieldCellData::StackData),
  };

  static void AfterRead(const FieldCellData& cell) {
    if (cell.State() == FieldCellState::Blocked && !cell.StackData.IsEmpty()) {
      throw std::invalid_argument("A stored stack stands on a hole");
    }
  }
};

template <>
struct Table<FieldState> : RecordTable<FieldState, 9> {
  static constexpr std::tuple Fields{Field<Array<Array<FieldCellData>>>(1, &FieldState::FieldCells)};

  static void AfterRead(FieldState& board) {
    if (!board.IsValid()) throw std::invalid_argument("The stored board is not valid");
    board.ProcessCells();
  }
};

template <>
struct Table<PlayerHand> : RecordTable<PlayerHand, 13> {
  static constexpr std::tuple Fields{Field<Array<TileStackData>>(5, &PlayerHand::HandStacks)};

  static void AfterRead(const PlayerHand& hand) {
    if (!hand.IsValid()) throw std::invalid_argument("The stored hand is not valid");
  }
};

}  // namespace plumbay::MirelSerializer
