#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/net/reachability.h"
#include "engine/platform/application.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/image_file.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"
#include "engine/render/window.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/app/feature_build.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/app/plumbay_project_context.h"
#include "game/board/tutorial/tutorial.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/features/daily_challenge/daily_challenge_app_state_sender.h"
#include "game/features/daily_challenge/daily_challenge_facade.h"
#include "game/features/daily_challenge/daily_challenge_level_preview_provider.h"
#include "game/features/daily_challenge/daily_challenge_wrapper.h"
#include "game/features/tournaments/tournaments_adapters.h"
#include "game/screens/win/widgets/win_screen_widgets_provider.h"
#include "game/screens/win/win_screen_field.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/dailychallenge/ui/daily_challenge_banner.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_month_behaviour.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_window.h"
#include "modules/dailychallenge/ui/daily_challenge_confetti.h"
#include "modules/dailychallenge/ui/daily_challenge_cup_window.h"
#include "modules/dailychallenge/ui/daily_challenge_result_screens.h"
#include "modules/dailychallenge/ui/pager/daily_challenge_scroll_controller.h"
#include "modules/localization/localization_controller.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/windows/loading_screen.h"
#include "modules/ui_elements/windows/mirel_popup.h"
#include "modules/zor/zor_package_writer.h"
#include "tests/module_servers/awards_service.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/daily_challenge_service.h"
#include "tests/whole_game_support/game_test.h"
#include "tests/whole_game_support/noting_keeper.h"

namespace plumbay {
namespace {

using DailyChallengeAnalytics::ShowCalendarPlacement;

// The whole game with the daily challenge plugged in, its month packs served from loopback and naming one of
// the shipped daily boards for every day of this month and of the month before.
class DailyChallengeGameTest : public GameTest {
 protected:
  static constexpr const char* Board = "daily_tide";

  // With `now`, the clock starts there; with `awards`, the awards module is plugged in too, on loopback.
  explicit DailyChallengeGameTest(const std::string& board = Board, std::optional<DateTime> now = {},
                                  bool awards = false)
      : _withAwards(awards) {
    if (now) Clock::SetVirtual(*now);
    const DateTime today = DailyChallengeTimeManager::Today();
    const DateTime previous = today.AddMonths(-1);
    _month = DailyChallengeUtils::ToDateStringBackend(today);
    _previousMonth = DailyChallengeUtils::ToDateStringBackend(previous);
    _service.SetServerMonth(today.Month(), today.Year());
    _service.SetCdns({_cdn.Link()}, "cdn-1");
    _service.SetMonths({{_month, "packs/" + _month, "2020-01-01T00:00:00Z", 31},
                        {_previousMonth, "packs/" + _previousMonth, "2020-01-01T00:00:00Z", PreviousCupId}},
                       "cat-1");
    _pack = MonthPack(today, board);
    _cdn.Put("/packs/" + _previousMonth, MonthPack(previous, board));
    ServePack();
    _awards.SetUserAwards({}, std::nullopt);
    _awards.SetCatalogue(
        awards::MakeCatalogue({{.Id = 31, .Type = "dc"}, {.Id = PreviousCupId, .Type = "dc"}}), "aw-1");
  }

  static Bytes MonthPack(DateTime month, const std::string& board) {
    ZorPackageWriter pack;
    nlohmann::json titles = nlohmann::json::array();
    for (int day = 1; day <= DateTime::DaysInMonth(month.Year(), month.Month()); ++day)
      titles.push_back(
          {{"key", fmt::format("{:02}.{:02}.{}", day, month.Month(), month.Year())}, {"value", board}});
    pack.AddResource(fmt::format("dc{:02}_{}", month.Month(), month.Year()), AsBytes(titles.dump()));
    return pack.Build();
  }

  void ServePack() { _cdn.Put("/packs/" + _month, _pack); }
  void WithholdPack() { _cdn.Remove("/packs/" + _month); }

  // As a build with the features writes them.
  void AddAssets() override {
    if (!Language.empty()) Application::SetPreferredLanguages({Language});
    const nlohmann::json settings = {{"type", "DailyChallengeSettings"},
                                     {"releaseUrl", _service.Link()},
                                     {"tutorialPages", "dailychallenge/tutorial_pages"},
                                     {"useCustomImagesForDays", CustomImages}};
    nlohmann::json feature = {{"dailySettings", "features/dc_settings"},
                              {"dailySoundSettings", "settings/daily_challenge_sounds"},
                              {"dailyProgressBarScriptableSettings", "settings/daily_challenge_progress_bar"},
                              {"dailyChallengeWindowsManagerTemplate", "dailychallenge/windows"},
                              {"tabBarTemplate", "ui/tab_bar"},
                              {"gameSceneScreens", "dailychallenge/game_scene_catalogue"}};
    FeatureConfigs configs;
    configs.Assets = {{"features/dc_settings", settings.dump()}};
    if (PlayButtonContent) {
      // A badge that the game would put beside the banner's label.
      feature["playButtonContentSettings"] = "features/dc_play_button";
      configs.Assets.emplace_back(
          "features/dc_play_button",
          R"({"type": "DailyChallengePlayButtonContentSettings", "bannerTemplate": "features/dc_badge"})");
      configs.Assets.emplace_back("features/dc_badge", R"({"name": "Badge", "components": {
          "RectTransform": {"size": [24, 24]}, "Image": {"color": "#FFC53D", "radius": 999, "raycast": false},
          "LayoutElement": {"minWidth": 24},
          "DailyChallengePlayButtonTestContent": {"root": "#", "layoutElement": "#"}}})");
    }
    configs.DailyChallenge = feature.dump();
    if (_withAwards) {
      configs.Awards =
          nlohmann::json{
              {"awardsManagerSettings",
               {{"servers",
                 {{"upServerUrl", _awards.ProfileLink()}, {"awardsServerUrl", _awards.AwardsLink()}}}}}}
              .dump();
    }
    AddFeatureAssets(configs, Folder() / "daily_assets");
  }

  // From the menu, as the creation step would be called by a build that has the feature.
  void PlugIn(bool waitForThePack = true) {
    LaunchToMenu();
    const Ref<PlumbayProjectContext> context = Scene::FindComponent<PlumbayProjectContext>();
    if (_withAwards) context->CreateAwards();
    context->CreateDailyChallenge();
    Controller = ProjectContext::GetInstance<DailyChallengeWrapper>()->Facade()->DailyChallengeController();
    ASSERT_TRUE(Controller);
    if (waitForThePack) Player.WaitFor("the month pack", [this] { return HasPack(); });
  }

  static void OpenCalendar() {
    ProjectContext::GetInstance<DailyChallengeWrapper>()->Facade()->OpenCalendar(
        ShowCalendarPlacement::start_screen);
  }

  // The first opening of the calendar brings its tutorial, which the last page's button closes.
  void PassTheTutorial(const std::function<void()>& onFirstPage = nullptr) {
    OpenCalendar();
    Player.Await("dc_tutorial");
    Player.Wait(1);
    if (onFirstPage) onFirstPage();
    for (int page = 0; page < 3; ++page) {
      Player.Tap("next");
      Player.Wait(0.5);
    }
    Player.Await("dc_calendar");
  }

  // A phone's window at each of these shapes in turn: the calendar opens, past its tutorial, at the first,
  // and takes the others while it shows. Checks the month shown at each; `where` names the shape.
  void AtEachShapeOfAPhone(
      std::initializer_list<Vector2Int> shapes,
      const std::function<void(const std::string& where, const DailyChallengeCalendarWindow& calendar,
                               const DailyChallengeCalendarMonthBehaviour& page)>& check) {
    Aspects = {1.6F, 2.34F};
    PlugIn();
    Player.ResizeWindow(shapes.begin()->x, shapes.begin()->y);
    PassTheTutorial();
    const Ref<DailyChallengeCalendarWindow> calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
    ASSERT_TRUE(calendar);
    for (const Vector2Int shape : shapes) {
      Player.ResizeWindow(shape.x, shape.y);
      Player.Wait(0.5);
      const std::string where = fmt::format("{}x{}", shape.x, shape.y);
      const Ref<DailyChallengeCalendarMonthBehaviour> page = calendar->GetCurrentMonth();
      EXPECT_TRUE(page) << where;
      if (page) check(where, *calendar, *page);
    }
  }

  // From the calendar, and near the target, so that the first match wins.
  void PlayTodayFromTheCalendar() {
    OpenCalendar();
    Player.Await("dc_calendar");
    Player.Tap("play");
    Player.Await("game_screen");
    Played = Level();
    Level()->SetScore(Target() - 10, /*isBot=*/false);
    Player.Autoplay();
  }

  // As the game's lose path would, with the level at that progress.
  void ShowLoseScreenAt(float progress) {
    Level()->LevelProgress = progress;
    ProjectContext::GetInstance<GameModeController>()->OpenLoseScreen(
        *ProjectContext::GetInstance<WindowsManager>(), *Level());
    Player.Await("dc_lose_screen");
  }

  // As a menu that carries the banner would: over its own screens, closing them when the calendar opens.
  void ShowBanner() {
    const Ref<WindowsManager> windows(&*ProjectContext::GetInstance<WindowsManager>());
    Banner = Instantiate(Assets::Load<DailyChallengeBannerController>("dailychallenge/banner"),
                         Ref<SceneObject>(&windows->Owner()));
    const Ref<RectTransform> place = Banner->Owner().GetComponent<RectTransform>();
    place->SetAnchors({{0.5F, 1}, {0.5F, 1}});
    place->SetAnchoredPosition({0, BannerTop - (place->Size().y / 2)});
    Banner->Initialize();
    Banner->Subscribe([windows] { windows->CloseAll(); }, windows);
    Banner->Show();
    Player.Wait(0.5);
  }

  bool HasPack() const {
    const DateTime today = DailyChallengeTimeManager::Today();
    return !Controller->GetResourceString(today, fmt::format("dc{:02}_{}", today.Month(), today.Year()))
                .value_or("")
                .empty();
  }

  static constexpr float BannerTop = -250;  // Below the menu's title.

  std::shared_ptr<DailyChallengeController> Controller;
  Ref<DailyChallengeBannerController> Banner;
  std::string Language;            // The device's, when set.
  bool CustomImages = false;       // The days show pictures of their levels.
  bool PlayButtonContent = false;  // The game puts content of its own beside the banner's label.
  std::shared_ptr<GameDataBase> Played;
  static constexpr uint32_t PreviousCupId = 30;

 private:
  bool _withAwards;
  LoopbackServer _server;

