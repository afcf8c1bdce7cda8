/*
 * Runs the whole module against loopback servers: a service that gives out the event's
 * configuration and two content servers that hold its packs. The fixture prepares these along with
 * the window canvas; Start then attaches a controller, and RunNetworkUntilQuiet carries the
 * downloads through, after which tests act through the sender, the windows or the banner. Time is
 * virtual, so a test ends an event by moving the clock. Restart, Boot and Start, in that order,
 * play another run over the stored data. Results are read from the analytics events, the progress
 * records and the files on disk.
 */
#include "modules/liveops/controller/live_ops_controller.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/net/reachability.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/liveops/data/common_progress_sub_controller.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/register_types.h"
#include "modules/liveops/tests/event_fixture.h"
#include "modules/liveops/tests/sample_packs.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/ui/popups/finish_popup.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "modules/liveops/ui/screens/event_screen_base.h"
#include "modules/liveops/ui/screens/start_screen_popup_provider.h"
#include "modules/ui/windows/windows_manager.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/live_ops_service.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

// The event starts on 1 March 2024 at 07:00 and lasts 604800 seconds, which is 7 days, so it ends
// on 8 March at 07:00. The fixture's clock stands at 3 March, inside that span.
constexpr char Entry[] = R"({"content": [{
  "id": 5, "updated_at": "2024-02-01T00:00:00Z", "local_prefix": "spring", "analytics_id": "spring_map",
  "duration": 604800, "seasonal_type": "map", "custom_awards": {"id": 1, "awards": []},
  "banner_pack": {"id": 7, "updated_at": "2024-02-01T00:00:00Z", "url": "banner/7", "size": 10},
  "resource_pack": {"id": 8, "updated_at": "2024-02-01T00:00:00Z", "url": "res/8", "size": 10},
  "localization": {"id": 9, "updated_at": "2024-02-01T00:00:00Z", "url": "loc/9", "size": 10},
  "level_pack": {"id": 12, "updated_at": "2024-02-01T00:00:00Z", "url": "lev/12", "size": 10},
  "conditions": {"start_date": "2024-03-01T07:00:00Z"}}]})";

// A tutorial popup with the parts it needs and a page model; the pages asset lists the pages to show.
constexpr char TutorialPopup[] = R"({"components": {"RectTransform": {}, "LiveOpsEventTutorialPopUpVc": {
    "titleLocalized": "#Title", "titleText": "#Title", "button": "#Next", "buttonText": "#Next",
    "slidesContentLayoutRectTransform": "#Strip", "dragListener": "#Strip", "paginator": "#Dots",
    "dynamicConfigurator": "#", "pagesViewer": "#Strip"},
    "LiveOpsTutorialPopupDynamicConfigurator": {"popupRt": "#"}},
  "children": [
    {"name": "Title", "components": {"RectTransform": {}, "Text": {}, "LocalizedTextField": {"key": "t"}}},
    {"name": "Next", "components": {"RectTransform": {}, "Text": {}, "Button": {},
      "LiveOpsMultiTextButtonTwoStates": {"text": "#Next", "keyNext": "n", "keyDone": "d"}}},
    {"name": "Strip", "components": {"RectTransform": {}, "DragListener": {},
      "LiveOpsTutorialPagesViewer": {"slidesParent": "#Strip"}}},
    {"name": "Dots", "components": {"RectTransform": {}, "Button": {},
      "LiveOpsPaginator": {"paginatorButton": "#Dots", "activeDot": "#On", "inactiveDots": ["#Off"]}},
     "children": [{"name": "On", "components": {"RectTransform": {}, "Image": {}}},
                  {"name": "Off", "components": {"RectTransform": {}, "Image": {}}}]}]})";
constexpr char TutorialPage[] = R"({"components": {"RectTransform": {}, "Text": {},
    "LocalizedTextField": {"key": "p"}, "LiveOpsSliderPage": {"rt": "#", "description": "#", "localized": "#"}}})";

// A finish popup with a timer plate, and the event icon it shows from the pack.
constexpr char FinishPopup[] = R"({"components": {"RectTransform": {}, "EventFinishedPopUpVc": {
    "activeButton": "#Ok", "titleText": "#Title", "messageText": "#Message", "buttonText": "#Ok",
    "dynamicConfigurator": "#", "timerTemplate": "#Plate", "templatesParent": "#"},
    "LiveOpsFinishPopupDynamicConfigurator": {"popupRt": "#", "timerHeight": 40}},
  "children": [
    {"name": "Title", "components": {"RectTransform": {}, "Text": {}}},
    {"name": "Message", "components": {"RectTransform": {}, "Text": {}}},
    {"name": "Ok", "components": {"RectTransform": {}, "Text": {}, "Button": {}}},
    {"name": "Plate", "active": false, "components": {"RectTransform": {}}}]})";

// The reward popup has the tutorial's parts, and a page for hints with an amount badge.
constexpr char RewardPopup[] = R"({"components": {"RectTransform": {}, "EventRewardPopUpVc": {
    "titleLocalized": "#RTitle", "titleText": "#RTitle", "button": "#Claim", "buttonText": "#Claim",
    "slidesContentLayoutRectTransform": "#RStrip", "dragListener": "#RStrip", "paginator": "#RDots",
    "dynamicConfigurator": "#", "pagesViewer": "#RStrip"},
    "LiveOpsRewardedPopupDynamicConfigurator": {"popupRt": "#"}},
  "children": [
    {"name": "RTitle", "components": {"RectTransform": {}, "Text": {}, "LocalizedTextField": {"key": "t"}}},
    {"name": "Claim", "components": {"RectTransform": {}, "Text": {}, "Button": {},
      "LiveOpsMultiTextButtonTwoStates": {"text": "#Claim", "keyNext": "n", "keyDone": "d"}}},
    {"name": "RStrip", "components": {"RectTransform": {}, "DragListener": {},
      "LiveOpsRewardsPagesViewer": {"slidesParent": "#RStrip"}}},
    {"name": "RDots", "components": {"RectTransform": {}, "Button": {},
      "LiveOpsPaginator": {"paginatorButton": "#RDots", "activeDot": "#ROn", "inactiveDots": ["#ROff"]}},
     "children": [{"name": "ROn", "components": {"RectTransform": {}, "Image": {}}},
                  {"name": "ROff", "components": {"RectTransform": {}, "Image": {}}}]}]})";
// With useCounter and isCounterWithPlus set, the badge shows the amount with a sign, so a reward
// of 3 hints reads +3.
constexpr char HintPage[] =
    R"({"components": {"RectTransform": {}, "Text": {}, "LocalizedTextField": {"key": "p"},
    "LiveOpsSliderPageRewardCounted": {"rt": "#", "description": "#", "localized": "#", "counterGO": "#Badge",
      "counterText": "#Badge", "useCounter": true, "isCounterWithPlus": true}},
  "children": [{"name": "Badge", "components": {"RectTransform": {}, "Text": {}}}]})";

// Records the two calls that tests look at, start and ready; the other overrides do nothing. Tests
// also raise the inherited AppPopupStateChanged on it, to play the part of a popup of the game.
struct Adapter : ILiveOpsUiAdapter {
  void OpenStartScreen() override { calls.emplace_back("start"); }
  void CloseStartScreen() override {}
  void OpenLoadingScreen() override {}
  void ReadyToShowEvent() override { calls.emplace_back("ready"); }
  void OpenAlertPopup(LiveOpsAlertPopupType /*type*/) override {}
  std::vector<std::string> calls;
};

// Stands in for a pack's event screen, keeping what it was opened with.
class TestEventScreen : public LiveOpsEventScreenBase {
 public:
  std::string ScreenId() const override { return "event_screen"; }
  // The base class still does its own opening, so the module's reports and subscriptions work as
  // usual; the settings are copied for the tests to inspect.
  void Open(const EventScreenSettings& settings) override {
    LiveOpsEventScreenBase::Open(settings);
    Opened.push_back(settings);
  }
  using LiveOpsEventScreenBase::CheckEventLost;
  // Begins to follow the game's popups once the screen is shown. The back key test needs this, as
  // it expects AppPopupStateChanged to unsubscribe the screen and subscribe it again.
  void AfterShow() override { WatchAppPopups(); }
  // Static, because the module creates the screens from the pack and a test has no instance to ask
  // beforehand.
  static inline std::vector<EventScreenSettings> Opened;
};

struct English : ILocalizationListener {
  std::string GetLanguageCode() const override { return "en"; }
  std::string GetDefaultLanguageCode() const override { return "en"; }
  bool IsArabic() const override { return false; }
};

