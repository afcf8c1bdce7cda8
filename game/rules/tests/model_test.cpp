/*
 * Checks the model types through the text notation: stacks, boards and hands are parsed, changed
 * by the calls under test and compared as text again. Listeners count or log the events, so that
 * their number and order can be checked too. Moves are also compared in packed form.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/rules/model/board_notation.h"
#include "game/rules/model/player_hand.h"

namespace plumbay {
namespace {

using namespace BoardNotation;

TEST(TileStackDataTest, RemovingNeverGoesBelowTheTopGroup) {
  // The top group gives at most its own three tiles; the rest of 200 is not taken from a4.
  for (const auto& [amount, left] : {std::pair{2, "a4d1"}, {3, "a4"}, {200, "a4"}}) {
    TileStackData stack = ParseStack("a4d3");
    stack.RemoveTopTiles(amount);
    EXPECT_EQ(ToText(stack), left);
  }
}

TEST(TileStackDataTest, AnEmptiedStackRemembersItsColourAndTakesAnyNewOne) {
  TileStackData stack = ParseStack("d3");
  stack.RemoveTopTiles(3);
  EXPECT_EQ(stack.TopTilesAmountStraight(), 0);
  EXPECT_EQ(stack.TopTileTypeStraight(), TileType::Red);

  // Equal colours join into one group, 1 + 2 making d3, and Snow starts a second.
  stack.AddTilesToTop(TileType::Red, 1);
  stack.AddTilesToTop(TileType::Red, 2);
  stack.AddTilesToTop(TileType::Snow, 4);
  EXPECT_EQ(ToText(stack), "d3k4");
  EXPECT_EQ(stack.TotalTilesAmountStraight(), 7);
}

TEST(FieldStateTest, ALockAmountDecidesTheKindOfCell) {
  using enum FieldCellState;
  // -3 is neither of the two negative markers and reads as an open cell.
  for (const auto& [amount, state] :
       {std::pair{5, Locked}, {-1, Blocked}, {-2, Rewarded}, {0, Unlocked}, {-3, Unlocked}}) {
    EXPECT_EQ(FieldCellData(amount).State(), state) << amount;
  }
}

TEST(FieldStateTest, EveryChangeIsAnnouncedOnceAndNeverByACopy) {
  FieldState board = ParseBoard("a1d6 . R L50b2 #");
  int changes = 0;
  int unlocks = 0;
  const Connection changed = board.FieldStateChanged.Connect([&] { ++changes; });
  const Connection unlocked = board.At({0, 2}).CellUnlocked.Connect([&] { ++unlocks; });

  // The copy starts without the listeners, so its unlock is not heard here.
  FieldState copy = board;
  copy.UnlockCell({0, 2});
  EXPECT_EQ(changes + unlocks, 0);

  board.PutStackIntoCell(ParseStack("d4"), {0, 1});
  board.ApplyMove({{0, 0}, {0, 1}, TileType::Red, 6});
  EXPECT_EQ(ToText(board), "a1 d10 R L50b2 #");
  // A move from a cell to itself clears its top tiles, here all ten.
  board.ApplyMove({{0, 1}, {0, 1}, TileType::Red, 10});
  board.UnlockCell({0, 2});
  board.UnlockCell({0, 2});
  EXPECT_EQ(ToText(board), "a1 . . L50b2 #");
  // One put, two moves and two unlocks make five changes. The unlocks raise CellUnlocked once
  // between them, and AppliedMovesCount takes in just the moves.
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(board.AppliedMovesCount, 2);
}

TEST(BoardNotationTest, ABoardReadOverAnotherKeepsNothingOfIt) {
  for (const std::string_view text : {"a1 . / # .", "b2c3 a1 L4 R d5", "e1 / . / L2a1", "#"}) {
    FieldState board = ParseBoard("a1d6 c2 R L50b2 / b3 . # e1 / a1 a1 a1 a1");
    // Raises the move count and empties a cell, so that both a leftover count and a remembered
    // colour would show below.
    board.ApplyMove({{0, 1}, {0, 1}, TileType::Red, 2});
    ParseBoard(text, board);
    const FieldState fresh = ParseBoard(text);
    EXPECT_EQ(ToText(board), ToText(fresh)) << text;
    EXPECT_EQ(board.AppliedMovesCount, 0) << text;
    for (const Vector2SByte cell : fresh.AllCoordinates()) {
      EXPECT_EQ(board.At(cell).Coordinates, cell) << text;
      EXPECT_EQ(board.At(cell).LockAmount, fresh.At(cell).LockAmount) << text;
      // Compared apart, because ToText writes an empty cell as "." whatever colour it remembers.
      EXPECT_EQ(board.At(cell).StackData.TopTileTypeStraight(),
                fresh.At(cell).StackData.TopTileTypeStraight())
          << text;
    }
  }
}

// Each is read over another board, as a tool that reads many does.
TEST(BoardNotationTest, RefusesBoardsOfTheWrongShapeOrWithUnsoundCells) {
  const auto row = [](int cells) {
    std::string text = "a1";
    for (int cell = 1; cell < cells; ++cell) text += " .";
    return text;
  };
  const auto rows = [&row](int count) {
    std::string text = row(2);
    for (int more = 1; more < count; ++more) text += " / " + row(2);
    return text;
  };
  // In turn: rows of unequal length, an empty row, 128 cells, 128 rows, amounts of 0 and 256, a
  // colour past k, and a lock of 0.
  for (const std::string& text :
       {std::string("a1 . / a1"), std::string("a1 / "), row(128), rows(128), std::string("a0"),
        std::string("a256"), std::string("l1"), std::string("L0a1")}) {
    FieldState board = ParseBoard("a1 a1 / a1 a1");
    EXPECT_THROW(ParseBoard(text, board), std::invalid_argument) << text.substr(0, 20);
  }
  for (const std::string& text : {row(127), rows(127)}) {
    FieldState board = ParseBoard("a1 a1 / a1 a1");
    ParseBoard(text, board);
    EXPECT_EQ(ToText(board), text) << text.substr(0, 20);
  }
}

TEST(MoveTest, PacksToTheFixedLayout) {
  const Move move{{1, 2}, {1, 3}, TileType::Red, 4};
  // From the lowest byte up: 1 and 2 for the start, 1 and 3 for the end, 3 for the type, 4 for the
  // amount.
  EXPECT_EQ(move.Pack(), 0x0000'0403'0301'0201U);
  EXPECT_EQ(Move::Unpack(move.Pack()), move);
  EXPECT_EQ(NoCell.Key(), -1);
}

TEST(PlayerHandTest, AnnouncesChangesBeforeNewHandsAndIgnoresUnknownSlots) {
  PlayerHand hand;
  std::string heard;
  const Connection changed = hand.PlayerHandChanged.Connect([&] { heard += "changed "; });
  const Connection drawn = hand.NewHandDrawn.Connect([&] { heard += "drawn "; });
  hand.DrawNewHand(ParseStacks("a1 b2 c3"));
  // A hand of three has no slots 3 and -1, so one more change is heard. Slot 1 stays as an empty
  // place, and c3 keeps its index.
  for (const int slot : {1, 3, -1}) hand.RemoveTileStack(slot);
  EXPECT_EQ(ToText(hand.HandStacks), "a1 - c3");
  EXPECT_EQ(heard, "changed drawn changed ");
}

}  // namespace
}  // namespace plumbay
