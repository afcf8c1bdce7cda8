#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <span>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/window.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/app/plumbay_project_context.h"
#include "game/features/live_ops/live_ops_wrapper.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "modules/liveops/ui/postcard/postcard_level_view.h"
#include "modules/liveops/ui/postcard/postcard_screen.h"
#include "modules/liveops/ui/postcard/postcard_stage_view.h"
#include "modules/liveops/ui/postcard/postcards_viewer.h"
#include "modules/liveops/ui/preview/level_preview.h"
#include "modules/liveops/ui/scene/particle_maker.h"
#include "modules/soundengine/playback_controller.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/paged_popup/drag_listener.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/game/live_ops_assets.h"
#include "tests/game/live_ops_pages.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/live_ops_service.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

// The sample postcard event's first stage, in order.
constexpr const char* FirstStage[] = {"lp_quay", "lp_jetty", "lp_buoy",   "lp_ferry", "lp_gull",
                                      "lp_net",  "lp_rope",  "lp_anchor", "lp_beacon"};

// Started yesterday, for a week, with a medal for each of its three postcards.
std::string Entry() {
  const DateTime yesterday = Clock::UtcNow().AddDays(-1);
  return fmt::format(R"({{"content": [{{
  "id": 11, "updated_at": "2024-02-01T00:00:00Z", "local_prefix": "lantern", "analytics_id": "lantern_postcard",
  "duration": 604800, "seasonal_type": "postcard", "is_preview": true,
  "custom_awards": {{"id": 12, "awards": [{{"external_id": 211, "value": 1}}, {{"external_id": 212, "value": 2}},
                                          {{"external_id": 213, "value": 3}}]}},
  "resource_pack": {{"id": 13, "updated_at": "2024-02-01T00:00:00Z", "url": "res/13", "size": 10}},
  "localization": {{"id": 14, "updated_at": "2024-02-01T00:00:00Z", "url": "loc/14", "size": 10}},
  "level_pack": {{"id": 15, "updated_at": "2024-02-01T00:00:00Z", "url": "lev/15", "size": 10}},
  "conditions": {{"start_date": "{:04}-{:02}-{:02}T00:00:00Z"}}}}]}})",
                     yesterday.Year(), yesterday.Month(), yesterday.Day());
}

// The whole game with live-ops plugged in and the sample postcard event's built packs on the CDN, on a phone
// whose screen is 375 units wide.
class LiveOpsPostcardTest : public GameTest {
 protected:
  LiveOpsPostcardTest() {
    Against = Opponent::None;
    Device = {.Width = 750, .Height = 1624, .Density = 2, .Dpi = 326};
    _service.SetCdns({_cdn.Link()}, "c1");
    _service.SetConfig(Entry(), "h1");
    _cdn.Put("/res/13", BuiltPack("lantern_post_resources"));
    _cdn.Put("/loc/14", BuiltPack("lantern_post_texts"));
    _cdn.Put("/lev/15", BuiltPack("lantern_post_levels"));
  }

  void AddAssets() override { WriteLiveOpsAssets(Folder() / "live_ops_assets", _service.Link()); }

  void PlugIn(bool tutorialSeen = true) {
    LaunchToMenu();
    Scene::FindComponent<PlumbayProjectContext>()->CreateLiveOps();
    const auto wrapper = ProjectContext::GetInstance<LiveOpsWrapper>();
    Controller = wrapper->LiveOpsControllerInstance();
    ASSERT_TRUE(Controller);
    Player.WaitFor("the started event", [this] {
      const auto event = Controller->CurrentEvent();
      return event && event->State() == LiveOpsEventState::Started && Controller->GetLevelBytes("lp_quay");
    });
    Sender = wrapper->Facade()->AppStateSender();
    if (tutorialSeen) Controller->CommonProgressController().CompleteTutorial(LiveOpsEventType::postcard);
  }