struct NoGroup : IMirelAbProvider {
  std::optional<std::string> GetGroup(std::string_view /*testName*/) const override { return std::nullopt; }
};

// Sets up a device with a reachable service and full content servers, but starts no controller.
// Tests call Start themselves, so they can first change the servers, the stored progress or the
// packs.
class LiveOpsControllerTest : public NativeServicesTest {
 protected:
  LiveOpsControllerTest() {
    // The types are registered before an asset is loaded, because the JSON assets name their
    // components by type.
    RegisterLiveOpsTypes();
    RegisterTypes<TestEventScreen>();
    // The list outlives each test, so openings from the one before would be counted here.
    TestEventScreen::Opened.clear();
    Clock::SetVirtual(DateTime(2024, 3, 3, 10, 15, 30, DateTimeKind::Utc));
    // A zero offset makes the wall clock equal to UTC, so expected start and finish times can be
    // read straight from the configuration.
    Clock::SetUtcOffset(TimeSpan());
    Reachability::Override(true);
    StartServices();
    // WriteFile returns an error, so false means that the file was written.
    EXPECT_FALSE(
        WriteFile(Folder() / "assets/ui/window_canvas.json",
                  AsBytes(R"({"components": {"RectTransform": {}, "Canvas": {}, "WindowsManager": {}}})")));
    // A host's banner widget: the root that comes and goes is hidden until the first showing.
    EXPECT_FALSE(WriteFile(
        Folder() / "assets/banner_host.json",
        AsBytes(R"({"components": {"RectTransform": {}, "LiveOpsBanner": {"rootBannerObject": "#Root"}},
                             "children": [{"name": "Root", "active": false,
                               "components": {"RectTransform": {}, "CanvasGroup": {}}}]})")));
    // Both files are in place before the folder joins the assets, since the canvas is loaded from
    // it right away.
    Assets::AddFolder(Folder() / "assets");
    windows = Instantiate(Assets::Load<WindowsManager>("ui/window_canvas"));
    service.SetCdns({first.Link(), second.Link()}, "c1");
    service.SetConfig(Entry, "h1");
    // Five levels in two stages: a and b in stage 0, then c, d and e in stage 1. The one reward
    // names level 2 and value 3, so the second completed level pays 3 hints.
    const Bytes levels = LiveOpsSamples::LevelsPackage(
        R"({"Levels": [{"S": 0, "Id": "a"}, {"S": 0, "Id": "b"}, {"S": 1, "Id": "c"},
                         {"S": 1, "Id": "d"}, {"S": 1, "Id": "e"}],
                         "Rewards": [{"type": "hint", "level": 2, "value": 3}]})");
    // Both servers hold the same packs, so whichever of the two is asked can answer.
    for (CdnService* cdn : {&first, &second}) {
      cdn->Put("/banner/7", MakeBundle({{"data.json", LiveOpsSamples::BannerData},
                                        {"view.json", LiveOpsSamples::BannerView},
                                        {"texts.json", LiveOpsSamples::Texts}}));
      // Holds the four views that tests open, with the assets these draw from. The reward pages
      // cover the Hint type only, which the reward popup test relies on when it adds a medal.
      cdn->Put("/res/8",
               MakeBundle({{"data.json", R"({"type": "LiveOpsBundleData", "UiScreenSettings": "ui"})"},
                           {"ui.json", R"({"type": "UiSceneSettings",
                                       "phone": {"viewControllers": ["event_screen", "tutorial", "finish", "reward"]}})"},
                           {"reward.json", RewardPopup},
                           {"hint_page.json", HintPage},
                           {"reward_pages.json", R"({"type": "LiveOpsRewardPopupPagesScriptable",
                                       "Items": [{"RewardType": "Hint", "Template": "hint_page"}]})"},
                           {"finish.json", FinishPopup},
                           {"finish_items.json", R"({"type": "LiveOpsFinishPopupItemsScriptable",
                                       "EventIcon": {"Template": "icon", "OffsetBefore": 8}})"},
                           {"icon.json", R"({"name": "Icon", "components": {"RectTransform": {},
                                       "LiveOpsFinishLayoutEventIcon": {}}})"},
                           {"event_screen.json", R"({"components": {"RectTransform": {},
                                       "TestEventScreen": {"infoButton": "#Info"}},
                                       "children": [{"name": "Info", "components": {"RectTransform": {},
                                       "Button": {}}}]})"},
                           {"tutorial.json", TutorialPopup},
                           {"page.json", TutorialPage},
                           {"tutorial_pages.json", R"({"type": "LiveOpsTutorialPages",
                                       "Variants": [{"Pages": ["page", "page", "page"]}]})"}}));
      cdn->Put("/loc/9", MakeBundle({{"texts.json", LiveOpsSamples::Texts}}));
      cdn->Put("/lev/12", levels);
    }
  }

  // What a new run finds: the native side, the assets and the module's window canvas.
  void Boot() {
    // The servers and their packs are members of the fixture and outlast the restart, so only what
    // a process sets up at its start is repeated here.
    RegisterLiveOpsTypes();
    Reachability::Override(true);
    StartServices();
    Assets::AddFolder(Folder() / "assets");
    // The earlier canvas belongs to the run that ended. The member has to be replaced before
    // Start, because Data hands it to the new controller.
    windows = Instantiate(Assets::Load<WindowsManager>("ui/window_canvas"));
  }

  // Attaches a controller to a new scene object, gives it its settings and only then initializes
  // it. The fixture owns the settings, since the controller gets a bare pointer to them. A later
  // Start destroys the earlier settings, so tests call Restart first, which ends the run that used
  // them.
  Ref<LiveOpsController> Start(std::optional<std::string_view> deeplink = std::nullopt) {
    settings = std::make_unique<LiveOpsSettings>();
    settings->SetEndpoint(service.Link());
    const Ref<SceneObject> object = SceneObject::Create("LiveOps");
    Ref<LiveOpsController> controller = object->AddComponent<LiveOpsController>();
    controller->SetSettings(settings.get());
    // Without a link the overload that takes none is called, so both ways of starting are
    // exercised.
    if (deeplink) {
      controller->Initialize(Data(), *deeplink);
    } else {
      controller->Initialize(Data());
    }
    return controller;
  }

  // One level of the first stage done, then the event runs out: it is lost, and its ending is owed.
  std::shared_ptr<LiveOpsEvent> RunOutPartlyDone(LiveOpsController& controller) {
    const std::shared_ptr<LiveOpsEvent> event = controller.CurrentEvent();
    event->SetLevelComplete("a");
    // One hour after the finish is still within the two days in which the ending can be shown, so
    // the event turns to Lost but stays the current one.
    Clock::SetVirtual(event->FinishDate() + TimeSpan::FromHours(1));
    controller.UpdateState(true);
    EXPECT_EQ(event->State(), LiveOpsEventState::Lost);
    return event;
  }

  // Returns the banner initialized but not yet shown, so that a test can first set
  // RequestToShowPopup on the banner's provider.
  Ref<LiveOpsBanner> InitializedBanner() {
    const Ref<LiveOpsBanner> banner =
        Instantiate(Assets::Load<LiveOpsBanner>("banner_host"), &windows->Owner());
    banner->Initialize();
    return banner;
  }

  // Lists the steps in the order they were sent, repeats included, so one comparison proves both
  // their order and that none went out twice.
  std::vector<std::string> OnboardingSteps() const {
    std::vector<std::string> steps;
    for (const auto& sent : Native().Events("liveops_onboarding")) steps.push_back(sent.Parameter("step"));
    return steps;
  }

  // Hands over the fixture's own store, progress, adapter and windows, so tests see what the
  // module writes and calls. It is built anew for each start and thus picks up the canvas that
  // Boot put in place.
  LiveOpsInitializationData Data() {
    return {std::make_shared<NoGroup>(),
            sender,
            store,
            json,
            std::make_shared<English>(),
            progress,
            adapter,
            windows,
            std::make_shared<EngineWebRequestProvider>(),
            Services().Utils,
            [this] { ++initialized; },
            false};
  }

  // Lists the first server's requests and then the second's, so the order is that of arrival only
  // within one server.
  std::vector<std::string> CdnPaths() const {
    std::vector<std::string> paths;
    for (const CdnService* cdn : {&first, &second}) {
      for (const ReceivedRequest& request : cdn->History()) paths.push_back(request.Path);
    }
    return paths;
  }

  // Declared before the three services, which are built on it; members are destroyed in reverse
  // order, so the server goes after them.
  LoopbackServer server;
  LiveOpsService service{server};
  CdnService first{server, "/cdn1"};
  CdnService second{server, "/cdn2"};
  // Has to come before the store, whose initializer uses it, as members are initialized in the
  // order of declaration.
  std::shared_ptr<IJsonProvider> json = std::make_shared<LibraryJsonProvider>();
  std::shared_ptr<IDataProvider> store = std::make_shared<PreferencesDataProvider>(json);
  std::shared_ptr<MemoryProgressCollection> progress = std::make_shared<MemoryProgressCollection>();
  std::shared_ptr<FakeAppStateSender> sender = std::make_shared<FakeAppStateSender>();
  std::shared_ptr<Adapter> adapter = std::make_shared<Adapter>();
  std::unique_ptr<LiveOpsSettings> settings;
  Ref<WindowsManager> windows;
  int initialized = 0;
};

