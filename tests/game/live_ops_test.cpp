#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/notifications.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/app/deeplinks/live_ops_deeplink_controller.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/app/plumbay_project_context.h"
#include "game/data/serialization/settings_containers.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/features/live_ops/live_ops_wrapper.h"
#include "modules/liveops/config/live_ops_sequence.h"
#include "modules/liveops/data/common_progress_sub_controller.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/integration/live_ops_event_host.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/tests/sample_packs.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/liveops/ui/map/map_controller.h"
#include "modules/liveops/ui/map/map_screen.h"
#include "modules/liveops/ui/popups/finish_popup.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/zor/zor_package_parser.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/game/live_ops_assets.h"
#include "tests/game/live_ops_pages.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/live_ops_service.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

// Started yesterday, for a week.
std::string Entry() {
  const DateTime yesterday = Clock::UtcNow().AddDays(-1);
  return fmt::format(R"({{"content": [{{
  "id": 5, "updated_at": "2024-02-01T00:00:00Z", "local_prefix": "spring", "analytics_id": "spring_map",
  "duration": 604800, "seasonal_type": "map",
  "custom_awards": {{"id": 1, "awards": [{{"external_id": 201, "value": 1}}, {{"external_id": 202, "value": 2}},
                                         {{"external_id": 203, "value": 3}}]}},
  "banner_pack": {{"id": 7, "updated_at": "2024-02-01T00:00:00Z", "url": "banner/7", "size": 10}},
  "resource_pack": {{"id": 8, "updated_at": "2024-02-01T00:00:00Z", "url": "res/8", "size": 10}},
  "localization": {{"id": 9, "updated_at": "2024-02-01T00:00:00Z", "url": "loc/9", "size": 10}},
  "level_pack": {{"id": 12, "updated_at": "2024-02-01T00:00:00Z", "url": "lev/12", "size": 10}},
  "conditions": {{"start_date": "{:04}-{:02}-{:02}T00:00:00Z"}}}}]}})",
                     yesterday.Year(), yesterday.Month(), yesterday.Day());
}

// The same board with a target that careless play cannot earn before the board fills, so that the level is
// surely lost.
Bytes Unwinnable(ByteSpan level) {
  constexpr int OutOfReach = 100'000;
  LevelConfig config = LevelConfigGeneratedContainer::DeserializeContainer(level);
  config.TargetSingle = config.TargetMulti = OutOfReach;
  return LevelConfigGeneratedContainer::SerializeContainer(config);
}

