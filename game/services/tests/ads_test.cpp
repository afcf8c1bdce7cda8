/*
 * Checks when an interstitial is refused and why, how switching adverts off reaches the native
 * side, and the banner's share of the screen, with a clock moved by hand.
 */
#include "game/services/ads/ad_banner_height_calculator.h"
#include "tests/game_support/game_services_test.h"

namespace plumbay {
namespace {

using namespace testing;

class GameAdsTest : public GameServicesTest {
 protected:
  GameAdsTest() { StartGameServices(); }

  std::string RefusalAfter(double seconds) {
    Clock::Advance(seconds);
    // A call that leaves the text untouched is caught: "unset" breaks the check below if ready, or
    // the caller's comparison if not.
    std::string reason = "unset";
    const bool isReady = Ads->IsReadyToShowInterOnProgress(reason);
    EXPECT_EQ(isReady, reason.empty());
    return reason;
  }
};

TEST_F(GameAdsTest, OnlyTimeSpentPlayingCountsTowardsTheNextInterstitial) {
  Ads->ResetInterstitialTimer();
  Clock::Advance(200);
  Ads->SaveCurrentInterDelay();
  Clock::Advance(3600);
  Ads->ResetInterstitialTimer();
  // 200 s before the save and 39 after the reset make 239, still a delay; one more reaches 240.
  // The 3600 between do not count.
  EXPECT_EQ(RefusalAfter(39), "delay");
  EXPECT_EQ(RefusalAfter(1), "no_fill");

  EXPECT_FALSE(Ads->ShowInterstitial("game_win"));
  Native().SetAdverts(AdvertOutcome::Watched);
  EXPECT_EQ(RefusalAfter(0), "") << "A refused advert leaves the pacing alone";
  EXPECT_TRUE(Ads->ShowInterstitial("game_win"));
  EXPECT_EQ(RefusalAfter(239), "delay");
  // The 239 s already waited exceed the new delay of 100, so no further time is needed.
  UpdateConfig(R"({"gsinter_delay": 100})");
  EXPECT_EQ(RefusalAfter(0), "");
}

TEST_F(GameAdsTest, OneSwitchTurnsEveryKindOff) {
  Ads->SetInterstitialEnable(false);
  EXPECT_EQ(RefusalAfter(0), "attempts");
  Ads->SetAdsEnabled(false);
  EXPECT_EQ(RefusalAfter(0), "ads_disabled");
  EXPECT_FALSE(User->IsAdsEnabled());
  EXPECT_THAT(Native().Methods(), IsSupersetOf({"DisableInterstitial", "DisableBanner", "DisableRewarded"}));
}

TEST_F(GameAdsTest, APhonesBannerGetsTheRoomOfAFullWidthOne) {
  EXPECT_FLOAT_EQ(AdBannerHeightCalculator(Ads).GetViewportBannerHeight(), 168.75f / 2340);
  EXPECT_THAT(Native().CallsOf("GetBannerHeight"), ElementsAre(NativeArguments{169}));
}

}  // namespace
}  // namespace plumbay