 protected:
  DailyChallengeService _service{_server};
  CdnService _cdn{_server, "/cdn"};
  AwardsService _awards{_server};

 private:
  std::string _month;
  std::string _previousMonth;
  Bytes _pack;
};

TEST_F(DailyChallengeGameTest, TodaysBoardIsWonOnTheRealBoardAndTheCalendarRecordsIt) {
  Against = Opponent::None;
  PlugIn();
  PassTheTutorial();
  PlayTodayFromTheCalendar();
  EXPECT_EQ(Played->LevelId, Board);
  EXPECT_FALSE(Played->IsSave);
  const DateTime today = DailyChallengeTimeManager::Today();
  EXPECT_FLOAT_EQ(Controller->GetProgressForDay(today), 1.0F) << Standing();
  EXPECT_EQ(Controller->GetCompletedDaysForMonth(today), 1);

  // The win screen leads to the calendar, and leaving that goes back to an ordinary game.
  Player.Await("dc_win_screen");
  Player.Tap("calendar");
  // The win screen's star flies into today's cell, which shows as won once it has landed; only then does
  // the calendar take input.
  Ref<DailyChallengeCalendarWindow> calendar;
  Player.WaitFor("the star", [&] {
    calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
    return calendar && calendar->IsStarFlyAnimationPlaying();
  });
  const auto todaysCell = [&] {
    Ref<DailyChallengeCalendarDayAbstractBehaviour> found;
    for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& day : calendar->GetCurrentMonth()->Days()) {
      if (day->Owner().IsActiveSelf() && day->Data()->State == DailyChallengeDayState::Day &&
          day->Data()->Date.Date() == today.Date())
        found = day;
    }
    return found;
  };
  ASSERT_TRUE(calendar->GetCurrentMonth());
  ASSERT_TRUE(todaysCell());
  EXPECT_FALSE(todaysCell()->IsShownCompleted());
  EXPECT_TRUE(todaysCell()->IsSelected()) << "the day won is chosen while its star flies";
  EXPECT_FALSE(Player.TakesInput("dc_calendar"));
  // The win screen's ground covers the calendar but for a hole that grows out of the star, then fades.
  const Ref<SceneObject> mask = calendar->Owner().Find("StarMask");
  const RectTransform& hole = *mask->Find("Hole")->GetComponent<RectTransform>();
  const float screenHeight = calendar->GetComponent<RectTransform>()->Height();
  const RectTransform& star = *calendar->Owner().Find("FlyingStar")->GetComponent<RectTransform>();
  EXPECT_TRUE(mask->GetComponent<Canvas>()->IsEnabled());
  EXPECT_NEAR(hole.Size().x, 0.9F * star.Size().x, 1);
  EXPECT_EQ(hole.AnchoredPosition(), star.AnchoredPosition());
  const float start = hole.Size().x;
  Player.Wait(0.2);
  EXPECT_GT(hole.Size().x, start);
  EXPECT_LT(hole.Size().x, 1.2F * screenHeight);
  EXPECT_FLOAT_EQ(mask->GetComponent<CanvasGroup>()->Alpha(), 1);
  Player.Await("dc_calendar");
  EXPECT_FALSE(calendar->IsStarFlyAnimationPlaying());
  EXPECT_TRUE(todaysCell()->IsShownCompleted());
  EXPECT_FALSE(mask->GetComponent<Canvas>()->IsEnabled());
  EXPECT_FLOAT_EQ(hole.Size().x, 1.2F * screenHeight);
  EXPECT_FLOAT_EQ(mask->GetComponent<CanvasGroup>()->Alpha(), 0);
  EXPECT_EQ(calendar->GetCurrentMonth()->MonthInfo()->TextProgress()->GetText(),
            fmt::format("1/{}", DateTime::DaysInMonth(today.Year(), today.Month())));
  EXPECT_EQ(Native().Events("dc_calendar_info_show").size(), 1U) << "the tutorial comes once";
  Player.Back();
  Player.Await("main_screen");
  EXPECT_EQ(ProjectContext::GetInstance<GameModeController>()->ActualGameMode(), GameMode::Default);
  PressPlay();
  EXPECT_NE(Level()->LevelId, Board);
}

// A kill may land just after any event, so a won day is written before the game's event of the win goes out.
TEST_F(DailyChallengeGameTest, TodaysWinIsWrittenBeforeTheGameTellsOfIt) {
  Against = Opponent::None;
  PlugIn();
  PassTheTutorial();
  const DateTime today = DailyChallengeTimeManager::Today();
  // For each text written from here on: the events sent by then, and whether it holds the day won.
  std::vector<std::pair<std::size_t, bool>> writes;
  const KeptInFor kept(std::make_shared<NotingKeeper>(
      [&] { writes.emplace_back(Native().Events().size(), Controller->GetProgressForDay(today) >= 1); }));
  const std::size_t before = Native().Events().size();
  PlayTodayFromTheCalendar();
  Player.Await("dc_win_screen");

  const std::vector<std::string> names = Native().EventNames();
  const auto told =
      std::find(names.begin() + static_cast<std::ptrdiff_t>(before), names.end(), "g_game_finish");
  ASSERT_NE(told, names.end());
  const auto written = std::ranges::find(writes, true, &std::pair<std::size_t, bool>::second);
  ASSERT_NE(written, writes.end()) << "the day won was never written";
  EXPECT_LE(written->first, static_cast<std::size_t>(told - names.begin()))
      << "the game told of the win before the day was written";
}

// A kill as the day won reaches the disk, in the frame of the level's end, leaves the win counted by the game
// exactly when the calendar keeps it.
TEST_F(DailyChallengeGameTest, AKillAsTheDayWonReachesTheDiskLeavesItCountedByTheGameOrNowhere) {
  Against = Opponent::None;
  PlugIn();
  PassTheTutorial();
  const DateTime today = DailyChallengeTimeManager::Today();
  const int won = Profile().TotalFinishedLevels();
  // The module's record of the month, with today's cell as won.
  const auto dayWonOnDisk = [&] {
    const nlohmann::json record = nlohmann::json::parse(PreferencesOnDisk(), nullptr, false);
    if (!record.is_object() || !record.contains("DailyChallenge_Data")) return false;
    const nlohmann::json data =
        nlohmann::json::parse(record["DailyChallenge_Data"].get<std::string>(), nullptr, false);
    const nlohmann::json::json_pointer cell(
        fmt::format("/Months/{}/_days/{}", DailyChallengeUtils::ToDateStringBackend(today), today.Day() - 1));
    return data.contains(cell) && data[cell] == 1;
  };
  KillAt([&] { return Profile().TotalFinishedLevels() > won; }, dayWonOnDisk);
  PlayTodayFromTheCalendar();
  Player.Await("dc_win_screen");
  ASSERT_TRUE(WasKilled());

  Launch();
  Player.Await("main_screen");
  Scene::FindComponent<PlumbayProjectContext>()->CreateDailyChallenge();
  Controller = ProjectContext::GetInstance<DailyChallengeWrapper>()->Facade()->DailyChallengeController();
  const bool kept = Controller->GetProgressForDay(today) >= 1;
  EXPECT_EQ(Profile().TotalFinishedLevels(), won + (kept ? 1 : 0)) << "the calendar keeps the win: " << kept;
}

// The flares round the shown month's cup go out while its picture loads, and come back to the template's
// alphas once it is there; another month's picture changes nothing.
TEST_F(DailyChallengeGameTest, TheFlaresRoundTheCupGoOutWhileItsPictureLoads) {
  PlugIn();
  PassTheTutorial();
  const Ref<DailyChallengeCalendarWindow> calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
  const Ref<SceneObject> flares = calendar->Owner().FindDescendant("Flares");
  const std::vector<std::pair<Ref<CanvasGroup>, float>> shining = {
      {flares->Find("Rays")->GetComponent<CanvasGroup>(), 1.0F},
      {flares->Find("Left")->GetComponent<CanvasGroup>(), 0.9F},
      {flares->Find("Right")->GetComponent<CanvasGroup>(), 1.0F}};
  const auto expectAlphas = [&](const std::function<float(float)>& expected, const char* when) {
    for (const auto& [group, shown] : shining)
      EXPECT_FLOAT_EQ(group->Alpha(), expected(shown)) << group->Owner().Name() << " " << when;
  };
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = calendar->GetCurrentMonth()->Data();
  const std::shared_ptr<DailyChallengeCalendarMonthData> before =
      DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>()->GetMonthByIndex(
          calendar->MonthIndex() - 1);
  ASSERT_TRUE(before);
  // This fixture serves no cup picture.
  Player.Wait(0.5);
  expectAlphas([](float) { return 0.0F; }, "while the cup loads");
  month->CupImageStateChanged(month->Month, true, false);
  Player.Wait(0.1);
  for (const auto& [group, shown] : shining) {
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), shown);
  }
  Player.Wait(0.2);
  expectAlphas([](float shown) { return shown; }, "with the cup shown");
  before->CupImageStateChanged(before->Month, false, true);
  Player.Wait(0.05);
  expectAlphas([](float shown) { return shown; }, "when another month's cup loads");
  month->CupImageStateChanged(month->Month, false, true);
  Player.Wait(0.05);
  expectAlphas([](float) { return 0.0F; }, "once the cup loads again");
}

// The day's board with a target that careless play cannot earn before the board fills, so that the day is
// surely lost, and soon.
TEST_F(DailyChallengeGameTest, TodaysBoardLostOnTheRealBoardShowsTheLoseScreenWithNoPictureOverIt) {
  constexpr int OutOfReach = 100'000;
  Against = Opponent::None;
  PlugIn();
  const Service<SettingsWrapper> settings = ProjectContext::GetInstance<SettingsWrapper>();
  auto unwinnable = std::make_shared<LevelConfig>(*settings->GetLevelConfigById(Board));
  unwinnable->TargetSingle = unwinnable->TargetMulti = OutOfReach;
  settings->SetFeatureLevel(unwinnable);
  PassTheTutorial();
  Player.Tap("play");
  Player.Await("game_screen");
  EXPECT_EQ(Level()->LevelId, Board);
  Player.Autoplay(Driver::Play::Careless);
  Player.Await("dc_lose_screen");
  EXPECT_FALSE(Scene::FindComponent<WinScreenField>()) << "the board's picture covers the screen";
}