// The whole game with live-ops plugged in: one started event whose two levels are boards of the shipped
// settings package, carried in its levels pack under the event's own ids.
class LiveOpsGameTest : public GameTest {
 protected:
  LiveOpsGameTest() {
    _service.SetCdns({_cdn.Link()}, "c1");
    _service.SetConfig(Entry(), "h1");
    ZORPackageParser shipped;
    shipped.Initialize(ShippedFolder() / Constants::Zor::SettingsZorName);
    ZorPackageWriter levels;
    levels.AddResource("LiveOpsSequence",
                       AsBytes(R"({"Levels": [{"S": 0, "Id": "lo_a"}, {"S": 0, "Id": "lo_b"},
        {"S": 1, "Id": "lo_c"}, {"S": 1, "Id": "lo_d"}, {"S": 1, "Id": "lo_e"}],
        "Rewards": [{"type": "award", "level": 2, "value": 1}]})"));
    for (const auto& [id, board] :
         {std::pair{"lo_a", "pond"}, std::pair{"lo_b", "harbour"}, std::pair{"lo_c", "fish"},
          std::pair{"lo_d", "crown"}, std::pair{"lo_e", "butterfly"}}) {
      const std::optional<Bytes> bytes = shipped.ResourceBytes(LevelEntryName(board));
      EXPECT_TRUE(bytes) << board;
      if (bytes) levels.AddResource(id, std::string_view(id) == LostLevel ? Unwinnable(*bytes) : *bytes);
    }
    shipped.Dispose();
    _cdn.Put("/banner/7", BuiltPack("spring_tide_banner"));
    _cdn.Put("/res/8", BuiltPack("spring_tide_resources"));
    // The event's texts replace the banner's, and hold the banner's keys too.
    _cdn.Put("/loc/9", BuiltPack("spring_tide_banner"));
    _cdn.Put("/lev/12", levels.Build());
  }

  void AddAssets() override {
    if (!Language.empty()) Application::SetPreferredLanguages({Language});
    WriteLiveOpsAssets(Folder() / "live_ops_assets", _service.Link(), "ui/live_ops_banner");
  }

  // From the menu, as the creation step would be called by a build that has the feature.
  void PlugIn() {
    LaunchToMenu();
    CreateLiveOps();
  }

  // At the menu of a launch, as the creation step would be called by a build that has the feature.
  void CreateLiveOps() {
    Scene::FindComponent<PlumbayProjectContext>()->CreateLiveOps();
    Wrapper = ProjectContext::GetInstance<LiveOpsWrapper>();
    Controller = Wrapper->LiveOpsControllerInstance();
    ASSERT_TRUE(Controller);
    Player.WaitFor("the started event", [this] {
      const auto event = Controller->CurrentEvent();
      return event && event->State() == LiveOpsEventState::Started &&
             Controller->GetFromLevelsPack<LiveOpsSequence>().Levels && event->GetAllLevels();
    });
    Sender = Wrapper->Facade()->AppStateSender();
    _events.push_back(Sender->LiveOpsLevelStarted.Connect(
        [this](const std::string& id, int /*stage*/) { Reported.push_back("start " + id); }));
    _events.push_back(Sender->LiveOpsLevelProgressChanged.Connect(
        [this](const std::string& id, float /*progress*/) { Reported.push_back("progress " + id); }));
    _events.push_back(Sender->LiveOpsLevelComplete.Connect(
        [this](const std::string& id, float progress, int /*time*/, const UsedBoosters&, int /*stage*/) {
          Reported.push_back("complete " + id + (progress >= 1 ? " won" : " short"));
        }));
    _events.push_back(
        Sender->LiveOpsLevelFailed.Connect([this](const std::string& id, float /*progress*/, int /*time*/,
                                                  int /*stage*/) { Reported.push_back("failed " + id); }));
    _events.push_back(LiveOpsContext::GetInstance<ILiveOpsUiAdapter>()->HideLiveOpsUi.Connect(
        [this] { Reported.emplace_back("hide"); }));
  }

  void RequestLevel(const std::string& levelId) const {
    PlayRequestData request;
    request.LevelId = levelId;
    Sender->RequestLevelStart(request);
  }

  // Three hints and a medal: a page of each kind that the pack has.
  static EventRewardPopupSettings RewardSettings(std::function<void()> onClose = nullptr) {
    return {.Rewards = {{.Id = 0, .Type = LiveOpsRewardType::Hint, .Data = 3},
                        {.Id = 77, .Type = LiveOpsRewardType::Medal, .Data = 1}},
            .EventId = 5,
            .EventName = "spring_map",
            .OnCloseCallback = std::move(onClose)};
  }

  static GameMode Mode() { return ProjectContext::GetInstance<GameModeController>()->ActualGameMode(); }

  // The sample spring event's own levels, in place of the two of the fixture. Before PlugIn.
  void UseSpringLevels() { _cdn.Put("/lev/12", BuiltPack("spring_tide_levels")); }

  // As a host screen would: on the game's window canvas, at the foot of the menu, no wider than a phone's.
  Ref<LiveOpsBanner> PlaceBanner() const {
    const LazyRef<LiveOpsBanner> bannerTemplate = Wrapper->Facade()->BannerTemplate();
    const Ref<LiveOpsBanner> banner =
        Instantiate(bannerTemplate.Load(), &ProjectContext::GetInstance<WindowsManager>()->Owner());
    const Ref<RectTransform> rect = banner->GetComponent<RectTransform>();
    rect->SetAnchors({{0.5F, 0}, {0.5F, 0}});
    rect->SetPivot({0.5F, 0});
    const bool tablet = Device == ScreenMetrics::Tablet();
    rect->SetSizeDelta({tablet ? BannerWidthTablet : BannerWidth, BannerHeight});
    rect->SetAnchoredPosition({0, BannerBottom});
    banner->Initialize();
    banner->Show();
    banner->Subscribe();
    return banner;
  }

  // In place of the spring event's banner and texts, under the same configuration.
  void ServeBannerAndTexts(const Bytes& banner, const Bytes& texts) {
    _cdn.Put("/banner/7", banner);
    _cdn.Put("/loc/9", texts);
  }

  // The one that the tests lose.
  static constexpr std::string_view LostLevel = "lo_d";
  static constexpr float BannerWidth = 360;
  static constexpr float BannerHeight = 96;
  static constexpr float BannerWidthTablet = 440;
  static constexpr float BannerBottom = 16;
  std::string Language;  // The device's, when set.
  std::shared_ptr<LiveOpsWrapper> Wrapper;
  Ref<LiveOpsController> Controller;
  std::shared_ptr<LiveOpsAppStateSender> Sender;
  std::vector<std::string> Reported;

 private:
  LoopbackServer _server;
  LiveOpsService _service{_server};
  CdnService _cdn{_server, "/cdn"};
  std::vector<Connection> _events;
};

// Stages of two and three levels, a medal for the second level.
TEST_F(LiveOpsGameTest, EventLevelsPlayedOnTheRealBoardMoveTheEvent) {
  Against = Opponent::None;
  PlugIn();

  // A link opens the event's map, and its tutorial over it the first time.
  EXPECT_TRUE(LiveopsDeeplinkController().TryOpenDeeplink("game://liveops?eventid=5"));
  EXPECT_EQ(Native().Events("liveops_deeplink").back().Parameter("result"), "1");
  Player.Await("event_tutorial_popup");
  for (int page = 0; page < 3; ++page) Player.Tap("Next");
  Player.Await("event_screen");

  // A level the pack lacks starts nothing and leaves the module's windows alone.
  RequestLevel("lo_missing");
  EXPECT_EQ(Mode(), GameMode::Default);
  EXPECT_TRUE(Reported.empty());
  EXPECT_EQ(Native().Events("game_handled_exception").back().Parameter("object"), "lo_missing");

  const auto win = [this](const std::string& id) {
    RequestLevel(id);
    EXPECT_EQ(Mode(), GameMode::LiveOps);
    Player.Await("game_screen");
    EXPECT_EQ(Level()->LevelId, id);
    EXPECT_FALSE(Level()->IsSave);
    Level()->SetScore(Target() - 10, /*isBot=*/false);
    Player.Autoplay();
    Player.Await("win_screen");
    Player.Tap("next");
  };
  win("lo_a");
  EXPECT_THAT(Reported, ElementsAre("hide", "start lo_a", "complete lo_a won")) << Standing();
  const std::shared_ptr<LiveOpsEvent> event = Controller->CurrentEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->CompletePercent(), 20);
  EXPECT_TRUE(Native().Events("liveops_stage_finish").empty());
  // Leaving goes back to the event's map, and to ordinary games.
  Player.Await("event_screen");
  EXPECT_EQ(Mode(), GameMode::Default);

  Reported.clear();
  win("lo_b");
  EXPECT_THAT(Reported, ElementsAre("hide", "start lo_b", "complete lo_b won")) << Standing();
  EXPECT_EQ(Native().Events("liveops_stage_finish").back().Parameter("stage"), "1");
  EXPECT_EQ(Native().Events("liveops_get_reward").back().Parameter("message"), "Medal:201");
  EXPECT_EQ(event->CompletePercent(), 40);
  // The stage's reward shows over the map first; the map's back button leads to the menu.
  Player.Await("event_reward_popup");
  Player.Tap("Claim");
  Player.Await("event_screen");
  Player.Tap("Back");
  Player.Await("main_screen");

  // A level left halfway reports its progress, and one lost its failure, each with the level's id.
  Reported.clear();
  RequestLevel("lo_c");
  Player.Await("game_screen");
  Player.Back();
  Player.Wait(1);
  RequestLevel("lo_d");
  Player.Await("game_screen");
  Player.Autoplay(Driver::Play::Careless);
  Player.Wait(3);
  EXPECT_THAT(Reported, testing::IsSupersetOf({"start lo_c", "progress lo_c", "start lo_d", "failed lo_d"}))
      << testing::PrintToString(Reported);
  EXPECT_EQ(event->CompletePercent(), 40);
}

