// The 31-bit keys of the boards that a search has reached. Most searches see a handful and a few see
// millions, so the table is open-addressed, starts every search small enough to clear at once, and keeps the
// memory it has grown into.
#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>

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

  bool Contains(std::uint32_t key) const { return Look().Contains(key); }

  // What looking keys up takes, apart from the set, for a caller that looks up many between changes.
  struct Lookup {
    const std::uint32_t* Slots;
    size_t Mask;
    unsigned Shift;

    bool Contains(std::uint32_t key) const {
      const std::uint32_t entry = key | Used;
      size_t index = Home(entry, Shift);
      while (Slots[index] != entry && Slots[index] != 0) index = (index + 1) & Mask;
      return Slots[index] == entry;
    }
    // Where looking the key up starts, to fetch that memory early. A function that only prefetches counts as
    // doing nothing, and its calls are dropped, so the caller prefetches.
    const std::uint32_t* HomeOf(std::uint32_t key) const { return &Slots[Home(key | Used, Shift)]; }
  };
  Lookup Look() const { return {_slots.Slots.get(), _mask, _shift}; }

  bool IsFull() const { return _count * SlotsPerKey >= Size(); }
  // Whether the table has outgrown the cache of one core, so that looking up a key waits for memory.
  bool IsLarge() const { return Size() >= LargeSize; }
  // A large table takes many milliseconds to grow, so a stop gives up, answering false and leaving the set
  // fit only for Clear.
  bool Grow(const std::stop_token& stop);

 private:
  static constexpr std::uint32_t Used = 1U << 31;  // Tells the key 0 from an empty slot.
  static constexpr size_t SlotsPerKey = 2;
  static constexpr size_t LargeSize = size_t{1} << 18;  // Slots: a megabyte.

  // The storage keeps its largest size from search to search; the table uses the first Size() slots.
  struct Storage {
    std::unique_ptr<std::uint32_t[]> Slots;
    size_t Capacity = 0;
  };

  size_t Size() const { return _mask + 1; }
  void Resize(size_t sizeBits) {
    _sizeBits = sizeBits;
    _mask = (size_t{1} << sizeBits) - 1;
    _shift = static_cast<unsigned>(32 - sizeBits);
  }

  static size_t Home(std::uint32_t entry, unsigned shift) {
    constexpr std::uint32_t GoldenRatio = 0x9E3779B1;
    return (entry * GoldenRatio) >> shift;
  }

  // The slot that holds the entry, or the empty one where it belongs.
  size_t Probe(std::uint32_t entry) const {
    const std::uint32_t* const slots = _slots.Slots.get();
    size_t index = Home(entry, _shift);
    while (slots[index] != entry && slots[index] != 0) index = (index + 1) & _mask;
    return index;
  }
  std::uint32_t& Find(std::uint32_t entry) { return _slots.Slots[Probe(entry)]; }

  Storage _slots;
  Storage _outgrown;
  size_t _sizeBits = 0;
  size_t _mask = 0;
  unsigned _shift = 32;
  size_t _count = 0;
};

}  // namespace plumbay
