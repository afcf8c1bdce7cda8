/*
 * Checks which stacks the generators and controllers deal, mostly by drawing many times from a
 * seeded random source and comparing the set of different results. The fixture shares its
 * settings, scores and analyzer with what it creates. A test therefore changes weights, points or
 * the board first, then calls Hands for whole hands or FirstStacks for a single generator.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/random.h"
#include "game/rules/hands/tile_stack_generator_controllers.h"
#include "game/rules/model/board_notation.h"
#include "game/rules/tests/fixed_scores.h"

namespace plumbay {
namespace {

using namespace BoardNotation;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

// Deals d, c, b, a and so on. Help ends at 70 points and hindrance begins at 1000.
struct TestSettings : IGeneratorSettings {
  GameSettings Game{.SegmentsPlayerMulti = {{.ColorsTotal = 1, .SizeWeights = {1}, .ColorWeights = {1}}}};
  // Refers to an element of the vector above, so tests may assign to it but must not add to
  // SegmentsPlayerMulti, which could move the element.
  SegmentSettings& Segment = Game.SegmentsPlayerMulti[0];
  bool IsSmart = false;

  bool IsSmartStacksEnabled() const override { return IsSmart; }
  SegmentSettings GetSegmentSettingsByScores(int scores, PlayerType playerType) const override {
    return Game.GetSegment(scores, playerType, PlayerModeType::Multiplayer);
  }
  SmartStackSegmentSettings GetSmartStackSegmentSettingsByLevelId(const std::string& /*id*/) const override {
    return {.Stage1Cap = 70, .Stage2Cap = 1000};
  }
  LevelColors GetCurrentColors() const override {
    // Read from the lowest digit up, 3, 2, 1, 0, 4 and on: a ColorsTotal of 1 deals d, and 2 deals
    // d and c.
    return LevelConfig{.ColorsOrder = 0x9876540123}.GetColors();
  }
};

class HandsTest : public testing::Test {
 protected:
  HandsTest() {
    SharedRandom::Seed(1);
    SetBoard(".");
  }

  void SetBoard(std::string_view board) { _analyzer->Init(std::make_shared<FieldState>(ParseBoard(board))); }

  // Every different hand, among many, that the settings' own controller deals.
  std::set<std::string> Hands(PlayerType playerType = PlayerType::Player) {
    const auto controller = TileStackGeneratorProvider::GetTileStackGenerator(*_settings, _analyzer);
    controller->Initialize(_settings, _scores, "level");
    std::set<std::string> hands;
    for (int round = 0; round < 300; ++round) hands.insert(ToText(controller->DrawHand(playerType)));
    return hands;
  }

  std::set<std::string> FirstStacks(TileStackGeneratorBase&& generator) {
    generator.Initialize(_settings, _scores);
    std::set<std::string> stacks;
    for (int round = 0; round < 300; ++round) {
      generator.Prepare(PlayerType::Player);
      // A generator that gives no stack is recorded as an empty one, "-".
      stacks.insert(ToText(generator.GenerateTileStackData().value_or(TileStackData())));
    }
    return stacks;
  }

  std::shared_ptr<TestSettings> _settings = std::make_shared<TestSettings>();
  std::shared_ptr<FixedScores> _scores = std::make_shared<FixedScores>();
  std::shared_ptr<FieldAnalyzer> _analyzer = std::make_shared<FieldAnalyzer>();
};

TEST_F(HandsTest, DefaultStacksTakeEveryShapeThatTheWeightsAllow) {
  // Sizes are 1 or 4, with two colours asked for. One tile has room for one colour, c1 or d1; four
  // split as 1+3, 2+2 or 3+1 in both orders, which makes eight shapes.
  _settings->Segment = {.ColorsTotal = 2, .SizeWeights = {1, 0, 0, 1}, .ColorWeights = {0, 1}};
  EXPECT_THAT(FirstStacks(TileStackGeneratorDefault()),
              UnorderedElementsAre("c1", "d1", "c1d3", "c2d2", "c3d1", "d1c3", "d2c2", "d3c1"));
}

TEST_F(HandsTest, TheBotsSegmentFollowsTheHumansScore) {
  _settings->Game.SegmentsBot = {
      {.ScoresCap = 10, .ColorsTotal = 1, .SizeWeights = {0, 1}, .ColorWeights = {1}},
      {.ColorsTotal = 1, .SizeWeights = {0, 0, 1}, .ColorWeights = {1}}};
  _scores->Bot = 50;
  EXPECT_THAT(Hands(PlayerType::Opponent), ElementsAre("d2 d2 d2"));
  // 11 passes the cap of 10; the second segment, whose cap is 0, is taken as the last.
  _scores->Player = 11;
  EXPECT_THAT(Hands(PlayerType::Opponent), ElementsAre("d3 d3 d3"));
}