// The native side hears of each of the event's windows as the screen shown, and the back key goes to them.
TEST_F(LiveOpsGameTest, TheEventsWindowsAreTheScreenShownAndTakeTheBackKey) {
  PlugIn();
  const auto lastScreen = [this] {
    const auto calls = Native().CallsOf("SetAppScreen");
    return calls.empty() ? std::string() : std::get<std::string>(calls.back().at(0));
  };
  EXPECT_TRUE(LiveopsDeeplinkController().TryOpenDeeplink("game://liveops?eventid=5"));
  Player.Await("event_tutorial_popup");
  EXPECT_EQ(lastScreen(), "event_tutorial_popup");
  for (int page = 0; page < 3; ++page) Player.Tap("Next");
  Player.Await("event_screen");
  EXPECT_EQ(lastScreen(), "event_screen");
  Player.Back();
  Player.Await("main_screen");
  EXPECT_EQ(lastScreen(), "main_screen");
}

// The game's default opponent is the bot, whose hand the level's record must carry.
TEST_F(LiveOpsGameTest, AgainstTheBotAnEventLevelIsPlayedWithTheBotsHand) {
  PlugIn();
  RequestLevel("lo_a");
  Player.Await("game_screen");
  ASSERT_TRUE(Duel()) << "a duel's record";
  EXPECT_EQ(Duel()->LevelId, "lo_a");
  Level()->SetScore(Target() - 10, /*isBot=*/false);
  Player.Autoplay();
  EXPECT_THAT(Reported, testing::Contains("complete lo_a won")) << Standing();
}

// A kill as the event's level won reaches the disk, in the frame of the level's end, leaves the win counted
// by the game exactly when the event keeps it.
TEST_F(LiveOpsGameTest, AKillAsAnEventWinReachesTheDiskLeavesItCountedByTheGameOrNowhere) {
  Against = Opponent::None;
  PlugIn();
  const int won = Profile().TotalFinishedLevels();
  const auto levelWonOnDisk = [] {
    const nlohmann::json record = nlohmann::json::parse(PreferencesOnDisk(), nullptr, false);
    if (!record.is_object()) return false;
    for (const auto& [key, value] : record.items()) {
      if (!key.starts_with("MapProgress") || !value.is_string()) continue;
      const nlohmann::json progress = nlohmann::json::parse(value.get<std::string>(), nullptr, false);
      for (const nlohmann::json& level : progress.value("Levels", nlohmann::json::array())) {
        if (level.value("LevelId", "") == "lo_a" && level.value("Progress", 0.0) == 1) return true;
      }
    }
    return false;
  };
  KillAt([&] { return Profile().TotalFinishedLevels() > won; }, levelWonOnDisk);
  RequestLevel("lo_a");
  Player.Await("game_screen");
  Level()->SetScore(Target() - 10, /*isBot=*/false);
  Player.Autoplay();
  Player.Await("win_screen");
  ASSERT_TRUE(WasKilled());

  Launch();
  Player.Await("main_screen");
  CreateLiveOps();
  const bool kept = Controller->CurrentEvent()->CompletePercent() > 0;
  EXPECT_EQ(Profile().TotalFinishedLevels(), won + (kept ? 1 : 0)) << "the event keeps the win: " << kept;
}

