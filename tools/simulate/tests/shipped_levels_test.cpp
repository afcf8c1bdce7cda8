/*
 * Checks the level content itself by playing it: the tutorial's scripted drops must work out on
 * its level, and the other levels must suit both a careful and a random player. The play test runs
 * once per mode and pools most of its figures over many levels, because a few games say little
 * about one.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/rules/model/board_notation.h"
#include "tools/content_builder/game_content.h"
#include "tools/simulate/simulation.h"

namespace plumbay {
namespace {

using enum AutomaticPlayer::Skill;

// Relative to the folder of this test, which must be the working directory.
GameContent Shipped() { return GameContent::Read("../../../content/levels"); }

TEST(ShippedLevelsTest, TheTutorialsScriptFitsItsLevel) {
  const GameContent content = Shipped();
  const LevelConfig& level = content.Levels.at(content.Settings.TutorialLevelId);
  FieldState board = level.FieldState;
  for (const auto& [stack, cell] :
       {std::pair{"a4e4", Vector2SByte(4, 0)}, {"e3", {4, 1}}, {"a5e3", {5, 1}}}) {
    ASSERT_TRUE(board.At(cell).IsFree());
    board.PutStackIntoCell(BoardNotation::ParseStack(stack), cell);
    // The board after the merges replaces the old one, so each scripted drop meets what the
    // earlier ones left.
    board = PathFinderOptimized().GetBestMoves(board, cell).State;
  }
  std::vector<TileStackData> left;
  for (const Vector2SByte cell : board.AllCoordinates()) {
    if (!board.At(cell).StackData.IsEmpty()) left.push_back(board.At(cell).StackData);
  }
  // The script drops nine a's (4 + 5) and ten e's (4 + 3 + 3). The e's must all be cleared and the
  // a's end up in a single stack.
  EXPECT_EQ(BoardNotation::ToText(left), "a9");
  EXPECT_EQ(level.GetColors()[0], TileType::Yellow);
}

class ShippedLevelsPlayTest : public testing::TestWithParam<PlayerModeType> {};

// A few games a level, so single levels are only checked for being winnable. plumbay-simulate has the
// figures.
TEST_P(ShippedLevelsPlayTest, CareWinsAndChanceRarelyDoes) {
  constexpr int Games = 8;
  constexpr int GentleLevels = 5;
  const GameContent content = Shipped();
  // The levels outside the sequence, such as the daily challenge's, are held to the later levels' aims.
  std::vector<std::string> ids = content.Sequence.Levels;
  for (const auto& [id, level] : content.Levels) {
    if (std::ranges::count(ids, id) == 0 && id != content.Settings.TutorialLevelId) ids.push_back(id);
  }
  const int count = static_cast<int>(ids.size());
  int gentleWins = 0;
  int laterWins = 0;
  int luckyWins = 0;
  for (int index = 0; index < count; ++index) {
    const LevelConfig& level = content.Levels.at(ids[index]);
    // The index serves as the seed, so a failure repeats as long as the order of the levels stays
    // the same.
    const SimulationResult careful =
        Simulate(content.Settings, level, GetParam(), OneDropAhead, Games, index);
    // This is also the check for being winnable: without a win DropsPerWin is 0, which falls below
    // 12.
    EXPECT_THAT(careful.DropsPerWin(), testing::AllOf(testing::Ge(12), testing::Le(65))) << level.LevelId;
    (index < GentleLevels ? gentleWins : laterWins) += careful.Wins;
    if (index >= GentleLevels)
      luckyWins += Simulate(content.Settings, level, GetParam(), Random, Games, index).Wins;
  }
  const int laterGames = (count - GentleLevels) * Games;
  // The 5 gentle levels make 40 games, of which 32 must be won. With 10 later levels there would
  // be 80 games, needing at least 40 careful wins and allowing at most 8 random ones.
  EXPECT_GE(gentleWins, 0.8 * GentleLevels * Games);
  EXPECT_GE(laterWins, 0.5 * laterGames);
  EXPECT_LE(luckyWins, 0.1 * laterGames);
}

INSTANTIATE_TEST_SUITE_P(Modes, ShippedLevelsPlayTest,
                         testing::Values(PlayerModeType::SinglePlayer, PlayerModeType::Multiplayer));

}  // namespace
}  // namespace plumbay
