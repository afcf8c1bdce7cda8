// The way from the menu to the awards: the game with every feature, on the sample servers, as the build with
// features plugs them in; and the shipped game, which has no awards and no way to them.
#include <gmock/gmock.h>

#include <optional>

#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/text/text.h"
#include "game/app/feature_build.h"
#include "modules/awards/awards_manager.h"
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

TEST_F(AwardsWayTest, TheShippedMenuHasNoTabBar) {
  LaunchToMenu();
  EXPECT_FALSE(IsVisible("TabBarRoom"));
  EXPECT_FALSE(IsVisible("Me"));
}

}  // namespace
}  // namespace plumbay
