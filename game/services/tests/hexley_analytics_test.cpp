/*
 * Drives the analytics calls with levels built by hand and reads back what the fake native side
 * recorded. It checks event names, parameter order and chosen values for screen changes, a level
 * alone, a level against the bot, and the milestones. The tests that need a level start the
 * services in the mode they want before Begin fills it from the settings.
 */
#include "game/services/analytics/hexley_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "game/data/level/game_data.h"
#include "tests/game_support/game_services_test.h"

namespace plumbay {
namespace {

using namespace testing;
using namespace HexleyAnalytics;

class PlayAnalyticsTest : public GameServicesTest {
 protected:
  void Begin(GameDataBase& level) {
    level.LevelId = Settings->LevelSequence()->Levels.at(1);
    // A new FieldState is made from the config's, so a test can replace the cells of its level
    // without replacing the config's.
    level.FieldState = std::make_shared<FieldState>(Settings->GetLevelConfigById(level.LevelId)->FieldState);
    level.IsSave = false;
  }

  AnalyticsEvent Last() { return Native().Events().back(); }

  // "name: key key ..." of the last event.
  std::string Shape() {
    std::string shape = Last().Name + ":";
    const Json parameters = ParseJson(Last().Parameters);
    for (const auto& member : parameters.items()) shape += " " + member.key();
    // These keys fold into COMMON only when they stand together in this order, so the expected
    // texts check the order as well.
    return Replace(shape, "level_num target_score field_id field_size rewarded_locked_cells", "COMMON");
  }
};

TEST_F(PlayAnalyticsTest, ReportsChangesBetweenTheMainScreens) {
  // Six windows give two events. The splash and the settings report nothing, and the return from
  // the settings is no change of main screen. The game screen sends no event either, yet becomes
  // the placement of the win screen.
  for (const char* id :
       {"splash_window", "main_screen", "settings", "main_screen", "game_screen", "win_screen"})
    OnOpenWindow(id);
  EXPECT_THAT(Native().EventParameters("g_screen"),
              ElementsAre(R"({"screen":"main_screen","placement":""})",
                          R"({"screen":"win_screen","placement":"game_screen"})"));
}

TEST_F(PlayAnalyticsTest, ALevelPlayedAloneReportsItsSmartStage) {
  StartGameServices(PlayAlone);
  GameDataBase level;
  Begin(level);
  SendGameStartEvent("main_screen", level);
  EXPECT_EQ(Shape(), "g_game_start: placement COMMON");

  level.IsSave = true;
  // One point short of the target of a level played alone, which gives stage 2; the target
  // expected below is therefore the score plus one.
  level.Scores = Settings->GetLevelConfigById(level.LevelId)->TargetSingle - 1;
  SendGameStartEvent("main_screen", level);
  EXPECT_EQ(Shape(), "g_game_continue: smart COMMON");
  EXPECT_EQ(Last().Parameter("smart"), "2");
  EXPECT_EQ(Last().Parameter("target_score"), std::to_string(level.Scores + 1));

  // One cell locked for a reward beside one that is not, so the final count must be 1.
  level.FieldState->FieldCells = {{FieldCellData(FieldCellData::RewardedLockAmount), FieldCellData(0)}};
  SendRewardedEvent(level);
  EXPECT_EQ(Shape(), "g_hint_tap: rewarded_locked_cells_final stage COMMON");
  EXPECT_EQ(Last().Parameter("rewarded_locked_cells_final"), "1");
}

TEST_F(PlayAnalyticsTest, ALevelAgainstTheBotReportsEachSidesHands) {
  StartGameServices();
  GameDataMultiplayer level;
  Begin(level);
  level.HandsDrawnCountBot = 1;
  level.MatchesCountPerHandBot = 4;
  // These are the player's rotations. The bot's event must end with rotation_count 0, not 9, while
  // its game_count 1 and match_count 4 come from the two bot counters above.
  level.RotationsCountPerHand = 9;
  SendDrawHandEvent(level, PlayerType::Player);
  EXPECT_THAT(Native().Events(), IsEmpty()) << "No hand of the player's has ended";

  SendDrawHandEvent(level, PlayerType::Opponent);
  EXPECT_EQ(
      Shape(),
      "g_finish_level: whose_move game_count score block_count time_1s rewarded_locked_cells_final stage "
      "COMMON bot_score clear_count match_count rotation_count");
  EXPECT_THAT(Last().Parameters, AllOf(StartsWith(R"({"whose_move":"bot","game_count":1,)"),
                                       EndsWith(R"("match_count":4,"rotation_count":0})")));

  SendGameFinishEvent(level, WinnerType::Draw);
  EXPECT_EQ(Shape(),
            "g_game_finish: result score block_count clear_count match_count rotation_count time_1s "
            "rewarded_locked_cells_final stage COMMON bot_score");
  EXPECT_EQ(Last().Parameter("result"), "tie");
}

TEST_F(PlayAnalyticsTest, NumbersLevelsAndSendsMilestonesByTheCountWon) {
  StartGameServices();
  GameDataMultiplayer level;
  Begin(level);
  const int length = static_cast<int>(Settings->LevelSequence()->Levels.size());
  // The count is set before the event is sent, because the milestones are read from it, and
  // earlier events are forgotten so that the names returned belong to this finish alone.
  const auto finishAt = [&](int won) {
    Profile->SetTotalFinishedLevels(won);
    Native().Forget();
    SendGameFinishEvent(level, WinnerType::Opponent);
    return Join(Native().EventNames(), " ");
  };
  EXPECT_EQ(finishAt(0), "g_game_finish");
  EXPECT_EQ(finishAt(1), "g_game_finish solved1");
  EXPECT_EQ(finishAt(4), "g_game_finish");
  // 30 is a multiple of 5, 10 and 30 and has a solved event too, so four milestones follow; 4
  // matches none, and 0 sends none although it divides evenly.
  EXPECT_EQ(finishAt(30), "g_game_finish every5game every10game every30game solved30");
  // The number wraps after the last level: length stays length, length + 1 becomes 1, and 0 stays
  // 0. The finish event is the first recorded, ahead of any milestones.
  for (const auto& [won, number] : {std::pair{0, 0}, {length, length}, {length + 1, 1}}) {
    finishAt(won);
    EXPECT_EQ(Native().Events().front().Parameter("level_num"), std::to_string(number));
  }
}

}  // namespace
}  // namespace plumbay
