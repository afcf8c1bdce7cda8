/*
 * Plays levels against simulated adverts to check how a rewarded cell opens, with and without
 * adverts, and when an interstitial may interrupt. The tests resume a board written as text,
 * choose through Native() how adverts end, act through Player, then compare the level's state and
 * the native calls recorded on the way.
 */
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/ads/rewarded_offers.h"
#include "modules/core/context/project_context.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

using namespace testing;

class AdvertsTest : public GameTest {
 protected:
  // The R in the middle of the 3 by 3 board is the rewarded cell {1, 1}, which IsCellOpen watches.
  void ResumeBesideARewardedCell() {
    Against = Opponent::None;
    Resume({". . . / . R . / . . .", "a1 e1 f1"});
    Player.WaitForTurn();
  }

  static bool IsCellOpen() { return Level()->FieldState->At({1, 1}).State() == FieldCellState::Unlocked; }

  // Plays three drops that merge nothing, the last when the pacing clock shows that many seconds.
  void EmptyTheHandAt(double seconds) {
    Resume({". . . . / . . . . / . . . . / . . . .", "a1 e1 f1"});
    Native().SetAdverts(AdvertOutcome::Watched, 5);
    Player.Drop(0, 0, 0);
    Player.Drop(1, 0, 1);
    // Adds only what is lacking, so the time that the first two drops took does not count twice:
    // at 3 seconds, with 240 asked for, the clock moves on by 237.
    Clock::Advance(seconds - ProjectContext::GetInstance<PlumbayAdsManager>()->CurrentInterstitialDelay());
    Native().Forget();
    Player.Drop(2, 0, 2);
  }
};

TEST_F(AdvertsTest, WithoutAdvertsARewardedCellOpensAtATapAndTakesAStack) {
  ResumeBesideARewardedCell();
  Player.TapCell(1, 1);
  Player.Wait(0.2);
  // A second tap 0.2 s after the first must add no event: one g_hint_tap is expected for both.
  Player.TapCell(1, 1);
  Player.WaitFor("the cell to open", IsCellOpen);
  Player.Wait(1);
  Player.Drop(0, 1, 1);
  EXPECT_FALSE(Level()->FieldState->At({1, 1}).StackData.IsEmpty());
  EXPECT_THAT(Native().Events("g_hint_tap"), SizeIs(1));
}

TEST_F(AdvertsTest, OnlyAnAdvertWatchedToItsEndOpensTheCell) {
  ResumeBesideARewardedCell();
  int slot = 0;
  // ClosedEarly has to come first: once Watched has opened the cell, there is nothing left to
  // offer.
  for (const AdvertOutcome outcome : {AdvertOutcome::ClosedEarly, AdvertOutcome::Watched}) {
    Native().SetAdverts(outcome);
    Player.TapCell(1, 1);
    Player.Wait(3);
    EXPECT_EQ(IsCellOpen(), outcome == AdvertOutcome::Watched);
    Player.Drop(slot, 0, slot);
    EXPECT_EQ(Level()->StacksPutCount, ++slot) << "Input has returned";
  }
  EXPECT_THAT(Native().CallsOf("ShowRewarded"),
              ElementsAre(NativeArguments{"extra_cell"}, NativeArguments{"extra_cell"}));
}

TEST_F(AdvertsTest, AnOfferThatFailsOrIsIgnoredStillEnds) {
  ResumeBesideARewardedCell();
  Native().SetAdverts(AdvertOutcome::Watched);
  std::vector<std::string> heard;
  const auto offer = [&](const std::string& key, const std::string& name) {
    ProjectContext::GetInstance<IRewardedHandler>()->ShowRewarded(
        key, [&heard, name] { heard.push_back(name + " ended"); },
        [&heard, name] { heard.push_back(name + " earned"); });
  };
  offer("no_such_reward", "unknown");
  offer("extra_cell", "first");
  offer("extra_cell", "second");
  Player.Wait(2);
  // The second offer, made while the first is running, ends at once without a reward; the first is
  // earned before it ends.
  EXPECT_THAT(heard, ElementsAre("unknown ended", "second ended", "first earned", "first ended"));
}

TEST_F(AdvertsTest, NoInterstitialInterruptsBeforeItsDelayIsOver) {
  EmptyTheHandAt(237);  // The drop itself takes under a second.
  // Ten more seconds pass the 240 at which the next test expects an advert, so one that came late,
  // without another drop, would be caught too.
  Player.Wait(10);
  EXPECT_THAT(Native().CallsOf("ShowInterstitial"), IsEmpty());
}

TEST_F(AdvertsTest, AfterItOneDoesAndPlayGoesOnWhenItCloses) {
  for (const Opponent opponent : {Opponent::Bot, Opponent::None}) {
    Against = opponent;
    EmptyTheHandAt(240);
    Player.WaitFor("the advert", [&] { return Native().IsAdvertOnScreen(); });
    EXPECT_THAT(Native().CallsOf("ShowInterstitial"), ElementsAre(NativeArguments{"gamescreen_progress"}));
    const std::string paused = Standing();
    // Neither the back key nor four seconds of waiting may change the level under the advert.
    Player.Back();
    Player.Wait(4);
    EXPECT_EQ(Standing(), paused);

    Player.WaitFor("a new hand", [] { return !Level()->PlayerHand->IsEmpty(); });
    Player.WaitForTurn();
    const std::vector<Vector2SByte> empty = Level()->FieldState->GetAllEmptyCells();
    EXPECT_THAT(empty, SizeIs(opponent == Opponent::Bot ? 16 - 6 : 16 - 3)) << "The bot has had one turn";
    Player.Drop(0, empty.back().x, empty.back().y);
    // The player's drops alone count: three before the advert and this one, without the bot's
    // three.
    EXPECT_EQ(Level()->StacksPutCount, 4);
  }
}

}  // namespace
}  // namespace plumbay
