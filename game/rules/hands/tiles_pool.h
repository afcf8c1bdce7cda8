// A limited supply of tiles from which part of a new stack is drawn. Drawing does not use it up.
#pragma once

#include <vector>

#include "game/rules/model/tile_stack_data.h"

namespace plumbay {

class TilesPool {
 public:
  TilesPool() = default;
  // These groups do not count towards TotalTilesCount.
  explicit TilesPool(std::vector<TilesGroup> groups) : _tilesPool(std::move(groups)) {}

  int TypesCount() const { return static_cast<int>(_tilesPool.size()); }
  int TotalTilesCount() const { return _totalTilesCount; }

  // Ignores an amount of 0 or less.
  void AddToPool(TileType type, int amount);

  // Picks `typesCount` entries, takes a tile of each, and then more of them until there are `totalCount` or
  // the entries run out. One group per colour.
  std::vector<TilesGroup> GetTiles(int typesCount, int totalCount) const;

 private:
  std::vector<TilesGroup> _tilesPool;
  int _totalTilesCount = 0;
};

}  // namespace plumbay
