/*
 * Pins the rules for reading the settings tables: which segment a score falls in, when a target's
 * second stage begins, how ten small numbers share one integer, and which bot a score lead brings
 * up. The cases sit on the edges of each range, where a changed comparison would show first.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "game/rules/settings/bot_difficulty_settings.h"
#include "game/rules/settings/game_settings.h"

namespace plumbay {
namespace {

TEST(GameSettingsTest, ASegmentIncludesItsCapAndTheLastHasNone) {
  const GameSettings settings{.SegmentsPlayerSingle = {{1, 100}, {2, 200}, {3, 300}},
                              .SegmentsPlayerMulti = {{4, 0}}};
  // With caps 100, 200 and 300, a score of 200 still belongs to level 2, and 350 stays in level 3
  // although it is past the last cap.
  for (const auto& [scores, level] : {std::pair{0, 1}, {150, 2}, {200, 2}, {350, 3}}) {
    EXPECT_EQ(settings.GetSegment(scores, PlayerType::Player, PlayerModeType::SinglePlayer).Level, level);
  }
  EXPECT_EQ(settings.GetSegment(0, PlayerType::Player, PlayerModeType::Multiplayer).Level, 4);
  // No segments were given for the opponent, and an empty table throws instead of yielding a
  // default.
  EXPECT_THROW(settings.GetSegment(0, PlayerType::Opponent, PlayerModeType::Multiplayer), std::out_of_range);
}

TEST(GameSettingsTest, StageTwoBeginsAtSeventyPercentAndLasts) {
  const auto segment = SmartStackSegmentSettings::ForTarget(1000);
  EXPECT_EQ(segment.GetStageByScore(699), SmartStackStage::Stage1);
  EXPECT_EQ(segment.GetStageByScore(700), SmartStackStage::Stage2);
  EXPECT_EQ(segment.GetStageByScore(1'000'000), SmartStackStage::Stage2);
}

TEST(BitPackingTest, TheFirstNumberIsLowest) {
  EXPECT_EQ(BitPacking::PackDefaultOrder(), 0x9876543210);
  // Each number takes four bits: F is the lowest digit and gives 15 at index 0, 3 follows at index
  // 1, and A is the tenth digit, so 10 ends up at index 9.
  EXPECT_EQ(BitPacking::UnpackNumbers(0xA00000003F), (BitPacking::Numbers{15, 3, 0, 0, 0, 0, 0, 0, 0, 10}));
}

TEST(BotDifficultyTest, ALeadMustPassAThresholdToReachItsRow) {
  const BotDifficultySettings table;
  // The comparison is strict: a lead of 20 stays in row 2, and 21 is the first to reach row 3.
  for (const auto& [lead, row] :
       {std::pair{-20000, 0}, {-50, 0}, {-20, 1}, {20, 2}, {21, 3}, {50, 3}, {51, 4}}) {
    EXPECT_EQ(table.GetDifficultyLevel(lead).DifficultyLevel, "settings_" + std::to_string(row)) << lead;
  }
}

TEST(BotDifficultyTest, LevelsAreDrawnByWeight) {
  SharedRandom::Seed(1);
  const BotDifficultySettings table;
  std::array<int, 4> drawn{};
  // Ten thousand draws at shares of 20 and 50 percent stray by about 40 and 50, so a tolerance of
  // 200 leaves ample room.
  for (int round = 0; round < 10'000; ++round)
    ++drawn.at(table.GetDifficultyLevel(51).GetBotLevelByWeights());
  EXPECT_EQ(drawn[0], 0);
  EXPECT_NEAR(drawn[1], 2000, 200);
  EXPECT_NEAR(drawn[2], 5000, 200);
}

}  // namespace
}  // namespace plumbay
