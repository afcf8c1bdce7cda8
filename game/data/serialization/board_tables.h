// How boards and hands are stored, in saves and in the settings package alike. One that decodes but could not
// be played is refused as it is read, like any other damage.
#pragma once

#include "game/rules/constants.h"
#include "game/rules/model/field_state.h"
#include "game/rules/model/player_hand.h"
#include "modules/serializer/table.h"

namespace plumbay::MirelSerializer {

template <>
struct Table<TilesGroup> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::TilesGroup;
  static constexpr std::string_view Name = "TilesGroup";
  static constexpr std::tuple Fields{
      Field(1, &TilesGroup::StoredTileType),
      Field(2, &TilesGroup::Amount),
  };
};

template <>
struct Table<TileStackData> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::TileStackData;
  static constexpr std::string_view Name = "TileStackData";
  static constexpr std::tuple Fields{Field(1, &TileStackData::Tiles)};
};

template <>
struct Table<FieldCellData> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::FieldCellData;
  static constexpr std::string_view Name = "FieldCellData";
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
struct Table<FieldState> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::FieldState;
  static constexpr std::string_view Name = "FieldState";
  static constexpr std::tuple Fields{Field<Array<Array<FieldCellData>>>(1, &FieldState::FieldCells)};

  static void AfterRead(FieldState& board) {
    if (!board.IsValid()) throw std::invalid_argument("The stored board is not valid");
    board.ProcessCells();
  }
};

template <>
struct Table<PlayerHand> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::PlayerHand;
  static constexpr std::string_view Name = "PlayerHand";
  static constexpr std::tuple Fields{Field<Array<TileStackData>>(5, &PlayerHand::HandStacks)};

  static void AfterRead(const PlayerHand& hand) {
    if (!hand.IsValid()) throw std::invalid_argument("The stored hand is not valid");
  }
};

}  // namespace plumbay::MirelSerializer
