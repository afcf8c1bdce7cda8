// The board as the searches see it: one flat array on which a move is made and taken back in a few stores.
//
// Only the top group of a stack ever changes, so a cell holds that group and a link into a table of the
// groups underneath. Each cell also knows which neighbours show its colour, which is all that finding the
// legal moves takes.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/rules/constants.h"
#include "game/rules/model/field_state.h"

namespace plumbay {

class PackedBoard {
 public:
  // An index into the array. It is column-major, because cell order decides ties between equal paths, and has
  // an empty border, so that every real cell has eight neighbours.
  using Cell = std::uint16_t;

  struct Stack {
    static constexpr std::uint8_t NoColor = 0xFF;

    std::uint8_t Color = NoColor;  // Of the top group.
    std::uint8_t Amount = 0;       // Of the top group; wraps at 256.
    std::uint16_t GroupsCount = 0;
    std::uint32_t Below = 0;  // What is left once the top group has gone, as an index into the table.

    bool IsEmpty() const { return GroupsCount == 0; }
  };

  // A move, with what is needed to take it back.
  struct Step {
    Cell From = 0;
    Cell To = 0;
    Stack Source;          // What stood on From.
    unsigned Matches = 0;  // Of From, before.

    bool IsDestruction() const { return From == To; }
  };

  // Starts afresh from `field`, keeping the storage. Stacks packed earlier become invalid.
  void Load(const FieldState& field);
  // Makes a stack that can be Put on this board any number of times.
  Stack Pack(const TileStackData& stack);

  int CellsCount() const { return static_cast<int>(_stacks.size()); }
  Cell ToCell(Vector2SByte place) const { return static_cast<Cell>((place.y + 1) * _stride + place.x + 1); }
  Vector2SByte ToCoordinates(Cell cell) const { return {cell % _stride - 1, cell / _stride - 1}; }
  Move ToMove(const Step& step) const;

  const Stack& operator[](Cell cell) const { return _stacks[cell]; }
  const Stack& Below(const Stack& stack) const { return _buried[stack.Below]; }
  Cell Neighbour(Cell cell, int direction) const { return static_cast<Cell>(cell + _offsets[direction]); }
  // What is added to a cell to get its neighbour, by direction.
  const auto& Offsets() const { return _offsets; }
  // No neighbour of a cell lies further than this from it in the array.
  int Reach() const { return static_cast<int>(_reach); }
  // Bit d is set when the neighbour in direction d, counted as in NeighbourSteps, shows this cell's colour.
  unsigned Matches(Cell cell) const { return _matches[cell] & DirectionBits; }
  // Whether a move starts or ends on this cell: it matches a neighbour or can be cleared.
  bool Stirs(Cell cell) const { return _matches[cell] != 0; }

  // Writes the cells on which a move starts or ends, in order, and answers how many there are. No cell
  // before `first` or after `last` holds a stack, and `cells` has room for all of them.
  size_t WriteStirring(Cell first, Cell last, Cell* cells) const;

  // Whether a move starts or ends on this cell, were `stack` standing there.
  bool WouldStir(Cell cell, const Stack& stack) const;
  // Whether there is no legal move at all.
  bool IsSettled() const;

  void Put(Cell cell, Stack stack) { Put<false>(cell, stack); }

  __attribute__((always_inline)) Step Apply(Cell from, Cell to) {
    const Step step{from, to, _stacks[from], _matches[from]};
    Apply(from, to, step.Source, Below(step.Source));
    return step;
  }
  // The same, for a caller that has read the stack on the first cell and what lies under its top group.
  __attribute__((always_inline)) void Apply(Cell from, Cell to, const Stack& source, const Stack& rest) {
    // The second cell is a neighbour of the first, so the matches that Put reads around the first include its
    // own: grown after, its matches are read out of Put's stores instead of Put's reads waiting on Grow's.
    Put<false>(from, rest);
    if (from != to) Grow(to, source.Amount);
  }

