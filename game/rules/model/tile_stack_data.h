// A stack of tiles, as runs of one colour. Its counts are read off the runs, so they cannot go stale.
#pragma once

#include <cstdint>
#include <vector>

namespace plumbay {

enum class TileType : std::uint8_t {
  Yellow,
  Orange,
  GreenClover,
  Red,
  LightBlue,
  PurpleCircle,
  BlackSquare,
  LightGreen,
  Flower,
  PurpleGear,
  Snow
};
inline constexpr int TileTypesCount = 11;

struct TilesGroup {
  static constexpr int MaxAmount = 255;  // A move carries its amount in a byte.

  // A TileType at its stored width, so that a damaged file can be told from a sound one.
  int StoredTileType = 0;
  int Amount = 0;

  TilesGroup() = default;
  TilesGroup(TileType type, int amount)
      : StoredTileType(static_cast<int>(type)), Amount(static_cast<std::uint8_t>(amount)) {}

  TileType Type() const { return static_cast<TileType>(StoredTileType); }
  bool operator==(const TilesGroup&) const = default;
};

class TileStackData {
 public:
  std::vector<TilesGroup> Tiles;  // Bottom first.

  TileStackData() = default;
  explicit TileStackData(std::vector<TilesGroup> tiles) : Tiles(std::move(tiles)) {}

  bool IsEmpty() const { return Tiles.empty(); }
  int GroupsCount() const { return static_cast<int>(Tiles.size()); }
  int TotalTilesAmountStraight() const;
  // An emptied stack answers with the colour it lost last.
  TileType TopTileTypeStraight() const { return IsEmpty() ? _lastRemovedType : Tiles.back().Type(); }
  std::uint8_t TopTilesAmountStraight() const {
    return IsEmpty() ? 0 : static_cast<std::uint8_t>(Tiles.back().Amount);
  }

  // Empties the stack as a new one is, keeping the storage of its groups.
  void Clear() {
    Tiles.clear();
    _lastRemovedType = TileType::Yellow;
  }
  void AddTilesToTop(TileType tileType, std::uint8_t amount);
  // Never takes more than the top group.
  void RemoveTopTiles(std::uint8_t amount);

  // Whether every group has a known colour and a playable amount.
  bool IsValid() const;

  bool operator==(const TileStackData& other) const { return Tiles == other.Tiles; }

 private:
  TileType _lastRemovedType = TileType::Yellow;
};

}  // namespace plumbay