TEST_F(LiveOpsControllerTest, AFreshInstallFetchesTheConfigurationThenEachPackAndStartsTheEvent) {
  const Ref<LiveOpsController> controller = Start();
  EXPECT_EQ(initialized, 1);  // The saved configuration, empty, is handled inside Initialize.
  EXPECT_FALSE(controller->GetFromLevelsPack<LiveOpsSequence>().Levels);  // No event yet.
  EXPECT_FALSE(controller->GetCurrentLevelPackParser());
  // The context hands out the running controller. Later tests use this when they drop the
  // reference that Start returns.
  EXPECT_EQ(LiveOpsContext::GetInstance<LiveOpsController>().Get(), controller.Get());
  ASSERT_TRUE(RunNetworkUntilQuiet());

  EXPECT_TRUE(Native().Events("liveops_validation_error").empty());
  const auto configs = service.Requests(LiveOpsService::ConfigPath);
  ASSERT_EQ(configs.size(), 1U);
  // The first run's target has no cached parameter; after a restart with event 5 stored, the
  // request carries cached=5.
  EXPECT_EQ(configs[0].Target, "/liveops/api/v1/event?banner_type=standard");
  EXPECT_EQ(configs[0].Headers.Find("x-mirel-vaid"), "100100");
  EXPECT_EQ(configs[0].Headers.Find("x-mirel-module-version"), "3.0.5");
  // The first run sends the word new as its etag, while the restart test finds no such header in a
  // run that begins with a saved configuration.
  EXPECT_EQ(configs[0].Headers.Find("etag"), "new");
  EXPECT_EQ(service.Requests(LiveOpsService::CoordPath).size(), 1U);
  // Four requests over both servers together: no pack was fetched twice or from each server.
  EXPECT_THAT(CdnPaths(), ElementsAre("/banner/7", "/res/8", "/loc/9", "/lev/12"));
  const std::filesystem::path packs =
      controller->ResourceManager()->GetResourceFile(7, LiveOpsResourceType::Banner);
  // A pack's file is named by its id and lies in a folder named by its type, here Banner/7.
  EXPECT_EQ(packs.filename(), "7");
  EXPECT_EQ(packs.parent_path().filename(), "Banner");
  EXPECT_TRUE(std::filesystem::exists(
      controller->ResourceManager()->GetResourceFile(12, LiveOpsResourceType::LevelsPack)));

  const std::shared_ptr<LiveOpsEvent> event = controller->CurrentEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->State(), LiveOpsEventState::Started);
  // Times are kept as digits from year to second, so 20240301070000 is 1 March 2024 at 07:00:00,
  // and the finish is 7 days later.
  EXPECT_EQ(event->Progress()->StartTimeLong, 20240301070000);
  EXPECT_EQ(event->Progress()->FinishTimeLong, 20240308070000);
  EXPECT_TRUE(event->Assets().BannerVc && event->Assets().BundleData);
  const auto sequence = controller->GetFromLevelsPack<LiveOpsSequence>();
  ASSERT_TRUE(sequence.Levels);
  EXPECT_EQ(sequence.Levels->size(), 5U);
  EXPECT_TRUE(controller->GetCurrentLevelPackParser());
  // Comparing the whole list also proves that the game was told just once and that no start screen
  // was opened.
  EXPECT_THAT(adapter->calls, ElementsAre("ready"));
  EXPECT_EQ(controller->CommonProgressController().CurrentEventId(), 5);

  // The game reports its level results; rewards follow the count of completed levels.
  int hints = 0;
  const Connection rewards =
      controller->ApplyReward.Connect([&](int /*id*/, const std::vector<LiveOpsRewardItem_v3>& items) {
        for (const auto& item : items) hints += item.Type == LiveOpsRewardType::Hint ? item.Data : 0;
      });
  // Completing a and b ends stage 0, which is reported as stage 1. It also brings the count of
  // completed levels to 2, the level that the reward names, so 3 hints are paid; 2 of 5 levels
  // make 40 percent.
  for (const char* level : {"a", "b"}) sender->LiveOpsLevelComplete(level, 1, 30, std::nullopt, -1);
  EXPECT_EQ(Native().Events("liveops_stage_finish").back().Parameter("stage"), "1");
  EXPECT_EQ(Native().Events("liveops_get_reward").back().Parameter("message"), "Hint:3");
  EXPECT_EQ(event->CompletePercent(), 40);
  EXPECT_EQ(hints, 3);
  // With these three all five levels are complete, which wins the event.
  for (const char* level : {"c", "d", "e"}) sender->LiveOpsLevelComplete(level, 1, 30, std::nullopt, -1);
  EXPECT_EQ(event->State(), LiveOpsEventState::Won);
  EXPECT_EQ(Native().Events("liveops_finish").back().Parameter("reason"), "win");
}

TEST_F(LiveOpsControllerTest, LevelResultsAreReportedWithTheirOnboardingStepsOnce) {
  const Ref<LiveOpsController> controller = Start();
  EXPECT_FALSE(controller->OpenLiveOpsScreenFromWinScreen()) << "the packs are still on their way";
  ASSERT_TRUE(RunNetworkUntilQuiet());
  const std::shared_ptr<LiveOpsEvent> event = controller->CurrentEvent();
  ASSERT_TRUE(event);
  // Both starts are reported as level starts, but the onboarding step that goes with them must be
  // sent once.
  for (int start = 0; start < 2; ++start) sender->LiveOpsLevelStarted("b", 2);
  EXPECT_EQ(Native().Events("liveops_level_start").size(), 2U);
  // The number given with the start is joined to the id, so b with 2 becomes b_2. The loss further
  // down passes -1 and keeps the bare id.
  EXPECT_EQ(Native().Events("liveops_level_start").back().Parameter("level_id"), "b_2");
  EXPECT_EQ(Native().Events("liveops_level_start").back().Parameter("loc"), "1,2");  // A map: its number.
  // A progress of 0.99 does not complete the level, so it becomes Played and not Complete. The
  // booster map is sent as text, with hint and 1 joined to hint:1.
  sender->LiveOpsLevelComplete("b", 0.99F, 40, std::map<std::string, std::string>{{"hint", "1"}}, 2);
  EXPECT_EQ(controller->GetLevel("b")->State, LiveOpsLevelState::Played);
  EXPECT_EQ(Native().Events("liveops_level_finish").back().Parameter("level_num"), "2");
  EXPECT_EQ(Native().Events("liveops_level_finish").back().Parameter("boosters"), "hint:1");
  sender->LiveOpsLevelComplete("a", 1, 40, std::nullopt, -1);
  EXPECT_EQ(controller->GetLevel("a")->State, LiveOpsLevelState::Complete);
  EXPECT_EQ(controller->GetLevelsCount(LiveOpsLevelState::Complete), 1);
  EXPECT_EQ(controller->GetTotalLevelsCount(), 5);
  sender->LiveOpsLevelFailed("b", 0.5F, 12, -1);
  EXPECT_EQ(Native().Events("liveops_level_lose").back().Parameter("level_id"), "b");
  // Two starts, two results and a loss were reported by now, yet only two steps may have gone out,
  // as a step is sent the first time only.
  std::vector<std::string> steps;
  for (const auto& sent : Native().Events("liveops_onboarding")) steps.push_back(sent.Parameter("step"));
  EXPECT_THAT(steps, ElementsAre("4", "5"));

  EXPECT_TRUE(controller->SetCustomValue(9, "Seen", std::nullopt));  // An event with no record yet.
  // Setting the value made a record for event 9, which stands at Idle as the event never began
  // here.
  EXPECT_EQ(progress->GetProgress<LiveOpsEventProgress>(9)->State, LiveOpsEventState::Idle);
  // Begins as false, so that only the call below can turn it true.
  bool found = false;
  controller->GetCustomValue(9, "Seen", found);
  EXPECT_TRUE(found);
  EXPECT_THROW(LiveOpsController::GetAnalytics(LiveOpsScreenPlacement::LosePlacements), std::out_of_range);
  EXPECT_EQ(controller->GetPackFileByEventId(5, LiveOpsResourceType::LevelsPack),
            controller->ResourceManager()->GetResourceFile(12, LiveOpsResourceType::LevelsPack));
  // The lookup through the event's id gives the file of the levels pack but throws for the banner,
  // whose file has to be asked for by pack id.
  EXPECT_THROW(controller->GetPackFileByEventId(5, LiveOpsResourceType::Banner), std::out_of_range);
}

