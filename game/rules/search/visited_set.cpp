#include "game/rules/search/visited_set.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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
// A table grows by at most two bits, so the keys of a compact one's group go to at most four groups.
constexpr size_t MostParts = 4;
constexpr size_t SlotsBetweenStopChecks = 1 << 15;
constexpr size_t LargePageBytes = size_t{2} << 20;
constexpr std::uintptr_t SmallPageBytes = 4096;
constexpr size_t PopulatedBytes = size_t{64} << 10;
constexpr size_t SlotsPerLine = VisitedSet::SlotsPerLine;

// Fills a cache line at a time. A string store fills as fast, but instruction counters count it once per
// byte, which would drown the search's own work in their figures. `slots` is aligned to a vector, and `count`
// is a multiple of a line, as every size of the table is.
void FillSlots(std::uint32_t* slots, size_t count, std::uint32_t word) {
#if defined(__SSE2__)
  constexpr size_t VectorsPerLine = SlotsPerLine * sizeof(std::uint32_t) / sizeof(__m128i);
  auto* const vectors = reinterpret_cast<__m128i*>(slots);
  const __m128i words = _mm_set1_epi32(static_cast<int>(word));
  for (size_t line = 0; line < count / SlotsPerLine; ++line) {
#pragma GCC unroll 4
    for (size_t i = 0; i < VectorsPerLine; ++i) _mm_store_si128(vectors + line * VectorsPerLine + i, words);
  }
#else
  std::fill_n(slots, count, word);
#endif
}
void ClearSlots(std::uint32_t* slots, size_t count) { FillSlots(slots, count, 0); }

// Calls `each` with every index below `count`, looking at the stop token every `perCheck` of them; false
// once stopped.
template <typename Each>
bool EachUnlessStopped(size_t count, size_t perCheck, const std::stop_token& stop, Each each) {
  for (size_t begin = 0; begin < count; begin += perCheck) {
    if (stop.stop_requested()) return false;
    const size_t end = std::min(count, begin + perCheck);
    for (size_t i = begin; i < end; ++i) each(i);
  }
  return true;
}

}  // namespace

void VisitedSet::Storage::Free::operator()(std::uint32_t* slots) const { std::free(slots); }

VisitedSet::Storage VisitedSet::Storage::Allocate(size_t capacity) {
  const size_t bytes = capacity * sizeof(std::uint32_t);
  const bool isLarge = bytes >= LargePageBytes;
  // A small one is had empty from calloc, which need not clear pages that are fresh from the system.
  void* const memory =
      isLarge
          ? std::aligned_alloc(LargePageBytes, (bytes + LargePageBytes - 1) / LargePageBytes * LargePageBytes)
          : std::calloc(capacity, sizeof(std::uint32_t));
  if (!memory) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (isLarge) madvise(memory, bytes, MADV_HUGEPAGE);  // Only advice: small pages serve as well.
#endif
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  // The search comes to fresh small pages one by one, taking a fault for each, which costs more than the
  // system setting them all up in one call. Also only advice.
  if (!isLarge && bytes >= PopulatedBytes) {
    const auto start = (reinterpret_cast<std::uintptr_t>(memory) + SmallPageBytes - 1) & -SmallPageBytes;
    const auto end = reinterpret_cast<std::uintptr_t>(memory) + bytes;
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
  }
#endif
  if (isLarge) ClearSlots(static_cast<std::uint32_t*>(memory), capacity);
  return {std::unique_ptr<std::uint32_t[], Free>(static_cast<std::uint32_t*>(memory)), capacity};
}

VisitedSet::VisitedSet() : _placed(std::make_unique_for_overwrite<Place[]>(NotedKeys)) { Clear(); }

void VisitedSet::Clear() {
  Empty();
  Resize(InitialSizeBits);
  if (_slots.Capacity < Size()) _slots = Storage::Allocate(Size());
  _count = 0;
}