TEST_F(DailyChallengeGameTest, PlayWaitsForAMissingMonthPackAndThenStarts) {
  WithholdPack();
  PlugIn(/*waitForThePack=*/false);
  PassTheTutorial();
  ASSERT_FALSE(HasPack());
  ServePack();
  // With a toast up, the wait says nothing of its own above the button.
  const Ref<DailyChallengeCalendarWindow> calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
  const std::shared_ptr<DailyChallengeCalendarMonthData> shown = calendar->GetCurrentMonth()->Data();
  shown->ToastRequest(shown->Month, DailyChallengeToastType::error);
  Player.Tap("play");
  EXPECT_TRUE(calendar->IsLoadingActive());
  EXPECT_FALSE(calendar->Owner().FindDescendant("Popover")->FindDescendant("Content")->IsActiveSelf());
  Player.Await("game_screen");
  EXPECT_EQ(Level()->LevelId, Board);
  EXPECT_TRUE(Duel());
}

TEST_F(DailyChallengeGameTest, TheBannerFetchesAMissingPackBehindTheLoadingScreenAndStartsTodaysLevel) {
  WithholdPack();
  PlugIn(/*waitForThePack=*/false);
  ShowBanner();
  ASSERT_FALSE(HasPack());
  EXPECT_EQ(Banner->ShownState(), DailyChallengeBannerController::State::Play);
  std::vector<std::string> opened;
  int popups = 0;
  const Connection watching =
      WindowsManager::OpenWindowStatic().Connect([&](IWindowController& window, WindowsManager&) {
        opened.push_back(window.ScreenId());
        if (dynamic_cast<MirelPopupController*>(&window)) ++popups;
      });
  ServePack();
  Player.Tap("daily");
  Player.Await("game_screen");
  EXPECT_EQ(Level()->LevelId, Board);
  EXPECT_EQ(Native().Events("g_game_start").back().Parameter("placement"), "banner");
  EXPECT_THAT(opened, testing::Contains("loading_screen"));
  EXPECT_EQ(popups, 0);
  ASSERT_THAT(Native().Events("dc_banner"), testing::SizeIs(1)) << "once a session";
  EXPECT_EQ(Native().Events("dc_banner")[0].Parameter("state"), "loading");
}

TEST_F(DailyChallengeGameTest, TheBannerOfflineWithoutThePackShowsTheNoInternetPopupOverTheMenu) {
  WithholdPack();
  PlugIn(/*waitForThePack=*/false);
  ShowBanner();
  Reachability::Override(false);
  std::vector<std::string> opened;
  const Connection watching = WindowsManager::OpenWindowStatic().Connect(
      [&](IWindowController& window, WindowsManager&) { opened.push_back(window.ScreenId()); });
  Player.Tap("daily");
  Player.Wait(0.5);
  Reachability::Override(true);
  EXPECT_THAT(opened, testing::Not(testing::Contains("loading_screen")));
  EXPECT_TRUE(Shows("No connection"));
  ASSERT_THAT(Native().Events("dc_no_content"), testing::SizeIs(1));
  EXPECT_EQ(Native().Events("dc_no_content")[0].Parameter("reason"), "no_internet");
}

// A month page tells the calendar when its cup picture cannot come. The calendar answers for the month shown
// only, with one toast of each kind per showing, worded by the network's state when it shows: a request made
// while a pop-up covers the calendar waits for the calendar to take input again.
TEST_F(DailyChallengeGameTest, TheCalendarSaysInOneToastOfEachKindThatTheShownMonthsCupIsMissing) {
  PlugIn();
  PassTheTutorial();
  const Ref<DailyChallengeCalendarWindow> calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
  const std::shared_ptr<DailyChallengeCalendarMonthData> shown = calendar->GetCurrentMonth()->Data();
  const std::shared_ptr<DailyChallengeCalendarMonthData> earlier =
      DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>()->GetMonthByIndex(
          calendar->MonthIndex() - 1);
  ASSERT_TRUE(shown && earlier);
  const auto toasts = [this] {
    std::vector<std::string> types;
    for (const auto& event : Native().Events("dc_toast_show"))
      if (event.Parameter("screen") == "calendar") types.push_back(event.Parameter("type"));
    return types;
  };
  const Service<IDailyChallengeAppStateSender> game =
      DailyChallengeContext::GetInstance<IDailyChallengeAppStateSender>();

  game->AppPopupStateChanged(true);
  shown->ToastRequest(shown->Month, DailyChallengeToastType::error);
  Player.Wait(0.5);
  EXPECT_THAT(toasts(), testing::IsEmpty());
  Reachability::Override(false);
  game->AppPopupStateChanged(false);
  Player.Wait(0.5);
  EXPECT_THAT(toasts(), testing::ElementsAre("offline"));
  EXPECT_TRUE(Shows("You are offline"));
  EXPECT_TRUE(calendar->IsToastShown());
  Reachability::Override(true);

  shown->ToastRequest(shown->Month, DailyChallengeToastType::offline);
  earlier->ToastRequest(earlier->Month, DailyChallengeToastType::error);
  Player.Wait(6);
  EXPECT_THAT(toasts(), testing::ElementsAre("offline")) << "one of a kind, and for the month shown";
  EXPECT_FALSE(calendar->IsToastShown()) << "gone after five seconds";
  shown->ToastRequest(shown->Month, DailyChallengeToastType::error);
  Player.Wait(0.5);
  EXPECT_THAT(toasts(), testing::ElementsAre("offline", "error"));
  EXPECT_TRUE(Shows("Something went wrong"));

  Player.Back();
  Player.Await("main_screen");
  OpenCalendar();
  Player.Await("dc_calendar");
  shown->ToastRequest(shown->Month, DailyChallengeToastType::error);
  Player.Wait(0.5);
  EXPECT_THAT(toasts(), testing::ElementsAre("offline", "error", "error")) << "allowed again at each showing";
  Player.Tap("close");
  Player.Wait(0.5);
  EXPECT_FALSE(calendar->IsToastShown());
}

// A new day or theme rebuilds the months while the calendar shows: its page takes the new month, and the
// calendar shows itself again before it takes input once more.
TEST_F(DailyChallengeGameTest, TheCalendarShowsTheRebuiltMonthsWhenTheirDataChange) {
  PlugIn();
  PassTheTutorial();
  const Ref<DailyChallengeCalendarWindow> calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
  const auto months = DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>();
  const std::shared_ptr<DailyChallengeCalendarMonthData> before = calendar->GetCurrentMonth()->Data();
  const std::size_t shows = Native().Events("dc_calendar_month_show").size();
  ThemeManager::InvokeThemeChange();
  EXPECT_FALSE(Player.TakesInput("dc_calendar"));
  Player.Await("dc_calendar");
  EXPECT_NE(calendar->GetCurrentMonth()->Data(), before);
  EXPECT_EQ(calendar->GetCurrentMonth()->Data(), months->GetMonthByIndex(calendar->MonthIndex()));
  EXPECT_EQ(Native().Events("dc_calendar_month_show").size(), shows + 1);
}

// The calendar names the weekdays over their columns at every shape that a phone's window may take, from one
// wider than high to one longer than a phone, whether it was opened at that shape or the window took it while
// the calendar showed.
TEST_F(DailyChallengeGameTest, TheCalendarNamesTheWeekdaysOverTheirColumnsAtEveryShapeOfAPhone) {
  AtEachShapeOfAPhone(
      {{1600, 440}, {275, 440}, {440, 700}, {1080, 2340}, {280, 1000}, {1600, 440}},
      [](const std::string& where, const DailyChallengeCalendarWindow&,
         const DailyChallengeCalendarMonthBehaviour& page) {
        const Ref<SceneObject> weekdays = page.Owner().FindDescendant("Weekdays");
        ASSERT_TRUE(weekdays) << where;
        ASSERT_TRUE(weekdays->IsActiveInHierarchy()) << where;
        ASSERT_EQ(page.DaysShort().size(), 7U) << where;
        // The second week is whole in any month; the names lie above it, and above the first week too.
        const Rect firstDay = ScreenSpace::BoundsOf(*page.Days()[0]->GetComponent<RectTransform>());
        for (int column = 0; column < 7; ++column) {
          const DailyChallengeCalendarDayShortBehaviour& label = *page.DaysShort()[column];
          const Rect name = ScreenSpace::BoundsOf(*label.GetComponent<RectTransform>());
          const Rect day = ScreenSpace::BoundsOf(*page.Days()[7 + column]->GetComponent<RectTransform>());
          EXPECT_NEAR(name.Center().x, day.Center().x, 2) << where << " " << column;
          EXPECT_GE(name.Min().y, firstDay.Max().y - 1) << where << " " << column;
          EXPECT_GT(name.height, 0) << where << " " << column;
        }
      });
}

// The extent, in pixels of the picture, of what is drawn in a colour within a rectangle of the screen.
Vector2Int ExtentOf(const Bitmap& picture, const Rect& area, Color32 color) {
  constexpr int Near = 24;
  const float scale = static_cast<float>(picture.Width) / Screen::Width();
  const Vector2Int low = glm::max(Vector2Int(glm::floor(area.Min() * scale)), 0);
  const Vector2Int high =
      glm::min(Vector2Int(glm::ceil(area.Max() * scale)), Vector2Int(picture.Width, picture.Height) - 1);
  Vector2Int least(picture.Width, picture.Height), most(-1);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Color32 pixel = picture.At(x, picture.Height - 1 - y);
      if (std::abs(pixel.R - color.R) + std::abs(pixel.G - color.G) + std::abs(pixel.B - color.B) > Near)
        continue;
      least = glm::min(least, Vector2Int(x, y));
      most = glm::max(most, Vector2Int(x, y));
    }
  }
  return glm::max(most - least + 1, 0);
}

