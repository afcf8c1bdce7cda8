#include "game/board/tutorial/tutorial.h"

#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/graphics/graphic.h"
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

  // Where the pointing hand's fingertip rests while fully shown in one loop: first where it presses, last
  // where it lets go.
  std::pair<Vector2, Vector2> WatchTheHand() {
    const SceneObject& hand = Scene::FindComponent<TutorialHandAnimation>()->Owner().Child(0);
    const auto fingertip = [&]() -> std::optional<Vector2> {
      if (!hand.IsActiveInHierarchy() || hand.GetComponent<Graphic>()->Alpha() < 1) return std::nullopt;
      return ScreenSpace::FromLocal(hand, Vector2(0));
    };
    Player.WaitFor("the pointing hand to fade", [&] { return !fingertip(); });
    std::vector<Vector2> rests;
    std::optional<Vector2> last;
    Player.WaitFor("a loop of the pointing hand", [&] {
      const std::optional<Vector2> now = fingertip();
      if (now && now == last) rests.push_back(*now);
      last = now;
      return !now && !rests.empty();
    });
    return {rests.front(), rests.back()};
  }
};

TEST_F(TutorialTest, ReleasingWhereTheHandLetsGoCompletesIt) {
  for (int step = 0; step < 3; ++step) {
    const auto [press, release] = WatchTheHand();
    Player.Drag(press, release);
    ASSERT_EQ(Level()->StacksPutCount, step + 1) << "The drop of step " << step + 1 << " was refused";
  }
  EXPECT_TRUE(Profile().IsTutorialCompleted());
}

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

// Left by the back arrow before its third drop, the tutorial is not done: the menu's play and every later
// start bring it back.
TEST_F(TutorialTest, LeftByTheBackArrowItComesBackFromTheMenuAndAtTheNextStart) {
  Player.Drop(0, 4, 0);
  Player.Tap("back");
  Player.Await("main_screen");
  EXPECT_FALSE(Profile().IsTutorialCompleted());
  for (int start = 0; start < 2; ++start) {
    if (start == 0) {
      Player.Tap("play");
    } else {
      Launch();
    }
    Player.Await("game_screen");
    Player.WaitForTurn();
    EXPECT_TRUE(Scene::FindComponent<TutorialHandAnimation>()) << "start " << start;
    EXPECT_EQ(Level()->StacksPutCount, 0) << "the tutorial begins again";
    Player.Tap("back");
    Player.Await("main_screen");
  }
  Launch();
  Player.Await("game_screen");
  FollowTheHand();
  EXPECT_TRUE(Profile().IsTutorialCompleted());
}

// Its three drops done, the tutorial stays done even if the bot then wins the level: the next start opens
// the menu, and the level played from there has no pointing hand.
// Careless drops mostly lose the level, to the bot or to a full board; now and then, when a busy machine
// cuts the bot's searches short, they win it. Either way the tutorial was done at its third drop.
TEST_F(TutorialTest, DoneItStaysDoneHoweverTheLevelEnds) {
  FollowTheHand();
  Player.Autoplay(Driver::Play::Careless);
  Player.Await("win_screen");
  EXPECT_TRUE(Profile().IsTutorialCompleted());
  Launch();
  Player.Await("main_screen");
  Player.Tap("play");
  Player.Await("game_screen");
  Player.WaitForTurn();
  EXPECT_FALSE(Scene::FindComponent<TutorialHandAnimation>());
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
