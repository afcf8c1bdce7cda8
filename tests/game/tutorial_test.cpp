#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

using namespace testing;

class TutorialTest : public GameTest {
 protected:
  TutorialTest() {
    Launch();
    Player.Await("game_screen");
    Player.WaitForTurn();
  }

  void FollowTheHand() {
    Player.Drop(0, 4, 0);
    Player.Drop(1, 4, 1);
    Player.Drop(2, 5, 1);
  }
};

TEST_F(TutorialTest, TakesOnlyTheStackAndTheCellThatItShows) {
  const std::string before = Standing();
  Player.Drop(1, 4, 0);
  Player.Drop(0, 2, 2);
  Player.Wait(1);
  EXPECT_EQ(Standing(), before);
  EXPECT_THAT(Native().EventNames(), ElementsAre("g_game_start", "g_tutorial_display"));
}

TEST_F(TutorialTest, ThreeDropsClearTenTilesAndThenTheBotPlays) {
  FollowTheHand();
  Player.WaitFor("the bot's turn", [] { return Duel()->IsBotTurn; });
  EXPECT_EQ(Level()->Scores, 10);
  EXPECT_TRUE(Profile().IsTutorialCompleted());
  EXPECT_THAT(Native().Events("g_tutorial_action"), SizeIs(3));
  EXPECT_THAT(Native().Events("g_tutorial_finish"), SizeIs(1));

  Player.WaitFor("the bot's third drop", [] { return Duel()->BotHand->IsEmpty(); });
  EXPECT_TRUE(Level()->PlayerHand->IsEmpty());
  Player.WaitFor("a new hand", [] { return !Level()->PlayerHand->IsEmpty() || !Duel()->BotHand->IsEmpty(); });
  EXPECT_FALSE(Level()->PlayerHand->IsEmpty() || Duel()->BotHand->IsEmpty()) << "Both hands refill together";
}

TEST_F(TutorialTest, LeftUnfinishedItBeginsAgain) {
  Player.Drop(0, 4, 0);
  Player.Wait(1);
  Launch();
  Player.Await("game_screen");
  FollowTheHand();
  EXPECT_TRUE(Profile().IsTutorialCompleted());
}

TEST_F(TutorialTest, TheFirstLevelCanBePlayedToItsEndWithoutAFault) {
  FollowTheHand();
  Player.Autoplay();
  Player.Await("win_screen");
  Player.Tap("menu");
  Player.Await("main_screen");
  EXPECT_THAT(Native().Events("g_game_finish"), SizeIs(1));
  EXPECT_THAT(Native().Events("g_finish_level"), Not(IsEmpty()));
  EXPECT_THAT(Native().EventParameters("g_screen"),
              ElementsAre(R"({"screen":"win_screen","placement":"game_screen"})",
                          R"({"screen":"main_screen","placement":"win_screen"})"));
}

}  // namespace
}  // namespace plumbay
