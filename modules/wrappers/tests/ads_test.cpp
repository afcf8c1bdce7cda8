#include "engine/ui/rect_transform.h"
#include "modules/wrappers/ads/banner_rect_handler.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using namespace testing;
using AdsTest = NativeServicesTest;

TEST_F(AdsTest, AKindThatIsOffIsRefusedWithoutAsking) {
  const auto ads = StartServices().Ads;
  Native().SetAdverts(AdvertOutcome::Watched);
  for (int twice = 0; twice < 2; ++twice) {
    ads->SetBannerEnable(false);
    ads->SetInterstitialEnable(false);
    ads->SetRewardedEnable(false);
    ads->SetCrossPromoEnable(true);
    ads->SetCrossPromoEnable(false);
  }
  EXPECT_FALSE(ads->IsInterstitialReady("a") || ads->ShowInterstitial("a"));
  EXPECT_FALSE(ads->IsRewardedReady("a") || ads->ShowRewardedVideo("a"));
  ads->ShowBanner(MirelBannerPosition::bottom, "a");
  ads->HideBanner();
  EXPECT_THAT(Native().Methods(),
              ElementsAre("DisableBanner", "DisableInterstitial", "DisableRewarded", "CrossPromoInit"));
}

TEST_F(AdsTest, FollowsAnAdvertToItsEnd) {
  using enum AdState;
  const auto ads = StartServices().Ads;
  std::vector<AdState> states;
  const Connection listening =
      ads->RewardedStateChanged.Connect([&](AdState state) { states.push_back(state); });
  Native().SetAdverts(AdvertOutcome::Refused);
  EXPECT_FALSE(ads->ShowRewardedVideo("hint"));

  Native().SetAdverts(AdvertOutcome::Watched, 1);
  EXPECT_TRUE(ads->ShowRewardedVideo("hint"));
  Native().Send("VARewardedStateChanged", R"({"state":"Closed"})");
  RunFor(0.5);
  EXPECT_TRUE(ads->IsRewardedShown());
  EXPECT_FALSE(ads->IsInterstitialShown());
  RunFor(1);
  EXPECT_FALSE(ads->IsRewardedShown());
  EXPECT_THAT(states, ElementsAre(showing, showing, shown, completed, closed));
}

TEST_F(AdsTest, MeasuresAndPlacesTheBanner) {
  const auto ads = StartServices().Ads;
  ads->SetBannerNormalizedRect({0, 0, 1, 0.125f}, false);  // 292.5 of 2340 pixels.
  Native().Answer("GetBannerHeight", 150);
  EXPECT_EQ(ads->GetBannerHeight(), 150);
  ads->SetBannerNormalizedRect({0, 0, 1, 0.1f}, false);
  EXPECT_EQ(ads->GetBannerHeight(), 150);
  EXPECT_THAT(Native().CallsOf("GetBannerHeight"),
              ElementsAre(NativeArguments{292}, IsEmpty(), NativeArguments{234}));

  ads->ShowBanner(MirelBannerPosition::bottom, "a");
  ads->SetSafeAreaBannerEnabled(true);
  ads->ShowBanner(MirelBannerPosition::bottom, "b");
  ads->ShowBanner(MirelBannerPosition::top, "c");
  EXPECT_THAT(Native().CallsOf("ShowBanner"),
              ElementsAre(NativeArguments{"a", "BOTTOM", 0}, NativeArguments{"b", "BOTTOM", 42},
                          NativeArguments{"c", "TOP", 0}));
}

TEST_F(AdsTest, ABannersPlaceIsMeasuredFromTheTopAndNeverSqueezed) {
  const auto rect = SceneObject::Create("banner")->AddComponent<RectTransform>();
  rect->SetOffsets({648, 0}, {1080, 585});
  EXPECT_EQ(GetNativeAdPos(*rect), (Rect{0, 0.75f, 1, 0.25f}));
  rect->SetOffsets({270, 1170}, {1080, 1755});
  EXPECT_EQ(GetNativeAdPos(*rect), (Rect{0.25f, 0.25f, 0.75f, 0.25f}));
}

}  // namespace
}  // namespace plumbay
