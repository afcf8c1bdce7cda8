/*
 * Runs the live-ops creation step against scripted config, CDN and awards servers, with an event
 * whose packs are made in memory. The fixture sets the clock, fills the servers and writes the
 * module's assets before a test launches the game. The tests then let the network go quiet, so
 * that the event is loaded, and play its levels through the wrapper's facade. They cover the event
 * with and without an awards manager, and the reminders channel with its request at a session
 * start.
 */
#include "engine/platform/notifications.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/features/live_ops/live_ops_wrapper.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/tests/sample_packs.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/feature_host/feature_host.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/awards_service.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/live_ops_service.h"

namespace plumbay {
namespace {

// An event of 604800 seconds, seven days, from 2024-03-01 07:00 UTC, so it runs until 2024-03-08
// 07:00. The relative urls of its three packs match the paths that the fixture puts on the CDN.
constexpr char Entry[] = R"({"content": [{
  "id": 5, "updated_at": "2024-02-01T00:00:00Z", "local_prefix": "spring", "analytics_id": "spring_map",
  "duration": 604800, "seasonal_type": "map", "custom_awards": {"id": 1, "awards": [{"external_id": 77, "value": 2}]},
  "resource_pack": {"id": 8, "updated_at": "2024-02-01T00:00:00Z", "url": "res/8", "size": 10},
  "localization": {"id": 9, "updated_at": "2024-02-01T00:00:00Z", "url": "loc/9", "size": 10},
  "level_pack": {"id": 12, "updated_at": "2024-02-01T00:00:00Z", "url": "lev/12", "size": 10},
  "conditions": {"start_date": "2024-03-01T07:00:00Z"}}]})";

class CreateLiveOpsTest : public FeatureHost {
 protected:
  CreateLiveOpsTest() {
    // Two days and some hours into the event, which is why the first test finds it Started. Under
    // the real clock it would be long over.
    Clock::SetVirtual(DateTime(2024, 3, 3, 10, 15, 30, DateTimeKind::Utc));
    _liveOps.SetCdns({_cdn.Link()}, "c1");
    _liveOps.SetConfig(Entry, "h1");
    // Two levels with a reward for each count reached: the first completed level gives 3 hints,
    // the second an award of value 2, the value that the entry's custom award has.
    const Bytes levels =
        LiveOpsSamples::LevelsPackage(R"({"Levels": [{"S": 0, "Id": "a"}, {"S": 0, "Id": "b"}],
        "Rewards": [{"type": "hint", "level": 1, "value": 3}, {"type": "award", "level": 2, "value": 2}]})");
    _cdn.Put("/res/8", MakeBundle({{"data.json", R"({"type": "LiveOpsBundleData"})"},
                                   {"banner.json", LiveOpsSamples::BannerData},
                                   {"view.json", LiveOpsSamples::BannerView}}));
    _cdn.Put("/loc/9", MakeBundle({{"texts.json", LiveOpsSamples::Texts}}));
    _cdn.Put("/lev/12", levels);
    // Put together at run time because the links come from the server that this test has started.
    const std::string settings = R"({"type": "LiveOpsSettings", "configUrl": ")" + _liveOps.Link() +
                                 R"(/api/v1/event", "cdnUrl": ")" + _liveOps.Link() + R"(/api/coord"})";
    WriteAsset("liveops/settings.json", settings);
    WriteAsset("liveops/controller.json",
               R"({"components": {"LiveOpsController": {"settings": "liveops/settings"}}})");
    WriteAsset("liveops/windows.json",
               R"({"components": {"RectTransform": {}, "Canvas": {}, "WindowsManager": {}}})");
  }

  // A function of its own because ASSERT macros return from where they stand, which a constructor
  // does not allow. A failed write fails the test but does not stop the constructor. The folder is
  // the one that Launch adds its feature assets to, so these have to be written before it.
  void WriteAsset(const std::string& name, const std::string& json) const {
    ASSERT_FALSE(WriteFile(Folder() / "feature_assets" / name, AsBytes(json)));
  }

  // The templates are named without `.json`; the constructor writes the files under the same names
  // with it.
  static constexpr char LiveOpsConfig[] =
      R"({"liveOpsWindowsManagerTemplate": "liveops/windows", "liveOpsControllerTemplate": "liveops/controller"})";

  // Has to come before the three services, which are built on it in the order of declaration.
  LoopbackServer _server;
  AwardsService _awards{_server};
  LiveOpsService _liveOps{_server};
  CdnService _cdn{_server, "/cdn"};
};