// A kill can land at any moment after an event is sent, so each result is on disk before its first event.
TEST_F(LiveOpsControllerTest, ALevelResultIsOnDiskBeforeAnyOfItsEventsIsSent) {
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  ASSERT_TRUE(controller->CurrentEvent());
  // For each time the progress is kept, the number of events sent by then. If the last save of a
  // result finds the number from before the result, none of its events had gone out.
  std::vector<std::size_t> sentWhenKept;
  progress->OnKept = [&] { sentWhenKept.push_back(Native().Events().size()); };
  struct Case {
    const char* level;
    float progress;
    // Names of the events that this result must send, in this order.
    std::vector<std::string> told;
  };
  // The second win ends the first stage and pays its hints; the last one wins the event.
  const Case cases[] = {
      {"a", 1, {"liveops_onboarding", "liveops_level_finish"}},
      {"c", 0.5F, {"liveops_level_lose"}},
      {"b", 1, {"liveops_stage_finish", "liveops_get_reward", "liveops_level_finish"}},
      {"c", 1, {"liveops_level_finish"}},
      {"d", 1, {"liveops_level_finish"}},
      {"e", 1, {"liveops_stage_finish", "liveops_finish", "liveops_state", "liveops_level_finish"}},
  };
  for (const Case& result : cases) {
    const std::size_t before = Native().Events().size();
    // The table needs no flag for a loss: a progress below 1 is reported as a failure. Level c is
    // thus first lost at 0.5 and later won.
    if (result.progress < 1) {
      sender->LiveOpsLevelFailed(result.level, result.progress, 12, -1);
    } else {
      sender->LiveOpsLevelComplete(result.level, result.progress, 30, std::nullopt, -1);
    }
    std::vector<std::string> told;
    for (const AnalyticsEvent& event : Native().Events()) told.push_back(event.Name);
    // Drops the events sent before this result, so the comparison covers its own events only.
    told.erase(told.begin(), told.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(told, result.told) << result.level;
    ASSERT_FALSE(sentWhenKept.empty()) << result.level << " was never put on disk";
    // The last save counts, so another save after an event went out would fail too. The list isn't
    // cleared between results, but that hides nothing: without a save for this result the last
    // number would be an older, smaller one.
    EXPECT_EQ(sentWhenKept.back(), before)
        << "an event of " << result.level << " went out before it was kept";
    // The records are read back from the kept copy alone, so a value that exists only in memory
    // would be missed.
    MemoryProgressCollection kept;
    kept.Records = progress->Kept;
    const std::shared_ptr<MapProgress> levels = kept.GetProgress<MapProgress>(5);
    ASSERT_TRUE(levels && levels->GetLevel(result.level)) << result.level;
    EXPECT_FLOAT_EQ(levels->GetLevel(result.level)->Progress, result.progress) << result.level;
  }
  MemoryProgressCollection kept;
  kept.Records = progress->Kept;
  const std::shared_ptr<LiveOpsEventProgress> event = kept.GetProgress<LiveOpsEventProgress>(5);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->State, LiveOpsEventState::Won);
}

TEST_F(LiveOpsControllerTest,
       ARestartAfterTheBannerOpensTheEventWithoutTheServerAndTakesANewerLevelsPackLater) {
  Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  auto event = LiveOpsContext::GetInstance<LiveOpsController>()->CurrentEvent();
  ASSERT_TRUE(event);
  // Leaves a record that says the banner was shown, which is the situation the next run has to
  // start from.
  event->SetCustomValue(LiveOpsEventProgress::BannerShowed);
  sender->LiveOpsLevelComplete("a", 1, 30, std::nullopt, -1);

  // The next run, with the service down: the saved configuration and the packs on the device serve.
  Restart();
  Boot();
  service.FailWithStatus(LiveOpsService::ConfigPath, 500, 9);
  Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  const auto configs = service.Requests(LiveOpsService::ConfigPath);
  EXPECT_EQ(configs.back().Target, "/liveops/api/v1/event?cached=5&banner_type=standard");
  EXPECT_EQ(configs.back().Headers.Find("etag"), std::nullopt);
  event = LiveOpsContext::GetInstance<LiveOpsController>()->CurrentEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->State(), LiveOpsEventState::Started);
  EXPECT_TRUE(event->PackagesValidation().IsPackagesValidAll());

  // A newer levels pack is staged beside the one in use, and replaces it at the start after.
  Restart();
  Boot();
  service.ClearScript();
  std::string newer = Entry;
  // Only the levels pack gets a new version. The text searched for must match Entry to the letter,
  // because replace throws when find has returned no position.
  newer.replace(newer.find(R"("id": 12, "updated_at": "2024-02-01T00:00:00Z")"),
                std::string_view(R"("id": 12, "updated_at": "2024-02-01T00:00:00Z")").size(),
                R"("id": 12, "updated_at": "2024-05-01T10:00:00Z")");
  service.SetConfig(newer, "h2");
  Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  const std::filesystem::path levels =
      LiveOpsContext::GetInstance<LiveOpsController>()->ResourceManager()->GetResourceFile(
          12, LiveOpsResourceType::LevelsPack);
  // The staged file has its version appended to its name, with the colons replaced:
  // 2024-05-01T10:00:00Z becomes 2024-05-01T10_00_00Z.
  EXPECT_TRUE(std::filesystem::exists(levels.string() + "_2024-05-01T10_00_00Z"));
  Restart();
  Boot();
  Start();
  // Checked before the network runs, so the swap has to be done by the start itself, from files
  // already on the device.
  EXPECT_FALSE(std::filesystem::exists(levels.string() + "_2024-05-01T10_00_00Z"));
  EXPECT_EQ(LiveOpsContext::GetInstance<LiveOpsController>()->ResourceManager()->GetResourceVersion(
                12, LiveOpsResourceType::LevelsPack),
            "2024-05-01T10:00:00Z");
  ASSERT_TRUE(RunNetworkUntilQuiet());
  // Progress belongs to the event and the level's id, so the level completed in the first run is
  // still complete after its pack was replaced.
  EXPECT_EQ(LiveOpsContext::GetInstance<LiveOpsController>()->GetLevel("a")->State,
            LiveOpsLevelState::Complete);
}

// A run starts from the saved configuration, whose levels pack never arrived, and queues it; meanwhile the
// service's configuration names a newer pack elsewhere. The older pack's late answer is not stored as the
// newer one, which is fetched.
TEST_F(LiveOpsControllerTest, APackAnsweredAfterTheServiceChangedTheConfigurationIsNotTakenForTheNewOne) {
  // Covers both runs: the request of the first, which the restart cuts off, and that of the
  // second, which stays unanswered until Release.
  first.Fail("/lev/12", Failure::Silent, 2);
  Start();
  ASSERT_TRUE(RunNetworkUntil([&] { return !first.Requests("/lev/12").empty(); }));
  Restart();
  Boot();
  constexpr std::string_view Older = R"("id": 12, "updated_at": "2024-02-01T00:00:00Z", "url": "lev/12")";
  // The newer pack gets an url of its own as well as a new version, so the requests for the two
  // packs can be told apart.
  std::string newer = Entry;
  newer.replace(newer.find(Older), Older.size(),
                R"("id": 12, "updated_at": "2024-05-01T10:00:00Z", "url": "lev/12b")");
  service.SetConfig(newer, "h2");
  // A single level with another id makes the bytes differ from the older pack, which the last
  // check depends on.
  const Bytes newerLevels = LiveOpsSamples::LevelsPackage(
      R"({"Levels": [{"S": 0, "Id": "n"}], "Rewards": [{"type": "hint", "level": 1, "value": 1}]})");
  first.Put("/lev/12b", newerLevels);
  // The saved configuration's pack is asked for before the service's answer names the newer one.
  service.Fail(LiveOpsService::ConfigPath, Failure::Slow);
  const Ref<LiveOpsController> controller = Start();
  // Stops at the moment the test is about: the old pack's second request is out, while the head of
  // the queue already asks for the new url.
  ASSERT_TRUE(RunNetworkUntil([&] {
    const auto& queue = controller->ResourceManager()->Queue();
    // The emptiness checks come before front(), which is undefined on an empty container.
    return first.Requests("/lev/12").size() == 2 && !queue.empty() && !queue.front().Packages.empty() &&
           queue.front().Packages.front().RequiredResource.url == "lev/12b";
  }));
  // Only now does the old pack's answer arrive, with the newer pack already in the queue.
  first.Release();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(first.Requests("/lev/12b").size(), 1U);
  EXPECT_EQ(controller->ResourceManager()->GetResourceVersion(12, LiveOpsResourceType::LevelsPack),
            "2024-05-01T10:00:00Z");
  // The bytes are compared as well, since the version alone could be right while the older content
  // lies in the file.
  EXPECT_EQ(ReadFile(controller->ResourceManager()->GetResourceFile(12, LiveOpsResourceType::LevelsPack)),
            newerLevels);
}

