// The sets of known answers are in tools/solve/tests. These are the cases that they do not reach.
#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <thread>
#include <tuple>

#include "engine/base/random.h"
#include "game/rules/model/board_notation.h"
#include "game/rules/search/packed_board.h"
#include "game/rules/search/path_finder_bot.h"
#include "game/rules/search/path_finder_simple.h"
#include "game/rules/search/visited_set.h"

namespace plumbay {
namespace {

using namespace BoardNotation;

// It has more orders of merges than any search could try.
constexpr char EndlessBoard[] =
    "b1a1 b2a2 b3a3 b1a1 b2a2 . / b3a3 b1a1 b2a2 b3a3 b1a1 . / b2a2 b3a3 b1a1 b2a2 b3a3 . / b1a1 b2a2 b3a3 "
    "b1a1 b2a2 .";

TEST(PathFinderOptimizedTest, APathCarriesItsBoardItsClearsAndItsStamp) {
  FieldState board = ParseBoard("b2d6 d4 . Lc12");
  board.AppliedMovesCount = 7;
  const MatchesPath path = PathFinderOptimized().GetBestMoves(board, {0, 0});
  EXPECT_EQ(ToText(path.State), "b2 . . L");
  EXPECT_EQ(path.DestructionsCount, 2);
  EXPECT_EQ(path.FieldAppliedMovesCounter, 7);
}

TEST(PathFinderOptimizedTest, TheDroppedStackWinsTiesIfThereIsOne) {
  const FieldState board = ParseBoard("a1 a2");
  PathFinderOptimized finder;
  EXPECT_EQ(ToText(finder.GetBestMoves(board, {0, 1}).Moves), "0,0>0,1:a1");
  EXPECT_EQ(ToText(finder.GetBestMoves(board, {1, 1}).Moves), "0,1>0,0:a2");
  EXPECT_EQ(ToText(finder.GetBestMoveList(board, {0, 1})), "0,0>0,1:a1");
  EXPECT_EQ(ToText(finder.GetBestMoveList(board, {1, 1})), "0,1>0,0:a2");
}

TEST(PathFinderOptimizedTest, SearchesTheLargestBoardFullOfStacks) {
  FieldState board;
  board.FieldCells.assign(FieldState::MaxSide, std::vector(FieldState::MaxSide, FieldCellData(0)));
  for (const Vector2SByte cell : board.AllCoordinates()) {
    board.At(cell).StackData.AddTilesToTop(static_cast<TileType>(cell.x % 2 * 2 + cell.y % 2), 1);
  }
  board.At({126, 125}).StackData = ParseStack("k6");
  board.At({126, 126}).StackData = ParseStack("k4");
  EXPECT_EQ(ToText(PathFinderOptimized().GetBestMoves(board, {126, 126}).Moves),
            "126,126>126,125:k4 126,125>126,125:k10");
}

// A merge that takes a top amount past a byte wraps it, and the hash of the board it leads to must wrap the
// same way: a board hashed otherwise is pruned or searched again, which changes the count.
TEST(PathFinderOptimizedTest, MergesPastAByteAreHashedAsTheBoardsTheyLeadTo) {
  PathFinderOptimized finder;
  const MatchesPath path =
      finder.GetBestMoves(ParseBoard("a250b3 a10 a3 . / b2 b200 a7c2 . / b60a1 b1 a2 c3"), {0, 1});
  EXPECT_EQ(ToText(path.Moves),
            "1,0>0,0:b2 0,1>0,1:a10 0,0>1,1:b5 0,0>0,0:a250 2,1>1,1:b1 1,1>1,1:b206 1,2>2,3:c2 0,2>1,2:a3 "
            "2,2>1,2:a2 1,2>1,2:a12");
  EXPECT_EQ(finder.ExpandedCount(), 5561U);
}

TEST(PathFinderOptimizedTest, AStoppedSearchGivesNothingAndLeavesNothingBehind) {
  PathFinderOptimized finder;
  std::jthread worker([&](const std::stop_token& stop) {
    EXPECT_FALSE(finder.GetBestMoves(ParseBoard(EndlessBoard), {0, 0}, stop));
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  worker.request_stop();
  worker.join();
  EXPECT_EQ(ToText(finder.GetBestMoves(ParseBoard("d6 d4"), {0, 0}).Moves), "0,1>0,0:d4 0,0>0,0:d10");
}

// Adds the mixes of `count` keys, each new, growing the set as a search does; the growth
// numbered `stoppedGrowth` is stopped, ending the filling. A set reuses its memory, so a key that outlived
// its search would prune a board of a later one: filling with the same keys again shows any that are left,
// in the table or among the recent keys of a compact one.
void FillVisited(VisitedSet& visited, std::uint32_t count, int stoppedGrowth = -1, std::uint32_t first = 0) {
  std::stop_source stopped;
  stopped.request_stop();
  int growths = 0;
  for (std::uint32_t key = first; key < first + count; ++key) {
    if (visited.IsCompact()) {
      ASSERT_FALSE(visited.IsRecent(VisitedSet::Mix(key))) << count << " keys, key " << key;
    }
    ASSERT_TRUE(visited.AddIfNotPresent(VisitedSet::Mix(key))) << count << " keys, key " << key;
    if (visited.IsCompact()) {
      ASSERT_TRUE(visited.IsRecent(VisitedSet::Mix(key))) << count << " keys, key " << key;
    }
    if (!visited.IsFull()) continue;
    if (growths++ == stoppedGrowth) {
      ASSERT_FALSE(visited.Grow(stopped.get_token()));
      return;
    }
    ASSERT_TRUE(visited.Grow(std::stop_token()));
  }
}

// The counts stay in the first table, grow it once, outgrow the places of keys that it notes, the last by
// one key, and reach the tables that keep half a key a slot. A growth keeps every key, whether into the
// storage a longer search left or into another.
TEST(VisitedSetTest, ClearForgetsEveryKeyHoweverLargeTheSetGrew) {
  VisitedSet visited;
  for (const std::uint32_t count : {50U, 5'000U, 70'000U, 100U, 600'000U, 5'000U, 4'097U}) {
    for (int round = 0; round < 3; ++round) {
      FillVisited(visited, count);
      for (std::uint32_t key = 0; key < count; ++key)
        ASSERT_TRUE(visited.Contains(VisitedSet::Mix(key))) << count << " keys, key " << key;
      EXPECT_FALSE(visited.AddIfNotPresent(VisitedSet::Mix(count - 1)));
      visited.Clear();
    }
  }
}

// Keys that just fill a long search's table, the largest whose places are noted, grow the set past it with
// the last key, and the places noted are those in the smaller table. Filled again, the large table of the
// later searches takes those keys once more.
TEST(VisitedSetTest, ClearAfterAGrowthPastTheNotedPlacesForgetsEveryKey) {
  VisitedSet visited;
  constexpr std::uint32_t Noted = 32'768;
  FillVisited(visited, Noted, -1, Noted);
  visited.Clear();
  for (int round = 0; round < 3; ++round) {
    FillVisited(visited, 2 * Noted);
    visited.Clear();
  }
}

// A stop halfway through a growth leaves keys in both tables: first into a table of half keys, then from one
// to a larger.
TEST(VisitedSetTest, ClearAfterAStoppedGrowthForgetsTheKeysOfBothTables) {
  VisitedSet visited;
  FillVisited(visited, 40'000);
  visited.Clear();
  FillVisited(visited, 40'000, 1);
  visited.Clear();
  for (int round = 0; round < 3; ++round) {
    FillVisited(visited, 40'000);
    visited.Clear();
  }
  FillVisited(visited, 600'000, 2);
  visited.Clear();
  FillVisited(visited, 600'000);
  visited.Clear();
}

// A table of half keys finds a key by the group of slots that the high bits of its mix give. Keys whose
// mixes share those bits crowd one group, and those it has no room for are kept aside, through growths too.
TEST(VisitedSetTest, KeysThatCrowdOneGroupAreAllKept) {
  const auto crowding = [](std::uint32_t index) { return 0x1234U << 17 | index << 5; };
  constexpr std::uint32_t Crowding = 40;
  VisitedSet visited;
  for (int round = 0; round < 2; ++round) {
    FillVisited(visited, 300'000, -1, 1U << 24);
    ASSERT_TRUE(visited.IsCompact());
    for (std::uint32_t index = 0; index < Crowding; ++index)
      ASSERT_TRUE(visited.AddIfNotPresent(crowding(index))) << index;
    for (std::uint32_t index = 0; index < Crowding; ++index) {
      EXPECT_TRUE(visited.Contains(crowding(index))) << index;
      EXPECT_FALSE(visited.AddIfNotPresent(crowding(index))) << index;
    }
    EXPECT_FALSE(visited.Contains(crowding(Crowding)));
    // They share a place among the recent keys too, which tells the latest of them from the others.
    EXPECT_TRUE(visited.IsRecent(crowding(Crowding - 1)));
    EXPECT_FALSE(visited.IsRecent(crowding(Crowding)));
    FillVisited(visited, 300'000, -1, 1U << 25);
    for (std::uint32_t index = 0; index <= Crowding; ++index)
      EXPECT_EQ(visited.Contains(crowding(index)), index < Crowding) << index;
    visited.Clear();
  }
}

// A search takes its moves back by restoring the matches around each, and notes where moves start or end
// around each as it makes it: on one row the runs around a cell overlap, and around the last cell they reach
// past the border.
TEST(PackedBoardTest, EveryOrderOfMovesTakenBackLeavesEveryCellAsItWas) {
  for (const char* text : {"a1 a2 a1 a9", "a1 / a2 / b3 / b7", "a1b1 b2 a3 / b1 a1 b4 / a2 b1 a11"}) {
    PackedBoard board;
    board.Load(ParseBoard(text));
    const auto cells = [&] {
      std::vector<std::tuple<int, int, int, unsigned, bool>> all;
      for (int cell = 0; cell < board.CellsCount(); ++cell) {
        const auto place = static_cast<PackedBoard::Cell>(cell);
        const auto& stack = board[place];
        all.emplace_back(stack.Color, stack.Amount, stack.GroupsCount, board.Matches(place),
                         board.Stirs(place));
      }
      return all;
    };
    int moves = 0;
    const auto tryAll = [&](const auto& self, int depth) -> void {
      const auto before = cells();
      for (int cell = 0; cell < board.CellsCount(); ++cell) {
        const auto from = static_cast<PackedBoard::Cell>(cell);
        unsigned targets = board.Matches(from) << 1 | unsigned{board[from].Amount >= 10};  // Bit 0: a clear.
        for (; targets != 0; targets &= targets - 1) {
          const int target = std::countr_zero(targets);
          const PackedBoard::Cell to = target == 0 ? from : board.Neighbour(from, target - 1);
          PackedBoard::Kept kept;
          board.Keep(from, to, kept);
          const PackedBoard::Stack source = board[from];
          const std::uint64_t quiet = board.ApplyNoting(from, to, source, board.Below(source));
          for (int place = 0; place < 64; ++place) {
            if ((board.RunCells() >> place & 1U) == 0) continue;
            const auto around = static_cast<PackedBoard::Cell>(from + board.Reach() + 1 - place);
            ASSERT_EQ((quiet >> place & 1U) != 0, !board.Stirs(around))
                << text << " " << cell << ">" << target;
          }
          ++moves;
          if (depth > 1) self(self, depth - 1);
          board.Restore(from, to, kept);
          ASSERT_EQ(cells(), before) << text << " " << cell << ">" << target;
        }
      }
    };
    tryAll(tryAll, 3);
    EXPECT_GT(moves, 10) << text;
  }
}

TEST(PathFinderSimpleTest, AFamilyTotalWrapsAt256) {
  EXPECT_EQ(ToText(PathFinderSimple::GetBestMoves(ParseBoard("a250 a10 . b2 b3")).Moves),
            "0,3>0,4:b2 0,0>0,1:a250");
}

// Counts are lowered only along a leaving member's walk, so a member can still count neighbours that have
// left. When its turn comes it leaves without a move, and the member that takes its place in the list waits
// for the next walk. A tall stack that left that way is cleared only once no family is left.
TEST(PathFinderSimpleTest, AMemberWhoseNeighboursHaveLeftLeavesWithoutAMove) {
  for (const auto& [board, moves] : {
           // 1,0 leaves; 0,2 takes its place and is passed over, so 0,3 moves onto it.
           std::pair{"a1 a2 a1 a2 / a1 . . a3", "0,0>0,1:a1 0,1>0,2:a3 0,3>0,2:a2 0,2>1,3:a6"},
           // 1,1 leaves with c14, which stays until the other families have been gathered.
           {"c2b1 c1 c2 d2e1c3 b3a3 / c6 c2 # f8d6c1 . / b1e5 . e8 c1 f1 / c2 # d1 b3 . / . e2 d3c1d1 # c1 / "
            "c2 b2f5 f3 R b3",
            "2,3>1,3:c1 1,0>0,1:c6 0,1>0,2:c7 0,3>0,2:c3 0,2>1,1:c12 5,1>5,2:f5 3,2>4,2:d1 1,1>1,1:c14"},
       }) {
    EXPECT_EQ(ToText(PathFinderSimple::GetBestMoves(ParseBoard(board)).Moves), moves) << board;
  }
}

TEST(PathFinderSimpleTest, AlwaysEndsWithASettledBoardAndLosesNoTiles) {
  const auto countTiles = [](const FieldState& board) {
    int tiles = 0;
    for (const Vector2SByte cell : board.AllCoordinates())
      tiles += board.At(cell).StackData.TotalTilesAmountStraight();
    return tiles;
  };
  Random random(1);
  for (int round = 0; round < 200; ++round) {
    FieldState board = ParseBoard(". . . . . / . . . . . / . . . . . / . . . . . / . . . . .");
    for (const Vector2SByte cell : board.AllCoordinates()) {
      board.At(cell).StackData.AddTilesToTop(static_cast<TileType>(random.Next(2)), 1 + random.Next(3));
    }
    const MatchesPath path = PathFinderSimple::GetBestMoves(board);
    int cleared = 0;
    for (const Move& move : path.Moves) cleared += move.IsDestruction() ? move.Amount : 0;
    ASSERT_EQ(countTiles(path.State) + cleared, countTiles(board)) << ToText(board);
    ASSERT_TRUE(PathFinderOptimized().GetBestMoves(path.State, NoCell).Moves.empty()) << ToText(board);
  }
}

TEST(PathFinderBotTest, OnePlanServesATurnWithStampsThatFitTheLiveBoard) {
  FieldState board = ParseBoard(". . / . .");
  board.AppliedMovesCount = 5;
  std::vector<TileStackData> hand = ParseStacks("a3 a4 a5");
  PathFinderBot bot;
  bot.BotLevel = 3;
  std::stop_source stop;
  for (int dropsLeft = 3; dropsLeft > 0; --dropsLeft) {
    const auto move = bot.GetBestMove(hand, board, dropsLeft, stop.get_token());
    stop.request_stop();  // Another search would now find nothing.
    ASSERT_TRUE(move);
    board.PutStackIntoCell(std::exchange(hand[move->StackIndex], {}), move->Coordinates);
    EXPECT_EQ(move->MatchesPath.FieldAppliedMovesCounter, board.AppliedMovesCount);
    for (const Move& step : move->MatchesPath.Moves) board.ApplyMove(step);
    EXPECT_EQ(ToText(board), ToText(move->MatchesPath.State));
  }
  EXPECT_EQ(ToText(board), ". . / . .");
}

TEST(PathFinderBotTest, PlansNoFurtherThanTheDropsLeftAndNotAtAllAtLevelZero) {
  const FieldState board = ParseBoard(". . .");
  const std::vector<TileStackData> hand = ParseStacks("a3 a4 -");
  for (const auto& [level, dropsLeft, plans] :
       {std::tuple{3, 3, true}, {3, 1, false}, {1, 3, false}, {0, 3, false}}) {
    PathFinderBot bot;
    bot.BotLevel = level;
    EXPECT_EQ(bot.GetBestMove(hand, board, dropsLeft).has_value(), plans) << level << " " << dropsLeft;
  }
}

TEST(PathFinderBotTest, AStopEndsEvenAnEndlessMergeSearch) {
  const std::jthread worker([](const std::stop_token& stop) {
    EXPECT_FALSE(PathFinderBot().GetBestMove(ParseStacks("a1 a2 a3"), ParseBoard(EndlessBoard), 3, stop));
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST(PathFinderBotTest, RandomDropsReachEveryStackAndFreeCellAndNothingElse) {
  SharedRandom::Seed(1);
  PathFinderBot bot;
  std::set<std::string> drops;
  for (int round = 0; round < 60; ++round) {
    const auto move = bot.GetRandomMove(ParseStacks("a1 - b1"), ParseBoard(". a2 # L R ."));
    drops.insert(std::to_string(move->StackIndex) + "@" + ToText(move->Coordinates) + " " +
                 ToText(move->MatchesPath.Moves));
  }
  EXPECT_EQ(drops, (std::set<std::string>{"0@0,0 0,1>0,0:a2", "0@0,5 -", "2@0,0 -", "2@0,5 -"}));
  EXPECT_FALSE(bot.GetRandomMove(ParseStacks("- - -"), ParseBoard(".")));
  EXPECT_FALSE(bot.GetRandomMove(ParseStacks("a1 - -"), ParseBoard("b1 R")));
}

}  // namespace
}  // namespace plumbay