TEST_F(LiveOpsGameTest, TheBannerFromItsPackGrowsInAndCountsDown) {
  Against = Opponent::None;
  // The event runs for a week from yesterday's midnight, on the device's wall clock; the clock stands 3 days,
  // 5 hours and 30 minutes before its end.
  const DateTime yesterday = Clock::UtcNow().AddDays(-1);
  const DateTime finish =
      DateTime(yesterday.Year(), yesterday.Month(), yesterday.Day(), 0, 0, 0, DateTimeKind::Local).AddDays(7);
  Clock::SetVirtual((finish - TimeSpan(3 * 24 + 5, 30, 0)).ToUniversalTime());
  PlugIn();
  const Ref<LiveOpsBanner> banner = PlaceBanner();
  EXPECT_EQ(banner->State(), LiveOpsBannerState::Active);
  EXPECT_FLOAT_EQ(banner->GetRoot()->LocalScale().x, 0.5F);
  Player.Wait(0.21);
  EXPECT_NEAR(banner->GetRoot()->LocalScale().x, 1.05F, 0.01) << "past its size";
  Player.Wait(0.1);
  EXPECT_FLOAT_EQ(banner->GetRoot()->LocalScale().x, 1.0F) << "and back within 0.3 s";
  EXPECT_TRUE(Shows("Spring Tide"));
  EXPECT_TRUE(Shows("Play"));
  EXPECT_TRUE(Shows("3d 05h"));
  // The plate fits its text from the first measure on, so the next second's leaves it as it is.
  const Ref<RectTransform> plate = banner->GetRoot()->FindDescendant("Timer")->GetComponent<RectTransform>();
  const float width = plate->SizeDelta().x;
  Player.Wait(1.5);
  EXPECT_FLOAT_EQ(plate->SizeDelta().x, width);
}

// The look is the packs': other packs under the same configuration give the same banner widget another card,
// title and button.
TEST_F(LiveOpsGameTest, SwappingOnlyThePacksChangesTheLook) {
  Against = Opponent::None;
  const char* view = R"({"components": {"RectTransform": {}, "CanvasGroup": {},
    "LiveOpsBannerVcDefault": {"Timer": "#Timer", "Button": "#Go"}},
    "children": [
      {"name": "Autumn", "template": "ui/kit/card", "components": {
        "RectTransform": {"anchor": "stretch"}, "Image": {"color": "#FFE9D6"}}},
      {"name": "Title", "template": "ui/kit/label", "components": {
        "RectTransform": {"anchor": "stretch", "insets": [16, 16, 132, 48]},
        "LocalizedTextField": {"key": "liveops_title"}}},
      {"name": "Timer", "components": {"RectTransform": {"anchor": "bottom-left", "size": [96, 28]},
        "LiveOpsBannerTimer": {"TimerText": "#Timer", "RootRt": "#Timer", "TextRt": "#Timer"}, "Text": {}}},
      {"name": "Go", "components": {"RectTransform": {"anchor": "right", "size": [108, 44]}, "Button": {},
        "LiveOpsBannerButtonDefault": {"ActiveButton": "#Go", "ActiveButtonText": "#Caption",
          "ActiveButtonTextLocalized": "#Caption"}},
       "children": [{"name": "Caption", "components": {"RectTransform": {"anchor": "stretch"}, "Text": {},
         "LiveOpsMultiTextButtonTwoStates": {"text": "#Caption", "keyNext": "liveops_banner_play"}}}]}]})";
  const char* texts = R"({"type": "LocalizationTextFiles", "filesList": [
    {"languageCode": "en", "languages": [{"code": "en"}], "file": "en", "isDefault": true}]})";
  const char* english = R"({"LocalizationList": [{"Key": "liveops_title", "Value": "Autumn Fair"},
    {"Key": "liveops_banner_play", "Value": "Go"}]})";
  const Bytes textsPack = MakeBundle({{"texts.json", texts}, {"en.json", english}});
  ServeBannerAndTexts(MakeBundle({{"data.json", R"({"type": "LiveOpsBannerData", "bannerPhone": "view"})"},
                                  {"view.json", view},
                                  {"texts.json", texts},
                                  {"en.json", english}}),
                      textsPack);
  PlugIn();
  const Ref<LiveOpsBanner> banner = PlaceBanner();
  Player.Wait(0.5);
  EXPECT_TRUE(banner->IsBannerVisible());
  EXPECT_TRUE(Shows("Autumn Fair"));
  EXPECT_TRUE(Shows("Go"));
  EXPECT_FALSE(Shows("Spring Tide") || Shows("Play"));
  const Ref<SceneObject> card = banner->Owner().FindDescendant("Autumn");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->GetComponent<Image>()->GetColor(), *Color::Parse("#FFE9D6"));
}

TEST_F(LiveOpsGameTest, TheSomethingWrongAlertGoesBackAndThenOpensTheHelpCentre) {
  Against = Opponent::None;
  PlugIn();
  LiveOpsContext::GetInstance<ILiveOpsUiAdapter>()->OpenAlertPopup(LiveOpsAlertPopupType::SomethingWrong);
  Player.Await("smth_wrong_popup");
  EXPECT_TRUE(Shows("Something went wrong"));
  EXPECT_TRUE(Shows("Get help")) << "the second button says where it leads";
  Player.Tap("button2");
  Player.Await("main_screen");
  Player.Wait(0.5);
  const auto calls = Native().Calls();
  EXPECT_TRUE(
      std::ranges::any_of(calls, [](const NativeCall& call) { return call.Method == "ShowHelpCenter"; }));

  LiveOpsContext::GetInstance<ILiveOpsUiAdapter>()->OpenAlertPopup(LiveOpsAlertPopupType::NoInternet);
  Player.Await("no_internet_popup");
  EXPECT_TRUE(Shows("No connection"));
  Player.Tap("button1");
  Player.Await("main_screen");
}

