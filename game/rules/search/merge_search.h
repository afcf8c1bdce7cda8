// The depth-first search over every order of merges and clears, on a packed board.
//
// A board is expanded only the first time its hash is met. That hash sees just the top groups and the group
// counts, and has 31 bits, so it prunes some boards that differ; which ones is part of the game's results, as
// is the order in which moves are tried. Most moves lead to a known board, so a move's hash is worked out
// from its parent's, and the move is made only if the board is new. The hashes of moves are worked out as the
// visited set takes them, mixed: the mix is a multiplication, so it goes through the sums and products by
// which a hash is worked out, and it costs nothing then.
#pragma once

#include <bit>
#include <cstdint>
#include <stop_token>
#include <type_traits>
#include <vector>

#include "game/rules/search/packed_board.h"
#include "game/rules/search/visited_set.h"

namespace plumbay {

class MergeSearch {
 public:
  // Stands for "no drop": it is on the border, where no move ends.
  static constexpr PackedBoard::Cell NoDrop = 0;

  struct Path {
    std::vector<PackedBoard::Step> Steps;
    int Destructions = 0;
    int EmptiedCells = 0;
  };

  // The best path after a drop on `dropped`, valid until the next run; null if the search was stopped. Either
  // way the board is left as it was.
  const Path* Run(PackedBoard& board, PackedBoard::Cell dropped, const std::stop_token& stop);

  // The boards that all runs so far went on from: what the time of a search grows with.
  std::uint64_t ExpandedCount() const { return _expanded; }

 private:
  // A move waiting to be tried after the first `Depth` steps of the current path.
  struct Candidate {
    std::uint32_t Hash;
    std::uint32_t Depth;
    PackedBoard::Cell From;
    PackedBoard::Cell To;
  };

  // The hash folds the cells that held a stack at the start, in cell order: hash = hash * factor + term. Each
  // such cell has a rank, its place among them, and these are kept by rank in flat arrays. A cell's weight,
  // what its term is multiplied by in the hash, is 31 to the power of the exponents of the cells after it:
  // that of all cells, divided by the factors up to it.
  struct Share {
    std::uint32_t Term;     // Kept up to date as moves are made.
    std::uint32_t Factor;   // 31 * 31 * 31, or 31 once the cell is empty.
    std::uint32_t Inverse;  // Of the factor, modulo 2^32.
  };

  // The hash folded over the cells before a rank, and the inverse of the product of their factors. A move
  // changes only what comes after its cells, so these are worked out again from the lowest rank that a move
  // changed, and only as far as a board needs them.
  struct Prefix {
    std::uint32_t Fold;
    std::uint32_t Inverse;
  };

  // What a cell on which a move starts or ends adds to the hash of the board after that move. A move takes
  // the top group off its first cell, which gives the board's hash without the tiles it brings to the second.
  struct Mover {
    std::uint32_t HashWithout;  // After the top group has left this cell.
    // The amount of the top group, times what the tiles brought to an earlier cell are multiplied by
    // meanwhile: the emptying scale when this cell empties, else one.
    std::uint32_t ScaledAmount;
    std::uint32_t Weight;  // What the tiles brought to this cell are multiplied by, where amounts lie.
    std::uint32_t Amount;  // Of the top group.
  };

  // Counts of the current path, in one word, so that a step keeps and gives them back in one copy.
  struct Tally {
    std::uint32_t Destructions;
    std::uint16_t EmptiedCells;
    std::uint16_t Exponents;  // Of all cells.
  };

  // A step of the current path with what taking it back needs, and the counts of the path before it.
  struct Made {
    PackedBoard::Kept Kept;
    PackedBoard::Cell From;
    PackedBoard::Cell To;
    std::uint32_t FromRank;
    std::uint32_t ToRank;
    std::uint32_t FromTerm;
    std::uint32_t ToTerm;
    Tally Before;
  };

  // The cells on which a move ends: found by looking at the board, or noted as the moves were made.
  template <bool Noted>
  struct Targets;
  template <bool Noted>
  __attribute__((always_inline)) Targets<Noted> FindTargets(const PackedBoard& board);

  void Start(const PackedBoard& board);
  std::uint32_t HashOf();
  void FoldUpTo(std::uint32_t rank);
  using Offsets = std::array<int, PackedBoard::Directions>;
  template <bool Noted>
  void Explore(PackedBoard& board, const Offsets& offsets, PackedBoard::Cell dropped,
               const std::stop_token& stop);
  template <VisitedSet::Form TableForm, bool Noted>
  bool Search(PackedBoard& board, const Offsets& offsets, PackedBoard::Cell dropped,
              const std::stop_token& stop);
  template <VisitedSet::Form TableForm, bool Noted>
  __attribute__((always_inline)) void PushMoves(const PackedBoard& board, const Offsets& offsets,
                                                std::uint32_t hash, const Targets<Noted>& targets);
  template <bool IsCompact, bool MayWrap, typename Found, typename Visited>
  __attribute__((always_inline)) Candidate* WriteMoves(const PackedBoard& board, const Offsets& offsets,
                                                       const Found& targets, Candidate* pending,
                                                       Visited visited);
  // Makes the move, and answers the cells on which a move ends then.
  template <bool Noted>
  __attribute__((always_inline)) Targets<Noted> Advance(PackedBoard& board, const Candidate& move);
  void BackUpTo(PackedBoard& board, size_t depth);
  bool IsCurrentBest(PackedBoard::Cell dropped) const;