void VisitedSet::PutCompact(std::uint32_t mixed) {
  std::uint16_t* const group = GroupOf(mixed, _groupShift);
  const unsigned held = Held(group);
  if (held == SlotsPerGroup) {
    _aside.insert(mixed >> 1);
    return;
  }
  group[held] = Kept(mixed);
}

void VisitedSet::ForgetRecent() {
  // Two places a word.
  FillSlots(reinterpret_cast<std::uint32_t*>(_recent.get()), RecentWords, std::uint32_t{NoRecent} * 0x10001U);
}

void VisitedSet::Empty() {
  _aside.clear();
  std::uint32_t* const slots = _slots.Slots.get();
  // Only a compact table notes recent keys; a growth that stopped halfway left it compact.
  if (IsCompact()) ForgetRecent();
  if (_isTorn) {
    ClearSlots(slots, _slots.Capacity);
    ClearSlots(_outgrown.Slots.get(), _outgrown.Capacity);
    _isTorn = false;
  } else if (_count <= NotedKeys && Size() <= NotedSlots && _count < Size() / SlotsPerLine) {
    const Place* const placed = _placed.get();
#pragma GCC unroll 4
    for (size_t key = 0; key < _count; ++key) slots[placed[key]] = 0;
  } else {
    ClearSlots(slots, Words());
  }
}

// A search that fills the first table is a long one, so its table grows at once to 256 KB: half the core's
// second-level cache, and at most a quarter full for searches of up to some 16,000 boards. A probe that runs
// past a key's home slot costs a mispredicted branch, which in a table that empty is rare and dearer than the
// first-level cache misses of a larger table; one copy of a few keys also replaces several growths. A search
// that fills that table too is a very long one, and its table grows at once to the smallest that keeps half
// keys: sixteen times as many slots in eight times the memory, whose look-ups take fewer steps than those of
// a table of whole keys between the two sizes. The keys leave the outgrown table as they are copied, so that
// it is empty for the next growth.
bool VisitedSet::Grow(const std::stop_token& stop) {
  const size_t outgrownSize = Size();
  size_t grownBits = _sizeBits + (_sizeBits < QuadrupleBelowBits ? 2 : 1);
  if (_sizeBits < LongSearchBits) grownBits = LongSearchBits;
  if (_sizeBits == LongSearchBits) grownBits = CompactBits;
  if (outgrownSize <= InPlaceSlots && _slots.Capacity >= size_t{1} << grownBits) {
    if (stop.stop_requested()) return false;
    GrowInPlace(grownBits);
    return true;
  }
  const bool wasCompact = IsCompact();
  const unsigned outgrownShift = _groupShift;
  Resize(grownBits);
  std::swap(_slots, _outgrown);
  if (_slots.Capacity < Words()) _slots = Storage::Allocate(Words());
  if (IsCompact() && !_recent) {
    _recent = std::make_unique_for_overwrite<std::uint16_t[]>(size_t{1} << RecentBits);
    ForgetRecent();
  }
  std::uint32_t* const slots = _slots.Slots.get();
  std::uint32_t* const outgrown = _outgrown.Slots.get();
  Place* const placed = _placed.get();
  // A search that fills a table of a long search's size has noted all the places it can.
  const size_t noted = Size() <= NotedSlots ? NotedKeys : 0;
  FetchGrown();
  if (wasCompact) return RegroupCompact(outgrownSize, outgrownShift, stop);
  const bool isCompact = IsCompact();
  size_t copied = 0;
  _isTorn = !EachUnlessStopped(outgrownSize, SlotsBetweenStopChecks, stop, [&](size_t i) {
    const std::uint32_t entry = outgrown[i];
    if (entry == 0) return;
    outgrown[i] = 0;
    if (isCompact) {
      PutCompact(MixOfEntry(entry));
      return;
    }
    const size_t index = Probe(entry);
    slots[index] = entry;
    if (copied < noted) placed[copied] = static_cast<Place>(index);
    ++copied;
  });
  return !_isTorn;
}

