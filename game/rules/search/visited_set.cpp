#include "game/rules/search/visited_set.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plumbay {
namespace {

constexpr size_t InitialSizeBits = 7;
// Quadrupling saves rehashing while the table is small; doubling saves memory once it is not.
constexpr size_t QuadrupleBelowBits = 21;
constexpr size_t SlotsBetweenStopChecks = 1 << 15;
constexpr size_t LargePageBytes = size_t{2} << 20;

// Clears a cache line at a time. A string store clears as fast, but instruction counters count it once per
// byte, which would drown the search's own work in their figures. `slots` is aligned to a vector, and `count`
// is a multiple of a line, as every size of the table is.
void ClearSlots(std::uint32_t* slots, size_t count) {
#if defined(__SSE2__)
  constexpr size_t VectorsPerLine = 4;
  constexpr size_t SlotsPerLine = VectorsPerLine * sizeof(__m128i) / sizeof(std::uint32_t);
  auto* const vectors = reinterpret_cast<__m128i*>(slots);
  const __m128i zero = _mm_setzero_si128();
  for (size_t line = 0; line < count / SlotsPerLine; ++line) {
#pragma GCC unroll 4
    for (size_t i = 0; i < VectorsPerLine; ++i) _mm_store_si128(vectors + line * VectorsPerLine + i, zero);
  }
#else
  std::memset(slots, 0, count * sizeof(std::uint32_t));
#endif
}

}  // namespace

void VisitedSet::Storage::Free::operator()(std::uint32_t* slots) const { std::free(slots); }

VisitedSet::Storage VisitedSet::Storage::Allocate(size_t capacity) {
  const size_t bytes = capacity * sizeof(std::uint32_t);
  const bool isLarge = bytes >= LargePageBytes;
  const size_t alignment = isLarge ? LargePageBytes : alignof(std::max_align_t);
  void* const memory = std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
  if (!memory) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (isLarge) madvise(memory, bytes, MADV_HUGEPAGE);  // Only advice: small pages serve as well.
#endif
  return {std::unique_ptr<std::uint32_t[], Free>(static_cast<std::uint32_t*>(memory)), capacity};
}

void VisitedSet::Clear() {
  Resize(InitialSizeBits);
  if (_slots.Capacity < Size()) _slots = Storage::Allocate(Size());
  std::memset(_slots.Slots.get(), 0, Size() * sizeof(std::uint32_t));
  _count = 0;
}

bool VisitedSet::Grow(const std::stop_token& stop) {
  const size_t outgrownSize = Size();
  Resize(_sizeBits + (_sizeBits < QuadrupleBelowBits ? 2 : 1));
  const size_t size = Size();
  std::swap(_slots, _outgrown);
  if (_slots.Capacity < size) _slots = Storage::Allocate(size);
  std::uint32_t* const slots = _slots.Slots.get();
  for (size_t begin = 0; begin < size; begin += SlotsBetweenStopChecks) {
    if (stop.stop_requested()) return false;
    ClearSlots(slots + begin, std::min(SlotsBetweenStopChecks, size - begin));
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