// At every shape of a phone's window, opened there or taken while the calendar shows, the marker of the
// chosen day is a disc however the rows squeeze its cell, and the play button and its shadow stand clear of
// the tab bar.
TEST_F(DailyChallengeGameTest, AtEveryShapeOfAPhoneTheDaysMarkerIsRoundAndPlayStandsClearOfTheTabBar) {
  AtEachShapeOfAPhone(
      {{900, 900}, {1600, 440}, {275, 440}, {1080, 2340}, {280, 1000}, {900, 900}},
      [](const std::string& where, const DailyChallengeCalendarWindow& calendar,
         const DailyChallengeCalendarMonthBehaviour& page) {
        const Ref<SceneObject> marker = page.Owner().FindDescendant("Selection");
        ASSERT_TRUE(marker && marker->IsActiveInHierarchy()) << where;
        const Ref<Image> disc = marker->GetComponent<Image>();
        const Rect cell = ScreenSpace::BoundsOf(*marker->Parent()->GetComponent<RectTransform>());
        const Vector2Int drawn = ExtentOf(Window::Attached()->Capture(), cell, ToColor32(disc->GetColor()));
        EXPECT_GT(drawn.y, 0) << where;
        EXPECT_LE(std::abs(drawn.x - drawn.y), 2) << where << ": " << drawn.x << " by " << drawn.y;

        const auto boundsOf = [&](const char* name) {
          const Ref<SceneObject> found = calendar.Owner().FindDescendant(name);
          EXPECT_TRUE(found && found->IsActiveInHierarchy()) << where << " " << name;
          return found ? ScreenSpace::BoundsOf(*found->GetComponent<RectTransform>()) : Rect{};
        };
        const float gap = boundsOf("play").Min().y - boundsOf("Strip").Max().y;
        EXPECT_GE(gap / Screen::Density(), 8.0F) << where << ": points between the button and the bar";
      });
}

// A shown banner follows a change of language at once: its label and its date.
TEST_F(DailyChallengeGameTest, TheBannerFollowsAChangeOfLanguageWhileItShows) {
  PlugIn();
  ShowBanner();
  const auto date = [this] {
    return Banner->Owner().FindDescendant("Date")->GetComponent<Text>()->GetText();
  };
  EXPECT_TRUE(Shows("Play"));
  const std::string english = date();
  DailyChallengeContext::GetInstance<ILocalizationController>()->SetLanguage("de");
  Player.Wait(0.1);
  EXPECT_TRUE(Shows("Spielen"));
  EXPECT_NE(date(), english);
  EXPECT_THAT(date(), testing::StartsWith(fmt::format("{}. ", DailyChallengeTimeManager::Today().Day())));
}

// Nearly won is not won: the circle stops short of closed, and the label says continue.
TEST_F(DailyChallengeGameTest, TheBannerFollowsTodaysProgress) {
  PlugIn();
  const DateTime today = DailyChallengeTimeManager::Today();
  const auto data = DailyChallengeContext::GetInstance<DailyChallengeDataController>();
  const auto fill = [this] {
    return Banner->Owner().Find("Content/Ring/Progress/Fill")->GetComponent<Image>()->FillAmount();
  };
  data->UpdateProgressForDay(today, 0.999F);
  ShowBanner();
  EXPECT_EQ(Banner->ShownState(), DailyChallengeBannerController::State::Continue);
  EXPECT_TRUE(Shows("Continue"));
  EXPECT_FLOAT_EQ(fill(), 0.95F);

  data->UpdateProgressForDay(today, 1);
  Banner->Hide();
  Banner->Show();
  EXPECT_EQ(Banner->ShownState(), DailyChallengeBannerController::State::Completed);
  EXPECT_TRUE(Shows("Done"));
  // A won day opens the calendar, with its tutorial the first time, and closes the menu.
  Player.Tap("daily");
  Player.Await("dc_tutorial");
  EXPECT_FALSE(Player.TakesInput("main_screen"));
  EXPECT_EQ(Native().Events("dc_calendar_show").back().Parameter("from"), "banner");
}

// The game's badge beside the banner's label while today's board waits to be played; begun, the label
// has the button to itself.
TEST_F(DailyChallengeGameTest, TheBannerMakesRoomForTheGamesContentBesideItsLabel) {
  PlayButtonContent = true;
  PlugIn();
  ShowBanner();
  const Ref<SceneObject> badge = Banner->Owner().FindDescendant("Badge");
  ASSERT_TRUE(badge);
  const auto boundsOf = [](const Ref<SceneObject>& object) {
    return ScreenSpace::BoundsOf(*object->GetComponent<RectTransform>());
  };
  const Ref<SceneObject> label = Banner->Owner().Find("Content/daily/Back/Label");
  const Ref<SceneObject> back = Banner->Owner().Find("Content/daily/Back");
  EXPECT_TRUE(badge->IsActiveSelf());
  if (const char* folder = std::getenv("PLUMBAY_SHOTS"))
    Player.Shot(std::filesystem::path(folder) / "dc_banner_content_phone_en.png");
  const Rect withBadge = boundsOf(back);
  EXPECT_GE(boundsOf(badge).x, boundsOf(label).x + boundsOf(label).width - 1) << "right of the label";
  EXPECT_LE(boundsOf(badge).x + boundsOf(badge).width, withBadge.x + withBadge.width) << "on the button";

  DailyChallengeContext::GetInstance<DailyChallengeDataController>()->UpdateProgressForDay(
      DailyChallengeTimeManager::Today(), 0.5F);
  Banner->Hide();
  Banner->Show();
  EXPECT_FALSE(badge->IsActiveSelf());
  EXPECT_EQ(Banner->ShownState(), DailyChallengeBannerController::State::Continue);
}

// On 10 January, with the whole of December won but its last day, which the player wins on the real board.
class DailyChallengeCupGameTest : public DailyChallengeGameTest {
 protected:
  static constexpr int December = 12;
  static constexpr int DaysOfDecember = 31;

  DailyChallengeCupGameTest()
      : DailyChallengeGameTest(Board, DateTime(2027, 1, 10, 12, 0, 0, DateTimeKind::Utc), /*awards=*/true) {}

  // "current/required state" of December's cup, as the awards module keeps it.
  static std::string DecembersCup() {
    const auto& cups = awards::AwardsManager::Instance()->DataManager()->Data->ChallengeModels;
    for (const auto& cup : cups.value_or(awards::ChallengeAwards{})) {
      if (cup->AwardId() == PreviousCupId)
        return fmt::format("{}/{} {}", cup->CurrentValue, cup->RequiredValue, NameOf(cup->State()));
    }
    return "none";
  }

  size_t CupPosts() const {
    return static_cast<size_t>(
        std::ranges::count_if(_awards.Requests(AwardsService::ProfilePath),
                              [](const ServedRequest& r) { return r.Method == "POST"; }));
  }
};

TEST_F(DailyChallengeCupGameTest, WinningAMonthsLastDayFliesTheStarAndHandsTheCupOverOnce) {
  Against = Opponent::None;
  PlugIn();
  PassTheTutorial();
  const DateTime last(2026, December, DaysOfDecember);
  const auto data = DailyChallengeContext::GetInstance<DailyChallengeDataController>();
  for (int day = 1; day < DaysOfDecember; ++day) data->UpdateProgressForDay(DateTime(2026, December, day), 1);
  int cupWindows = 0;
  const Connection watching = WindowsManager::OpenWindowStatic().Connect(
      [&](IWindowController& window, WindowsManager&) { cupWindows += window.ScreenId() == "dc_get_award"; });

  // December's open day is the one its page selects. The calendar shows itself again for the new progress
  // before it takes the back key.
  Player.Await("dc_calendar");
  Player.Back();
  Player.Await("main_screen");
  OpenCalendar();
  Player.Await("dc_calendar");
  const Ref<DailyChallengeCalendarWindow> calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
  Player.Tap("previous");
  Player.Wait(0.3);
  ASSERT_EQ(calendar->SelectedDate().Date(), last.Date());
  Player.Tap("play");
  Player.Await("game_screen");
  Level()->SetScore(Target() - 10, /*isBot=*/false);
  Player.Autoplay();
  Player.Await("dc_win_screen");
  EXPECT_EQ(DecembersCup(), "31/31 Accepted");
  EXPECT_EQ(cupWindows, 0) << "the cup waits for the calendar";

  // The star lands on the 31st before the cup leaves the month.
  Player.Tap("calendar");
  Player.WaitFor("the star", [&] { return calendar->IsStarFlyAnimationPlaying(); });
  EXPECT_EQ(calendar->GetCurrentMonth()->Data()->Month, DateTime(2026, December, 1));
  EXPECT_EQ(cupWindows, 0);
  Player.WaitFor("the landing", [&] { return !calendar->IsStarFlyAnimationPlaying(); });
  const auto shownLast = [&] {
    for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& day : calendar->GetCurrentMonth()->Days()) {
      if (day->Owner().IsActiveSelf() && day->Data()->Date.Date() == last.Date())
        return day->IsShownCompleted();
    }
    return false;
  };
  EXPECT_TRUE(shownLast());
  Player.WaitFor("the cup window", [&] { return cupWindows == 1; });
  const Ref<DailyChallengeCupWindow> window = Scene::FindComponent<DailyChallengeCupWindow>();
  // The game's sounds for the module: each kind has its clip, on its source below the module's object.
  for (const char* kind : {"Click", "StarFlyAnimation", "CalendarMonthAnimation", "CupScreenAnimation"}) {
    const Ref<SceneObject> source = Scene::Find(kind);
    EXPECT_TRUE(source && source->GetComponent<AudioSource>()->Clip()) << kind;
  }
  Player.Wait(0.05);  // The window opens at the end of a frame and shows from the next.
  Player.Back();
  Player.Tap("collect");
  Player.Wait(0.4);
  EXPECT_FALSE(window->CanBeClosed()) << "the show runs for a second";
  EXPECT_TRUE(Player.TakesInput("dc_get_award"));
  Player.Wait(0.6);
  EXPECT_TRUE(window->CanBeClosed());
  const auto got = Native().Events("dc_calendar_cupGot");
  ASSERT_THAT(got, testing::SizeIs(1));
  EXPECT_EQ(got[0].Parameter("count"), "1");
  EXPECT_EQ(got[0].Parameter("month_diff"), "-1");
  EXPECT_EQ(got[0].Parameter("module_ver"), "2.7.3");
  // This fixture serves no cup picture: once the loader has run its rounds the window says so, once.
  Player.WaitFor("the toast", [&] { return !Native().Events("dc_toast_show").empty(); });
  Player.Wait(8);
  const auto toasts = Native().Events("dc_toast_show");
  ASSERT_THAT(toasts, testing::SizeIs(1));
  EXPECT_EQ(toasts[0].Parameter("screen"), "cup");
  EXPECT_EQ(toasts[0].Parameter("type"), "error");
  Player.WaitFor("the cup's post", [&] { return CupPosts() > 0; });
  EXPECT_EQ(DecembersCup(), "31/31 Accepted");
  Player.Tap("collect");
  Player.Await("dc_calendar");

  // Neither the calendar's next opening nor a new start plays it again.
  Player.Back();
  Player.Await("main_screen");
  OpenCalendar();
  Player.Await("dc_calendar");
  Player.Wait(1);
  Launch();
  PlugIn();
  OpenCalendar();
  Player.Await("dc_calendar");
  Player.Wait(1);
  EXPECT_EQ(cupWindows, 1);
  EXPECT_EQ(Native().Events("dc_calendar_cupGot").size(), 0U) << "a new run's stand-in heard none";
}

