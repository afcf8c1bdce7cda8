/*
 * Draws from a shuffled copy of the supply: a first pass takes one tile from each chosen entry,
 * and a second adds random tiles up to the total.
 */
#include "game/rules/hands/tiles_pool.h"

#include <algorithm>

#include "game/rules/draws.h"

namespace plumbay {

void TilesPool::AddToPool(TileType type, int amount) {
  if (amount <= 0) return;
  _tilesPool.emplace_back(type, amount);
  _totalTilesCount += amount;
}

std::vector<TilesGroup> TilesPool::GetTiles(int typesCount, int totalCount) const {
  std::vector<TilesGroup> chosen = _tilesPool;
  ListExtensions::Shuffle(chosen);
  chosen.resize(std::clamp(typesCount, 0, TypesCount()));
  const auto takeTile = [&chosen](int index) {
    const TileType type = chosen[index].Type();
    if (--chosen[index].Amount <= 0) chosen.erase(chosen.begin() + index);
    return type;
  };

  std::vector<TilesGroup> drawn;
  // Runs from the back, because takeTile erases an emptied entry and would shift those after it.
  for (int index = static_cast<int>(chosen.size()) - 1; index >= 0; --index) {
    const TileType type = takeTile(index);
    if (std::ranges::find(drawn, type, &TilesGroup::Type) == drawn.end()) drawn.emplace_back(type, 1);
  }
  for (auto count = std::ssize(drawn); count < totalCount && !chosen.empty(); ++count) {
    const TileType type = takeTile(SharedRandom::Next(static_cast<int>(chosen.size())));
    // The search always succeeds, since the first pass gave every chosen colour a group. Entries
    // of equal colour share one.
    ++std::ranges::find(drawn, type, &TilesGroup::Type)->Amount;
  }
  return drawn;
}

}  // namespace plumbay