TEST_F(HandsTest, ThreeEqualTopsAreBrokenUpWherePossible) {
  // In the first row a1 has no other colour to show, so the next stack moves its lowest group, b1,
  // to the top. In the last row no stack has a second colour.
  for (const auto& [hand, corrected] : {std::pair{"a1 b1c2a3 d1a1", "a1 c2a3b1 d1a1"},
                                        {"b1a1 a2 c1", "b1a1 a2 c1"},
                                        {"a1 a2 a3", "a1 a2 a3"}}) {
    std::vector<TileStackData> stacks = ParseStacks(hand);
    CorrectTopColor(stacks);
    EXPECT_EQ(ToText(stacks), corrected);
  }
  _settings->Segment = {.ColorsTotal = 2, .SizeWeights = {0, 1}, .ColorWeights = {0, 1}};
  // The hands with three tops of c or three of d are turned into mixed ones, so 8 - 2 = 6.
  EXPECT_EQ(Hands().size(), 6U);  // Of the eight ways to deal c1d1 and d1c1.
}

TEST_F(HandsTest, SmartStacksHelpOnceAHandOnACrowdedBoardUntilStageTwo) {
  _settings->IsSmart = true;
  SetBoard("k7 . .");
  EXPECT_THAT(Hands(), ElementsAre("d1 d1 d1"));
  SetBoard("k7 .");
  // With half the cells taken, k3 fills k7 up to the ten that clear, in one slot of the three.
  // With a third taken, above, there is no help.
  EXPECT_THAT(Hands(), UnorderedElementsAre("k3 d1 d1", "d1 k3 d1", "d1 d1 k3"));
  _scores->Player = 70;
  EXPECT_THAT(Hands(), ElementsAre("d1 d1 d1"));
}

TEST_F(HandsTest, AnEasyStackIsFilledUpWithTheOtherColoursAroundItsCell) {
  _settings->Segment = {.SizeWeights = {0, 0, 0, 0, 1}, .ColorWeights = {0, 1}};
  SetBoard("k6 . k6 / a1 b1 #");
  // The two k6 already make twelve, so one k is enough, and the other four of the five tiles are a
  // or b. ColorsTotal is 0 here, so those colours come from the board.
  EXPECT_THAT(FirstStacks(TileStackGeneratorEasy(_analyzer)),
              UnorderedElementsAre("k1a4", "a4k1", "k1b4", "b4k1"));
  _settings->Segment.ColorWeights = {0, 0};
  EXPECT_THAT(FirstStacks(TileStackGeneratorEasy(_analyzer)), ElementsAre("k1"));
}

TEST_F(HandsTest, HardStacksNeverCompleteAClear) {
  _settings->Segment = {.ColorsTotal = 3, .SizeWeights = {0, 0, 0, 0, 1}, .ColorWeights = {1}};
  EXPECT_THAT(FirstStacks(TileStackGeneratorHard(_analyzer)), ElementsAre("-"));
  SetBoard("d7 . c9");
  // d7 can take two more without reaching ten, c9 none, and b, absent from the board, gets the
  // full five.
  EXPECT_THAT(FirstStacks(TileStackGeneratorHard(_analyzer)), UnorderedElementsAre("d2", "b5"));
}

TEST_F(HandsTest, StageThreeFallsBackOnStacksOfOneToNineTiles) {
  _settings->IsSmart = true;
  _scores->Player = 1000;
  // 1000 is no longer below Stage2Cap. The size weights ask for one tile, so d9 shows that the
  // fallback does not follow them.
  EXPECT_THAT(Hands(), Each(MatchesRegex("d[1-9] d[1-9] d[1-9]")));
  EXPECT_THAT(Hands(), Contains(testing::HasSubstr("d9")));
}

TEST_F(HandsTest, TheTutorialsStacksGoToThePlayerUntilItIsFinished) {
  // The bot needs segments of its own, since GetSegment throws on an empty list.
  _settings->Game.SegmentsBot = _settings->Game.SegmentsPlayerMulti;
  Event<> finished;
  TileStackGeneratorManager manager(finished, _analyzer);
  manager.Initialize(_settings, _scores, "tutorial");
  EXPECT_EQ(ToText(manager.DrawHand(PlayerType::Player)), "a4e4 e3 a5e3");
  EXPECT_EQ(ToText(manager.DrawHand(PlayerType::Opponent)), "d1 d1 d1");
  finished();
  EXPECT_EQ(ToText(manager.DrawHand(PlayerType::Player)), "d1 d1 d1");
}

TEST(TilesPoolTest, DrawsWithinItsSupply) {
  struct Case {
    const char* Pool;
    int Types;
    int Total;
    const char* Drawn;
  };
  // Two colours with a total of 1 still give a tile each, a total above the supply gives what
  // there is, and the second a1 of the last pool adds nothing.
  for (const Case& each : {Case{"a5b5", -1, 3, "-"},
                           {"a5b5", 0, 3, "-"},
                           {"-", 2, 3, "-"},
                           {"a5b5", 2, 1, "a1b1|b1a1"},
                           {"a1b2", 5, 9, "a1b2|b2a1"},
                           {"a9b9", 1, 4, "a4|b4"},
                           {"a1a1", 2, 9, "a1"}}) {
    const TilesPool pool(ParseStack(each.Pool).Tiles);
    for (int round = 0; round < 20; ++round) {
      ASSERT_THAT(ToText(TileStackData(pool.GetTiles(each.Types, each.Total))), MatchesRegex(each.Drawn));
    }
  }
}

}  // namespace
}  // namespace plumbay
