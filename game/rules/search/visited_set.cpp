#include "game/rules/search/visited_set.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace plumbay {
namespace {

constexpr size_t InitialSizeBits = 7;
// Quadrupling saves rehashing while the table is small; doubling saves memory once it is not.
constexpr size_t QuadrupleBelowBits = 21;
constexpr size_t SlotsBetweenStopChecks = 1 << 15;

}  // namespace

void VisitedSet::Clear() {
  Resize(InitialSizeBits);
  if (_slots.Capacity < Size()) _slots = {std::make_unique<std::uint32_t[]>(Size()), Size()};
  std::memset(_slots.Slots.get(), 0, Size() * sizeof(std::uint32_t));
  _count = 0;
}

bool VisitedSet::Grow(const std::stop_token& stop) {
  const size_t outgrownSize = Size();
  Resize(_sizeBits + (_sizeBits < QuadrupleBelowBits ? 2 : 1));
  const size_t size = Size();
  std::swap(_slots, _outgrown);
  if (_slots.Capacity < size) _slots = {std::make_unique_for_overwrite<std::uint32_t[]>(size), size};
  std::uint32_t* const slots = _slots.Slots.get();
  for (size_t begin = 0; begin < size; begin += SlotsBetweenStopChecks) {
    if (stop.stop_requested()) return false;
    std::memset(slots + begin, 0, std::min(SlotsBetweenStopChecks, size - begin) * sizeof(std::uint32_t));
  }
  const std::uint32_t* const outgrown = _outgrown.Slots.get();
  for (size_t begin = 0; begin < outgrownSize; begin += SlotsBetweenStopChecks) {
    if (stop.stop_requested()) return false;
    const size_t end = std::min(outgrownSize, begin + SlotsBetweenStopChecks);
    for (size_t i = begin; i < end; ++i) {
      if (outgrown[i] != 0) slots[Probe(outgrown[i])] = outgrown[i];
    }
  }
  return true;
}

}  // namespace plumbay
