// A place on the board, and the one order in which the cells around it are visited.
#pragma once

#include <array>
#include <cstdint>

namespace plumbay {

struct Vector2SByte {
  std::int8_t x = 0;  // Row.
  std::int8_t y = 0;  // Column.

  static const Vector2SByte one;

  constexpr Vector2SByte() = default;
  constexpr Vector2SByte(int row, int column)
      : x(static_cast<std::int8_t>(row)), y(static_cast<std::int8_t>(column)) {}

  // The row in the low byte, the column in the high one.
  constexpr std::int16_t Key() const {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(x) | static_cast<std::uint8_t>(y) << 8);
  }
  static constexpr Vector2SByte FromKey(int key) { return {key, key >> 8}; }

  constexpr Vector2SByte operator-() const { return {-x, -y}; }
  constexpr Vector2SByte operator+(Vector2SByte step) const { return {x + step.x, y + step.y}; }
  constexpr bool operator==(const Vector2SByte&) const = default;
};

inline constexpr Vector2SByte Vector2SByte::one{1, 1};

inline constexpr Vector2SByte NoCell = -Vector2SByte::one;

// Row by row. This order decides ties in every search.
inline constexpr std::array<Vector2SByte, 8> NeighbourSteps{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

}  // namespace plumbay