  // The same, answering on which cells of the runs around the first one, as Keep takes them, no move starts
  // or ends now. Bit i stands for the cell i places before the last cell of the runs, so the runs are
  // Reach() - 1 bits apart. Read back from the stores just made, these would wait for the stores to land in
  // the cache; they are noted as the stores are made instead.
  __attribute__((always_inline)) std::uint64_t ApplyNoting(Cell from, Cell to, const Stack& source,
                                                           const Stack& rest) {
    std::uint64_t quiet = Put<true>(from, rest);
    // Tiles only come to the second cell, so whether they can be cleared there is all that changes.
    if (from != to && Grow(to, source.Amount) >= CanClear) [[unlikely]]
      quiet &= ~(std::uint64_t{1} << (from + _reach + 1 - to));
    return quiet;
  }
  // The cells of the runs around a cell, in the places that ApplyNoting answers. They fit in the answer on a
  // board whose columns hold at most 29 cells.
  std::uint64_t RunCells() const { return (0xFULL << (2 * _reach - 2)) | (0xFULL << (_reach - 1)) | 0xFULL; }

  // A neighbour matches a cell when the cell matches it, so the matches that the move changed follow from the
  // ones it kept.
  void Undo(const Step& step) {
    if (!step.IsDestruction()) Grow(step.To, -step.Source.Amount);
    _stacks[step.From] = step.Source;
    _colors[step.From] = step.Source.Color;
    _matches[step.From] = step.Matches;
    unsigned* const matches = &_matches[step.From];
#pragma GCC unroll 8
    for (int direction = 0; direction < Directions; ++direction) {
      const int back = Directions - 1 - direction;
      unsigned& theirs = matches[_offsets[direction]];
      theirs = (theirs & ~(1U << back)) | ((step.Matches >> direction) & 1U) << back;
    }
  }

  static constexpr int Directions = static_cast<int>(NeighbourSteps.size());
  static constexpr unsigned DirectionBits = (1U << Directions) - 1;
  // Kept beside the matches, so that one look tells whether a move starts or ends on a cell.
  static constexpr unsigned CanClear = 1U << Directions;
  static unsigned ClearBit(std::uint8_t amount) {
    // An amount is less than the bit, so adding what the threshold lacks of it carries into the bit exactly
    // when the amount reaches the threshold.
    static_assert(Constants::Plumbay::TilesThreshold <= CanClear && CanClear > 0xFF);
    return (amount + (CanClear - Constants::Plumbay::TilesThreshold)) & CanClear;
  }

  // The matches of a cell and its neighbours: three runs of four cells along the array, the cell second in
  // the middle one. A move changes matches only among these.
  using Around = std::array<unsigned, 12>;
  static constexpr size_t MiddleOfAround = 5;

  // What taking a move back restores: the stacks on its cells, of which the first holds one, and the matches
  // around its first cell. A search
  // that takes its moves back in the reverse order can take each back by restoring them.
  struct Kept {
    Stack From;
    Stack To;
    Around Matches;
  };
  // Copies may write anywhere as far as the compiler knows, so the places are worked out first.
  void Keep(Cell from, Cell to, Kept& kept) const {
    const unsigned* const matches = &_matches[from];
    const std::ptrdiff_t reach = _reach;
    kept.From = _stacks[from];
    kept.To = _stacks[to];
    std::memcpy(&kept.Matches[0], matches - reach, 4 * sizeof(unsigned));
    std::memcpy(&kept.Matches[4], matches - 1, 4 * sizeof(unsigned));
    std::memcpy(&kept.Matches[8], matches + reach - 2, 4 * sizeof(unsigned));
  }
  void Restore(Cell from, Cell to, const Kept& kept) { Restore(Open(), from, to, kept); }

  // The board's storage, for taking back many moves in a row: a copy that the caller holds cannot be
  // changed by the stores, so it is not read again for every move.
  struct Places {
    Stack* Stacks;
    unsigned* Matches;
    std::uint8_t* Colors;
    std::ptrdiff_t Reach;
  };
  Places Open() { return {_stacks.data(), _matches.data(), _colors.data(), _reach}; }
  static void Restore(const Places& places, Cell from, Cell to, const Kept& kept) {
    unsigned* const matches = places.Matches + from;
    const std::ptrdiff_t reach = places.Reach;
    std::memcpy(matches - reach, &kept.Matches[0], 4 * sizeof(unsigned));
    std::memcpy(matches - 1, &kept.Matches[4], 4 * sizeof(unsigned));
    std::memcpy(matches + reach - 2, &kept.Matches[8], 4 * sizeof(unsigned));
    places.Stacks[to] = kept.To;
    places.Stacks[from] = kept.From;
    places.Colors[from] = kept.From.Color;
  }