// The cup's confetti falls from the top of the screen's middle over the window, at full strength for 3.5 s,
// then fades over a second, frame by frame, and is gone.
TEST_F(DailyChallengeCupGameTest, TheCupsConfettiFallsOverTheWindowThenFadesOverASecond) {
  Against = Opponent::None;
  PlugIn();
  PassTheTutorial();
  Player.Back();
  Player.Await("main_screen");
  const auto data = DailyChallengeContext::GetInstance<DailyChallengeDataController>();
  for (int day = 1; day <= DaysOfDecember; ++day)
    data->UpdateProgressForDay(DateTime(2026, December, day), 1);
  OpenCalendar();
  Ref<ParticleSystem> confetti;
  Player.WaitFor("the confetti", [&] {
    const Ref<DailyChallengeCupWindow> window = Scene::FindComponent<DailyChallengeCupWindow>();
    if (window) confetti = window->Owner().FindDescendant("Confetti")->GetComponent<ParticleSystem>();
    return confetti && confetti->ParticleCount() > 0;
  });
  const double start = Time::Now();
  const Canvas& canvas = *Canvas::RootOf(confetti->Owner());
  EXPECT_GT(confetti->SortingOrder(), canvas.SortingOrder()) << "drawn over the window, not under its ground";
  const Rect screen = ScreenSpace::BoundsOf(*canvas.Owner().GetComponent<RectTransform>());
  const Vector2 born = ScreenSpace::FromLocal(confetti->Owner(), Vector2(0));
  EXPECT_NEAR(born.x, screen.x + (screen.width / 2), 1);
  EXPECT_NEAR(born.y, screen.y + screen.height, 1);
  // Red and green pieces, which the window shows nowhere else, once they have fallen into view.
  Player.Wait(0.5);
  const Bitmap shown = Window::Attached()->Capture();
  const auto near = [](Color32 pixel, Color32 color) {
    constexpr int Tolerance = 30;
    return std::abs(pixel.R - color.R) < Tolerance && std::abs(pixel.G - color.G) < Tolerance &&
           std::abs(pixel.B - color.B) < Tolerance;
  };
  int pieces = 0;
  for (int y = 0; y < shown.Height; ++y) {
    for (int x = 0; x < shown.Width; ++x)
      pieces += near(shown.At(x, y), {0xFF, 0x6B, 0x6B}) || near(shown.At(x, y), {0x4A, 0xDE, 0x9B});
  }
  EXPECT_GT(pieces, 100) << "pixels of confetti seen";

  const auto alpha = [&] { return confetti->OwnMaterial()->Alpha(); };
  Player.WaitFor("the fade", [&] { return alpha() < 1; });
  EXPECT_NEAR(Time::Now() - start, DailyChallengeConfetti::PauseSeconds, 0.1);
  std::vector<float> fading;
  Player.WaitFor("the end of the confetti", [&] {
    fading.push_back(alpha());
    return confetti->ParticleCount() == 0;
  });
  EXPECT_NEAR(Time::Now() - start, DailyChallengeConfetti::PauseSeconds + DailyChallengeConfetti::FadeSeconds,
              0.1);
  EXPECT_GT(fading.size(), 30U) << "a fade of many frames";
  EXPECT_TRUE(std::ranges::is_sorted(fading, std::greater<>()));
  EXPECT_LT(fading[fading.size() - 2], 0.05F) << "nearly gone before it is closed";
}

// A game that draws its daily levels shows the picture won, and the calendar's star leaves from its frame.
TEST_F(DailyChallengeGameTest, WithPicturesForDaysTheWinScreenShowsTheLevelsPictureAndSendsNoEventOfItsOwn) {
  Against = Opponent::None;
  CustomImages = true;
  PlugIn();
  PassTheTutorial();
  PlayTodayFromTheCalendar();
  Player.Await("dc_win_screen");
  const Ref<DailyChallengeImageWinScreen> screen = Scene::FindComponent<DailyChallengeImageWinScreen>();
  ASSERT_TRUE(screen);
  const Ref<SceneObject> frame = screen->Owner().FindDescendant("Frame");
  ASSERT_TRUE(frame->Find("Picture")->GetComponent<Image>()->GetSprite());
  EXPECT_EQ(screen->CustomSettings().ImageSprite, frame->Find("Picture")->GetComponent<Image>()->GetSprite());
  EXPECT_THAT(Native().Events("dc_win_screen"), testing::IsEmpty());
  const Rect framed = ScreenSpace::BoundsOf(*frame->GetComponent<RectTransform>());
  const Ref<Sprite> won = screen->CustomSettings().ImageSprite;

  Player.Tap("calendar");
  Ref<DailyChallengeCalendarWindow> calendar;
  Player.WaitFor("the star", [&] {
    calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
    return calendar && calendar->IsStarFlyAnimationPlaying();
  });
  // The picture, not a star, hops up before it flies, keeping its width; it is handed back once landed.
  const Ref<SceneObject> picture = calendar->Owner().FindDescendant("FlyingPicture");
  Player.Wait(0.1);
  EXPECT_FALSE(calendar->Owner().FindDescendant("FlyingStar")->IsActiveSelf());
  ASSERT_TRUE(picture->IsActiveSelf());
  const Rect flying = ScreenSpace::BoundsOf(*picture->GetComponent<RectTransform>());
  EXPECT_NEAR(flying.Center().x, framed.Center().x, 1);
  EXPECT_NEAR(flying.Size().x, framed.Size().x, 1);
  EXPECT_EQ(picture->Find("Picture")->GetComponent<Image>()->GetSprite(), won);
  Player.Await("dc_calendar");
  EXPECT_FALSE(picture->IsActiveSelf());
  EXPECT_FALSE(picture->Find("Picture")->GetComponent<Image>()->GetSprite());

  // Landed, the day shows the level's picture in place of its star.
  const DateTime today = DailyChallengeTimeManager::Today();
  Ref<DailyChallengeCalendarDayAbstractBehaviour> cell;
  for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& each : calendar->GetCurrentMonth()->Days()) {
    if (each->Owner().IsActiveSelf() && each->Data()->Date.Date() == today.Date()) cell = each;
  }
  ASSERT_TRUE(cell);
  ASSERT_TRUE(cell->ShownPicture());
  EXPECT_EQ(cell->ShownPicture()->Name(), fmt::format("level_preview{}", today.Day() % 3));
  EXPECT_FALSE(cell->Owner().Find("Star")->IsActiveSelf());
  const auto* previews = dynamic_cast<const DailyChallengeLevelPreviewProvider*>(
      &*DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>());
  ASSERT_TRUE(previews);
  EXPECT_EQ(previews->Usages(DailyChallengeLevelPreviewProvider::PictureName(today)), 1)
      << "the cell's alone";
}

// The game's tab bar along the calendar's foot: its own tab stays, the game's leads to the menu.
TEST_F(DailyChallengeGameTest, TheCalendarsTabBarLeadsBackToTheMenu) {
  PlugIn();
  PassTheTutorial();
  ASSERT_TRUE(ScreenSpace::FindVisible("DailyChallenge"));
  Player.Tap("DailyChallenge");
  Player.Wait(0.3);
  EXPECT_TRUE(Player.TakesInput("dc_calendar"));
  Player.Tap("Main");
  Player.Await("main_screen");
  EXPECT_FALSE(ScreenSpace::FindVisible("DailyChallenge"));
}

// A reminder names its picture "dcnot" and the month of the day it reminds of; the game ships all twelve.
TEST_F(DailyChallengeGameTest, EveryMonthsReminderPictureShips) {
  PlugIn(/*waitForThePack=*/false);
  for (int month = 1; month <= 12; ++month) {
    const Ref<Sprite> picture = Assets::Load<Sprite>(fmt::format("art/notifications/dcnot{}", month));
    ASSERT_TRUE(picture) << month;
    EXPECT_EQ(picture->Size().x, picture->Size().y) << month;
  }
}

// Held sideways a tablet has a short screen: the month's card, its days and the play button stay on it,
// clear of the tab bar.
TEST_F(DailyChallengeGameTest, ATabletHeldSidewaysKeepsTheWholeCalendarOnScreen) {
  Device = {.Width = 2048, .Height = 1536, .Density = 2, .Dpi = 320};
  PlugIn();
  PassTheTutorial();
  Player.Wait(0.5);
  if (const char* folder = std::getenv("PLUMBAY_SHOTS"))
    Player.Shot(std::filesystem::path(folder) / "dc_calendar_tablet_landscape_en.png");
  const auto bounds = [](const char* name) {
    const auto visible = ScreenSpace::FindVisible(name);
    return visible ? visible->Bounds : Rect{};
  };
  const Rect screen = bounds("Backdrop");
  const Rect card = bounds("Month");
  const Rect heading = bounds("Count");
  EXPECT_TRUE(heading.y >= card.y + card.height || heading.y + heading.height <= card.y)
      << "below the heading";
  const Rect play = bounds("play");
  const Rect tabs = bounds("Main");
  ASSERT_GT(play.height, 0);
  EXPECT_GE(card.y, screen.y);
  EXPECT_LE(card.y + card.height, screen.y + screen.height);
  EXPECT_TRUE(play.y >= card.y + card.height || play.y + play.height <= card.y) << "below the card";
  EXPECT_TRUE(play.y + play.height <= tabs.y || play.y >= tabs.y + tabs.height) << "clear of the tab bar";
  EXPECT_LE(play.y + play.height, screen.y + screen.height);
  const Rect lastDay = ScreenSpace::BoundsOf(*Scene::FindComponent<DailyChallengeCalendarWindow>()
                                                  ->GetCurrentMonth()
                                                  ->Days()
                                                  .back()
                                                  ->GetComponent<RectTransform>());
  EXPECT_LE(lastDay.y + lastDay.height, card.y + card.height) << "the sixth week fits the card";
  EXPECT_GE(lastDay.y, card.y);
}

// On 20 January.
class DailyChallengeDigitsTest : public DailyChallengeGameTest {
 protected:
  DailyChallengeDigitsTest()
      : DailyChallengeGameTest(Board, DateTime(2027, 1, 20, 12, 0, 0, DateTimeKind::Utc)) {}
};