TEST_F(LiveOpsGameTest, TheLoadingScreenGivesWayOnceTheEventIsReady) {
  Against = Opponent::None;
  PlugIn();
  const auto adapter = LiveOpsContext::GetInstance<ILiveOpsUiAdapter>();
  adapter->ReadyToShowEvent();  // No loading screen: nothing happens.
  Player.Await("main_screen");
  adapter->OpenLoadingScreen();
  Player.Await("loading_screen");
  // The event's map takes its place, with the tutorial over it the first time.
  adapter->ReadyToShowEvent();
  Player.Await("event_tutorial_popup");
}

// The sample spring event's map: three stages of 10, 4 and 3 levels, its tutorial already seen.
class LiveOpsMapTest : public LiveOpsGameTest {
 protected:
  void OpenMap() {
    UseSpringLevels();
    PlugIn();
    Controller->CommonProgressController().CompleteTutorial(LiveOpsEventType::map);
    ASSERT_TRUE(Controller->OpenLiveOpsFromBanner());
  }

  // The map, under the first stage's reward that the win of its last level brings.
  void OpenFirstStagesReward() {
    UseSpringLevels();
    PlugIn();
    Controller->CommonProgressController().CompleteTutorial(LiveOpsEventType::map);
    Complete(10);
    ASSERT_TRUE(Controller->OpenLiveOpsFromBanner());
    Player.Await("event_reward_popup");
  }

  // Completes the first `count` levels as won boards would, and counts their rewards as seen.
  void Complete(int count) const {
    const std::shared_ptr<LiveOpsEvent> event = Controller->CurrentEvent();
    for (int level = 0; level < count; ++level) event->SetLevelProgress(LevelIds().at(level), 1);
  }

  std::vector<std::string> LevelIds() const {
    std::vector<std::string> ids;
    const std::optional<std::vector<LiveOpsLevel>> levels = Controller->CurrentEvent()->GetAllLevels();
    for (const LiveOpsLevel& level : levels.value()) ids.push_back(level.LevelId);
    return ids;
  }

  Ref<LiveOpsMapScreenVc> Screen() const {
    // Opened as the event screen that the pack's catalogue has.
    return Controller->GetWindowsManager()->GetController<LiveOpsEventScreenBase>().As<LiveOpsMapScreenVc>();
  }
  const BuiltMap& Map() const { return Screen()->Map()->Map(); }
};

TEST_F(LiveOpsMapTest, TheMapShowsEachStageInNodesUpToALockCountingTheStageItOpens) {
  Against = Opponent::None;
  OpenMap();
  Player.Await("event_screen");
  std::vector<int> firstStage;
  for (const Ref<MapNode>& node : Map().Nodes) {
    if (node->Levels().front()->Index() < 10) firstStage.push_back(node->LevelsCapacity());
  }
  EXPECT_THAT(firstStage, ElementsAre(3, 3, 3, 1));
  ASSERT_EQ(Map().Bridges.size(), 2U);
  EXPECT_EQ(Map().Bridges[0]->Locker()->LockerText()->GetText(), "2/3");
  EXPECT_EQ(Map().Levels.size(), 17U);
  EXPECT_EQ(Map().Levels[0]->State(), MapLevelStateType::Current);
  EXPECT_EQ(Map().Levels[1]->State(), MapLevelStateType::Locked);
  EXPECT_TRUE(Map().Levels[9]->HasBadge()) << "the first stage's medal";

  // A tap on the current level starts it on the real board.
  const Ref<MapLevel> first = Map().Levels[0];
  Player.TapAt(ScreenSpace::BoundsOf(first->RT()).Center());
  Player.Await("game_screen");
  EXPECT_EQ(Level()->LevelId, "tide_shells");
  EXPECT_EQ(Mode(), GameMode::LiveOps);
}

TEST_F(LiveOpsMapTest, AStageEndsWithItsRewardThenTheLevelIsDoneTheLockOpensAndTheNextLevelPulses) {
  Against = Opponent::None;
  OpenFirstStagesReward();

  // Beneath, the map shows the level as it was before, and its locked bridge.
  const Ref<LiveOpsMapScreenVc> screen = Screen();
  ASSERT_TRUE(screen->IsReward());
  EXPECT_EQ(Map().Levels[9]->State(), MapLevelStateType::Current);
  EXPECT_EQ(Map().Levels[10]->State(), MapLevelStateType::Locked);
  const Ref<MapStageBridge> bridge = Map().Bridges[0];
  EXPECT_FALSE(bridge->IsUnlocked());

  Player.Tap("Claim");
  const Ref<MapController> map = screen->Map();
  const Ref<ScrollView> scroll = map->Scroll();
  const Ref<MapLevel> next = Map().Levels[10];
  bool inputWasOn = false;
  double scrollStarted = -1, scrollEnded = -1, elapsed = 0;
  float lastPosition = scroll->NormalizedPosition().y, largestPulse = 0;
  const auto replayed = [&] { return next->State() == MapLevelStateType::Current && screen->IsSubscribed(); };
  Player.Wait(Driver::FrameSeconds);  // The popup hands the screen back, which then turns input off.
  while (!replayed() && elapsed < 10) {
    inputWasOn = inputWasOn || screen->IsSubscribed() || (scroll->IsEnabled() && map->IsAnimationPlaying());
    Player.Wait(Driver::FrameSeconds);
    elapsed += Driver::FrameSeconds;
    const float position = scroll->NormalizedPosition().y;
    if (map->IsAnimationPlaying() && position != lastPosition) {
      if (scrollStarted < 0) scrollStarted = elapsed - Driver::FrameSeconds;
      scrollEnded = elapsed;
    }
    lastPosition = position;
  }
  ASSERT_TRUE(screen->IsSubscribed()) << "input comes back at the end";
  EXPECT_EQ(Map().Levels[9]->State(), MapLevelStateType::Done);
  EXPECT_FALSE(Map().Levels[9]->Badge()->IsShown()) << "the medal flew off";
  EXPECT_TRUE(bridge->IsUnlocked());
  EXPECT_EQ(bridge->Locker()->State(), LockerController::LockerState::Unlocked);
  EXPECT_NEAR(scrollEnded - scrollStarted, 1.5, 0.1);
  EXPECT_FALSE(inputWasOn);

  EXPECT_EQ(next->State(), MapLevelStateType::Current);
  for (int frame = 0; frame < 60; ++frame) {
    Player.Wait(Driver::FrameSeconds);
    largestPulse = std::max(largestPulse, next->PulseScale());
  }
  EXPECT_NEAR(largestPulse, 7.0F / 6.0F, 0.01F);
}