 private:
  // Puts the stack on the cell; the noting form answers as ApplyNoting does, but for the cell's runs alone.
  template <bool Notes>
  __attribute__((always_inline)) std::uint64_t Put(Cell cell, Stack stack);
  // Adds to the top amount of a cell, which wraps as a byte does. Answers the cell's matches.
  unsigned Grow(Cell cell, int amount) {
    Stack stack = _stacks[cell];
    const auto grown = static_cast<std::uint8_t>(stack.Amount + amount);
    stack.Amount = grown;
    StoreWhole(cell, stack);
    const unsigned matches = (_matches[cell] & ~CanClear) | ClearBit(grown);
    _matches[cell] = matches;
    return matches;
  }
  // A stack is read back whole soon after it is stored, and a read that a store of only some of its fields
  // must feed waits for that store to land in the cache. Stored in one word, it is handed on at once.
  void StoreWhole(Cell cell, const Stack& stack) {
    static_assert(sizeof(Stack) == sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &stack, sizeof(bits));
    std::memcpy(static_cast<void*>(&_stacks[cell]), &bits, sizeof(bits));
  }

  // The matches are looked at this many cells at a time, so their storage is a whole number of such runs.
  static constexpr int CellsPerLook = 16;

  int _stride = 0;
  // Reach(), kept as wide as an address, since the runs around a cell are found by it.
  std::ptrdiff_t _reach = 0;
  std::uint64_t _ownPlace = 0;  // The bit of the cell itself among the places that ApplyNoting answers.
  std::array<int, Directions> _offsets{};
  std::vector<Stack> _stacks;
  std::vector<unsigned> _matches;
  // Of the tops, NoColor on empty cells: what Put compares, four at a time.
  std::vector<std::uint8_t> _colors;
  std::vector<Stack> _buried;
};

namespace PackedBoardRuns {

// For each run around a cell, as Keep takes them, and each of its four places: the bit of the
// direction in which that place lies, and the bit by which the cell there sees the one in the middle.
struct Bits {
  std::array<std::array<unsigned, 4>, 3> Direction{};
  std::array<std::array<unsigned, 4>, 3> Back{};
};

inline constexpr Bits RunBits = [] {
  Bits bits;
  for (size_t direction = 0; direction < NeighbourSteps.size(); ++direction) {
    const Vector2SByte step = NeighbourSteps[direction];
    bits.Direction[step.y + 1][step.x + 1] = 1U << direction;
    bits.Back[step.y + 1][step.x + 1] = 1U << (NeighbourSteps.size() - 1 - direction);
  }
  return bits;
}();

}  // namespace PackedBoardRuns

template <bool Notes>
inline __attribute__((always_inline)) std::uint64_t PackedBoard::Put(Cell cell, Stack stack) {
  const std::uint8_t color = stack.IsEmpty() ? Stack::NoColor : stack.Color;
#if defined(__SSE2__)
  using PackedBoardRuns::RunBits;
  // A store of a vector may write anywhere as far as the compiler knows, so the places are worked out first.
  unsigned* const matches = &_matches[cell];
  const std::uint8_t* const tops = &_colors[cell];
  const std::ptrdiff_t reach = _reach;
  const std::array<std::ptrdiff_t, 3> starts{-reach, -1, reach - 2};
  // Where each run's cells lie among the places that ApplyNoting answers, which count from the last cell.
  const std::array<std::ptrdiff_t, 3> places{2 * reach - 2, reach - 1, 0};
  const __m128i none = _mm_setzero_si128();
  std::uint64_t quiet = 0;
  const auto note = [&](size_t run, __m128i updated) __attribute__((always_inline)) {
    if constexpr (Notes) {
      constexpr int LastFirst = 0x1B;
      const auto idle = static_cast<unsigned>(
          _mm_movemask_ps(_mm_castsi128_ps(_mm_shuffle_epi32(_mm_cmpeq_epi32(updated, none), LastFirst))));
      quiet |= std::uint64_t{idle} << places[run];
    }
  };
  // The cell itself, whose matches are stored after its runs: there they are those from before, when a move
  // started on it.
  const auto noteOwn = [&](unsigned own) __attribute__((always_inline)) {
    if constexpr (Notes) quiet |= own != 0 ? 0 : _ownPlace;
  };
  if (stack.IsEmpty()) {
    // Many moves empty their first cell, which then matches nothing: only its neighbours' bits for it go.
#pragma GCC unroll 3
    for (size_t run = 0; run < starts.size(); ++run) {
      auto* const place = reinterpret_cast<__m128i*>(matches + starts[run]);
      const __m128i back = _mm_loadu_si128(reinterpret_cast<const __m128i*>(RunBits.Back[run].data()));
      const __m128i updated = _mm_andnot_si128(back, _mm_loadu_si128(place));
      _mm_storeu_si128(place, updated);
      note(run, updated);
    }
    *matches = 0;
    noteOwn(0);
    _colors[cell] = Stack::NoColor;
    StoreWhole(cell, stack);
    return quiet;
  }
  const __m128i own = _mm_set1_epi32(color);
  __m128i found = _mm_setzero_si128();
#pragma GCC unroll 3
  for (size_t run = 0; run < starts.size(); ++run) {
    std::uint32_t colors = 0;
    std::memcpy(&colors, tops + starts[run], sizeof(colors));
    const __m128i wide = _mm_unpacklo_epi16(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(colors)), _mm_setzero_si128()),
        _mm_setzero_si128());
    const __m128i same = _mm_cmpeq_epi32(wide, own);
    auto* const place = reinterpret_cast<__m128i*>(matches + starts[run]);
    const __m128i back = _mm_loadu_si128(reinterpret_cast<const __m128i*>(RunBits.Back[run].data()));
    const __m128i theirs = _mm_loadu_si128(place);
    const __m128i updated = _mm_or_si128(_mm_andnot_si128(back, theirs), _mm_and_si128(same, back));
    _mm_storeu_si128(place, updated);
    note(run, updated);
    const __m128i direction =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(RunBits.Direction[run].data()));
    found = _mm_or_si128(found, _mm_and_si128(same, direction));
  }
  found = _mm_or_si128(found, _mm_shuffle_epi32(found, 0x4E));
  found = _mm_or_si128(found, _mm_shuffle_epi32(found, 0xB1));
  const unsigned matched = static_cast<unsigned>(_mm_cvtsi128_si32(found)) | ClearBit(stack.Amount);
  *matches = matched;
  noteOwn(matched);