TEST_F(LiveOpsControllerTest, ProgressTravelsThroughASecondStoreAndAnUnseenEventArrivesUnchanged) {
  const Ref<LiveOpsController> controller = Start();
  PreferencesDataProvider syncStore(json);
  MemoryProgressCollection syncRecords;
  // Without a current event only the common progress is written, under its own key, and no event
  // record.
  controller->GetSyncData(syncStore, syncRecords);
  EXPECT_TRUE(syncStore.HasKey(LiveOpsSubControllerCommonProgress::CommonProgressKey));
  EXPECT_TRUE(syncRecords.Records.empty()) << "no event is current yet";

  ASSERT_TRUE(RunNetworkUntilQuiet());
  sender->LiveOpsLevelComplete("a", 1, 30, std::nullopt, -1);
  controller->GetSyncData(syncStore, syncRecords);
  ASSERT_TRUE(syncRecords.GetProgress<MapProgress>(5));
  EXPECT_EQ(syncRecords.GetProgress<LiveOpsEventProgress>(5)->EventId, "5");

  // Another device played event 6, which this one has never seen; its level in play loses its progress.
  LiveOpsCommonProgress other = controller->CommonProgress();
  other.CurrentEventId = 6;
  syncStore.SetValue(LiveOpsSubControllerCommonProgress::CommonProgressKey, other);
  LiveOpsEventProgress record = LiveOpsEventProgress::GetStartProgress(6);
  record.SetCustomValue(LiveOpsEventProgress::BannerShowed);
  syncRecords.SetProgress(6, record);
  MapProgress levels = *syncRecords.GetProgress<MapProgress>(5);
  // Index 1 is level b, half played, which has to come out of the merge with 0. Index 0 is level
  // a, which is complete and must keep that state.
  levels.Levels->at(1).Progress = 0.5F;
  syncRecords.SetProgress(6, levels);
  controller->MergeSyncData(syncStore, syncRecords);
  ASSERT_TRUE(progress->GetProgress<LiveOpsEventProgress>(6));
  EXPECT_TRUE(
      progress->GetProgress<LiveOpsEventProgress>(6)->IsCustomValue(LiveOpsEventProgress::BannerShowed));
  EXPECT_EQ(progress->GetProgress<MapProgress>(6)->Levels->at(1).Progress, 0);
  EXPECT_EQ(progress->GetProgress<MapProgress>(6)->Levels->at(0).State, LiveOpsLevelState::Complete);
}

// Another device's progress can end a stage here too, and pay its reward: that is kept before it is told.
TEST_F(LiveOpsControllerTest, ARewardThatAnotherDevicesProgressPaysIsOnDiskBeforeItIsTold) {
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  PreferencesDataProvider syncStore(json);
  MemoryProgressCollection syncRecords;
  sender->LiveOpsLevelComplete("a", 1, 30, std::nullopt, -1);
  controller->GetSyncData(syncStore, syncRecords);
  MapProgress levels = *syncRecords.GetProgress<MapProgress>(5);
  // Level b is complete on the other device only. Together with a it makes two completed levels,
  // so the merge ends the first stage and pays the reward.
  levels.GetLevel("b")->Progress = 1;
  levels.GetLevel("b")->State = LiveOpsLevelState::Complete;
  syncRecords.SetProgress(5, levels);

  std::vector<std::size_t> sentWhenKept;
  // Set only after the preparations, so the list holds just the saves made from here on.
  progress->OnKept = [&] { sentWhenKept.push_back(Native().Events().size()); };
  const std::size_t before = Native().Events().size();
  controller->MergeSyncData(syncStore, syncRecords);
  ASSERT_EQ(Native().Events("liveops_get_reward").size(), 1U);
  ASSERT_FALSE(sentWhenKept.empty()) << "the merged progress was never put on disk";
  EXPECT_EQ(sentWhenKept.back(), before) << "the reward was told before it was kept";
  MemoryProgressCollection kept;
  kept.Records = progress->Kept;
  ASSERT_TRUE(kept.GetProgress<LiveOpsEventProgress>(5));
  // The kept record counts the stage as ended too, so the reward and the stage it belongs to reach
  // the disk together.
  EXPECT_EQ(kept.GetProgress<LiveOpsEventProgress>(5)->EventStage, 1);
}

TEST_F(LiveOpsControllerTest, DownloadFailuresAreReportedByKind) {
  ServerFallbackData server;
  server.ServerCode = 500;
  server.Message = "down";
  server.Time1s = 3;
  // An id of -1 turns the same server failure into config_error; with 12 it is reported as server.
  EXPECT_FALSE(ClassifyDownloadFailure(-1, "a", &server));
  EXPECT_FALSE(ClassifyDownloadFailure(12, "a", &server));
  StorageFallbackData storage;
  storage.AvailableSpace = 5033164;  // About 4.8 MiB.
  // The space is reported in whole MiB, rounded down: 5033164 bytes become disk_space 4.
  EXPECT_TRUE(ClassifyDownloadFailure(12, "a", &storage));
  // The network failure returns true and the null one false, yet neither is reported, so the six
  // calls leave four reports. The temporary lives until the end of the full expression, which
  // keeps the raw pointer valid during the call.
  EXPECT_TRUE(ClassifyDownloadFailure(12, "a", std::make_unique<NetworkFallbackData>().get()));
  EXPECT_FALSE(ClassifyDownloadFailure(12, "a", nullptr));
  LiveOps::PackageFallbackData package;
  package.Id = "Banner/7";
  package.Time1s = 9;
  package.InternalFallBackData = std::make_shared<ServerFallbackData>(server);
  // A package failure is classified by the failure it wraps, here a server one, and its Id is put
  // in front of the message: Banner/7 500 down.
  EXPECT_FALSE(ClassifyDownloadFailure(12, "a", &package));
  std::vector<std::string> reports;
  for (const auto& sent : Native().Events("liveops_download_error")) {
    reports.push_back(sent.Parameter("reason") + " " + sent.Parameter("message"));
  }
  EXPECT_THAT(reports, ElementsAre("config_error 500 down", "server 500 down", "disk_space 4",
                                   "server Banner/7 500 down"));
}