// A group's keys go to the two groups of the grown table that share its high bits, in their order.
bool VisitedSet::RegroupCompact(size_t outgrownSize, unsigned outgrownShift, const std::stop_token& stop) {
  auto* const outgrown = reinterpret_cast<std::uint16_t*>(_outgrown.Slots.get());
  std::unordered_set<std::uint32_t> aside;
  std::swap(aside, _aside);
  const size_t groups = outgrownSize / SlotsPerGroup;
  constexpr size_t GroupsBetweenStopChecks = SlotsBetweenStopChecks / SlotsPerGroup;
  constexpr std::uint32_t KeptMask = (1U << KeptBits) - 1;
  // A group's keys go to groups that lie side by side, told apart by the kept bits just below the group's
  // own, and a slot keeps the same bits in either table. The grown groups are empty, so the keys are counted
  // into them rather than each looking for the first empty slot, as adding a key does.
  const unsigned splitShift = _groupShift - 1;  // Of the kept bits; a mix has them one higher.
  const std::uint32_t lastPart = (1U << (outgrownShift - _groupShift)) - 1;
  auto* const grown = reinterpret_cast<std::uint16_t*>(_slots.Slots.get());
  _isTorn = !EachUnlessStopped(groups, GroupsBetweenStopChecks, stop, [&](size_t index) {
    std::uint16_t* const group = outgrown + index * SlotsPerGroup;
    std::uint16_t* const parts = grown + index * (lastPart + 1) * SlotsPerGroup;
    std::array<unsigned, MostParts> held{};
    for (size_t slot = 0; slot < SlotsPerGroup && group[slot] != 0; ++slot) {
      const std::uint16_t kept = group[slot];
      const std::uint32_t part = (kept & KeptMask) >> splitShift & lastPart;
      if (held[part] == SlotsPerGroup) [[unlikely]] {
        PutCompact(static_cast<std::uint32_t>(index) << outgrownShift | (kept & KeptMask) << 1);
        continue;
      }
      parts[part * SlotsPerGroup + held[part]++] = kept;
    }
    std::memset(group, 0, SlotsPerGroup * sizeof(std::uint16_t));
  });
  if (_isTorn) return false;
  for (const std::uint32_t bits : aside) PutCompact(bits << 1);
  return true;
}

// The keys of a first table are few and noted, so they are set aside, their slots emptied, and put back into
// the grown table in the same storage.
void VisitedSet::GrowInPlace(size_t sizeBits) {
  std::uint32_t* const slots = _slots.Slots.get();
  Place* const placed = _placed.get();
  std::array<std::uint32_t, InPlaceSlots / SlotsPerKey> entries{};
  for (size_t key = 0; key < _count; ++key) {
    entries[key] = slots[placed[key]];
    slots[placed[key]] = 0;
  }
  Resize(sizeBits);
  FetchGrown();
  for (size_t key = 0; key < _count; ++key) {
    const size_t index = Probe(entries[key]);
    slots[index] = entries[key];
    placed[key] = static_cast<Place>(index);
  }
}

// The grown table is empty already, but has left the caches since its last search: fetching it all at once
// saves waiting for it line by line as the search goes on.
void VisitedSet::FetchGrown() {
  if (Size() > NotedSlots) return;
  const std::uint32_t* const slots = _slots.Slots.get();
  // A few lines a round, since the loop's own counting would cost as much as the fetches.
  constexpr size_t LinesPerRound = 8;
  static_assert((size_t{1} << LongSearchBits) % (LinesPerRound * SlotsPerLine) == 0);
  for (size_t i = 0; i < Size(); i += LinesPerRound * SlotsPerLine) {
#pragma GCC unroll 8
    for (size_t line = 0; line < LinesPerRound; ++line)
      __builtin_prefetch(slots + i + line * SlotsPerLine, 1);
  }
}

}  // namespace plumbay