#else
  Stack* const stacks = &_stacks[cell];
  unsigned* const matches = &_matches[cell];
  const int compared = stack.IsEmpty() ? -1 : color;  // Empty cells do not match each other.
  unsigned own = 0;
  for (int direction = 0; direction < Directions; ++direction) {
    const int offset = _offsets[direction];
    const int back = Directions - 1 - direction;
    const unsigned same = stacks[offset].Color == compared;
    own |= same << direction;
    matches[offset] = (matches[offset] & ~(1U << back)) | same << back;
  }
  *matches = own | ClearBit(stack.Amount);
  std::uint64_t quiet = 0;
  if constexpr (Notes) {
    for (std::ptrdiff_t place = 0; place < 2 * _reach + 2; ++place)
      quiet |= std::uint64_t{matches[_reach + 1 - place] == 0} << place;
    quiet &= RunCells();
  }
#endif
  _colors[cell] = color;
  StoreWhole(cell, stack);
  return quiet;
}

inline size_t PackedBoard::WriteStirring(Cell first, Cell last, Cell* cells) const {
  Cell* written = cells;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (int start = first & -CellsPerLook; start <= last; start += CellsPerLook) {
    // Matches take nine bits, so they pack into halves unchanged, and into bytes that are zero only where
    // they were.
    const auto* const looked = reinterpret_cast<const __m128i*>(&_matches[start]);
    const __m128i low = _mm_packs_epi32(_mm_loadu_si128(looked), _mm_loadu_si128(looked + 1));
    const __m128i high = _mm_packs_epi32(_mm_loadu_si128(looked + 2), _mm_loadu_si128(looked + 3));
    auto stirring =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_packs_epi16(low, high), zero))) ^ 0xFFFFU;
    for (; stirring != 0; stirring &= stirring - 1)
      *written++ = static_cast<Cell>(start + std::countr_zero(stirring));
  }
#else
  for (int cell = first; cell <= last; ++cell) {
    *written = static_cast<Cell>(cell);
    written += Stirs(static_cast<Cell>(cell));
  }
#endif
  return static_cast<size_t>(written - cells);
}

}  // namespace plumbay