// Of an event's rewards the game shows the medals alone, the one kind that it gives a use, and every reward
// of the sample map event is one.
TEST_F(LiveOpsMapTest, OnlyMedalsShowAndEachRewardOfTheSampleEventIsOne) {
  UseSpringLevels();
  PlugIn();
  const std::vector<LiveOpsRewardItem_v3> medal{{.Id = 201, .Type = LiveOpsRewardType::Medal, .Data = 1}};
  EXPECT_EQ(Controller->GetRewardsToShow({{.Id = 0, .Type = LiveOpsRewardType::Hint, .Data = 3},
                                          medal[0],
                                          {.Id = 0, .Type = LiveOpsRewardType::Postcard, .Data = 1},
                                          {.Id = 0, .Type = LiveOpsRewardType::Custom, .Data = 1}}),
            medal);
  const std::shared_ptr<LiveOpsEvent> event = Controller->CurrentEvent();
  std::size_t granted = 0;
  for (const std::string& id : LevelIds()) {
    event->SetLevelProgress(id, 1);
    const std::optional<std::vector<LiveOpsRewardItem_v3>>& waiting = event->Progress()->NotVisitedRewards;
    if (!waiting) continue;
    EXPECT_EQ(Controller->GetRewardsToShow(*waiting), *waiting) << id;
    granted += waiting->size();
    event->VisitReward();
  }
  EXPECT_EQ(granted, 3U) << "a medal at each stage's end";
}

// Showing the rewards counts them as seen, whatever becomes of the popup: one still open when the game ends
// is not shown again at the next start, which finds the stage that paid them done.
TEST_F(LiveOpsMapTest, ARewardPopupOpenWhenTheGameEndsIsNotShownAgain) {
  Against = Opponent::None;
  OpenFirstStagesReward();

  PlugIn();
  ASSERT_TRUE(Controller->OpenLiveOpsFromBanner());
  Player.Await("event_screen");
  Player.Wait(2);
  EXPECT_FALSE(Controller->GetWindowsManager()->IsOpened<EventRewardPopUpVc>());
  EXPECT_FALSE(Controller->CurrentEvent()->Progress()->NotVisitedRewards);
  EXPECT_EQ(Controller->CurrentEvent()->Progress()->EventStage, 1);
  EXPECT_EQ(Map().Levels[9]->State(), MapLevelStateType::Done);
}

TEST_F(LiveOpsMapTest, ARewardWithoutACompletedLevelOrAfterTheLastOneReplaysNothingBeyondTheMap) {
  Against = Opponent::None;
  UseSpringLevels();
  PlugIn();
  Controller->CommonProgressController().CompleteTutorial(LiveOpsEventType::map);
  const std::shared_ptr<LiveOpsEvent> event = Controller->CurrentEvent();
  // A reward waiting before any level is done: shown, and the map takes input once it closes.
  event->Progress()->NotVisitedRewards = {{{.Id = 201, .Type = LiveOpsRewardType::Medal, .Data = 1}}};
  ASSERT_TRUE(Controller->OpenLiveOpsFromBanner());
  Player.Await("event_reward_popup");
  EXPECT_EQ(Map().Levels[0]->State(), MapLevelStateType::Current);
  Player.Tap("Claim");
  Player.Await("event_screen");
  EXPECT_EQ(Map().Levels[0]->State(), MapLevelStateType::Current);
  Player.Tap("Back");
  Player.Await("main_screen");

  // The last level's reward, the usual way back into a won event: the last level is shown, then done.
  Complete(static_cast<int>(LevelIds().size()));
  ASSERT_TRUE(event->CheckWinCondition());
  ASSERT_TRUE(event->Progress()->NotVisitedRewards.has_value());
  ASSERT_TRUE(Controller->OpenLiveOpsFromBanner());
  Player.Await("event_reward_popup");
  EXPECT_EQ(Map().Levels.back()->State(), MapLevelStateType::Current);
  Player.Tap("Claim");
  Player.Await("event_screen");
  EXPECT_EQ(Map().Levels.back()->State(), MapLevelStateType::Done);
}

