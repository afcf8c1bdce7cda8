/*
 * Checks the answers of a FieldAnalyzer about boards written as text, each parsed and handed to a
 * fresh analyzer. Progress and the clear field are judged by the latest path once there is one.
 * The order of calls within a test therefore matters.
 */
#include "game/rules/field_analyzer.h"

#include <gtest/gtest.h>

#include "game/rules/handled_exceptions.h"
#include "game/rules/model/board_notation.h"
#include "game/rules/tests/fixed_scores.h"

namespace plumbay {
namespace {

using namespace BoardNotation;

FieldAnalyzer Analyze(std::string_view board) {
  FieldAnalyzer analyzer;
  analyzer.Init(std::make_shared<FieldState>(ParseBoard(board)));
  return analyzer;
}

TEST(FieldAnalyzerTest, LooksAheadToTheLatestPathExceptForFreeCells) {
  FieldAnalyzer analyzer = Analyze("d6 d4 La1 R #");
  EXPECT_EQ(analyzer.GetProgress(), 1);
  EXPECT_FALSE(analyzer.CheckIsFieldClear());

  ASSERT_TRUE(analyzer.GetBestPath({0, 0}));
  EXPECT_EQ(analyzer.GetProgress(), 0);
  EXPECT_TRUE(analyzer.CheckIsFieldClear());
  EXPECT_FALSE(analyzer.CheckIsAnyMoveAvailable());

  analyzer.ExpectPath({.State = ParseBoard("d6 . La1 R #")});
  // Of the two cells that count, one holds a stack; the locked, rewarded and blocked cells are
  // left out.
  EXPECT_EQ(analyzer.GetProgress(), 0.5F);
  analyzer.GetSimplePath();
  EXPECT_TRUE(analyzer.CheckIsFieldClear());
}

TEST(FieldAnalyzerTest, ThePlayersScoreComesFirstThenTheBotsThenTheBoard) {
  using enum WinnerType;
  // The target is 100, so the player wins at 100 even against 120; with both at 99, a board
  // without a free cell is a draw.
  for (const auto& [player, bot, board, winner] : {std::tuple{100, 120, "a1", Player},
                                                   {99, 100, "a1", Opponent},
                                                   {99, 99, "a1 R", Draw},
                                                   {99, 99, "a1 .", None}}) {
    FixedScores scores;
    scores.Player = player;
    scores.Bot = bot;
    EXPECT_EQ(Analyze(board).CheckIsGameFinished(scores), winner);
  }
}

TEST(FieldAnalyzerTest, FindsTheFreeCellWithTheMostTilesOfOneColourAround) {
  // On the first board both cells have seven of one colour beside them, and b2 decides. On the
  // second they are equal and the first wins. The locked a4 counts towards a8.
  for (const auto& [board, around] : {std::pair{"a7 . # b2 . c7", "b2c7"},
                                      {"a7 . # . c7", "a7"},
                                      {"b1 . c7 # a4 . La4", "a8"},
                                      {"a7 # .", "-"}}) {
    EXPECT_EQ(ToText(TileStackData(Analyze(board).GetEasyCellNeighboursTypes())), around) << board;
  }
  // a3 touches two free cells but counts once, making 4 + 3 = 7; c9 touches none and is left out.
  EXPECT_EQ(Analyze("a4 . a3 . b2 # c9").GetExistingTypes(),
            (std::map<TileType, int>{{TileType::Yellow, 7}, {TileType::Orange, 2}}));
}

TEST(FieldAnalyzerTest, AFailedSearchIsReported) {
  std::vector<std::string> sources;
  const Connection listening = GameHandledExceptions::Reported().Connect(
      [&](const auto& report) { sources.push_back(report.Source); });
  FieldAnalyzer analyzer;
  analyzer.Init(std::make_shared<FieldState>());
  // The failure comes back as an empty result, not an exception, and is reported once.
  EXPECT_FALSE(analyzer.GetBestPath({0, 0}));
  EXPECT_EQ(sources, std::vector<std::string>{"PathFinderOptimized"});
}

}  // namespace
}  // namespace plumbay
