/*
 * Checks where a live event's theme colours and states come from, and when settings are loaded and
 * given back. One bundle built in memory stands behind both packs, and the load callback logs the
 * pack and path it is asked for, so the tests read the provider's choices from that log. A test
 * sets the event, makes the provider, then asks for settings by theme name.
 */
#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "modules/liveops/register_types.h"
#include "modules/liveops/tests/event_fixture.h"
#include "modules/liveops/ui/themes/live_ops_theme_provider.h"
#include "tests/bundle_support/make_bundle.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1};

// A resource pack with settings per theme, and a banner pack with its own.
class LiveOpsThemeTest : public EventTest {
 protected:
  LiveOpsThemeTest() {
    RegisterLiveOpsTypes();
    config->banner_pack = LiveOpsConfigResource{{7, "a"}, "b/7", 1};
    // The two theme lists spell the same themes differently, "Day" in one and "day" in the other,
    // so asking the banner's list for "Day" succeeds only if case is ignored. The paths differ as
    // well, so a logged path tells which list was read.
    pack = Bundle::FromBytes(MakeBundle(
        {{"data.json",
          R"({"type": "LiveOpsBundleData", "themeSettings": [{"ThemeName": "Day", "ThemePath": "day"},
          {"ThemeName": "Night", "ThemePath": "night"}]})"},
         {"banner.json",
          R"({"type": "LiveOpsBannerData", "themeSettings": [{"ThemeName": "day", "ThemePath": "bday"},
          {"ThemeName": "night", "ThemePath": "bnight"}]})"},
         {"day.json", R"({"type": "ThemeStringKeysSetting", "settingName": "Day", "states": {},
          "colors": {"lo_both": "#FF0000"}})"},
         {"night.json", R"({"type": "ThemeStringKeysSetting", "settingName": "Night", "states": {},
          "colors": {}})"},
         {"bday.json", R"({"type": "ThemeStringKeysSetting", "settingName": "day", "colors":
          {"lo_both": "#00FF00", "lo_banner": "#0000FF"}, "states": {"lo_in_banner_solid_color": true}})"},
         {"bnight.json", R"({"type": "ThemeStringKeysSetting", "settingName": "night", "states": {},
          "colors": {"lo_banner": "#FF0000"}})"}}));
    bundleDataGiven = pack->Assets().LoadFirst<LiveOpsBundleData>();
    bannerDataGiven = pack->Assets().LoadFirst<LiveOpsBannerData>();
  }

  LiveOpsThemeProvider MakeProvider() {
    // The event is handed over as a callback, so a test can change the member after the provider
    // is made. The lambdas hold `this`, so a provider must not outlive the fixture.
    return LiveOpsThemeProvider([this] { return event; },
                                [this](const PackId& id, const std::string& path) {
                                  loads.push_back(id.ToString() + " " + path);
                                  return pack->Assets().Load<ThemeStringKeysSetting>(path);
                                },
                                [this](const Object& /*asset*/) { ++unloads; });
  }

  std::shared_ptr<LiveOpsEvent> StartWithBanner() {
    auto started = StartEvent();
    started->PackagesValidation().SetPackageDownloaded(LiveOpsResourceType::Banner);
    return started;
  }

  Ref<Bundle> pack;
  std::shared_ptr<LiveOpsEvent> event;
  std::vector<std::string> loads;
  int unloads = 0;
};

TEST_F(LiveOpsThemeTest, TheEventsSettingsAnswerFirstThenTheBanners) {
  event = StartWithBanner();
  LiveOpsThemeProvider provider = MakeProvider();
  EXPECT_FALSE(provider.GetColor("lo_both"));
  // lo_both is green in bday and red in day. The banner's settings are loaded first here, so the
  // red answer below shows that precedence does not follow the order of loading.
  provider.SetBannerSettings("Day");
  provider.SetEventSettings("Day");
  EXPECT_THAT(loads, ElementsAre("Banner/7 bday", "ResourcePack/8 day"));
  EXPECT_EQ(provider.GetColor("lo_both"), Red);
  EXPECT_EQ(provider.GetColor("lo_banner"), Blue);
  EXPECT_EQ(provider.GetState("lo_in_banner_solid_color"), true);
  EXPECT_FALSE(provider.GetColor("lo_neither"));
  EXPECT_FALSE(provider.GetSpriteExtended("lo_banner"));
}

TEST_F(LiveOpsThemeTest, AThemeChangeReloadsOnlyWhatWasLoaded) {
  event = StartWithBanner();
  LiveOpsThemeProvider provider = MakeProvider();
  provider.SetBannerSettings("Day");
  // Only the banner has settings by now, so one load and one unload are expected and the event's
  // side stays empty.
  provider.ThemeChanged("Night");
  EXPECT_THAT(loads, ElementsAre("Banner/7 bday", "Banner/7 bnight"));
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(provider.HasEventSettings());
  EXPECT_EQ(provider.GetColor("lo_banner"), Red);

  provider.SetBannerSettings("NIGHT");  // The loaded one already, by another spelling.
  EXPECT_EQ(loads.size(), 2U);
  provider.SetBannerSettings("Dusk");  // Not in the pack: the loaded one stays.
  EXPECT_TRUE(provider.HasBannerSettings());
  provider.UnloadCurrent();
  EXPECT_EQ(unloads, 2);
  EXPECT_FALSE(provider.GetColor("lo_banner"));
}

TEST_F(LiveOpsThemeTest, ABannerInsideTheResourcePackTakesItsSettingsFromThere) {
  // With no banner pack the load goes to ResourcePack/8, yet the path is still bday: the theme
  // list remains the banner's, and only the pack changes.
  config->banner_pack.reset();
  event = StartEvent();
  LiveOpsThemeProvider provider = MakeProvider();
  provider.SetBannerSettings("day");
  EXPECT_THAT(loads, ElementsAre("ResourcePack/8 bday"));
  event = nullptr;
  provider.SetEventSettings("Night");  // No current event: nothing to load.
  EXPECT_EQ(loads.size(), 1U);
}

}  // namespace
}  // namespace plumbay