// The event's reminders reach the notifications once its packs are there, in the pack's texts, and every
// session start replaces them rather than adding them again.
TEST_F(LiveOpsGameTest, TheEventsRemindersAreScheduledOnceItIsReadyAndReplacedAtEachSessionStart) {
  Against = Opponent::None;
  PlugIn();
  using Reminder = std::tuple<std::string, std::string, DateTime>;
  const auto scheduled = [] {
    std::vector<Reminder> reminders;
    for (const ScheduledNotification& sent : Notifications::Scheduled()) {
      if (sent.ChannelId != LiveOpsNotificationAdapter::ChannelId) continue;
      reminders.emplace_back(sent.Content.Title, sent.Content.Text, sent.Content.FireTime);
    }
    return reminders;
  };
  const std::optional<std::vector<NotificationData>> due = Controller->GetNotifications();
  ASSERT_TRUE(due);
  std::vector<Reminder> expected;
  for (const NotificationData& reminder : *due) {
    expected.emplace_back(reminder.Title, reminder.Text, reminder.TimeToShow);
  }
  // Started yesterday for a week: five and three days before its end fall on the second and fourth day.
  const DateTime start = Controller->CurrentEvent()->StartDate().Date();
  EXPECT_THAT(
      expected,
      testing::IsSupersetOf<Reminder>(
          {{"Five days of Spring Tide left", "There is still time to win every medal of the shore.",
            start.AddDays(2).AddHours(18).AddMinutes(58)},
           {"Three days of Spring Tide left", "The lighthouse is waiting. Win the next stage and its medal.",
            start.AddDays(4).AddHours(18).AddMinutes(58)}}));
  const auto storedIds = [] {
    return LiveOpsContext::GetInstance<IDataProvider>()
        ->GetValue<ScheduledNotificationsData>("notifications_liveops_notifications")
        .ids.size();
  };
  EXPECT_EQ(scheduled(), expected);
  EXPECT_EQ(storedIds(), expected.size());

  Native().Send("VLSessionStateChanged", R"({"state":"started"})");
  Player.Wait(1);
  EXPECT_EQ(scheduled(), expected);
  EXPECT_EQ(storedIds(), expected.size());
}

// A finger on the tutorial's pages carries the strip with it; letting go turns to the page it pulled towards.
TEST_F(LiveOpsGameTest, TheTutorialsPagesFollowTheFingerAndTurnWhenItLetsGo) {
  Against = Opponent::None;
  PlugIn();
  const Ref<WindowsManager> windows = Controller->GetWindowsManager();
  windows->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{.CurrentPage = 0}, true);
  Player.Await("event_tutorial_popup");
  const Ref<LiveOpsEventTutorialPopUpVc> popup = windows->GetController<LiveOpsEventTutorialPopUpVc>();
  const Ref<RectTransform> strip = Scene::Find("Strip")->GetComponent<RectTransform>();
  const auto pages = ScreenSpace::FindVisible("Pages");
  ASSERT_TRUE(pages);
  const Vector2 from = pages->Bounds.Center();
  const float pull = pages->Bounds.width / 4;
  Input::PostPress(from);
  for (int step = 1; step <= 10; ++step) {
    Input::PostMove(from - Vector2(pull * static_cast<float>(step) / 10, 0));
    Player.Wait(Driver::FrameSeconds);
  }
  EXPECT_LT(strip->AnchoredPosition().x, -10) << "the strip moves with the finger";
  EXPECT_EQ(popup->CurrentSlideIndex(), 0) << "the page turns only when the finger lets go";
  Input::PostRelease(from - Vector2(pull, 0));
  Player.Wait(1);
  EXPECT_EQ(popup->CurrentSlideIndex(), 1);
  EXPECT_NEAR(strip->AnchoredPosition().x, -strip->Width() / 3, 0.5);
}

// The pack's reward popup: a page for the hints with their amount, one for the medal, which shows its
// placeholder when the game has no awards module; the last page's button reads as collecting.
TEST_F(LiveOpsGameTest, ThePacksRewardPopupPagesFromHintsToAMedalAndCollectsOnTheLast) {
  Against = Opponent::None;
  PlugIn();
  int closed = 0;
  const Ref<WindowsManager> windows = Controller->GetWindowsManager();
  windows->Open<EventRewardPopUpVc>(RewardSettings([&] { ++closed; }), true);
  Player.Await("event_reward_popup");
  const Ref<EventRewardPopUpVc> popup = windows->GetController<EventRewardPopUpVc>();
  EXPECT_EQ(popup->SlidesCount(), 2);
  EXPECT_TRUE(Shows("Your reward"));
  EXPECT_TRUE(Shows("+3"));
  EXPECT_TRUE(Shows("Next"));
  const Ref<LiveOpsAwardView> award = Scene::FindComponent<LiveOpsAwardView>();
  ASSERT_TRUE(award);
  EXPECT_TRUE(award->IsShowingPlaceholder());
  Player.Tap("Claim");
  Player.Wait(0.5);
  EXPECT_EQ(popup->CurrentSlideIndex(), 1);
  EXPECT_TRUE(Shows("Claim"));
  EXPECT_EQ(closed, 0);
}

// For a person to look at, in the folder that PLUMBAY_SHOTS names: the banner over the menu, on both devices
// in three languages. Each language needs a data folder of its own, since the first start keeps it.
// Lends one picture for every award.
class PictureAwards : public ILiveOpsAwards {
 public:
  explicit PictureAwards(Ref<Sprite> picture) : _picture(std::move(picture)) {}

  void CacheThumbnail(std::uint32_t /*awardId*/) override {}
  void ClaimEventAward(std::uint32_t /*awardId*/) override {}
  void ProvideThumbnail(std::uint32_t /*awardId*/, std::function<void(Ref<Sprite>)> done,
                        std::function<void()> /*failed*/) override {
    done(_picture);
  }
  void ReleaseThumbnail(const Ref<Sprite>& /*sprite*/) override {}

 private:
  Ref<Sprite> _picture;
};

