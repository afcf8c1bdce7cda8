// The 31-bit keys of the boards that a search has reached, each as the caller mixes it. Most searches see a
// handful and a few see millions, so the table is open-addressed, starts every search small enough to clear
// at once, and keeps the memory it has grown into. It notes where it put the first keys, as many as a long
// search's table has cache lines, so that clearing a table with fewer keys than lines costs what the search
// added rather than what the table holds; with more, nearly every line holds a key, and clearing the table
// whole costs less.
//
// A search that outgrows a long search's table is a very long one, and its table grows at once to a million
// slots, each of which keeps half a key. Its slots are grouped by sixteen, half a cache line, the group a key
// belongs to is given by the high bits of its mix, and the slot keeps the low fifteen and a bit that tells it
// from an empty one: with the group they make the whole mix again, so a key found is always one that was
// added. A group fills from its first slot, and the keys of a full one are kept aside. Such a table is too
// large for the cache, so the keys added last are kept in a small one as well, one key a place: most boards
// that a search reaches again it reached lately, and there they are found without waiting for memory.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <stop_token>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plumbay {

class VisitedSet {
 public:
  static constexpr size_t SlotsPerLine = 64 / sizeof(std::uint32_t);

  // The set takes its keys mixed, spread evenly over 32 bits: multiplied by an even factor, which is one to
  // one on the 31 low bits of a key, as its odd half is modulo a power of two. A mix is a multiplication, so
  // a caller that works its keys out by sums and products can work their mixes out the same way instead,
  // for what the keys cost. Mixes are even, and the top bit of a key is lost in its mix.
  static constexpr std::uint32_t MixFactor = 0x9E3779B1U << 1;
  static constexpr std::uint32_t Mix(std::uint32_t key) { return key * MixFactor; }

  VisitedSet();

  void Clear();

  // How the table keeps its keys, which changes only as it grows.
  enum class Form : std::uint8_t { Small, Compact };
  Form GetForm() const { return IsCompact() ? Form::Compact : Form::Small; }

  // Whether the key of the mix was new. The set must not be full.
  bool AddIfNotPresent(std::uint32_t mixed) {
    return IsCompact() ? AddIfNotPresentAs<Form::Compact>(mixed) : AddIfNotPresentAs<Form::Small>(mixed);
  }
  // The same, in a table of that form. A search adds a key for every board it goes on from, and one that
  // knows the form spares itself the code and the checks of the others.
  template <Form TableForm>
  __attribute__((always_inline)) bool AddIfNotPresentAs(std::uint32_t mixed) {
    if constexpr (TableForm == Form::Compact) {
      std::uint16_t* const group = GroupOf(mixed, _groupShift);
      const std::uint16_t kept = Kept(mixed);
      const unsigned held = FindOrHeld(group, kept);
      if (held == Found) return false;
      if (held != SlotsPerGroup) {
        group[held] = kept;
      } else if (!_aside.insert(mixed >> 1).second) {
        return false;
      }
      _recent[RecentHome(mixed)] = RecentKept(mixed);
      ++_count;
      return true;
    }
    const std::uint32_t entry = EntryOf(mixed);
    const size_t index = Probe(entry);
    std::uint32_t& slot = _slots.Slots[index];
    if (slot == entry) return false;
    slot = entry;
    // A table outgrows whole keys only once it holds more keys than are noted.
    if (_count < NotedKeys) _placed[_count] = static_cast<Place>(index);
    ++_count;
    return true;
  }

  // What looking keys up takes, apart from the set, for a caller that looks up many between changes.
  struct Lookup {
    const std::uint32_t* Slots;
    size_t Mask;
    unsigned Shift;

    bool Contains(std::uint32_t mixed) const {
      const std::uint32_t entry = EntryOf(mixed);
      size_t index = mixed >> Shift;
      while (Slots[index] != entry && Slots[index] != 0) index = (index + 1) & Mask;
      return Slots[index] == entry;
    }
  };
  Lookup Look() const { return {_slots.Slots.get(), _mask, _shift}; }

  // The same for a table that keeps half a key a slot.
  struct CompactLookup {
    std::uint16_t* Groups;
    unsigned GroupShift;
    const std::uint16_t* Recent;
    const VisitedSet* Set;  // For the keys kept aside.