  Ref<PostcardScreenVc> OpenScreen() {
    EXPECT_TRUE(Controller->OpenLiveOpsFromBanner());
    Player.WaitFor("the postcard screen", [this] { return Screen() && Screen()->IsShown(); });
    return Screen();
  }
  // The event screen as the controller opened it, by its base.
  Ref<PostcardScreenVc> Screen() const {
    const Ref<WindowsManager> windows = Controller->GetWindowsManager();
    if (!windows->IsOpened<LiveOpsEventScreenBase>()) return nullptr;
    return windows->GetController<LiveOpsEventScreenBase>().As<PostcardScreenVc>();
  }

  Ref<LiveOpsController> Controller;
  std::shared_ptr<LiveOpsAppStateSender> Sender;

 private:
  LoopbackServer _server;
  LiveOpsService _service{_server};
  CdnService _cdn{_server, "/cdn"};
};

TEST_F(LiveOpsPostcardTest, ThePostcardFillsTheScreenWidthAndItsLevelsPlayByTheirPlaceInTheGrid) {
  PlugIn();
  const Ref<PostcardScreenVc> screen = OpenScreen();
  Player.Await("event_screen");
  EXPECT_FLOAT_EQ(screen->Configurator()->CardSize(), 335);
  const PostcardsViewer& pager = *screen->CardsViewer();
  ASSERT_EQ(pager.Slides().size(), 3U);
  EXPECT_FLOAT_EQ(pager.Slides()[1]->AnchoredPosition().x, 345);
  EXPECT_EQ(pager.StageViews()[1]->State(), PostcardStageView::StageState::Locked);

  const std::vector<Ref<PostcardLevelView>>& cells = pager.StageViews()[0]->LevelViews();
  ASSERT_EQ(cells.size(), 9U);
  std::set<int> columns, rows;
  for (const Ref<PostcardLevelView>& cell : cells) {
    columns.insert(static_cast<int>(std::lround(cell->Owner().Position().x)));
    rows.insert(static_cast<int>(std::lround(cell->Owner().Position().y)));
  }
  EXPECT_EQ(columns.size(), 3U);
  EXPECT_EQ(rows.size(), 3U);
  EXPECT_EQ(screen->SelectedLevelView(), cells[0]) << "the first open level";

  // The preview shows the chosen level's board from the levels pack.
  Player.Tap("level_6");
  EXPECT_EQ(screen->SelectedLevelView(), cells[5]);
  Player.Wait(1);
  const Ref<LiveOpsLevelPreviewController> preview = screen->PreviewController();
  ASSERT_TRUE(preview);
  EXPECT_TRUE(preview->IsShown());
  EXPECT_EQ(preview->Level()->LevelId, "lp_net");
  const Ref<Sprite> picture = preview->PreviewImage()->GetSprite();
  EXPECT_TRUE(picture);
  // The card stays within the postcard, while its arrow points at the level in the right-hand column.
  const Rect card = pager.Slides()[0]->BoundsIn(*screen->Owner().Parent());
  const Rect shown = preview->PreviewRt()->BoundsIn(*screen->Owner().Parent());
  EXPECT_LE(shown.Max().x, card.Max().x + 0.5F);
  EXPECT_NEAR(preview->ArrowRt()->Owner().Position().x, cells[5]->LockerRt()->Owner().Position().x, 0.5F);
  // A new level waits for the screen to change the view.
  preview->SetData(cells[0]->Level(), pager.Slides()[0], cells[0]->GetComponent<RectTransform>(),
                   cells[0]->LockerRt(), 1, true);
  preview->HideAnimation(false);
  preview->ShowAnimation(false);
  EXPECT_FALSE(preview->IsShown());
  // A level chosen while the card still fades to another ends that fade first, and shows the last one.
  Player.Tap("level_2");
  Player.Wait(0.05);
  Player.Tap("level_6");
  Player.Wait(1);
  EXPECT_EQ(preview->Level()->LevelId, "lp_net");
  EXPECT_TRUE(preview->IsShown());

  Player.Tap("play");
  Player.Await("game_screen");
  EXPECT_EQ(Level()->LevelId, "lp_net");
  EXPECT_EQ(Native().Events("liveops_level_start").back().Parameter("loc"), "3,2");
  EXPECT_FALSE(picture) << "freed as the screen hid";
}

