/*
 * Hashes a name to 32 bits over its UTF-16 units, not its UTF-8 bytes. Hash adds the units in
 * blocks of twelve, four to each of three running words, and Mix stirs the words after each block.
 * The rest and the length go in last, so even an empty name is mixed once. The sums wrap, and the
 * shifts and their order are part of the result.
 */
#include "modules/zor/hash_value.h"

#include "engine/base/strings.h"

namespace plumbay::HashValue {
namespace {

constexpr std::uint32_t GoldenRatio = 0x9E3779B9;
constexpr std::size_t BlockLength = 12;

void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  a = (a - b - c) ^ (c >> 13);
  b = (b - c - a) ^ (a << 8);
  c = (c - a - b) ^ (b >> 13);
  a = (a - b - c) ^ (c >> 12);
  b = (b - c - a) ^ (a << 16);
  c = (c - a - b) ^ (b >> 5);
  a = (a - b - c) ^ (c >> 3);
  b = (b - c - a) ^ (a << 10);
  c = (c - a - b) ^ (b >> 15);
}

// Up to four units, each a byte further left. A unit is added whole, so a wide one spills into the next byte.
std::uint32_t WordAt(std::u16string_view units, std::size_t start) {
  std::uint32_t word = 0;
  // A start past the end gives 0, so a short tail needs no special case.
  for (std::size_t i = 0; i < 4 && start + i < units.size(); ++i) {
    word += std::uint32_t{units[start + i]} << (8 * i);
  }
  return word;
}

}  // namespace

std::uint32_t Hash(std::string_view name) {
  const std::u16string units = ToUtf16(name);
  std::uint32_t a = GoldenRatio;
  std::uint32_t b = GoldenRatio;
  std::uint32_t c = 0;
  std::size_t at = 0;
  for (; units.size() - at >= BlockLength; at += BlockLength) {
    a += WordAt(units, at);
    b += WordAt(units, at + 4);
    c += WordAt(units, at + 8);
    Mix(a, b, c);
  }
  a += WordAt(units, at);
  b += WordAt(units, at + 4);
  // At most 11 units remain, so this word holds three at most. Shifted by a byte, they leave the
  // lowest one to the length.
  c += (WordAt(units, at + 8) << 8) + static_cast<std::uint32_t>(units.size());
  Mix(a, b, c);
  return c;
}

}  // namespace plumbay::HashValue
