/*
 * Counts, changes and checks a stack whose top is the last run in Tiles.
 */
#include "game/rules/model/tile_stack_data.h"

namespace plumbay {

int TileStackData::TotalTilesAmountStraight() const {
  int total = 0;
  for (const TilesGroup& group : Tiles) total += group.Amount;
  return total;
}

void TileStackData::AddTilesToTop(TileType tileType, std::uint8_t amount) {
  if (!IsEmpty() && Tiles.back().Type() == tileType) {
    Tiles.back().Amount += amount;
  } else {
    Tiles.emplace_back(tileType, amount);
  }
}

void TileStackData::RemoveTopTiles(std::uint8_t amount) {
  if (IsEmpty()) return;
  // Taking 2 from a top run of 5 leaves 3; taking 5 or more drops the run, since one of zero would
  // fail IsValid.
  if (amount < TopTilesAmountStraight()) {
    Tiles.back().Amount -= amount;
  } else {
    // Read before the pop, for TopTileTypeStraight once the stack is empty.
    _lastRemovedType = Tiles.back().Type();
    Tiles.pop_back();
  }
}

bool TileStackData::IsValid() const {
  for (const TilesGroup& group : Tiles) {
    if (group.StoredTileType < 0 || group.StoredTileType >= TileTypesCount || group.Amount <= 0 ||
        group.Amount > TilesGroup::MaxAmount)
      return false;
  }
  return true;
}

}  // namespace plumbay