// A window made long and narrow while the postcard is open, as a player may drag it: the open screen takes
// the new shape at once, laid out as the same screen opened at that shape is.
TEST_F(LiveOpsPostcardTest, TheOpenPostcardFollowsTheWindowsNewShapeAsIfItWereOpenedAtIt) {
  Aspects = {1.6f, 2.34f};
  PlugIn();
  OpenScreen();
  Player.Await("event_screen");
  const auto places = [&] {
    const SceneObject& screen = Screen()->Owner();
    std::vector<Rect> found;
    for (const char* name : {"Body", "Heading", "TimerRoot", "CardsRoot", "ButtonRoot"}) {
      const Ref<SceneObject> part = screen.FindDescendant(name);
      EXPECT_TRUE(part) << name;
      if (part) found.push_back(RectOf(*part).BoundsIn(*screen.Parent()));
    }
    return found;
  };
  Window::Attached()->Resize({280, 1000});
  Player.Wait(1);
  ASSERT_EQ(Screen::Size(), Vector2(750, 2679));
  const std::vector<Rect> followed = places();
  ASSERT_EQ(followed.size(), 5U);
  const Rect canvas = RectOf(*Screen()->Owner().Parent()).GetRect();
  EXPECT_GT(followed[1].Max().y, canvas.Max().y - 80) << "The heading stays at the top";

  Player.Back();
  Player.Await("main_screen");
  OpenScreen();
  Player.Await("event_screen");
  const std::vector<Rect> opened = places();
  ASSERT_EQ(opened.size(), 5U);
  for (size_t i = 0; i < opened.size(); ++i) {
    EXPECT_NEAR(followed[i].y, opened[i].y, 0.5f) << i;
    EXPECT_NEAR(followed[i].height, opened[i].height, 0.5f) << i;
  }
}

TEST_F(LiveOpsPostcardTest, AFinishedPostcardCelebratesThenShowsItsRewardsAndSlidesOn) {
  PlugIn();
  // The first stage's last level is won on the board; the screen comes back from the win screen.
  for (const char* level : std::span(FirstStage).first(8)) {
    Sender->LiveOpsLevelComplete(level, 1, 30, std::nullopt, -1);
  }
  EXPECT_EQ(OpenScreen()->SelectedLevelView()->Level().LevelId, "lp_beacon");
  Player.Await("event_screen");
  Player.Tap("play");
  Player.Await("game_screen");
  Level()->SetScore(Target() - 10, /*isBot=*/false);
  Player.Autoplay();
  Player.Await("win_screen");
  ASSERT_EQ(Controller->CurrentEvent()->Progress()->EventStage, 1) << Standing();
  Player.Tap("next");
  Player.WaitFor("the postcard screen", [this] { return Screen() && Screen()->IsShown(); });
  const Ref<PostcardScreenVc> screen = Screen();
  const PostcardsViewer& pager = *screen->CardsViewer();
  const Ref<PostcardStageView> card = pager.StageViews()[0];
  EXPECT_EQ(card->State(), PostcardStageView::StageState::Complete);
  EXPECT_EQ(pager.SelectedSlideIndex(), 0) << "on the card just finished";
  EXPECT_GT(PlaybackController::GetPlayingSounds("lo_trophy"), 0);

  // The card shrinks to 0.4 and grows back, with confetti drawn into the screen and input off throughout.
  float smallest = 1;
  for (int frame = 0; frame < 120 && card->IsWinAnimationRunning(); ++frame) {
    Player.Wait(1.0 / 60);
    smallest = std::min(smallest, card->WinAnimationRoot()->Owner().LocalScale().x);
    EXPECT_FALSE(screen->IsSubscribed()) << frame;
    if (frame == 10) {
      const ParticleMaker& particles = *screen->Particles();
      EXPECT_TRUE(particles.IsRendering());
      EXPECT_GT(particles.Particles()->ParticleCount(), 0);
      EXPECT_TRUE(particles.GetRawImage()->GetTexture());
    }
  }
  EXPECT_NEAR(smallest, 0.4F, 0.01F);
  EXPECT_FLOAT_EQ(card->WinAnimationRoot()->Owner().LocalScale().x, 1);

  // Two seconds after, the rewards show.
  const Ref<WindowsManager> windows = Controller->GetWindowsManager();
  Player.Wait(1.9);
  EXPECT_FALSE(windows->IsOpened<EventRewardPopUpVc>());
  EXPECT_FALSE(screen->IsSubscribed());
  Player.Await("event_reward_popup");
  Player.Tap("Next");  // The medal, the stage's one reward.
  // The popup's last button opens the event screen over it, and then slides the pager on.
  Player.WaitFor("the screen on top", [&] { return windows->GetTop().Get() == screen.Get(); });
  EXPECT_EQ(pager.SelectedSlideIndex(), 1);
  EXPECT_TRUE(pager.IsSnapping());
  Player.Wait(0.35);
  EXPECT_FALSE(pager.IsSnapping());
  EXPECT_FLOAT_EQ(pager.Content()->AnchoredPosition().x, -345);
  EXPECT_EQ(pager.StageViews()[1]->State(), PostcardStageView::StageState::Playing);
}