// The open days in bold digits, those to come in regular ones, a single digit alone and a pair side by side.
TEST_F(DailyChallengeDigitsTest, TheCalendarDrawsItsDayNumbersWithDigitSprites) {
  PlugIn();
  PassTheTutorial();
  const Ref<DailyChallengeCalendarWindow> calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
  const auto digitsOf = [&](int day) {
    std::vector<std::string> names;
    for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& cell : calendar->GetCurrentMonth()->Days()) {
      if (!cell->Owner().IsActiveSelf() || cell->Data()->Date.Date() != DateTime(2027, 1, day).Date())
        continue;
      for (const Ref<Sprite>& digit : cell->ShownDigits()) names.push_back(digit ? digit->Name() : "none");
    }
    return names;
  };
  EXPECT_THAT(digitsOf(7), testing::ElementsAre("bold_7"));
  EXPECT_THAT(digitsOf(17), testing::ElementsAre("bold_1", "bold_7"));
  EXPECT_THAT(digitsOf(21), testing::ElementsAre("default_2", "default_1")) << "tomorrow";
  EXPECT_FALSE(Shows("17")) << "no day is written as text";
}

// On 29 December, with most of the month behind.
class DailyChallengeLateInMonthTest : public DailyChallengeGameTest {
 protected:
  DailyChallengeLateInMonthTest()
      : DailyChallengeGameTest(Board, DateTime(2026, 12, 29, 12, 0, 0, DateTimeKind::Utc)) {}

  static Ref<DailyChallengeCalendarDayAbstractBehaviour> DayCell(DateTime date) {
    for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& cell :
         Scene::FindComponent<DailyChallengeCalendarWindow>()->GetCurrentMonth()->Days()) {
      if (cell->Owner().IsActiveSelf() && cell->Data()->State == DailyChallengeDayState::Day &&
          cell->Data()->Date.Date() == date.Date())
        return cell;
    }
    return nullptr;
  }
};

// Whichever way the calendar was opened, the banner's among them.
TEST_F(DailyChallengeLateInMonthTest, APastDayPickedWithThePointerIsPlayedAndBackFromItLeadsToTheCalendar) {
  PlugIn();
  PassTheTutorial();
  Player.Back();
  Player.Await("main_screen");
  ProjectContext::GetInstance<DailyChallengeWrapper>()->Facade()->OpenCalendar(ShowCalendarPlacement::banner);
  Player.Await("dc_calendar");
  const DateTime picked(2026, 12, 15);
  const Ref<DailyChallengeCalendarDayAbstractBehaviour> cell = DayCell(picked);
  ASSERT_TRUE(cell);
  Player.TapAt(ScreenSpace::BoundsOf(*cell->GetComponent<RectTransform>()).Center());
  Player.Wait(0.3);
  EXPECT_TRUE(cell->IsSelected());
  EXPECT_FALSE(DayCell(DailyChallengeTimeManager::Today())->IsSelected());

  Player.Tap("play");
  Player.Await("game_screen");
  EXPECT_EQ(ProjectContext::GetInstance<DailyChallengeWrapper>()
                ->Facade()
                ->DailyChallengeAppStateSender()
                ->CurrentDate.Date(),
            picked.Date());
  const AnalyticsEvent played = Native().Events("dc_calendar_play").back();
  EXPECT_EQ(played.Parameter("source"), "calendar");
  EXPECT_EQ(played.Parameter("day_diff"), "-14");
  Player.Back();
  Player.Await("dc_calendar");
  EXPECT_EQ(Native().Events("dc_calendar_show").back().Parameter("from"), "game_screen");
}

// Each way to a day's board is reported as it was taken, and back from the board leads to where it began:
// the menu for the banner's, the calendar for all others.
TEST_F(DailyChallengeLateInMonthTest, ADailyLevelKeepsTheWayItWasStartedBy) {
  using DailyChallengeAnalytics::PlayClickSource;
  PlugIn();
  PassTheTutorial();
  Player.Back();
  Player.Await("main_screen");
  const auto sender =
      ProjectContext::GetInstance<DailyChallengeWrapper>()->Facade()->DailyChallengeAppStateSender();
  const struct {
    PlayClickSource Source;
    const char* Leads;
  } cases[] = {{PlayClickSource::banner, "main_screen"},
               {PlayClickSource::calendar, "dc_calendar"},
               {PlayClickSource::lose_screen, "dc_calendar"},
               {PlayClickSource::win_screen, "dc_calendar"}};
  for (const auto& [source, leads] : cases) {
    SCOPED_TRACE(NameOf(source));
    sender->RequestLevelStart(DailyChallengeTimeManager::Today(), 0, source, /*isLocal=*/false);
    Player.Await("game_screen");
    EXPECT_EQ(Native().Events("dc_calendar_play").back().Parameter("source"), NameOf(source));
    Player.Back();
    Player.Await(leads);
    if (std::string_view(leads) != "main_screen") {
      Player.Back();
      Player.Await("main_screen");
    }
  }
}

// The tutorial's script fits the first level alone: skipped there, it waits for the ordinary game.
TEST_F(DailyChallengeGameTest, ANewPlayersDailyBoardIsPlayedWithoutTheFirstLevelsTutorial) {
  Against = Opponent::None;
  PlugIn();
  Profile().SetIsTutorialCompleted(false);
  PassTheTutorial();
  Player.Tap("play");
  Player.Await("game_screen");
  // Open and empty on the day's board, and not where the tutorial's first step points.
  Player.Drop(0, 0, 0);
  Player.Wait(1);
  EXPECT_EQ(Level()->StacksPutCount, 1) << Standing();
  EXPECT_FALSE(Scene::FindComponent<TutorialHandAnimation>());
  Player.Back();
  Player.Await("dc_calendar");
  Player.Back();
  PressPlay();
  EXPECT_TRUE(Scene::FindComponent<TutorialHandAnimation>());
  EXPECT_FALSE(Profile().IsTutorialCompleted());
}

class DailyChallengeUnknownBoardTest : public DailyChallengeGameTest {
 protected:
  DailyChallengeUnknownBoardTest() : DailyChallengeGameTest("no_such_board") {}
};

// The calendar opens on this month, the last one.
TEST_F(DailyChallengeGameTest, ALongSwipeSlidesOneMonthInAFifthOfASecondAndTheLastNextArrowDoesNothing) {
  PlugIn();
  PassTheTutorial();
  const auto moves = [this] {
    std::vector<std::string> by;
    for (const AnalyticsEvent& event : Native().Events("dc_calendar_month_show"))
      by.push_back(event.Parameter("by"));
    return by;
  };
  const Ref<DailyChallengeCalendarWindow> calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
  const int last = calendar->MonthIndex();
  ASSERT_GE(last, 1);
  EXPECT_THAT(moves(), testing::ElementsAre("show_calendar"));

  EXPECT_FALSE(ScreenSpace::FindVisible("next")) << "the last month's next arrow is hidden";
  const Ref<SceneObject> next = calendar->Owner().FindDescendant("next");
  const Vector2 arrow = ScreenSpace::BoundsOf(*next->GetComponent<RectTransform>()).Center();
  Player.Drag(arrow, arrow);
  Player.Wait(0.3);
  EXPECT_EQ(calendar->MonthIndex(), last);
  EXPECT_FALSE(calendar->IsJumpActive());
  EXPECT_THAT(moves(), testing::ElementsAre("show_calendar")) << "and a tap on it sends nothing";

  // Right across the screen, and still one month.
  Player.Drag({60, 1500}, {1020, 1500});
  EXPECT_TRUE(calendar->IsJumpActive());
  Player.Wait(0.1);
  EXPECT_TRUE(calendar->IsJumpActive()) << "halfway";
  Player.Wait(0.15);
  EXPECT_FALSE(calendar->IsJumpActive());
  EXPECT_EQ(calendar->MonthIndex(), last - 1);
  const Ref<DailyChallengeRecyclingScroller> pager = calendar->Pager()->Scroller();
  EXPECT_NEAR(pager->ScrollPosition(), pager->ScrollRectSize() * static_cast<float>(last - 1), 0.5F);
  EXPECT_THAT(moves(), testing::ElementsAre("show_calendar", "swipe"));
  const auto& months = Controller->CalendarData()->GetMonthsData();
  for (std::size_t index = 0; index < months.size(); ++index)
    EXPECT_EQ(months[index]->CupImageRequired(), static_cast<int>(index) == last - 1) << index;

  Player.Tap("next");
  Player.Wait(0.3);
  EXPECT_EQ(calendar->MonthIndex(), last);
  EXPECT_THAT(moves(), testing::ElementsAre("show_calendar", "swipe", "arrow_tap"));
}

TEST_F(DailyChallengeUnknownBoardTest,
       SaysOverTheCalendarThatTheDayCannotBePlayedAndTheMenusNextGameIsOrdinary) {
  PlugIn();
  PassTheTutorial();
  Player.Tap("play");
  Player.Wait(1);
  EXPECT_TRUE(Shows("Something went wrong"));
  EXPECT_THAT(Native().Events("game_handled_exception"), testing::SizeIs(1));
  ASSERT_THAT(Native().Events("dc_no_content"), testing::SizeIs(1));
  EXPECT_EQ(Native().Events("dc_no_content")[0].Parameter("reason"), "no_content");
  Player.Tap("button1");
  Player.Wait(1);
  EXPECT_FALSE(Shows("Something went wrong"));
  EXPECT_TRUE(Player.TakesInput("dc_calendar"));
  Player.Back();
  PressPlay();
  EXPECT_EQ(ProjectContext::GetInstance<GameModeController>()->ActualGameMode(), GameMode::Default);
  EXPECT_TRUE(Level()->LevelId.find("daily") == std::string::npos) << Level()->LevelId;
}

// The calendar stands aside while the game's popup covers it, until the popup says it has closed: its OK and
// the back key both say so.
TEST_F(DailyChallengeUnknownBoardTest, TheErrorPopupOverTheCalendarReportsItsClosingByOkAndByTheBackKey) {
  PlugIn();
  PassTheTutorial();
  std::vector<bool> reported;
  const Connection watching = Controller->AppStateSender()->AppPopupStateChanged.Connect(
      [&](bool opened) { reported.push_back(opened); });
  const std::vector<std::pair<std::string, std::function<void()>>> closings = {
      {"OK", [this] { Player.Tap("button1"); }}, {"the back key", [this] { Player.Back(); }}};
  for (const auto& [name, close] : closings) {
    SCOPED_TRACE(name);
    reported.clear();
    Player.Tap("play");
    Player.Wait(1);
    ASSERT_TRUE(Player.TakesInput("dc_download_error"));
    close();
    Player.Wait(1);
    EXPECT_TRUE(Player.TakesInput("dc_calendar"));
    EXPECT_THAT(reported, testing::ElementsAre(true, false));
  }
}

