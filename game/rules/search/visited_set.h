// The 31-bit keys of the boards that a search has reached. Most searches see a handful and a few see
// millions, so the table is open-addressed, starts every search small enough to clear at once, and keeps the
// memory it has grown into.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

namespace plumbay {

class VisitedSet {
 public:
  VisitedSet() { Clear(); }

  void Clear();

  // Whether the key was new. Its top bit is ignored. The set must not be full.
  bool AddIfNotPresent(std::uint32_t key) {
    const std::uint32_t entry = key | Used;
    std::uint32_t& slot = Find(entry);
    if (slot == entry) return false;
    slot = entry;
    ++_count;
    return true;
  }

  bool Contains(std::uint32_t key) const { return _slots[Probe(key | Used)] == (key | Used); }

  // Starts fetching the memory that this key will need.
  void Prefetch(std::uint32_t key) const { __builtin_prefetch(&_slots[Home(key | Used)]); }

  bool IsFull() const { return _count * SlotsPerKey >= _slots.size(); }
  // A large table takes many milliseconds to grow, so a stop gives up, leaving the set fit only for Clear.
  void Grow(const std::stop_token& stop);

 private:
  static constexpr std::uint32_t Used = 1U << 31;  // Tells the key 0 from an empty slot.
  static constexpr size_t SlotsPerKey = 2;

  size_t Home(std::uint32_t entry) const {
    constexpr std::uint32_t GoldenRatio = 0x9E3779B1;
    return (entry * GoldenRatio) >> (32 - _sizeBits);
  }

  // The slot that holds the entry, or the empty one where it belongs.
  size_t Probe(std::uint32_t entry) const {
    size_t index = Home(entry);
    while (_slots[index] != entry && _slots[index] != 0) index = (index + 1) & (_slots.size() - 1);
    return index;
  }
  std::uint32_t& Find(std::uint32_t entry) { return _slots[Probe(entry)]; }

  std::vector<std::uint32_t> _slots;
  std::vector<std::uint32_t> _outgrown;
  size_t _sizeBits = 0;
  size_t _count = 0;
};

}  // namespace plumbay