// Every reward of the sample postcard event is one that the game shows, a postcard's medal.
TEST_F(LiveOpsPostcardTest, EachRewardOfTheSampleEventIsOneThatTheGameShows) {
  PlugIn();
  const std::shared_ptr<LiveOpsEvent> event = Controller->CurrentEvent();
  std::vector<LiveOpsRewardItem_v3> granted;
  const std::vector<LiveOpsLevel> levels = event->GetAllLevels().value();
  for (const LiveOpsLevel& level : levels) {
    event->SetLevelProgress(level.LevelId, 1);
    const std::optional<std::vector<LiveOpsRewardItem_v3>>& waiting = event->Progress()->NotVisitedRewards;
    if (!waiting) continue;
    EXPECT_EQ(Controller->GetRewardsToShow(*waiting), *waiting) << level.LevelId;
    std::ranges::copy(*waiting, std::back_inserter(granted));
    event->VisitReward();
  }
  EXPECT_THAT(granted, testing::Each(testing::Field(&LiveOpsRewardItem_v3::Type, LiveOpsRewardType::Medal)));
  EXPECT_EQ(granted.size(), 3U);
}

// A medal that falls due before any postcard is finished has no card to celebrate on: its reward shows at
// once, over the card in play.
TEST_F(LiveOpsPostcardTest, AMedalInsideTheFirstStageShowsItsRewardAtOnce) {
  PlugIn();
  Controller->CurrentEvent()->Progress()->NotVisitedRewards =
      std::vector{LiveOpsRewardItem_v3{.Id = 211, .Type = LiveOpsRewardType::Medal, .Data = 1}};
  EXPECT_TRUE(Controller->OpenLiveOpsFromBanner());
  Player.Await("event_reward_popup");
  const Ref<PostcardScreenVc> screen = Screen();
  ASSERT_TRUE(screen);
  const Ref<EventRewardPopUpVc> popup = Controller->GetWindowsManager()->GetController<EventRewardPopUpVc>();
  EXPECT_GT(popup->Owner().SiblingIndex(), screen->Owner().SiblingIndex()) << "drawn over the screen";
  EXPECT_EQ(screen->CardsViewer()->SelectedSlideIndex(), 0);
  EXPECT_FALSE(screen->CardsViewer()->StageViews()[0]->IsWinAnimationRunning());
  EXPECT_FALSE(screen->Particles()->IsRendering());
}

