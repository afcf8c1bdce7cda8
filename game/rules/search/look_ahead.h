// Tries every order of a hand's stacks on every free cell, and keeps the first sequence of drops with the
// most clears and then the most moves.
//
// It plays on one packed board and takes its moves back, skips the merge search for a drop that touches
// nothing, and does not go on from a position that another order of drops has already reached. A drop whose
// sequences cannot beat the best so far is not searched: a bound on the clears and moves that can follow it
// comes from the groups that can ever reach the top, and the joined cells through which each colour can
// travel. The stacks still to be dropped may land on any open cell that is or can become empty.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stop_token>
#include <unordered_set>
#include <vector>

#include "game/rules/model/matches_path.h"
#include "game/rules/search/merge_search.h"

namespace plumbay {

struct BotMove {
  // Stamped for the board as it will be when this drop's turn comes.
  plumbay::MatchesPath MatchesPath;
  int StackIndex = 0;
  Vector2SByte Coordinates;
};

class LookAhead {
 public:
  // The best `depth` drops; none if no sequence of that many moves a tile. Stopped, it answers the best so
  // far.
  std::vector<BotMove> GetBestMoves(std::span<const TileStackData> hand, const FieldState& field, int depth,
                                    const std::stop_token& stop = {});

  // The boards that its merge searches went on from, all told.
  std::uint64_t ExpandedCount() const { return _search.ExpandedCount(); }

 private:
  struct Slot {
    PackedBoard::Stack Stack;  // Empty while it is on the board.
    int Index = 0;
  };

  struct Drop {
    int Slot = 0;
    PackedBoard::Cell Cell = 0;
    MergeSearch::Path Path;
  };

  struct Merit {
    int Destructions = 0;
    int Moves = 0;

    auto operator<=>(const Merit&) const = default;
    Merit operator+(const Merit& more) const {
      return {Destructions + more.Destructions, Moves + more.Moves};
    }
  };

  // Colours beyond these are not bounded, and the drop is searched.
  static constexpr unsigned BoundedColors = 64;

  // The groups of the stacks that are still to be dropped after the one on the board, by colour.
  struct Rest {
    std::uint64_t Colors = 0;
    std::array<int, BoundedColors> Groups{};
    std::array<int, BoundedColors> Tiles{};
    bool IsUnbounded = false;
  };

  // The groups of one colour that a set of joined cells can gather.
  struct Gathering {
    int Tiles = 0;
    int Groups = 0;
    bool MayReceive = false;  // A stack from the hand may land on one of the cells.
  };

  // Boards of up to this many cells find their joined cells a word at a time.
  static constexpr int BoardBits = 64;

  // What the bound found for a board, to go on from once a stack is dropped on it.
  struct Base {
    std::vector<std::uint64_t> CanShow;
    std::vector<PackedBoard::Stack> LowestShown;
    std::vector<std::uint8_t> MayReceive;
    std::vector<PackedBoard::Cell> ShownCells;
    std::uint64_t Colors = 0;
    std::array<Merit, BoundedColors> OfColor{};
  };

  // A last drop waiting to be searched.
  struct LastDrop {
    size_t Order = 0;  // Among the last drops, by slot and then cell.
    Slot* Hand = nullptr;
    PackedBoard::Cell Cell = 0;
    Merit Most;  // That its merge search can reach.
  };

  void TryDrops(size_t depth, Merit merit, const std::stop_token& stop);
  void TryLastDrops(Merit merit, const std::stop_token& stop);
  void Follow(size_t depth, Merit merit, const MergeSearch::Path& path, const std::stop_token& stop);
  Rest RestOfHand() const;
  Merit MostReachable(const Rest& rest);
  Merit MostReachableAfterDrop(const Base& base, PackedBoard::Cell cell, const PackedBoard::Stack& stack,
                               const Rest& rest);
  bool KeepAsBase(Base& base, const Rest& rest);
  bool Spread(const Rest& rest, std::uint64_t& revealed);
  Merit SumOfColors(std::uint64_t colors, std::uint64_t fresh, const Rest& rest, const Base* base);
  void LookAgainAround(PackedBoard::Cell cell);
  bool CanLeave(PackedBoard::Cell cell, const PackedBoard::Stack& group) const;
  Merit MostOfColor(unsigned color, const Rest& rest);
  void Gather(PackedBoard::Cell cell, unsigned color, Gathering& gathered) const;
  std::uint64_t WithNeighbours(std::uint64_t cells) const;
  bool IsNewPosition(Merit merit);
  std::vector<BotMove> UnpackBest(std::span<const TileStackData> hand, FieldState field) const;

  PackedBoard _board;
  MergeSearch _search;
  std::array<int, PackedBoard::Directions / 2> _forwardOffsets{};  // From a cell to half its neighbours.
  std::vector<PackedBoard::Cell> _openCells;                       // Row by row, taken or not.
  std::vector<std::uint8_t> _isOpen;                               // By cell.
  std::vector<Slot> _hand;
  std::unordered_set<std::uint64_t> _positions;
  std::vector<PackedBoard::Stack> _lowestShown;  // By cell: the lowest group that can come to the top.
  std::vector<std::uint64_t> _canShow;           // By cell: the colours that can come to the top.
  std::vector<std::uint8_t> _mayReceive;         // By cell: whether a stack still in hand may land on it.
  std::vector<PackedBoard::Cell> _shownCells;    // The cells where any colour can show.
  std::vector<PackedBoard::Cell> _growing;       // The cells to look at again, and a flag by cell.
  std::vector<std::uint8_t> _isGrowing;
  std::array<std::uint64_t, BoundedColors> _showing{};  // By colour, on a small board: its cells, a bit each.
  std::array<Merit, BoundedColors> _ofColor{};  // The share of each colour in the bound worked out last.
  std::vector<Base> _bases;                     // By depth: the bound's state for the board before that drop.
  std::vector<PackedBoard::Cell> _colorReached;  // Joined cells where a colour can show.
  std::vector<unsigned> _seen;                   // By cell: the round that reached it last.
  unsigned _round = 0;
  std::vector<LastDrop> _lastDrops;
  std::vector<Drop> _current;
  std::vector<Drop> _best;
  Merit _bestMerit;
};

}  // namespace plumbay
