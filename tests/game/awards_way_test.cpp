// The way from the menu to the awards, on the menu's tab bar: the game with every feature, on the sample
// servers, as the build with features plugs them in; and the shipped game, which has no awards and no way to
// them.
#include <gmock/gmock.h>

#include <optional>

#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/text/text.h"
#include "game/app/feature_build.h"
#include "modules/awards/awards_manager.h"
#include "modules/ui_elements/tab_bar/tab_bar_button.h"
#include "tests/whole_game_support/game_test.h"
#include "tools/sample_servers/sample_servers.h"

namespace plumbay {
namespace {

using awards::AwardsManager;
using awards::AwardType;
using awards::ClaimAwardModel;

const DateTime SampleDay(2026, 12, 15, 12, 0, 0, DateTimeKind::Utc);
// An event medal of the sample's catalogue.
constexpr uint32_t LagoonMedal = 202;

class AwardsWayTest : public GameTest {
 protected:
  AwardsWayTest() {
    Against = Opponent::None;
    Clock::SetVirtual(SampleDay);
  }

  void PlugIn() {
    _servers.emplace(
        PLUMBAY_SAMPLE_CONTENT,
        SampleSettings{.Packs = PLUMBAY_BUILT_PACKS, .Month = {{SampleDay.Month(), SampleDay.Year()}}});
  }

  void AddAssets() override {
    if (!_servers) return;
    AddFeatureAssets(ParseFeatureConfigs(_servers->FeatureConfigs("")), Folder() / "feature_assets");
    _plugging = RunAfterAbPhase(CreationSteps());
  }

  // The count on the badge inside the visible object of that name; empty while it shows none.
  static std::string BadgeOf(std::string_view name) {
    const std::optional<ScreenSpace::VisibleObject> found = ScreenSpace::FindVisible(name);
    if (!found) return "missing";
    const Ref<SceneObject> badge = found->Object->FindDescendant("Badge");
    if (!badge || !badge->IsActiveInHierarchy()) return "";
    return badge->GetComponentInChildren<Text>()->GetText();
  }

  static bool IsVisible(std::string_view name) { return ScreenSpace::FindVisible(name).has_value(); }

  // The section that the visible tab bar marks; empty while it marks none.
  static std::string MarkedTab() {
    const std::optional<ScreenSpace::VisibleObject> bar = ScreenSpace::FindVisible("tab_bar");
    if (!bar) return "no tab bar";
    for (const Ref<TabBarButton>& button : bar->Object->GetComponentsInChildren<TabBarButton>()) {
      if (button->State()) return std::string(NameOf(button->ButtonType()));
    }
    return "";
  }

  // The daily challenge's calendar, through the three pages of its tutorial, as a new player sees it.
  void OpenCalendarFirstTime() {
    Player.Tap("DailyChallenge");
    Player.Await("dc_tutorial");
    for (int page = 0; page < 3; ++page) Player.Tap("next");
    Player.Await("dc_calendar");
  }

 private:
  std::optional<SampleServers> _servers;
  Connection _plugging;
};

TEST_F(AwardsWayTest, TheMenusMeButtonLeadsThroughTheSettingsHubToTheAwardsCountingThoseNotSeen) {
  PlugIn();
  LaunchToMenu();
  Player.WaitFor("the awards", [] {
    const Ref<AwardsManager> awards = AwardsManager::Instance();
    return awards && awards->IsInitialized() && awards->DataActualized();
  });
  ASSERT_TRUE(IsVisible("Me")) << "no way to the awards";
  EXPECT_EQ(BadgeOf("Me"), "") << "a new player has seen every award they hold";

  // As an event's reward would be given.
  AwardsManager::Instance()->ClaimAward(
      ClaimAwardModel(LagoonMedal, AwardType::Event, /*isSyncRequired=*/true));
  Player.Wait(0.5);
  EXPECT_EQ(BadgeOf("Me"), "1");

  Player.Tap("Me");
  Player.Await("me");
  EXPECT_EQ(BadgeOf("big_button"), "1");
  Player.Tap("big_button");
  Player.Await("awards_screen");
  // The screen opens on the cups; the medal waits on the other tab.
  Player.Tap("Deselected");
  Player.Wait(1);
  EXPECT_TRUE(Shows("Lagoon medal"));
  Player.Back();
  Player.Await("me");
  EXPECT_EQ(BadgeOf("big_button"), "");
  Player.Tap("Main");
  Player.Await("main_screen");
  EXPECT_EQ(BadgeOf("Me"), "");
}

TEST_F(AwardsWayTest, TheTabBarMarksTheSectionThatShows) {
  PlugIn();
  LaunchToMenu();
  EXPECT_EQ(MarkedTab(), "Main");
  Player.Tap("Me");
  Player.Await("me");
  EXPECT_EQ(MarkedTab(), "Me");
  Player.Tap("Main");
  Player.Await("main_screen");
  EXPECT_EQ(MarkedTab(), "Main") << "after Me";
  OpenCalendarFirstTime();
  EXPECT_EQ(MarkedTab(), "DailyChallenge");
  Player.Tap("Main");
  Player.Await("main_screen");
  EXPECT_EQ(MarkedTab(), "Main") << "after the daily puzzle";
  Player.Tap("Me");
  Player.Await("me");
  Player.Back();
  Player.Await("main_screen");
  EXPECT_EQ(MarkedTab(), "Main") << "after back from Me";
}

// The calendar that a won day's screen opens lies over the level's scene, which the menu replaces first.
TEST_F(AwardsWayTest, MeOpensTheSettingsHubFromACalendarOverTheLevel) {
  PlugIn();
  LaunchToMenu();
  Player.Tap("daily");
  Player.Await("game_screen");
  // Near the target, so that the first match wins.
  Level()->SetScore(Target() - 10, /*isBot=*/false);
  Player.Autoplay();
  Player.Await("dc_win_screen");
  Player.Tap("calendar");
  Player.Await("dc_tutorial");
  for (int page = 0; page < 3; ++page) Player.Tap("next");
  Player.Await("dc_calendar");
  Player.Tap("Me");
  Player.Await("me");
  EXPECT_EQ(MarkedTab(), "Me");
  Player.Tap("Main");
  Player.Await("main_screen");
  EXPECT_EQ(MarkedTab(), "Main");
}

// The event banner's countdown, which waits for its text to change, still counts once the menu shows again.
TEST_F(AwardsWayTest, TheMenusClockGoesOnAfterATripThroughTheTabBar) {
  PlugIn();
  LaunchToMenu();
  Player.WaitFor("the event's banner", [] { return IsVisible("live_ops_banner"); });
  const auto timer = [] {
    const Ref<SceneObject> text =
        ScreenSpace::FindVisible("live_ops_banner")->Object->FindDescendant("TimerText");
    return text->GetComponent<Text>()->GetText();
  };
  const std::string before = timer();
  Player.Tap("Me");
  Player.Await("me");
  Player.Tap("Main");
  Player.Await("main_screen");
  Player.Wait(3700);
  EXPECT_NE(timer(), before) << "the banner's time left stood still";
}

TEST_F(AwardsWayTest, TheShippedMenuHasNoTabBar) {
  LaunchToMenu();
  EXPECT_FALSE(IsVisible("TabBarRoom"));
  EXPECT_FALSE(IsVisible("Me"));
}

}  // namespace
}  // namespace plumbay