TEST_F(LiveOpsControllerTest, DeepLinksOpenTheScreenOfTheStartedEventTheyName) {
  const Ref<LiveOpsController> controller = Start();
  EXPECT_FALSE(controller->OpenLiveOpsScreenFromDeeplink("game://liveops"));  // No event yet.
  ASSERT_TRUE(RunNetworkUntilQuiet());
  ASSERT_EQ(controller->CurrentEventId(), 5);
  ASSERT_FALSE(controller->IsUniversalEvent());

  struct Case {
    const char* link;
    bool opens;
  };
  // Scheme, host and parameter names are matched without regard to case. A link is refused for
  // another event's id, for another scheme or host, and for eventtype=universal, which this event
  // is not, even with the right id. The type best, in contrast, doesn't stop a link that names
  // event 5.
  const std::vector<Case> cases{{"Game://LiveOps?EventId=5", true},
                                {"game://liveops?eventid=6", false},
                                {"game://universal", true},
                                {"game://liveops?eventtype=universal&eventid=5", false},
                                {"game://liveops?eventtype=Themed", true},
                                {"game://liveops?eventtype=best&eventid=5", true},
                                {"game://tournaments", false},
                                {"https://liveops", false},
                                {"game?x://liveops", false}};
  for (const auto& [link, opens] : cases) {
    EXPECT_EQ(controller->OpenLiveOpsScreenFromDeeplink(link), opens) << link;
  }
  std::vector<std::string> reports;
  for (const auto& sent : Native().Events("liveops_deeplink")) {
    reports.push_back(sent.Parameter("url") + " " + sent.Parameter("result"));
  }
  // The extra report is that of the link tried before the event was there. It was sent first, so
  // case i is found at i + 1.
  ASSERT_EQ(reports.size(), cases.size() + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(reports[i + 1], std::string(cases[i].link) + (cases[i].opens ? " 1" : " 0"));
  }
  ASSERT_FALSE(TestEventScreen::Opened.empty());
  EXPECT_EQ(TestEventScreen::Opened[0].Placement, LiveOpsAnalytics::OpenPlacement::g_event_deeplink);
  EXPECT_EQ(TestEventScreen::Opened[0].OpenPlacement, LiveOpsScreenPlacement::Deeplink);
  // These links name no page, so the page is left at -1.
  EXPECT_EQ(TestEventScreen::Opened[0].CurrentPage, -1);

  // A finished event opens nothing, whatever the link.
  controller->CurrentEvent()->Progress()->State = LiveOpsEventState::Won;
  // The id is the right one, so only the Won state can be the reason for the refusal.
  EXPECT_FALSE(controller->OpenLiveOpsScreenFromDeeplink("game://liveops?eventid=5"));
}

TEST_F(LiveOpsControllerTest, TheBannerGrowsInWithTheStartedEventsViewAndIsInertWithoutAController) {
  const Ref<LiveOpsBanner> early = Instantiate(Assets::Load<LiveOpsBanner>("banner_host"), &windows->Owner());
  early->Initialize();
  early->Show();
  early->Subscribe();
  early->Unsubscribe();
  early->Hide();
  EXPECT_EQ(early->State(), LiveOpsBannerState::Hidden);
  EXPECT_FALSE(early->GetRoot()->IsActiveSelf());

  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  const Ref<LiveOpsBanner> banner =
      Instantiate(Assets::Load<LiveOpsBanner>("banner_host"), &windows->Owner());
  banner->Initialize();
  banner->Show();
  banner->Subscribe();
  EXPECT_EQ(banner->State(), LiveOpsBannerState::Active);
  EXPECT_TRUE(banner->IsBannerVisible());
  const Ref<SceneObject> root = banner->GetRoot();
  std::vector<float> scales{root->LocalScale().x};
  // Three frames of 0.1 seconds cover the whole growth. It starts at half size, has passed full
  // size after the second frame and settles at exactly 1 after the third.
  for (int frame = 0; frame < 3; ++frame) {
    FrameLoop::RunFrame(0.1);
    scales.push_back(root->LocalScale().x);
  }
  EXPECT_FLOAT_EQ(scales[0], 0.5F);
  EXPECT_GT(scales[2], 1.0F) << "past full size at two thirds of the way";
  EXPECT_FLOAT_EQ(scales[3], 1.0F);
  EXPECT_EQ(Native().Events("liveops_show_banner").size(), 1U);
  EXPECT_EQ(Native().Events("liveops_show_banner")[0].Parameter("state"), "ready");

  // Showing again neither animates nor reports.
  banner->Hide();
  EXPECT_EQ(banner->State(), LiveOpsBannerState::Hidden);
  banner->Show();
  // Read right after Show and before a frame has run: the first showing stood at 0.5 here, while a
  // repeated one is at full size at once.
  EXPECT_FLOAT_EQ(root->LocalScale().x, 1.0F);
  EXPECT_EQ(Native().Events("liveops_show_banner").size(), 1U);

  // A tap opens the event screen through the module's windows, and counts the onboarding step once.
  const Ref<Button> play = Scene::Find("Play")->GetComponent<Button>();
  ASSERT_TRUE(play);
  // The second tap must neither open another screen nor repeat a step. Step 1 belongs to the
  // banner's showing and step 2 to the opening; tests that open the screen without a banner begin
  // their list at 2.
  play->Clicked();
  play->Clicked();
  ASSERT_EQ(TestEventScreen::Opened.size(), 1U);
  EXPECT_EQ(TestEventScreen::Opened[0].Placement, LiveOpsAnalytics::OpenPlacement::g_event_banner_active);
  EXPECT_THAT(OnboardingSteps(), ElementsAre("1", "2"));
}

TEST_F(LiveOpsControllerTest, TheEventScreenReportsItsOpeningAndGoesBackToTheStartScreenOnTheBackKey) {
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  ASSERT_TRUE(controller->OpenLiveOpsFromBanner());
  // Gives the showing time to finish, as the checks below need the screen to be subscribed.
  for (int frame = 0; frame < 3; ++frame) FrameLoop::RunFrame(0.5);
  // The windows know the screen by its base type, so the test's own class is reached through a
  // cast.
  const Ref<TestEventScreen> screen = windows->GetController<LiveOpsEventScreenBase>().As<TestEventScreen>();
  ASSERT_TRUE(screen && screen->IsSubscribed());
  EXPECT_EQ(screen->EventId(), 5);
  ASSERT_EQ(Native().Events("liveops_popup_open").size(), 1U);
  EXPECT_EQ(Native().Events("liveops_popup_open")[0].Parameter("type"), "ge_screen");
  EXPECT_TRUE(controller->CurrentEvent()->IsCustomValue("GeScreen"));
  EXPECT_THAT(OnboardingSteps(), ElementsAre("2"));

  // The game's own popup over the screen pauses it, and the back key then does nothing.
  adapter->AppPopupStateChanged(true);
  EXPECT_FALSE(screen->IsSubscribed());
  adapter->AppPopupStateChanged(false);
  ASSERT_TRUE(screen->IsSubscribed());

  // OnEscape returns the handler in force, and the second pair of parentheses calls it, as the
  // back key would.
  windows->OnEscape()();
  EXPECT_FALSE(windows->IsOpened(TypeOf<LiveOpsEventScreenBase>()));
  EXPECT_THAT(adapter->calls, testing::Contains("start"));
  ASSERT_EQ(Native().Events("liveops_popup_close").size(), 1U);
  EXPECT_EQ(Native().Events("liveops_popup_close")[0].Parameter("action"), "back");
}

TEST_F(LiveOpsControllerTest, AScreenOpenedFromTheGameClosesItselfOnceItsEventRanOutButNotFromTheBanner) {
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  const std::shared_ptr<LiveOpsEvent> event = controller->CurrentEvent();
  ASSERT_TRUE(controller->OpenLiveOpsFromBanner());
  FrameLoop::RunFrame(0.5);
  const Ref<TestEventScreen> screen = windows->GetController<LiveOpsEventScreenBase>().As<TestEventScreen>();
  const DateTime afterFinish = event->FinishDate() + TimeSpan::FromHours(1);
  Clock::SetVirtual(afterFinish);
  screen->CheckEventLost(true);
  EXPECT_FALSE(screen->IsLost()) << "the banner shows the ending until the two days after the finish";

  windows->Close<LiveOpsEventScreenBase>(false);
  // Sets the clock back to one hour before the finish, since afterFinish lies one hour behind it.
  // The event is running again, so the game can open its screen.
  Clock::SetVirtual(afterFinish - TimeSpan::FromHours(2));
  ASSERT_TRUE(controller->OpenLiveOpsScreenFromGame());
  FrameLoop::RunFrame(0.5);
  const Ref<TestEventScreen> fromGame =
      windows->GetController<LiveOpsEventScreenBase>().As<TestEventScreen>();
  ASSERT_TRUE(fromGame);
  Clock::SetVirtual(afterFinish);
  fromGame->CheckEventLost(true);
  // Closing takes two steps: the check marks the screen as lost and waiting to hide, and the next
  // frame closes it. That is why the window is asked for only after a frame.
  EXPECT_TRUE(fromGame->IsLost() && fromGame->IsAwaitHide());
  FrameLoop::RunFrame(0.02);
  EXPECT_FALSE(windows->IsOpened(TypeOf<LiveOpsEventScreenBase>()));
  ASSERT_FALSE(Native().Events("liveops_popup_close").empty());
  EXPECT_EQ(Native().Events("liveops_popup_close").back().Parameter("action"), "time_end");
}