class DailyChallengeGermanTest : public DailyChallengeGameTest {
 protected:
  DailyChallengeGermanTest() { Language = "de"; }
};

// The fractions follow the German device's decimal comma, and the level events name the player's level and
// the day's board.
TEST_F(DailyChallengeGermanTest, TheDailyEventsWriteFractionsWithACommaAndNameTheLevels) {
  PlugIn();
  PassTheTutorial();
  PlayTodayFromTheCalendar();
  Player.Await("dc_win_screen");
  ASSERT_THAT(Native().Events("dc_calendar_play"), testing::SizeIs(1));
  const AnalyticsEvent play = Native().Events("dc_calendar_play")[0];
  const DateTime today = DailyChallengeTimeManager::Today();
  const float available = static_cast<float>(today.Day()) /
                          static_cast<float>(DateTime::DaysInMonth(today.Year(), today.Month()));
  std::string availableText = fmt::format("{:.2f}", available);
  availableText.replace(availableText.find('.'), 1, ",");
  EXPECT_EQ(play.Parameter("progress"), "0,00");
  EXPECT_EQ(play.Parameter("available"), availableText);
  EXPECT_EQ(play.Parameter("user_level"), std::to_string(LevelsWon + 1)) << "the menu's next level";
  EXPECT_EQ(play.Parameter("level_id"), Board);
  EXPECT_EQ(Native().Events("dc_win_screen").back().Parameter("level_id"), Board);
}

// The menu has no window of the module's to leave open, so its banner says that the day cannot be played.
TEST_F(DailyChallengeUnknownBoardTest, TheBannerSaysItsDayCannotBePlayed) {
  PlugIn();
  ShowBanner();
  Player.Tap("daily");
  Player.Wait(1);
  EXPECT_TRUE(Shows("Something went wrong"));
  EXPECT_EQ(ProjectContext::GetInstance<GameModeController>()->ActualGameMode(), GameMode::Default);
}

// A widget that the game would lend the result screens: its object comes and goes with it.
class ResultScreenWidget : public AbstractWidgetController {
 public:
  Ref<CanvasGroup> Group() const override { return GetComponent<CanvasGroup>(); }
  Ref<RectTransform> ContentParent() const override { return GetComponent<RectTransform>(); }
  void Subscribe() override {}
  void Unsubscribe() override {}
  void Show() override {
    Owner().SetActive(true);
    OnShow();
  }
  void Hide() override {
    Owner().SetActive(false);
    OnHide();
  }
};

class DailyChallengeResultScreenTest : public DailyChallengeGameTest {
 protected:
  DailyChallengeResultScreenTest() { Against = Opponent::None; }

  // The result screens are the game scene's.
  void ToTheBoard() {
    PlugIn();
    PassTheTutorial();
    Player.Tap("play");
    Player.Await("game_screen");
  }

  Ref<DailyChallengeWinScreen> OpenWinScreen(std::vector<Ref<AbstractWidgetController>> widgets = {}) {
    DailyChallengeGameResultScreenSettings settings;
    settings.Month = DailyChallengeTimeManager::Today();
    settings.OnOpenDailyChallengeCalendar = [this](std::array<Vector2, 2>) { ++CalendarOpenings; };
    settings.Widgets = std::move(widgets);
    ProjectContext::GetInstance<WindowsManager>()->Open<DailyChallengeWinScreen>(settings);
    Player.Await("dc_win_screen");
    return Scene::FindComponent<DailyChallengeWinScreen>();
  }

  Ref<AbstractWidgetController> Widget(std::string name) {
    std::unique_ptr<SceneObject>& made = _widgets.emplace_back(SceneObject::CreateTemplate(std::move(name)));
    made->AddComponent<RectTransform>();
    made->AddComponent<CanvasGroup>();
    made->AddComponent<LayoutElement>()->SetPreferredHeight(WidgetHeight);
    return made->AddComponent<ResultScreenWidget>();
  }

  static float TopSpace(const Ref<DailyChallengeWinScreen>& screen) {
    return screen->Owner().FindDescendant("TopSpace")->GetComponent<LayoutElement>()->PreferredHeight();
  }
  static bool Scrolls(const Ref<DailyChallengeWinScreen>& screen) {
    return screen->Owner().FindDescendant("Scroll")->GetComponent<ScrollView>()->IsEnabled();
  }

  static constexpr float WidgetHeight = 300;
  int CalendarOpenings = 0;

 private:
  std::vector<std::unique_ptr<SceneObject>> _widgets;
};

// Three widgets below the texts, a gap between each two: the column starts higher and scrolls, and falls back
// to the plain layout once no widget is left to show.
TEST_F(DailyChallengeResultScreenTest, TheGamesWidgetsFollowTheResultWithAGapBetweenEachTwo) {
  ToTheBoard();
  const Ref<DailyChallengeWinScreen> plain = OpenWinScreen();
  EXPECT_THAT(plain->EmptySpaces(), testing::IsEmpty());
  EXPECT_FALSE(Scrolls(plain));
  const float plainTop = TopSpace(plain);
  EXPECT_EQ(Native().Events("dc_win_screen").back().Parameter("type"), "default");
  ProjectContext::GetInstance<WindowsManager>()->Back();
  Player.Await("game_screen");

  const Ref<DailyChallengeWinScreen> screen =
      OpenWinScreen({Widget("Scores"), Widget("Cups"), Widget("Race")});
  EXPECT_EQ(Native().Events("dc_win_screen").back().Parameter("widgets"), "Scores/Cups/Race");
  ASSERT_THAT(screen->Widgets(), testing::SizeIs(3));
  ASSERT_THAT(screen->EmptySpaces(), testing::SizeIs(2));
  EXPECT_TRUE(Scrolls(screen));
  EXPECT_LT(TopSpace(screen), plainTop);
  // The last of the three has risen and faded in 1.6 s after the opening.
  Player.Wait(2);
  for (const Ref<AbstractWidgetController>& widget : screen->Widgets())
    EXPECT_EQ(widget->Group()->Alpha(), 1);

  screen->Widgets()[0]->Hide();
  EXPECT_FALSE(screen->EmptySpaces()[0]->Owner().IsActiveSelf());
  EXPECT_TRUE(screen->EmptySpaces()[1]->Owner().IsActiveSelf());
  EXPECT_TRUE(Scrolls(screen));
  screen->Widgets()[1]->Hide();
  screen->Widgets()[2]->Hide();
  EXPECT_FALSE(Scrolls(screen));
  EXPECT_EQ(TopSpace(screen), plainTop);
}

// The collect button fades the screen out for 0.8 s before the calendar opens; a second hide meanwhile starts
// the fade over, and the calendar still opens once. The hide step cuts the widgets' entrance short: four
// widgets would still be rising 1.8 s after the opening.
TEST_F(DailyChallengeResultScreenTest, ASecondHideCutsTheFirstShortAndTheCalendarOpensOnce) {
  ToTheBoard();
  const Ref<DailyChallengeWinScreen> screen =
      OpenWinScreen({Widget("Scores"), Widget("Cups"), Widget("Race"), Widget("Map")});
  Player.Wait(0.3);
  Player.Tap("calendar");
  EXPECT_TRUE(screen->IsHiding());
  Player.Wait(0.5);
  int hides = 0;
  screen->PlayHide([&] { ++hides; }, nullptr);
  Player.Wait(0.5);
  EXPECT_EQ(CalendarOpenings, 0) << "the first fade would have ended by now";
  EXPECT_TRUE(screen->IsShowingWidgets());
  Player.Wait(0.4);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(CalendarOpenings, 1);
  EXPECT_FALSE(screen->IsHiding());
  EXPECT_FALSE(screen->IsShowingWidgets());
}

// The game's widgets come to the daily screens as to its own win screen: whatever a feature registered, here
// a card in the tournaments' place, whose waiting pop-up may show once a screen's widgets have risen.
TEST_F(DailyChallengeResultScreenTest, TheDailyModeHandsItsScreensTheWidgetsOfTheGamesWinScreen) {
  struct Lent : IWidgetProvider {
    Ref<AbstractWidgetController> Card;
    int PendingPopUps = 0;
    Ref<AbstractWidgetController> ProvideTemplate() override { return Card; }
    void ShowPendingPopUp() override { ++PendingPopUps; }
  };
  ToTheBoard();
  const auto lent = std::make_shared<Lent>();
  lent->Card = Widget("Cups");
  ProjectContext::GetInstance<WinScreenWidgetsProvider>()->Register(WinScreenWidgetType::Tournaments, lent);
  const auto names = [](const std::vector<Ref<AbstractWidgetController>>& widgets) {
    std::vector<std::string> shown;
    for (const Ref<AbstractWidgetController>& widget : widgets) shown.push_back(widget->Owner().Name());
    return shown;
  };

  ShowLoseScreenAt(0.5F);
  const Ref<DailyChallengeLoseScreen> lose = Scene::FindComponent<DailyChallengeLoseScreen>();
  EXPECT_THAT(names(lose->Widgets()), testing::ElementsAre("Cups"));
  EXPECT_TRUE(lose->IsShowingWidgets());
  EXPECT_EQ(lent->PendingPopUps, 0);
  Player.WaitFor("the risen widgets", [&] { return !lose->IsShowingWidgets(); });
  Player.Wait(0.1);
  EXPECT_EQ(lent->PendingPopUps, 1);
  Player.Back();
  Player.Await("dc_calendar");
  Player.Tap("play");
  Player.Await("game_screen");
  Level()->SetScore(Target() - 10, /*isBot=*/false);
  Player.Autoplay();
  Player.Await("dc_win_screen");
  EXPECT_THAT(names(Scene::FindComponent<DailyChallengeWinScreen>()->Widgets()),
              testing::ElementsAre("Cups"));
  EXPECT_EQ(Native().Events("dc_win_screen").back().Parameter("widgets"), "Cups");
  Player.Wait(2);
  EXPECT_EQ(lent->PendingPopUps, 2);
}

// The tournament's card on a daily result screen leads to the tournament, whose play button starts the game's
// own next level: an ordinary one, not a daily one.
TEST_F(DailyChallengeResultScreenTest, TheTournamentsPlayFromADailyResultScreenStartsAnOrdinaryLevel) {
  ToTheBoard();
  ShowLoseScreenAt(0.5F);
  ASSERT_EQ(ProjectContext::GetInstance<GameModeController>()->ActualGameMode(), GameMode::DailyChallenge);
  TournamentsAppStateSender().PlayLevelRequested({});
  Player.Await("game_screen");
  EXPECT_EQ(ProjectContext::GetInstance<GameModeController>()->ActualGameMode(), GameMode::Default);
  EXPECT_NE(Level()->LevelId, Board);
}