    bool Contains(std::uint32_t mixed) const {
      const std::uint16_t* const group = GroupOf(mixed, GroupShift, Groups);
      if (FindIn(group, Kept(mixed))) return true;
      return group[SlotsPerGroup - 1] != 0 && Set->_aside.contains(mixed >> 1);
    }
    // Where looking the key up starts, to fetch that memory early. A function that only prefetches counts as
    // doing nothing, and its calls are dropped, so the caller prefetches.
    const std::uint16_t* HomeOf(std::uint32_t mixed) const { return GroupOf(mixed, GroupShift, Groups); }
    // Whether the key is one of those added lately: a look that stays in the cache, where most keys of boards
    // reached again are found. False says nothing.
    bool IsRecent(std::uint32_t mixed) const { return Recent[RecentHome(mixed)] == RecentKept(mixed); }
  };
  CompactLookup LookCompact() const {
    return {reinterpret_cast<std::uint16_t*>(_slots.Slots.get()), _groupShift, _recent.get(), this};
  }
  bool Contains(std::uint32_t mixed) const {
    return IsCompact() ? LookCompact().Contains(mixed) : Look().Contains(mixed);
  }
  bool IsRecent(std::uint32_t mixed) const { return IsCompact() && LookCompact().IsRecent(mixed); }

  bool IsFull() const { return _count >= _limit; }
  // Whether the table keeps half a key a slot.
  bool IsCompact() const { return _sizeBits >= CompactBits; }
  // A large table takes many milliseconds to grow, so a stop gives up, answering false and leaving the set
  // fit only for Clear.
  bool Grow(const std::stop_token& stop);

 private:
  static constexpr std::uint32_t Used = 1U << 31;  // Tells the key 0 from an empty slot.
  static constexpr size_t SlotsPerKey = 2;
  static constexpr size_t LongSearchBits = 16;
  // The places are noted only in tables of at most a long search's size, so each fits in half a slot.
  static constexpr size_t NotedSlots = size_t{1} << LongSearchBits;
  using Place = std::uint16_t;
  static_assert(NotedSlots - 1 <= std::numeric_limits<Place>::max());
  // The keys whose places are noted: as many as a table of a long search's size has lines.
  static constexpr size_t NotedKeys = NotedSlots / SlotsPerLine;
  // A first table is grown within the storage that a long search left, rather than into a second storage:
  // each storage costs a fault per page it is first cleared in, and most searches never need two.
  static constexpr size_t InPlaceSlots = 128;
  // The keys added lately to a compact table, one place each: 128 KB, a quarter of the core's second-level
  // cache. Fewer places would find fewer keys; more would more often wait for that cache.
  static constexpr size_t RecentBits = 16;
  // A compact table's group of slots, of which there are at least 2^16, so that with the group the fifteen
  // bits that a slot keeps make the 31 of a key.
  static constexpr size_t SlotsPerGroup = 32 / sizeof(std::uint16_t);
  static constexpr unsigned KeyBits = 31;
  static constexpr unsigned KeptBits = 15;
  static constexpr size_t CompactBits = KeyBits - KeptBits + std::countr_zero(SlotsPerGroup);
  // A recent place keeps the low bits of the mix, of which the lowest is always clear.
  static constexpr unsigned RecentKeptBits = 15;
  static_assert(RecentBits + RecentKeptBits >= KeyBits, "A recent place and what it keeps make a whole key");
  // The recent places in words, as they are cleared.
  static constexpr size_t RecentWords =
      (size_t{1} << RecentBits) * sizeof(std::uint16_t) / sizeof(std::uint32_t);
  static constexpr std::uint16_t Occupied = 1U << KeptBits;  // In every slot that holds a key.

  // The high bits of a mix give its group with one shift, and the low bits are one shift away.
  static std::uint16_t Kept(std::uint32_t mixed) { return static_cast<std::uint16_t>(mixed >> 1) | Occupied; }
  static std::uint16_t* GroupOf(std::uint32_t mixed, unsigned shift, std::uint16_t* groups) {
    return groups + static_cast<size_t>(mixed >> shift) * SlotsPerGroup;
  }
  std::uint16_t* GroupOf(std::uint32_t mixed, unsigned shift) const {
    return GroupOf(mixed, shift, reinterpret_cast<std::uint16_t*>(_slots.Slots.get()));
  }
  static bool FindIn(const std::uint16_t* group, std::uint16_t kept) {
#if defined(__SSE2__)
    const auto* const vectors = reinterpret_cast<const __m128i*>(group);
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(kept));
    return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(_mm_load_si128(vectors), wanted),
                                          _mm_cmpeq_epi16(_mm_load_si128(vectors + 1), wanted))) != 0;
#else
    for (size_t slot = 0; slot < SlotsPerGroup; ++slot) {
      if (group[slot] == kept) return true;
    }
    return false;
#endif
  }
#if defined(__SSE2__)
  // A slot that holds a key has its top bit set, so it packs into a byte with the top bit set, and an empty
  // one into a zero byte; the group fills from its first slot.
  static unsigned Held(__m128i low, __m128i high) {
    return static_cast<unsigned>(
        std::countr_one(static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)))));
  }