TEST_F(LiveOpsPostcardTest, TheFirstVisitOpensTheTutorialAndKeepsThePreviewBack) {
  PlugIn(/*tutorialSeen=*/false);
  const Ref<PostcardScreenVc> screen = OpenScreen();
  Player.Await("event_tutorial_popup");
  EXPECT_TRUE(Controller->GetWindowsManager()->GetController<LiveOpsEventTutorialPopUpVc>()->IsShown());
  EXPECT_FALSE(screen->PreviewController()->IsShown());
}

TEST_F(LiveOpsPostcardTest, ThePagerSnapsAfterAnyDragAndWrapsPastItsLastCard) {
  PlugIn();
  const Ref<PostcardScreenVc> screen = OpenScreen();
  Player.Await("event_screen");
  PostcardsViewer& pager = *screen->CardsViewer();
  std::vector<std::pair<int, bool>> moves;
  const Connection watch =
      pager.OnMove.Connect([&](int index, bool animated) { moves.emplace_back(index, animated); });
  pager.MoveContentToSlideIndex(2, false, 0, true, true);
  // One unit to the left on the last card: no card follows, so it snaps back, still telling of the move.
  DragListener& drag = *pager.GetComponent<DragListener>();
  const int clicks = PlaybackController::GetPlayingSounds("lo_click");
  drag.DragStarted();
  pager.Content()->SetAnchoredX(pager.Content()->AnchoredPosition().x - 1);
  drag.DragEnded();
  EXPECT_EQ(PlaybackController::GetPlayingSounds("lo_click"), clicks);
  EXPECT_EQ(moves.back(), std::pair(2, true));
  Player.Wait(0.4);
  EXPECT_FLOAT_EQ(pager.Content()->AnchoredPosition().x, -2 * 345);
  // A drag the other way, however short, goes back a card.
  drag.DragStarted();
  pager.Content()->SetAnchoredX(pager.Content()->AnchoredPosition().x + 1);
  drag.DragEnded();
  EXPECT_EQ(moves.back(), std::pair(1, true));
  EXPECT_GT(PlaybackController::GetPlayingSounds("lo_click"), clicks);
  Player.Wait(0.4);
  EXPECT_FLOAT_EQ(pager.Content()->AnchoredPosition().x, -345);
  pager.MoveContentToSlideIndex(4, false, 0, true, false);
  EXPECT_EQ(pager.SelectedSlideIndex(), 1) << "4 of 3 cards wraps";
}

// A record whose stage in play has no open level left, as one merged from another device may be: the next
// card takes the play, and a level begun shows how far it came.
TEST_F(LiveOpsPostcardTest, AStageInPlayWithNoOpenLevelHandsThePlayToTheNextCard) {
  PlugIn();
  for (const char* level : FirstStage) Sender->LiveOpsLevelComplete(level, 1, 30, std::nullopt, -1);
  Sender->LiveOpsLevelComplete("lp_cliff", 0.5F, 30, std::nullopt, -1);
  Controller->CurrentEvent()->Progress()->EventStage = 0;
  Controller->CurrentEvent()->VisitReward();
  const Ref<PostcardScreenVc> screen = OpenScreen();
  Player.Await("event_screen");
  const std::vector<Ref<PostcardStageView>>& cards = screen->CardsViewer()->StageViews();
  EXPECT_EQ(cards[0]->State(), PostcardStageView::StageState::Playing);
  EXPECT_EQ(cards[1]->State(), PostcardStageView::StageState::Playing);
  EXPECT_EQ(cards[2]->State(), PostcardStageView::StageState::Locked);
  ASSERT_TRUE(screen->SelectedLevelView());
  EXPECT_EQ(screen->SelectedLevelView()->Parent(), cards[1]);
  EXPECT_EQ(screen->SelectedLevelView()->Level().LevelId, "lp_dune");
  const PostcardLevelView& begun = *cards[1]->LevelViews()[1];
  EXPECT_FALSE(begun.IsNewLevel());
  ASSERT_TRUE(begun.ProgressBar());
  EXPECT_FLOAT_EQ(begun.ProgressBar()->Owner().Find("Bar")->GetComponent<Image>()->FillAmount(), 0.5F);
  EXPECT_FLOAT_EQ(begun.Icon()->Owner().LocalScale().x, 0.6F);
}