TEST_F(LiveOpsControllerTest, PagingThroughTheTutorialReportsEachPageOnceAndItsLastButtonReturnsToTheScreen) {
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  ASSERT_TRUE(controller->OpenLiveOpsFromBanner());
  FrameLoop::RunFrame(0.5);
  // Taps the info button on the event screen, as a player would, then runs 1.5 seconds of frames
  // so that the popup is shown and subscribed before it is used.
  const auto openTutorial = [&] {
    Scene::Find("Info")->GetComponent<Button>()->Clicked();
    for (int frame = 0; frame < 3; ++frame) FrameLoop::RunFrame(0.5);
    return windows->GetController<LiveOpsEventTutorialPopUpVc>();
  };
  const Ref<LiveOpsEventTutorialPopUpVc> tutorial = openTutorial();
  ASSERT_TRUE(tutorial && tutorial->IsSubscribed());
  // The pack's only variant names the same page model three times, and each mention makes a slide.
  EXPECT_EQ(tutorial->SlidesCount(), 3);
  const Ref<Button> next = Scene::Find("Next")->GetComponent<Button>();
  windows->OnEscape()();  // The back key on the first page stays there.
  // Two taps lead from page 0 to the last page, index 2. Each needs a frame, so that the turn is
  // over before the next input.
  for (int tap = 0; tap < 2; ++tap) {
    next->Clicked();
    FrameLoop::RunFrame(0.5);
  }
  EXPECT_EQ(tutorial->CurrentSlideIndex(), 2);
  windows->OnEscape()();
  FrameLoop::RunFrame(0.5);
  EXPECT_EQ(tutorial->CurrentSlideIndex(), 1) << "the back key turns a page back";
  next->Clicked();
  FrameLoop::RunFrame(0.5);
  // Step 2 comes from the event screen, 3 from the tutorial and 3.1 to 3.3 from its pages. The
  // pages at index 1 and 2 were each reached twice but are listed once.
  EXPECT_THAT(OnboardingSteps(), ElementsAre("2", "3", "3.1", "3.2", "3.3"));

  // Cleared so that the first entry is the screen the tutorial returns to, not the one opened at
  // the beginning.
  TestEventScreen::Opened.clear();
  // On the last page the same button no longer turns the page: it leaves the tutorial and opens
  // the event screen at page 0.
  next->Clicked();
  FrameLoop::RunFrame(0.5);
  ASSERT_EQ(TestEventScreen::Opened.size(), 1U);
  EXPECT_EQ(TestEventScreen::Opened[0].OpenPlacement, LiveOpsScreenPlacement::Tutorial);
  EXPECT_EQ(TestEventScreen::Opened[0].CurrentPage, 0);
  EXPECT_EQ(TestEventScreen::Opened[0].Placement, LiveOpsAnalytics::OpenPlacement::none);

  // The kind of event's tutorial now counts as seen: a second opening reports nothing.
  ASSERT_TRUE(openTutorial());
  EXPECT_EQ(OnboardingSteps().size(), 5U);
}

TEST_F(LiveOpsControllerTest, ATutorialWithoutPagesStillClosesOnItsButton) {
  // Replaces the resource pack on both servers before the start. The new one has the tutorial's
  // view but no list of pages, so the popup finds no slides.
  for (CdnService* cdn : {&first, &second}) {
    cdn->Put(
        "/res/8",
        MakeBundle({{"data.json", R"({"type": "LiveOpsBundleData", "UiScreenSettings": "ui"})"},
                    {"ui.json", R"({"type": "UiSceneSettings",
                                     "phone": {"viewControllers": ["event_screen", "tutorial"]}})"},
                    {"event_screen.json", R"({"components": {"RectTransform": {}, "TestEventScreen": {}}})"},
                    {"tutorial.json", TutorialPopup}}));
  }
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  ASSERT_TRUE(controller->OpenLiveOpsFromBanner());
  FrameLoop::RunFrame(0.5);
  // This pack's event screen has no info button, so the popup is opened directly through the
  // windows.
  windows->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{.CurrentPage = 0}, true);
  FrameLoop::RunFrame(0.5);
  const Ref<LiveOpsEventTutorialPopUpVc> tutorial = windows->GetController<LiveOpsEventTutorialPopUpVc>();
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->SlidesCount(), 0);
  TestEventScreen::Opened.clear();
  // With no slides at all, the very first tap has to count as the one on the last page.
  Scene::Find("Next")->GetComponent<Button>()->Clicked();
  FrameLoop::RunFrame(0.5);
  EXPECT_EQ(TestEventScreen::Opened.size(), 1U);
}

TEST_F(LiveOpsControllerTest, AnEventThatRanOutPartlyDoneEndsWithItsFinishPopupOnTheStartScreen) {
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  const std::shared_ptr<LiveOpsEvent> event = controller->CurrentEvent();
  event->SetLevelComplete("a");
  Clock::SetVirtual(event->FinishDate() + TimeSpan::FromHours(1));
  controller->UpdateState(true);
  // Compared as a number and not by name, so a renumbering of the states would be noticed here.
  ASSERT_EQ(static_cast<int>(event->State()), 30);

  int opened = 0;
  int closed = 0;
  // The last function is given the work that follows as next and runs it at once, so the popup
  // isn't held up by the host.
  LiveOpsStartScreenPopupProvider provider(controller, [&] { ++opened; }, [](const Action& next) { next(); });
  ASSERT_TRUE(provider.IsNeedToShowPopup());
  ASSERT_TRUE(provider.ShowPopup([&] { ++closed; }));
  EXPECT_FALSE(provider.ShowPopup(nullptr)) << "one popup at a time";
  FrameLoop::RunFrame(0.5);
  const Ref<EventFinishedPopUpVc> popup = windows->GetController<EventFinishedPopUpVc>();
  ASSERT_TRUE(popup && popup->IsSubscribed());
  // One of five levels was completed, so the popup is the one for a partly finished event.
  EXPECT_EQ(popup->ScreenId(), "partially_finished_event_popup");
  EXPECT_EQ(windows->GetTop()->ScreenId(), "partially_finished_event_popup");
  EXPECT_TRUE(Scene::Find("Icon")) << "the event's icon from the pack";
  EXPECT_EQ(std::ranges::count_if(popup->Owner().Children(),
                                  [](const Ref<SceneObject>& child) { return child->Name() == "Plate"; }),
            2)
      << "the model and its shown copy";

  windows->OnEscape()();
  FrameLoop::RunFrame(0.5);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(provider.IsFinishPopupShown());
  ASSERT_FALSE(Native().Events("liveops_popup_close").empty());
  EXPECT_EQ(Native().Events("liveops_popup_close").back().Parameter("action"), "ok");
  EXPECT_EQ(Native().Events("liveops_popup_close").back().Parameter("type"), "g_event_time_over");
  // Closing the popup is what finishes the event: it is now in the finished list, and -1 says that
  // no event is current.
  EXPECT_THAT(controller->GetFinishedEvents(), testing::Contains(5));
  EXPECT_EQ(controller->CurrentEventId(), -1);
}

// The host screen opens the popup when the banner asks for it; the banner stays out of the way meanwhile.
TEST_F(LiveOpsControllerTest, AnEndedEventsBannerAsksForItsFinishPopupAndStepsAsideUntilItCloses) {
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  RunOutPartlyDone(*controller);
  const Ref<LiveOpsBanner> banner = InitializedBanner();
  int requests = 0;
  int closed = 0;
  // Set before Show and Subscribe, since the request is raised while they run. The popup is opened
  // from inside the callback, as a host screen would do it.
  banner->StartScreenPopupProvider()->RequestToShowPopup = [&](IStartScreenPopupProvider& provider) {
    ++requests;
    EXPECT_TRUE(provider.ShowPopup([&] { ++closed; }));
  };
  banner->Show();
  banner->Subscribe();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(banner->State(), LiveOpsBannerState::Active);
  FrameLoop::RunFrame(0.5);
  ASSERT_TRUE(windows->GetController<EventFinishedPopUpVc>());
  Scene::Find("Play")->GetComponent<Button>()->Clicked();
  EXPECT_TRUE(TestEventScreen::Opened.empty()) << "the banner's tap waits for the popup";

  windows->OnEscape()();
  // Two seconds of frames, enough for the popup to close and then for the banner to hide.
  for (int frame = 0; frame < 4; ++frame) FrameLoop::RunFrame(0.5);
  EXPECT_EQ(closed, 1);
  // Still one request: the banner must not ask again for an event whose ending has been shown.
  EXPECT_EQ(requests, 1);
  EXPECT_THAT(controller->GetFinishedEvents(), testing::Contains(5));
  EXPECT_EQ(banner->State(), LiveOpsBannerState::Hidden);
}