#endif
  // How many keys the group holds.
  static unsigned Held(const std::uint16_t* group) {
#if defined(__SSE2__)
    const auto* const vectors = reinterpret_cast<const __m128i*>(group);
    return Held(_mm_load_si128(vectors), _mm_load_si128(vectors + 1));
#else
    unsigned slot = 0;
    while (slot < SlotsPerGroup && group[slot] != 0) ++slot;
    return slot;
#endif
  }
  // Found if the group holds the kept key, and otherwise how many keys it holds, which is where the next one
  // goes. How many keys a group holds is a toss-up, so a loop would often end on a mispredicted branch.
  static constexpr unsigned Found = SlotsPerGroup + 1;
  static unsigned FindOrHeld(const std::uint16_t* group, std::uint16_t kept) {
#if defined(__SSE2__)
    const auto* const vectors = reinterpret_cast<const __m128i*>(group);
    const __m128i low = _mm_load_si128(vectors);
    const __m128i high = _mm_load_si128(vectors + 1);
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(kept));
    if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(low, wanted), _mm_cmpeq_epi16(high, wanted))) != 0)
      return Found;
    return Held(low, high);
#else
    unsigned slot = 0;
    for (; slot < SlotsPerGroup && group[slot] != 0; ++slot) {
      if (group[slot] == kept) return Found;
    }
    return slot;
#endif
  }
  // Copies the keys of an outgrown compact table into the grown one; false when stopped, as Grow.
  bool RegroupCompact(size_t outgrownSize, unsigned outgrownShift, const std::stop_token& stop);
  // Adds a key that is not in the compact table.
  void PutCompact(std::uint32_t mixed);
  // The size of the table in words.
  size_t Words() const { return IsCompact() ? Size() / 2 : Size(); }

  // The storage keeps its largest size from search to search; the table uses the first Size() slots. Once the
  // set is cleared, every slot of both is empty.
  struct Storage {
    struct Free {
      void operator()(std::uint32_t* slots) const;
    };

    std::unique_ptr<std::uint32_t[], Free> Slots;
    size_t Capacity = 0;

    // Empty. A large one lies on large pages where the system has them: its look-ups land anywhere, and
    // with small pages most of them would miss the processor's table of pages too.
    static Storage Allocate(size_t capacity);
  };

  size_t Size() const { return _mask + 1; }
  void Resize(size_t sizeBits) {
    _sizeBits = sizeBits;
    _groupShift = IsCompact() ? static_cast<unsigned>(32 - (sizeBits - std::countr_zero(SlotsPerGroup))) : 0;
    _mask = (size_t{1} << sizeBits) - 1;
    _shift = static_cast<unsigned>(32 - sizeBits);
    _limit = Size() / SlotsPerKey;
  }

  // A table that keeps whole keys keeps the 31 bits of a mix that tell keys apart, and Used. A key's home
  // slot is given by the high bits of its mix.
  static std::uint32_t EntryOf(std::uint32_t mixed) { return mixed >> 1 | Used; }
  static std::uint32_t MixOfEntry(std::uint32_t entry) { return entry << 1; }
  // The high bits of a mix, as are its group. The keys added lately are spread over the table evenly, and so
  // over the recent places. A place keeps the low bits of the mix, which make the whole mix with the bits of
  // the place, so a key found there is one that was added.
  static size_t RecentHome(std::uint32_t mixed) { return mixed >> (32 - RecentBits); }
  static std::uint16_t RecentKept(std::uint32_t mixed) { return static_cast<std::uint16_t>(mixed); }
  // What a place holds before any key reaches it: odd, where a mix is even, so that no key needs a bit to
  // tell it from an empty place, as a slot of the table does.
  static constexpr std::uint16_t NoRecent = 1;
  void ForgetRecent();

  // The slot that holds the entry, or the empty one where it belongs.
  size_t Probe(std::uint32_t entry) const {
    const std::uint32_t* const slots = _slots.Slots.get();
    size_t index = MixOfEntry(entry) >> _shift;
    while (slots[index] != entry && slots[index] != 0) index = (index + 1) & _mask;
    return index;
  }
  // Empties the slots of the table, and those of both storages after a stopped growth.
  void Empty();
  // Grows a table of at most InPlaceSlots within its storage, which must have room for the grown one.
  void GrowInPlace(size_t sizeBits);
  void FetchGrown();

  Storage _slots;
  Storage _outgrown;
  size_t _sizeBits = 0;
  size_t _mask = 0;
  unsigned _shift = 32;
  unsigned _groupShift = 0;  // Of a compact table's mixes, to their group.
  size_t _count = 0;
  size_t _limit = 0;                 // The count at which the table is full.
  std::unique_ptr<Place[]> _placed;  // The slots of the first NotedKeys keys, by count.
  // Of the keys added while the table was large, the latest at each place; empty once the set is cleared.
  // Made when the table first grows large, since most sets never do.
  std::unique_ptr<std::uint16_t[]> _recent;
  bool _isTorn = false;  // A growth stopped halfway, leaving keys anywhere in either storage.
  // The keys that found their compact group full: the 31 bits of each mix that tell keys apart.
  std::unordered_set<std::uint32_t> _aside;
};

}  // namespace plumbay