// On a phone, a tablet and a tablet held sideways, in a language read each way and a long one, and in the
// shapes that a window gives them, down to the squarest: the preview of any level of the card in play, those
// of the top row rising highest, leaves its counter, the time left and the heading with the title clear.
struct PreviewPlace {
  ScreenMetrics Device;
  std::string Language;
  Vector2Int Window{0};  // None: the device's own shape.
};

void PrintTo(const PreviewPlace& place, std::ostream* out) {
  *out << place.Device.Width << " by " << place.Device.Height << " in " << place.Language << ", window "
       << place.Window.x << " by " << place.Window.y;
}

class LiveOpsPostcardPreviewPlaceTest : public LiveOpsPostcardTest,
                                        public testing::WithParamInterface<PreviewPlace> {
 protected:
  void AddAssets() override {
    Application::SetPreferredLanguages({GetParam().Language});
    LiveOpsPostcardTest::AddAssets();
  }
};

TEST_P(LiveOpsPostcardPreviewPlaceTest, ThePreviewOfAnyLevelCoversNeitherTheCounterNorTheHeading) {
  Device = GetParam().Device;
  const Vector2Int window = GetParam().Window;
  if (window != Vector2Int(0)) {
    const bool isTablet = Device == ScreenMetrics::Tablet();
    Aspects = isTablet ? AspectRange{4.0f / 3, 16.0f / 9} : AspectRange{1.6f, 2.34f};
    CanRotate = isTablet;
  }
  PlugIn();
  if (window != Vector2Int(0)) Player.ResizeWindow(window.x, window.y);
  Sender->LiveOpsLevelComplete("lp_quay", 1, 30, std::nullopt, -1);
  Controller->CurrentEvent()->VisitReward();
  const Ref<PostcardScreenVc> screen = OpenScreen();
  Player.Await("event_screen");
  Player.Wait(1);
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const auto bounds = [&](const char* path) {
    const Ref<SceneObject> object = screen->Owner().Find(path);
    EXPECT_TRUE(object) << path;
    return object ? ScreenSpace::BoundsOf(*object->GetComponent<RectTransform>()) : Rect{};
  };
  constexpr char Counter[] = "Body/CardsRoot/Pager/Content/Card1/Counter/Panel";
  EXPECT_EQ(screen->Owner().Find(fmt::format("{}/Count", Counter))->GetComponent<Text>()->GetText(), "1/9");
  const std::pair<const char*, Rect> clear[] = {{"counter", bounds(Counter)},
                                                {"time left", bounds("Body/TimerRoot")},
                                                {"heading", bounds("Body/Heading")},
                                                {"dots", bounds("Body/PaginatorRoot")}};
  const Ref<LiveOpsLevelPreviewController> preview = screen->PreviewController();
  ASSERT_TRUE(preview);
  // The second level, the first open one, is chosen already: the others, then back to it.
  for (const int cell : {3, 4, 5, 6, 7, 8, 9, 2}) {
    Player.Tap(fmt::format("level_{}", cell));
    Player.Wait(1);
    ASSERT_TRUE(preview->IsShown()) << cell;
    const Rect shown = ScreenSpace::BoundsOf(*preview->PreviewRt());
    for (const auto& [name, rect] : clear) {
      EXPECT_GT(rect.height, 0) << name;
      EXPECT_FALSE(overlap(shown, rect)) << "level " << cell << " covers the " << name;
    }
  }
  const Rect card = bounds("Body/CardsRoot/Pager/Content/Card1");
  EXPECT_FALSE(overlap(card, bounds("Body/PaginatorRoot"))) << "the card stands on its dots";
  EXPECT_FALSE(overlap(bounds("Body/PaginatorRoot"), bounds("Body/ButtonRoot/play")))
      << "the dots on the button";
}