// A tablet that turns under a result screen lays its column out for the way it is now held, and back again:
// the gap over the star is that way's share of the safe area, and the star's room that way's height. A widget
// keeps a card's width in the middle of the column either way.
TEST_F(DailyChallengeResultScreenTest, ATurningTabletLaysTheResultColumnOutForTheWayItIsHeld) {
  struct Held {
    int Width, Height;
    float Share, Room;
  };
  Device = ScreenMetrics::Tablet();
  CanRotate = true;
  ToTheBoard();
  const Ref<DailyChallengeWinScreen> screen = OpenWinScreen({Widget("Scores")});
  Player.Wait(2);
  const Ref<SceneObject> body = screen->Owner().FindDescendant("Body");
  const Ref<SceneObject> room = screen->Owner().FindDescendant("PreviewFrame");
  for (const Held held : {Held{2048, 1536, 0.17F, 170}, Held{1536, 2048, 0.26F, 240}}) {
    Player.ResizeWindow(held.Width, held.Height);
    Player.Wait(0.5);
    const float safeHeight = body->GetComponent<RectTransform>()->Height();
    EXPECT_NEAR(TopSpace(screen) / safeHeight, held.Share, 0.01F) << held.Width;
    EXPECT_EQ(room->GetComponent<LayoutElement>()->PreferredHeight(), held.Room) << held.Width;
    const Rect card = ScreenSpace::BoundsOf(*screen->Widgets()[0]->GetComponent<RectTransform>());
    const Rect column = ScreenSpace::BoundsOf(*room->GetComponent<RectTransform>());
    EXPECT_NEAR(card.Center().x, column.Center().x, 1) << held.Width;
    EXPECT_LT(card.width, column.width * 0.6F) << held.Width;
  }
}

// The lose screen has no fade: the back key leads to the calendar at once and reports itself once.
TEST_F(DailyChallengeResultScreenTest, TheLoseScreensBackKeyOpensTheCalendarAndSendsOneCloseEvent) {
  ToTheBoard();
  ShowLoseScreenAt(0.5F);
  Player.Wait(0.5);
  Player.Back();
  Player.Await("dc_calendar");
  const auto closes = Native().Events("dc_lose_screen_close");
  ASSERT_THAT(closes, testing::SizeIs(1));
  EXPECT_EQ(closes[0].Parameter("action"), "back");
}

// For a person to look at, in the folder that PLUMBAY_SHOTS names: the tutorial and the calendar after a won
// day, on both devices in three languages. Each language needs a data folder of its own, since the first
// start keeps it.
class DailyChallengeLookTest : public DailyChallengeGameTest,
                               public testing::WithParamInterface<std::tuple<bool, std::string>> {
 protected:
  DailyChallengeLookTest() {
    const auto& [tablet, language] = GetParam();
    Against = Opponent::None;
    Device = tablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone();
    Language = language;
  }

  // The page may be mirrored, its digits never.
  static void ExpectReadableDigits() {
    for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& cell :
         Scene::FindComponent<DailyChallengeCalendarWindow>()->GetCurrentMonth()->Days()) {
      if (cell->Owner().IsActiveSelf() && !cell->ShownDigits().empty()) {
        EXPECT_GT(cell->Owner().Find("Digits")->WorldScale().x, 0) << cell->Data()->Date.Day();
      }
    }
  }

  void TakeShot(const std::string& window) {
    const auto& [tablet, language] = GetParam();
    if (const char* folder = std::getenv("PLUMBAY_SHOTS")) {
      Player.Shot(std::filesystem::path(folder) /
                  fmt::format("{}_{}_{}.png", window, tablet ? "tablet" : "phone", language));
    }
  }
};

TEST_P(DailyChallengeLookTest, TheCalendarShowsTheWonDay) {
  const std::string language = std::get<1>(GetParam());
  PlugIn();
  ShowBanner();
  TakeShot("dc_banner_play");
  Banner->Hide();
  DailyChallengeContext::GetInstance<DailyChallengeDataController>()->UpdateProgressForDay(
      DailyChallengeTimeManager::Today(), 0.6F);
  Banner->Show();
  Player.Wait(0.5);
  TakeShot("dc_banner_continue");
  Banner->Hide();
  Banner->Unsubscribe();
  PassTheTutorial([&] {
    TakeShot("dc_tutorial");
    ExpectReadableDigits();
  });
  PlayTodayFromTheCalendar();
  Player.Await("dc_win_screen");
  Player.Wait(1);
  TakeShot("dc_win_screen");
  Player.Tap("calendar");
  Player.WaitFor("the star", [] {
    const auto calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
    return calendar && calendar->IsStarFlyAnimationPlaying();
  });
  Player.Wait(0.2);
  TakeShot("dc_calendar_star_mask");
  Player.Wait(0.4);
  TakeShot("dc_calendar_star");
  Player.Await("dc_calendar");
  Player.Wait(1);
  TakeShot("dc_calendar");
  ExpectReadableDigits();
  // Halfway through the slide to the month before, and there. An Arabic screen is mirrored, months too.
  const bool mirrored = language == "ar";
  Player.Drag({mirrored ? 700.0F : 100.0F, 1500}, {mirrored ? 100.0F : 700.0F, 1500});
  Player.Wait(0.1);
  TakeShot("dc_calendar_sliding");
  Player.Wait(0.2);
  TakeShot("dc_calendar_previous");
  Player.Tap("next");
  Player.Wait(0.3);
  // The shown month's cup picture that cannot come, as its page would tell.
  const std::shared_ptr<DailyChallengeCalendarMonthData> shown =
      Scene::FindComponent<DailyChallengeCalendarWindow>()->GetCurrentMonth()->Data();
  shown->ToastRequest(shown->Month, DailyChallengeToastType::error);
  Player.Wait(0.6);
  TakeShot("dc_calendar_toast");
  // The menu's banner with the day won.
  Player.Back();
  Player.Await("main_screen");
  ShowBanner();
  TakeShot("dc_banner_completed");
  Banner->Hide();
  Banner->Unsubscribe();
  OpenCalendar();
  Player.Await("dc_calendar");
  Player.Wait(0.5);  // The calendar takes input once it has faded in.
  // The lose screen shows how far the level came, and starts it again.
  Player.Tap("play");
  Player.Await("game_screen");
  ShowLoseScreenAt(0.996F);
  Player.Wait(1);
  TakeShot("dc_lose_screen");
  if (language == "en") {
    EXPECT_TRUE(Shows("99% done"));
  }
  // As it is drawn, left to right: the percent sign follows the number, in Arabic too.
  const std::string title = Scene::FindComponent<DailyChallengeLoseScreen>()
                                ->Owner()
                                .FindDescendant("Title")
                                ->GetComponent<Text>()
                                ->GetText();
  EXPECT_THAT(title, testing::AnyOf(testing::HasSubstr("99%"), testing::HasSubstr("99 %"),
                                    testing::HasSubstr("\u0669\u0669%")))
      << title;
  Player.Tap("restart");
  Player.Await("game_screen");
  EXPECT_EQ(Native().Events("g_game_start").back().Parameter("placement"), "lose_screen");

  // A month won in full brings its cup; this fixture serves no cup picture, so the placeholder stays.
  const DateTime previous = DailyChallengeTimeManager::Today().AddMonths(-1);
  const auto data = DailyChallengeContext::GetInstance<DailyChallengeDataController>();
  for (int day = 1; day <= DateTime::DaysInMonth(previous.Year(), previous.Month()); ++day)
    data->UpdateProgressForDay(DateTime(previous.Year(), previous.Month(), day), 1);
  OpenCalendar();
  Player.Wait(0.2);
  TakeShot("dc_get_award_flight");
  Player.Await("dc_get_award");
  Player.Wait(1.2);
  TakeShot("dc_get_award");
  // Its picture does not come, which a toast says once the loader has run its rounds.
  Player.WaitFor("the toast",
                 [&] { return Native().Events("dc_toast_show").back().Parameter("screen") == "cup"; });
  Player.Wait(0.6);
  TakeShot("dc_toast");
  Player.Tap("collect");
  Player.Await("dc_calendar");
  Player.Wait(0.5);
  TakeShot("dc_calendar_cup");
}

TEST_P(DailyChallengeLookTest, TheImageWinScreenShowsTheLevelsPicture) {
  CustomImages = true;
  PlugIn();
  PassTheTutorial();
  PlayTodayFromTheCalendar();
  Player.Await("dc_win_screen");
  Player.Wait(1);
  TakeShot("dc_image_win_screen");
  // A wrapped text reads from its first line down, in Arabic too: the day comes first.
  const Ref<Text> description = Scene::FindComponent<DailyChallengeImageWinScreen>()
                                    ->Owner()
                                    .FindDescendant("Description")
                                    ->GetComponent<Text>();
  if (description->Lines().size() > 1) {
    const TextLine& first = description->Lines().front();
    const std::string day = fmt::format("{}", DailyChallengeTimeManager::Today().Day());
    EXPECT_NE(description->GetText().substr(first.Begin, first.Length).find(day), std::string::npos)
        << description->GetText();
  }
  Player.Tap("calendar");
  Player.WaitFor("the picture", [] {
    const auto calendar = Scene::FindComponent<DailyChallengeCalendarWindow>();
    return calendar && calendar->IsStarFlyAnimationPlaying();
  });
  Player.Wait(0.5);
  TakeShot("dc_calendar_picture_flight");
  Player.Await("dc_calendar");
  Player.Wait(0.5);
  TakeShot("dc_calendar_pictures");
  // Chosen, the won day's picture takes the marker's frame.
  for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& cell :
       Scene::FindComponent<DailyChallengeCalendarWindow>()->GetCurrentMonth()->Days()) {
    if (cell->Data()->Date.Date() == DailyChallengeTimeManager::Today().Date())
      cell->GetComponent<Button>()->Clicked();
  }
  Player.Wait(0.3);
  TakeShot("dc_calendar_picture_selected");
}

INSTANTIATE_TEST_SUITE_P(Shapes, DailyChallengeLookTest,
                         testing::Combine(testing::Bool(), testing::Values("en", "ar", "de")));

}  // namespace
}  // namespace plumbay