class LiveOpsLookTest : public LiveOpsGameTest,
                        public testing::WithParamInterface<std::tuple<bool, std::string>> {};

TEST_P(LiveOpsLookTest, TheBannerOverTheMenu) {
  const auto& [tablet, language] = GetParam();
  Against = Opponent::None;
  Device = tablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone();
  Language = language;
  PlugIn();
  const Ref<LiveOpsBanner> banner = PlaceBanner();
  Player.Wait(1);
  EXPECT_TRUE(banner->IsBannerVisible());
  const char* folder = std::getenv("PLUMBAY_SHOTS");
  const auto shot = [&](const std::string& what) {
    if (folder) {
      Player.Shot(std::filesystem::path(folder) /
                  fmt::format("liveops_{}_{}_{}.png", what, tablet ? "tablet" : "phone", language));
    }
  };
  shot("banner");
  LiveOpsContext::GetInstance<ILiveOpsUiAdapter>()->OpenAlertPopup(LiveOpsAlertPopupType::SomethingWrong);
  Player.Await("smth_wrong_popup");
  Player.Wait(1);
  shot("alert");
}

// The event's popups from its resource pack: the tutorial paged through, the rewards of a stage, then the
// ending after time ran out.
TEST_P(LiveOpsLookTest, TheEventPopups) {
  const auto& [tablet, language] = GetParam();
  Against = Opponent::None;
  Device = tablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone();
  Language = language;
  PlugIn();
  const char* folder = std::getenv("PLUMBAY_SHOTS");
  const auto shot = [&](const std::string& what) {
    if (folder) {
      Player.Shot(std::filesystem::path(folder) /
                  fmt::format("liveops_{}_{}_{}.png", what, tablet ? "tablet" : "phone", language));
    }
  };
  const Ref<WindowsManager> windows = Controller->GetWindowsManager();
  windows->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{.CurrentPage = 0}, true);
  Player.Await("event_tutorial_popup");
  EXPECT_GT(HandClearanceOverTheWords(Player), 0) << "the pointing hand passes over the words";
  Player.Wait(2.1);  // The hand presses on the first page's picture.
  EXPECT_EQ(windows->GetController<LiveOpsEventTutorialPopUpVc>()->SlidesCount(), 3);
  shot("tutorial_1");
  Player.Tap("Next");
  Player.Tap("Next");
  Player.Wait(1);
  EXPECT_EQ(windows->GetController<LiveOpsEventTutorialPopUpVc>()->CurrentSlideIndex(), 2);
  shot("tutorial_3");
  windows->CloseTopmost(false);

  windows->Open<EventRewardPopUpVc>(RewardSettings(), true);
  Player.Await("event_reward_popup");
  Player.Wait(1);
  shot("reward_counted");
  // A stand-in for the awards module lends the medal's picture.
  const auto awards = std::make_shared<PictureAwards>(Assets::Load<Sprite>("art/daily_challenge/cup"));
  const Ref<LiveOpsAwardView> award = Scene::FindComponent<LiveOpsAwardView>();
  award->UseAwards(awards);
  award->Show(77);
  Player.Tap("Claim");
  Player.Wait(1);
  shot("reward_medal");
  windows->CloseTopmost(false);

  // Last, since closing it finishes the event.
  windows->Open<EventFinishedPopUpVc>(
      EventFinishedPopUpSettings{.FinishStatus = EventFinishedPopUpSettings::EventFinishStatus::Partially},
      true);
  Player.Await("partially_finished_event_popup");
  Player.Wait(1);
  shot("finish_partially");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LiveOpsLookTest,
                         testing::Combine(testing::Bool(), testing::Values("en", "ar", "de")));

// The spring map half way through: the first stage done and its bridge open, the second stage under way
// with the next bridge still locked; then the reward of a stage's end over it.
class LiveOpsMapLookTest : public LiveOpsMapTest,
                           public testing::WithParamInterface<std::tuple<bool, std::string>> {};

TEST_P(LiveOpsMapLookTest, TheMapScreen) {
  const auto& [tablet, language] = GetParam();
  Against = Opponent::None;
  Device = tablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone();
  Language = language;
  UseSpringLevels();
  PlugIn();
  Controller->CommonProgressController().CompleteTutorial(LiveOpsEventType::map);
  const char* folder = std::getenv("PLUMBAY_SHOTS");
  const auto shot = [&](const std::string& what) {
    if (folder) {
      Player.Shot(std::filesystem::path(folder) /
                  fmt::format("liveops_{}_{}_{}.png", what, tablet ? "tablet" : "phone", language));
    }
  };
  Complete(12);
  Controller->CurrentEvent()->VisitReward();
  ASSERT_TRUE(Controller->OpenLiveOpsFromBanner());
  Player.Await("event_screen");
  Player.Wait(1);
  EXPECT_TRUE(Map().Bridges[0]->IsUnlocked());
  EXPECT_EQ(Map().Levels[12]->State(), MapLevelStateType::Current);
  shot("map");
  Screen()->Map()->GoToLevel(16, 2, false);
  Player.Wait(1);
  shot("map_top");
  Player.Tap("Back");
  Player.Await("main_screen");
  Complete(14);
  ASSERT_TRUE(Controller->OpenLiveOpsFromBanner());
  Player.Await("event_reward_popup");
  Player.Wait(1);
  shot("map_reward");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LiveOpsMapLookTest,
                         testing::Combine(testing::Bool(), testing::Values("en", "ar", "de")));

}  // namespace
}  // namespace plumbay