std::vector<PreviewPlace> PreviewPlaces() {
  std::vector<PreviewPlace> places;
  for (const char* language : {"en", "de", "ar"}) {
    for (const ScreenMetrics& device :
         {ScreenMetrics::Phone(), ScreenMetrics::Tablet(), ScreenMetrics::Tablet().Rotated()})
      places.push_back({device, language});
  }
  for (const char* language : {"en", "ar"}) {
    for (const Vector2Int window : {Vector2Int(275, 440), Vector2Int(1600, 440), Vector2Int(900, 900)})
      places.push_back({ScreenMetrics::Phone(), language, window});
    for (const Vector2Int window : {Vector2Int(1600, 440), Vector2Int(900, 900)})
      places.push_back({ScreenMetrics::Tablet(), language, window});
  }
  return places;
}

INSTANTIATE_TEST_SUITE_P(Shapes, LiveOpsPostcardPreviewPlaceTest, testing::ValuesIn(PreviewPlaces()),
                         [](const auto& info) {
                           const PreviewPlace& place = info.param;
                           const char* shape = place.Device.Width > place.Device.Height  ? "sideways"
                                               : place.Device == ScreenMetrics::Tablet() ? "tablet"
                                                                                         : "phone";
                           const std::string window =
                               place.Window == Vector2Int(0)
                                   ? ""
                                   : fmt::format("_{}x{}", place.Window.x, place.Window.y);
                           return fmt::format("{}{}_{}", shape, window, place.Language);
                         });

// For a person to look at, in the folder that PLUMBAY_SHOTS names: the postcard screen with four levels won
// and one begun, the preview of a level and the tutorial, on both devices in three languages.
class LiveOpsPostcardLookTest : public LiveOpsPostcardTest,
                                public testing::WithParamInterface<std::tuple<bool, std::string>> {
 protected:
  void AddAssets() override {
    Application::SetPreferredLanguages({std::get<1>(GetParam())});
    LiveOpsPostcardTest::AddAssets();
  }
};

TEST_P(LiveOpsPostcardLookTest, TheScreenAndThePreview) {
  const auto& [tablet, language] = GetParam();
  Device = tablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone();
  PlugIn();
  for (const char* level : {"lp_quay", "lp_jetty", "lp_ferry", "lp_rope"}) {
    Sender->LiveOpsLevelComplete(level, 1, 30, std::nullopt, -1);
  }
  Sender->LiveOpsLevelComplete("lp_gull", 0.5F, 30, std::nullopt, -1);
  Controller->CurrentEvent()->VisitReward();
  const Ref<PostcardScreenVc> screen = OpenScreen();
  Player.Await("event_screen");
  Player.Wait(1);
  const char* folder = std::getenv("PLUMBAY_SHOTS");
  const auto shot = [&](const std::string& what) {
    if (folder) {
      Player.Shot(std::filesystem::path(folder) /
                  fmt::format("liveops_{}_{}_{}.png", what, tablet ? "tablet" : "phone", language));
    }
  };
  shot("postcard");
  Player.Tap("level_6");
  Player.Wait(1);
  EXPECT_TRUE(screen->PreviewController()->IsShown());
  shot("postcard_preview");
  Player.Tap("info");
  Player.Await("event_tutorial_popup");
  EXPECT_GT(HandClearanceOverTheWords(Player), 0) << "the pointing hand passes over the words";
  shot("postcard_tutorial");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LiveOpsPostcardLookTest,
                         testing::Combine(testing::Bool(), testing::Values("en", "ar", "de")));

}  // namespace
}  // namespace plumbay