  VisitedSet _visited;
  std::vector<PackedBoard::Cell> _occupied;  // At the start, in cell order: by rank.
  PackedBoard::Cell _firstCell = 0;          // Of those.
  PackedBoard::Cell _lastCell = 0;
  // On a board too large for the cells below to be noted, the cells on which a move ends now, in cell order.
  std::vector<PackedBoard::Cell> _targets;
  // On a board small enough, the cells on which a move ends after each step of the current path, by depth:
  // bit i for the cell i before _stirringTop, so that the cells are met from the last. They are noted as the
  // moves are made, where reading them off the board would wait for the stores that the move just made.
  // So are those of them that a move from empties, since whether one does is a toss-up that a branch would
  // often mispredict.
  using CellBits = std::uint64_t;
  struct NotedCells {
    CellBits Stirring;
    CellBits Emptying;  // Holding a single group, or none.
  };
  bool _notesStirring = false;
  PackedBoard::Cell _stirringTop = 0;
  std::uint64_t _runCells = 0;  // What PackedBoard::RunCells answers.
  unsigned _reach = 0;          // What PackedBoard::Reach answers.
  std::vector<NotedCells> _noted;
  std::vector<std::uint32_t> _ranks;   // By cell; of a cell without a stack, the next rank.
  std::vector<Share> _shares;          // By rank.
  std::vector<Prefix> _prefixes;       // By rank, and one past the last.
  std::uint32_t _foldedUpTo = 0;       // The prefixes up to this rank are those of the board.
  bool _mayWrap = false;               // Whether a top amount could reach 256, with all tiles on it.
  std::vector<std::uint32_t> _powers;  // Of 31, by exponent.
  std::vector<Mover> _movers;          // By cell, for the cells on which a move ends now.
  // The moves waiting, up to _pendingEnd, the next to try last. An end rather than a count: each move taken
  // off and each board's moves written then move it without working out a place or a count.
  std::vector<Candidate> _pending;
  Candidate* _pendingEnd = nullptr;
  // The most moves a board of this search has, and the end up to which _pending has room for them: one
  // comparison, rather than working out the room for the moves of each board. Both ends are set by Start.
  size_t _mostMoves = 0;
  Candidate* _roomyEnd = nullptr;
  std::uint64_t _expanded = 0;
  std::vector<Made> _trail;  // The current path is its first _depth steps.
  size_t _depth = 0;
  Tally _tally{};
  Path _best;
};

template <>
struct MergeSearch::Targets<false> {
  const PackedBoard::Cell* Cells;
  size_t Count;

  bool IsEmpty() const { return Count == 0; }
  PackedBoard::Cell Last() const { return Cells[Count - 1]; }
  // In cell order; the body is told whether a move from each cell empties it.
  template <typename Body>
  __attribute__((always_inline)) void EachTellingEmptying(const PackedBoard& board, Body each) const {
    for (size_t i = 0; i < Count; ++i) each(Cells[i], board.Below(board[Cells[i]]).IsEmpty());
  }
  template <typename Body>
  __attribute__((always_inline)) void EachBackwards(Body each) const {
    for (size_t i = Count; i-- != 0;) each(Cells[i]);
  }
};

template <>
struct MergeSearch::Targets<true> {
  NotedCells Cells;
  PackedBoard::Cell Top;

  bool IsEmpty() const { return Cells.Stirring == 0; }
  PackedBoard::Cell Last() const {
    return static_cast<PackedBoard::Cell>(Top - std::countr_zero(Cells.Stirring));
  }
  // In no particular order: first those that a move from empties, then the others. The body is told which
  // as a constant.
  template <typename Body>
  __attribute__((always_inline)) void EachTellingEmptying(Body each) const {
    EachOf(Cells.Stirring & Cells.Emptying, [&](PackedBoard::Cell cell) { each(cell, std::true_type()); });
    EachOf(Cells.Stirring & ~Cells.Emptying, [&](PackedBoard::Cell cell) { each(cell, std::false_type()); });
  }
  template <typename Body>
  __attribute__((always_inline)) void EachBackwards(Body each) const {
    EachOf(Cells.Stirring, each);
  }

 private:
  template <typename Body>
  __attribute__((always_inline)) void EachOf(CellBits bits, Body each) const {
    for (CellBits left = bits; left != 0; left &= left - 1)
      each(static_cast<PackedBoard::Cell>(Top - std::countr_zero(left)));
  }
};

}  // namespace plumbay