TEST_F(LiveOpsControllerTest, ABannerShownAfterTheEndingCanNoLongerBeShownFinishesItsEvent) {
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  const std::shared_ptr<LiveOpsEvent> event = RunOutPartlyDone(*controller);
  // Three days after the finish is past the two days in which the ending can be shown.
  Clock::SetVirtual(event->FinishDate() + TimeSpan::FromDays(3));
  const Ref<LiveOpsBanner> banner = InitializedBanner();
  int requests = 0;
  banner->StartScreenPopupProvider()->RequestToShowPopup = [&](IStartScreenPopupProvider&) { ++requests; };
  banner->Show();
  EXPECT_EQ(requests, 0);
  // No popup was requested and UpdateState was not called at the new time, so the banner's showing
  // itself has finished the event.
  EXPECT_THAT(controller->GetFinishedEvents(), testing::Contains(5));
  EXPECT_NE(controller->CurrentEventId(), 5);
}

TEST_F(LiveOpsControllerTest, TheRewardPopupShowsAPagePerRewardItsPackDrawsAndClaimsOnTheLastOne) {
  const Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  int closed = 0;
  // Hides the fixture's member of the same name for the rest of this test; these are the popup's
  // settings, not the module's.
  EventRewardPopupSettings settings{
      .Rewards = {{.Id = 0, .Type = LiveOpsRewardType::Hint, .Data = 3},
                  {.Id = 9, .Type = LiveOpsRewardType::Medal, .Data = 1},  // No page for medals in this pack.
                  {.Id = 0, .Type = LiveOpsRewardType::Hint, .Data = 12}},
      .EventId = 5,
      .EventName = "spring_map",
      .OnCloseCallback = [&] { ++closed; }};
  windows->Open<EventRewardPopUpVc>(settings, true);
  FrameLoop::RunFrame(0.5);
  const Ref<EventRewardPopUpVc> popup = windows->GetController<EventRewardPopUpVc>();
  ASSERT_TRUE(popup && popup->IsSubscribed());
  // Three rewards give two pages: the medal is left out and leaves no blank page behind.
  EXPECT_EQ(popup->SlidesCount(), 2);
  std::vector<std::string> badges;
  for (const Ref<SceneObject>& page : Scene::Find("RStrip")->Children()) {
    if (const Ref<SceneObject> badge = page->Find("Badge"))
      badges.push_back(badge->GetComponent<Text>()->GetText());
  }
  // The second page shows 12 and not the medal's 1, so the amounts stay with their own rewards
  // after one was skipped.
  EXPECT_THAT(badges, ElementsAre("+3", "+12"));
  ASSERT_EQ(Native().Events("liveops_popup_open").size(), 1U);
  EXPECT_EQ(Native().Events("liveops_popup_open")[0].Parameter("type"), "g_event_reward");

  const Ref<Button> claim = Scene::Find("Claim")->GetComponent<Button>();
  // The first tap only turns from the first page to the second, so nothing is closed yet. The
  // second tap, on the last page, claims, runs the callback and returns to the event screen.
  claim->Clicked();
  FrameLoop::RunFrame(0.5);
  EXPECT_EQ(closed, 0);
  claim->Clicked();
  FrameLoop::RunFrame(0.5);
  EXPECT_EQ(closed, 1);
  ASSERT_FALSE(TestEventScreen::Opened.empty());
  EXPECT_EQ(TestEventScreen::Opened.back().OpenPlacement, LiveOpsScreenPlacement::RewardPopup);
  ASSERT_FALSE(Native().Events("liveops_popup_close").empty());
  EXPECT_EQ(Native().Events("liveops_popup_close").back().Parameter("action"), "claim");
}

struct StartLinkCase {
  const char* link;
  int currentEventId;  // Right after the start, before the service answers.
};

class LiveOpsStartLinkTest : public LiveOpsControllerTest,
                             public testing::WithParamInterface<StartLinkCase> {};

TEST_P(LiveOpsStartLinkTest, TheStartLinkNamesTheFirstEventUnlessItIsFinished) {
  LiveOpsCommonProgress stored;
  // The current version is stored, so that this start isn't treated as an upgrade, which would
  // change the saved data as well.
  stored.ModuleVersion = std::string(LiveOpsConstants::Version);
  // Event 6 counts as finished, so the link that names it must leave the current id at -1.
  stored.FinishedEvents.push_back(
      {.Id = 6, .FinishedTimeLong = 20240201000000, .State = LiveOpsEventState::Won});
  // Written before the start, because the controller takes the stored progress into account while
  // it initializes.
  store->SetValue(LiveOpsSubControllerCommonProgress::CommonProgressKey, stored);

  const Ref<LiveOpsController> controller = Start(GetParam().link);
  // Read before the network has run, so the id can only have come from the link.
  EXPECT_EQ(controller->CommonProgressController().CurrentEventId(), GetParam().currentEventId);
  // The link does not count once the module has started.
  controller->Initialize(Data(), "game://liveops?eventid=9");
  EXPECT_EQ(controller->CommonProgressController().CurrentEventId(), GetParam().currentEventId);
}

// The result is -1 for a finished event, for an id that is no number, for a link without an id and
// for another host or scheme. The host universal is accepted beside liveops, and case doesn't
// matter.
INSTANTIATE_TEST_SUITE_P(Links, LiveOpsStartLinkTest,
                         testing::Values(StartLinkCase{"Game://LiveOps?EventId=5", 5},
                                         StartLinkCase{"game://universal?eventid=5", 5},
                                         StartLinkCase{"game://liveops?eventid=6", -1},
                                         StartLinkCase{"game://liveops?eventid=five", -1},
                                         StartLinkCase{"game://liveops?eventtype=themed", -1},
                                         StartLinkCase{"game://tournaments?eventid=5", -1},
                                         StartLinkCase{"https://liveops?eventid=5", -1}));

// What a start is expected to do with data left by the given version of the module.
struct UpgradeCase {
  const char* previousVersion;
  bool movesPacks;
  bool clearsSavedConfig;
};

class LiveOpsUpgradeTest : public LiveOpsControllerTest, public testing::WithParamInterface<UpgradeCase> {};

TEST_P(LiveOpsUpgradeTest, AnOlderModulesSavedConfigurationGoesAndItsPacksMoveFromTheOldFolder) {
  Ref<LiveOpsController> controller = Start();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  // Two levels up from Banner/7 is the folder that holds the packs of all types.
  const std::filesystem::path packs = controller->ResourceManager()
                                          ->GetResourceFile(7, LiveOpsResourceType::Banner)
                                          .parent_path()
                                          .parent_path();

  // The next run finds what the module of that version left: its packs in the old folder.
  Restart();
  Boot();
  const std::filesystem::path old = Application::PersistentDataPath() / "LiveOps";
  // Only the parent is created, so that the rename gives the whole pack folder the old name.
  std::filesystem::create_directories(old.parent_path());
  std::filesystem::rename(packs, old);
  // The progress is the real one from the first run with only its version changed, so that alone
  // decides which upgrade steps are taken.
  auto common = store->GetValue<LiveOpsCommonProgress>(LiveOpsSubControllerCommonProgress::CommonProgressKey);
  common.ModuleVersion = GetParam().previousVersion;
  store->SetValue(LiveOpsSubControllerCommonProgress::CommonProgressKey, common);
  // With the service failing, a configuration that the upgrade has emptied can't be filled again.
  service.FailWithStatus(LiveOpsService::ConfigPath, 500, 9);
  controller = Start();

  // Moved packs then go with the emptied configuration, as every cached pack does.
  EXPECT_EQ(std::filesystem::exists(old), !GetParam().movesPacks);
  const auto& content = controller->Config().content;
  EXPECT_EQ(!content || content->empty(), GetParam().clearsSavedConfig);
  // The current version is recorded in each case, also when nothing had to be moved or cleared.
  EXPECT_EQ(controller->CommonProgressController().Progress().ModuleVersion, "3.0.5");
  // An exception that the module catches during the upgrade would not reach the test by itself, so
  // the event that reports it is looked for.
  EXPECT_TRUE(Native().Events("game_handled_exception").empty());
}

// The two steps have limits of their own: 2.9.0 gets both, 3.0.1 only has its saved configuration
// cleared, and 3.0.5, the current version, gets neither, so its packs stay where the test put
// them.
INSTANTIATE_TEST_SUITE_P(Versions, LiveOpsUpgradeTest,
                         testing::Values(UpgradeCase{"2.9.0", true, true}, UpgradeCase{"3.0.1", false, true},
                                         UpgradeCase{"3.0.5", false, false}));

}  // namespace
}  // namespace plumbay
