// One step of what follows a drop: a top group joins a neighbour of its colour, or is cleared.
#pragma once

#include <cstdint>

#include "game/rules/model/tile_stack_data.h"
#include "game/rules/model/vector2_sbyte.h"

namespace plumbay {

struct Move {
  Vector2SByte From;
  Vector2SByte To;
  TileType Type = TileType::Yellow;
  std::uint8_t Amount = 0;

  bool IsDestruction() const { return From == To; }

  // From the lowest byte: From's row and column, To's row and column, colour, amount.
  constexpr std::uint64_t Pack() const {
    return std::uint64_t{static_cast<std::uint16_t>(From.Key())} |
           std::uint64_t{static_cast<std::uint16_t>(To.Key())} << 16 |
           static_cast<std::uint64_t>(Type) << 32 | std::uint64_t{Amount} << 40;
  }
  static constexpr Move Unpack(std::uint64_t packed) {
    return {Vector2SByte::FromKey(static_cast<std::uint16_t>(packed)),
            Vector2SByte::FromKey(static_cast<std::uint16_t>(packed >> 16)),
            static_cast<TileType>(packed >> 32), static_cast<std::uint8_t>(packed >> 40)};
  }

  bool operator==(const Move&) const = default;
};

}  // namespace plumbay