TEST_F(CreateLiveOpsTest, TheStepStartsTheModuleOnTheGamesServicesWithTheAwardsManager) {
  // The awards step goes first, so that the manager exists when live-ops looks for one to join to
  // its event.
  Launch({.Awards = AwardsConfig(_awards), .LiveOps = LiveOpsConfig},
         {&PlumbayProjectContext::CreateAwards, &PlumbayProjectContext::CreateLiveOps});
  const auto wrapper = GetInstance<LiveOpsWrapper>();
  ASSERT_TRUE(wrapper);
  const Ref<LiveOpsController> controller = wrapper->LiveOpsControllerInstance();
  ASSERT_TRUE(controller);
  EXPECT_EQ(LiveOpsContext::GetInstance<LiveOpsController>().Get(), controller.Get());
  EXPECT_TRUE(wrapper->Facade()->AppStateSender());
  ASSERT_TRUE(RunNetworkUntilQuiet());

  const auto configs = _liveOps.Requests(LiveOpsService::ConfigPath);
  ASSERT_EQ(configs.size(), 1U);
  // The settings give the address without a query, so `banner_type` is added on the way.
  EXPECT_EQ(configs[0].Target, "/liveops/api/v1/event?banner_type=standard");
  EXPECT_EQ(configs[0].Headers.Find("x-mirel-vaid"), "100100");
  const std::shared_ptr<LiveOpsEvent> event = controller->CurrentEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->State(), LiveOpsEventState::Started);
  EXPECT_TRUE(event->Data().Awards) << "joined to the awards module's manager";

  // The player's first level gives three hints to the game's profile, once the progress that grants them
  // is kept.
  const int hints = GetInstance<GameProfileManager>()->HintsCount();
  // Level "a" is the first one completed, which earns the reward of 3 hints. The count before is
  // kept because the profile may already hold some, and frames have to run before the hints are
  // there.
  wrapper->Facade()->AppStateSender()->LiveOpsLevelComplete("a", 1, 30, std::nullopt, -1);
  RunFrames();
  EXPECT_EQ(GetInstance<GameProfileManager>()->HintsCount(), hints + 3);
}

TEST_F(CreateLiveOpsTest, WithoutAnAwardsManagerEventsSkipTheAwards) {
  // The awards step runs here too, but with no awards configuration it makes no manager.
  Launch({.LiveOps = LiveOpsConfig},
         {&PlumbayProjectContext::CreateAwards, &PlumbayProjectContext::CreateLiveOps});
  ASSERT_TRUE(RunNetworkUntilQuiet());
  const std::shared_ptr<LiveOpsEvent> event =
      GetInstance<LiveOpsWrapper>()->LiveOpsControllerInstance()->CurrentEvent();
  ASSERT_TRUE(event);
  EXPECT_FALSE(event->Data().Awards);
  // Completing both levels reaches the award reward as well, and the event still has to end as Won
  // with no manager to give it.
  for (const char* level : {"a", "b"}) {
    GetInstance<LiveOpsWrapper>()->Facade()->AppStateSender()->LiveOpsLevelComplete(level, 1, 30,
                                                                                    std::nullopt, -1);
  }
  EXPECT_EQ(event->State(), LiveOpsEventState::Won);
}

// The module reports its saved configuration during the launch, so the first request has gone by here.
TEST_F(CreateLiveOpsTest, TheRemindersChannelIsRegisteredAndAsksAtEachSessionStart) {
  Launch({.LiveOps = LiveOpsConfig}, {&PlumbayProjectContext::CreateLiveOps});
  const std::shared_ptr<LiveOpsNotificationAdapter> adapter =
      GetInstance<LiveOpsWrapper>()->NotificationAdapter();
  ASSERT_TRUE(adapter);
  const std::optional<NotificationChannel> channel = Notifications::FindChannel("liveops_notifications");
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->Name, "LiveOps notifications");

  int requests = 0;
  // Added after the launch, so the count starts at 0 and stays there while the network settles.
  // The session message then has to raise it to exactly 1.
  adapter->NotificationsRequest.Add(adapter.get(), [&] { ++requests; });
  ASSERT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(requests, 0);
  Native().Send("VLSessionStateChanged", R"({"state":"started"})");
  RunFrames();
  EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace plumbay
