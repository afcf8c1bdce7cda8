// A level's colour order is stored as ten numbers of four bits, the first one lowest.
#pragma once

#include <array>
#include <cstdint>

namespace plumbay::BitPacking {

inline constexpr int NumbersCount = 10;
inline constexpr int BitsPerNumber = 4;

using Numbers = std::array<int, NumbersCount>;

// Each number must be from 0 to 15.
constexpr std::int64_t PackNumbers(const Numbers& numbers) {
  std::int64_t packed = 0;
  for (int i = 0; i < NumbersCount; ++i) packed |= std::int64_t{numbers[i]} << (BitsPerNumber * i);
  return packed;
}

constexpr Numbers UnpackNumbers(std::int64_t packed) {
  constexpr int Mask = (1 << BitsPerNumber) - 1;
  Numbers numbers{};
  for (int i = 0; i < NumbersCount; ++i)
    numbers[i] = static_cast<int>((packed >> (BitsPerNumber * i)) & Mask);
  return numbers;
}

constexpr std::int64_t PackDefaultOrder() { return PackNumbers({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); }

}  // namespace plumbay::BitPacking
