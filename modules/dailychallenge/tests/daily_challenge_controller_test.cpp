/*
 * Drives a DailyChallengeController from both sides: the game's events and the calendar's
 * callbacks go in, and what comes out is read from text logs, analytics events and stored
 * preferences. RecordingGame and RecordingWindows append a line per recorded call, so the order of
 * those lines is part of what is checked. The fixture builds the controller but does not
 * initialize it, which lets a test put a record in the store or set the awards manager first. Work
 * that the controller puts off, such as closing the game's screens or opening the tutorial,
 * happens only when a test runs frames.
 */
#include "modules/dailychallenge/controller/daily_challenge_controller.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/net/reachability.h"
#include "engine/platform/preferences.h"
#include "modules/awards/awards_manager.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_windows.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/notifications/daily_challenge_notification_controller.h"
#include "modules/dailychallenge/register_types.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "modules/ui/windows/windows_manager.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using DailyChallengeAnalytics::PlayClickSource;
using DailyChallengeAnalytics::ShowCalendarPlacement;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays the game's part towards the module. The fixed answers matter: level "12" and "dc_level_4"
// come back in the play event's parameters. Tests also raise the interface's own events on it,
// such as LevelComplete, to speak as the game.
class RecordingGame : public IDailyChallengeAppStateSender {
 public:
  int SessionNumber() const override { return 1; }
  bool IsSound() const override { return true; }
  std::string UserLevel() const override { return "12"; }
  std::string LevelId() const override { return "dc_level_4"; }
  void RequestLevelStart(DateTime date, float progress, PlayClickSource source, bool isLocal) override {
    // The progress is printed in its shortest form, so 0.25F reads "0.25" and zero reads "0";
    // expected strings must be written the same way.
    Calls.push_back(
        fmt::format("start {} {} {} {}", date.ToString("yyyy-MM-dd"), progress, NameOf(source), isLocal));
  }
  void RequestLevelStartError(DateTime, const MirelPopupData&, const IFallbackData&,
                              const Ref<IWindowsManager>&) override {}
  void SetStatusBarState(StatusBarStyle style, bool isEnable) override {
    Calls.push_back(fmt::format("status bar {} {}", NameOf(style), isEnable));
  }
  void OnTabBarClick(TabBarButtonType type) override { Calls.push_back(fmt::format("tab {}", NameOf(type))); }
  void OnBackEscape() override { Calls.emplace_back("back"); }
  void OnMonthProgressChanged(DateTime monthDate, int completedDays) override {
    Calls.push_back(fmt::format("progress {} {}", monthDate.ToString("yyyy-MM-dd"), completedDays));
  }
  void OnCompletedMonth(DateTime monthDate) override {
    Calls.push_back(fmt::format("completed {}", monthDate.ToString("yyyy-MM-dd")));
  }
  std::vector<TabBarButtonType> GetTabBarButtons() const override { return {}; }
  void CloseProjectUI() override { Calls.emplace_back("close project ui"); }
  // The action is dropped, so nothing that a caller hangs on the loading screen runs here.
  void ShowLoadingScreen(Action) override {}
  void CloseLoadingScreen() override {}

  std::vector<std::string> Calls;
};

// A window as the manager announces it, with the status bar it asks for.
class AnnouncedWindow : public IWindowController {
 public:
  explicit AnnouncedWindow(std::string id) : _id(std::move(id)) {}
  MirelUiMultiTouch MultiTouch() const override { return MirelUiMultiTouch::Ignore; }
  bool IsStatusBar() const override { return true; }
  StatusBarStyle StatusBar() const override { return StatusBarStyle::Dark; }
  bool IsOneOff() const override { return false; }
  Ref<SafeAreaBase> SafeArea() const override { return nullptr; }
  const TypeInfo& ViewType() const override { return TypeOf<AbstractWindowView>(); }
  Ref<SceneObject> GetView() const override { return nullptr; }
  // RecordingWindows::IsCalendar compares this id, so the id given at construction decides whether
  // the window counts as the calendar.
  std::string ScreenId() const override { return _id; }
  void Init(Ref<IWindowsManager>, Ref<AbstractWindowView>, Ref<ILocalizationListener>) override {}

 private:
  void StartInput() override {}
  void StopInput() override {}
  void ShowWindow(bool, Action) override {}
  void HideWindow(bool, Action) override {}
  void TurnWindow(MirelScreenOrientation) override {}
  void DestroyWindow() override {}

  std::string _id;
};

// Opens nothing on screen. It logs the request and keeps the last calendar settings, whose
// callbacks the tests then call as the calendar window would. Until a test calls OnSubscribe no
// window has subscribed.
class RecordingWindows : public IDailyChallengeWindows {
 public:
  void OpenCalendar(IWindowsManager&, const DailyChallengeCalendarWindowSettings& settings) override {
    Calendar = settings;
    // StarCorners tests true when corners were handed over, which separates the two ways of
    // opening in the log.
    Calls.emplace_back(settings.StarCorners ? "calendar with corners" : "calendar");
  }
  void OpenTutorial(IWindowsManager&, const DailyChallengeTutorialSettings& settings) override {
    Calls.push_back(fmt::format("tutorial {}", settings.CurrentPage));
  }
  bool IsCalendar(const IWindowController& window) const override { return window.ScreenId() == "calendar"; }

  DailyChallengeCalendarWindowSettings Calendar;
  std::vector<std::string> Calls;
};

// Holds the controller with its collaborators. The collaborators are declared before the
// controller, so they are destroyed after it.
class ModuleController : public NativeServicesTest {
 protected:
  ModuleController() {
    RegisterDailyChallengeTypes();
    StartServices();
    Reachability::Override(false);
    // Two seconds before midnight on the last day of a 31-day month: a short run crosses into a
    // new day and a new month, and going back three months has no 31 February to land on.
    SetToday({2024, 5, 31, 23, 59, 58});
  }

  // With a zero offset the local time given is also the UTC time, so the dates in the tests need
  // no conversion.
  static void SetToday(DateTime local) {
    Clock::SetUtcOffset(TimeSpan(0, 0, 0));
    Clock::SetVirtual(local.WithKind(DateTimeKind::Utc));
  }

  // Call it after store and awards are prepared, since both pointers are handed over here as they
  // stand at that moment.
  void Initialize() {
    controller.Initialize({.WindowsManagerTemplate = Assets::Load<WindowsManager>("ui/window_canvas"),
                           .DataProvider = store,
                           .AppStateSender = game,
                           .JsonProvider = std::make_shared<LibraryJsonProvider>(),
                           .MirelAppController = Services().App,
                           .MirelAbController = Services().Ab,
                           .AwardsManager = awards,
                           .Windows = windows,
                           .AppVersion = "1.1.0",
                           .InitializedCallback = [this] { ++initialized; }});
  }

  // Writes through to Preferences, which is why tests can look for the "DailyChallenge_Data" key
  // there directly.
  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  std::shared_ptr<RecordingGame> game = std::make_shared<RecordingGame>();
  std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>();
  // Null unless a test sets it before Initialize, so most tests run the module without awards.
  std::shared_ptr<awards::AwardsManager> awards;
  DailyChallengeController controller;
  int initialized = 0;
};

// The controller may be asked anything before Initialize. Queries give zero, false, empty or null,
// and commands do nothing: neither log gains a line and no record is written.
TEST_F(ModuleController, BeforeInitializationEveryAnswerIsNeutral) {
  EXPECT_EQ(controller.GetProgressForDay({2024, 5, 2}), 0.0F);
  EXPECT_FALSE(controller.IsAvailableDaysInCurrentMonth());
  EXPECT_EQ(controller.GetAvailableDays(), 0);
  EXPECT_EQ(controller.GetCompletedDaysForMonth({2024, 5, 2}), 0);
  EXPECT_THAT(controller.GetCompletedMonthsDates(), IsEmpty());
  EXPECT_THAT(controller.GetAllAvailableMonthsDates(), IsEmpty());
  EXPECT_EQ(controller.GetResourceString({2024, 5, 2}, "dc05_2024"), "");
  // Missing bytes are nullopt, while a missing string is just empty, so a caller can't tell a
  // missing string from an empty one.
  EXPECT_EQ(controller.GetResourceBytes({2024, 5, 2}, "dc05_2024"), std::nullopt);
  EXPECT_EQ(controller.Data(), nullptr);
  controller.RestartLevelFromLoseScreen();
  controller.OpenCalendar(ShowCalendarPlacement::banner, true);
  controller.SetStatusBarStyle(StatusBarStyle::Light, true);
  EXPECT_FALSE(controller.GetTabBarTemplate());
  EXPECT_THAT(game->Calls, IsEmpty());
  EXPECT_THAT(windows->Calls, IsEmpty());
  EXPECT_FALSE(Preferences::HasKey("DailyChallenge_Data"));
}

// 31 May less three months falls on 29 February, so the calendar runs from February to May, four
// months with both ends included. Initialization also saves the record and binds the controller
// and its calendar data in the shared context.
TEST_F(ModuleController, AFirstStartBuildsTheMonthsFromThreeMonthsBackAndSavesThem) {
  Initialize();
  EXPECT_TRUE(controller.IsInitialized());
  EXPECT_EQ(initialized, 1);
  std::vector<std::string> months;
  for (const auto& month : controller.CalendarData()->GetMonthsData()) months.push_back(month->DateKey);
  EXPECT_THAT(months, ElementsAre("2_2024", "3_2024", "4_2024", "5_2024"));
  EXPECT_TRUE(Preferences::HasKey("DailyChallenge_Data"));
  EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeController>().Get(), &controller);
  EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>().Get(),
            controller.CalendarData().get());
  // No notification adapter was passed to Initialize, so the context holds none.
  EXPECT_FALSE(DailyChallengeContext::GetInstance<IDailyChallengeNotificationAdapter>());
}

// The stored JSON breaks off in the middle of a list. The module still starts, with the same four
// months as on a first start.
TEST_F(ModuleController, AMalformedProgressRecordStillLetsTheModuleStart) {
  store->SetValue("DailyChallenge_Data", std::string("{\"Months\":[1,"));
  Initialize();
  EXPECT_TRUE(controller.IsInitialized());
  EXPECT_EQ(controller.CalendarData()->GetMonthsData().size(), 4U);
}

// Progress and completion both reach the game as a "progress" call with the month's count of
// completed days; a failed level changes no stored progress and makes no call.
TEST_F(ModuleController, LevelEventsAreRecordedAndTheGameHearsOfTheMonth) {
  Initialize();
  game->LevelProgressChanged({2024, 5, 3}, 0.5F);
  game->LevelComplete({2024, 5, 4}, 1.0F);
  game->LevelFailed({2024, 5, 5}, 0.7F);
  EXPECT_EQ(controller.GetProgressForDay({2024, 5, 3}), 0.5F);
  EXPECT_EQ(controller.GetProgressForDay({2024, 5, 5}), 0.0F);
  // Half of 3 May leaves the count at 0 and the full 4 May raises it to 1. Nothing is logged for
  // the failed 5 May.
  EXPECT_THAT(game->Calls, ElementsAre("progress 2024-05-03 0", "progress 2024-05-04 1"));
  EXPECT_TRUE(controller.IsAvailableDaysInCurrentMonth());
  // Goes over 4 May again, which is already complete; the count still ends at 31, so a day is not
  // counted twice.
  for (int day = 1; day <= 31; ++day) game->LevelComplete({2024, 5, day}, 1.0F);
  EXPECT_EQ(game->Calls.back(), "progress 2024-05-31 31");
  // The month's completion is announced before the progress call of the same day, so it is the
  // last but one entry.
  EXPECT_EQ(game->Calls.at(game->Calls.size() - 2), "completed 2024-05-31");
  EXPECT_FALSE(controller.IsAvailableDaysInCurrentMonth());
}

// Differences are counted from today, 31 May: the 30th gives day_diff -1, and 2 April gives
// month_diff -1.
TEST_F(ModuleController, APlayEventSaysWhichDayAndHowItStands) {
  Initialize();
  // Completing today first is what makes the second event below say "completed" and "restart".
  game->LevelComplete({2024, 5, 31}, 1.0F);
  game->LevelStarted({2024, 5, 30}, 0.3F, PlayClickSource::calendar);
  game->LevelStarted({2024, 5, 31}, 1.0F, PlayClickSource::banner);
  game->LevelStarted({2024, 4, 2}, 0.0F, PlayClickSource::calendar);
  const auto events = Native().Events("dc_calendar_play");
  ASSERT_EQ(events.size(), 3U);
  // The whole parameter text is compared, so the order of the keys and the form of the values
  // count too. The 0.3 handed in shows as the state "inprogress"; the "progress" of 0.03 agrees
  // with one completed day out of May's 31, 1/31 = 0.032.
  EXPECT_EQ(
      events[0].Parameters,
      R"({"day":"past","day_diff":"-1","month":"2024_05","month_diff":"0","state":"inprogress","progress":"0.03",)"
      R"("available":"1.00","user_level":12,"level_id":"dc_level_4","source":"calendar","type":"start","module_ver":"2.7.3"})");
  EXPECT_EQ(events[1].Parameter("day"), "current");
  EXPECT_EQ(events[1].Parameter("state"), "completed");
  EXPECT_EQ(events[1].Parameter("type"), "restart");
  EXPECT_EQ(events[2].Parameter("month_diff"), "-1");
  EXPECT_EQ(events[2].Parameter("state"), "new");
  EXPECT_EQ(events[2].Parameter("available"), "1.00");
}

// The lose screen gives no date, so the controller takes today's, together with the progress
// stored for it.
TEST_F(ModuleController, ALostLevelAlwaysRestartsAsTodays) {
  Initialize();
  game->LevelProgressChanged({2024, 5, 31}, 0.25F);
  controller.RestartLevelFromLoseScreen();
  // Contains rather than ElementsAre, because the progress event above has already left its own
  // line in the log.
  EXPECT_THAT(game->Calls, testing::Contains("start 2024-05-31 0.25 lose_screen false"));
  EXPECT_EQ(controller.LastRequestedLevelDate, DateTime(2024, 5, 31));
}

// The date is compared as frames run. Two frames stay within 31 May; three seconds from 23:59:58
// pass midnight and raise one change, and a further second raises no other.
TEST_F(ModuleController, MidnightIsHeardOnceAndSoIsAClockSetBack) {
  Initialize();
  int changes = 0;
  Tracked listener;
  controller.OnDateChanged.Add(&listener, [&] { ++changes; });
  RunFrames(2);
  EXPECT_EQ(changes, 0);
  RunFor(3);
  EXPECT_EQ(changes, 1);
  // The calendar has grown by June without a new initialization.
  EXPECT_EQ(controller.CalendarData()->GetMonthsData().back()->DateKey, "6_2024");
  RunFor(1);
  EXPECT_EQ(changes, 1);
  // A date that goes back is a change like any other, so the count goes up here as well.
  SetToday({2024, 5, 30, 12, 0, 0});
  RunFrames(1);
  EXPECT_EQ(changes, 2);
}

// Given star corners, the game's screens stay for one more frame after the calendar is asked for;
// without corners they close within the call itself.
TEST_F(ModuleController, TheCalendarOpensAndTheGamesScreensCloseAtOnceOrAfterTheStarsFrame) {
  Initialize();
  controller.OpenCalendar({Vector2(0.1F, 0.2F), Vector2(0.3F, 0.4F)}, ShowCalendarPlacement::win_screen);
  EXPECT_THAT(windows->Calls, ElementsAre("calendar with corners"));
  // Empty on purpose before the frame runs: closing the game's screens at once would fail here.
  EXPECT_THAT(game->Calls, IsEmpty());
  RunFrames(1);
  EXPECT_THAT(game->Calls, ElementsAre("close project ui"));
  EXPECT_EQ(controller.ActualPlacement, ShowCalendarPlacement::win_screen);

  controller.OpenCalendar(ShowCalendarPlacement::banner, DateTime(2024, 3, 1));
  EXPECT_THAT(game->Calls, ElementsAre("close project ui", "close project ui"));
  // The months are February to May, so March, asked for by date, stands at index 1.
  EXPECT_EQ(controller.CalendarData()->OpeningMonthIndex, 1);
  const auto shows = Native().Events("dc_calendar_show");
  ASSERT_EQ(shows.size(), 2U);
  EXPECT_EQ(shows[0].Parameter("from"), "win_screen");
  EXPECT_EQ(shows[1].Parameter("state"), "loading");  // No pack of March is on disk.

  // The settings carry the game's handlers: a tab click or a back press in the calendar arrives at
  // the game unchanged.
  windows->Calendar.OnTabBarClick(TabBarButtonType::Main);
  windows->Calendar.OnBackEscape();
  EXPECT_THAT(game->Calls, ElementsAre("close project ui", "close project ui", "tab Main", "back"));
}

// Two subscriptions within one frame lead to a single tutorial, opened on the next frame at page
// 0. IsTutorialShown is then set, and a later subscription opens nothing more.
TEST_F(ModuleController, TheTutorialOpensOnceAFrameAfterTheCalendarsFirstSubscription) {
  Initialize();
  controller.OpenCalendar(ShowCalendarPlacement::start_screen, false);
  windows->Calendar.OnSubscribe();
  windows->Calendar.OnSubscribe();
  EXPECT_THAT(windows->Calls, ElementsAre("calendar"));
  RunFrames(1);
  EXPECT_THAT(windows->Calls, ElementsAre("calendar", "tutorial 0"));
  EXPECT_TRUE(controller.Data()->IsTutorialShown);
  EXPECT_EQ(Native().Events("dc_calendar_info_show").size(), 1U);
  windows->Calendar.OnSubscribe();
  RunFrames(2);
  EXPECT_EQ(windows->Calls.size(), 2U);
}

// Opening a window makes the controller pass that window's status bar wishes on to the game, and
// keep the window in CalendarWindow if it is the calendar. Any other window opening empties that
// reference, and so does CloseDailyUI.
TEST_F(ModuleController, TheModulesWindowsSetTheStatusBarAndTheGameCanCloseThem) {
  Initialize();
  ASSERT_TRUE(controller.WindowsManager());
  EXPECT_EQ(DailyChallengeContext::GetInstance<WindowsManager>().Get(), controller.WindowsManager().Get());
  AnnouncedWindow calendar("calendar");
  AnnouncedWindow cup("cup");
  controller.WindowsManager()->OpenWindow(calendar);
  EXPECT_EQ(controller.CalendarWindow.Get(), &calendar);
  controller.WindowsManager()->OpenWindow(cup);
  EXPECT_FALSE(controller.CalendarWindow);
  // Both windows ask for a dark, visible bar, and the second request is passed on although it
  // equals the first.
  EXPECT_THAT(game->Calls, ElementsAre("status bar Dark true", "status bar Dark true"));
  controller.WindowsManager()->OpenWindow(calendar);
  game->CloseDailyUI();
  EXPECT_FALSE(controller.CalendarWindow);
}

// Being offline, the first download finishes with no catalogue, so the retry has a reason to ask
// again.
TEST_F(ModuleController, TheAwardsRetryAsksForTheCatalogueWhileThereIsNone) {
  awards = std::make_shared<awards::AwardsManager>();
  Initialize();
  RunFrames(2);  // The first update starts a frame after initialization.
  ASSERT_TRUE(RunUntil([this] { return !controller.ResourceManager()->IsDownloading(); }));
  // The finish event is sent for an attempt that got nothing as well, which lets the attempts be
  // counted.
  ASSERT_EQ(Native().Events("dc_download_catalog_finish").size(), 1U);  // Offline.
  awards->ShowChallengesAwardsRetry();
  ASSERT_TRUE(RunUntil([this] { return !controller.ResourceManager()->IsDownloading(); }));
  EXPECT_EQ(Native().Events("dc_download_catalog_finish").size(), 2U);
}

// The counterpart of the test above: a catalogue already in the store makes the retry start no
// download.
TEST_F(ModuleController, TheAwardsRetryWithACatalogueHeldDoesNothing) {
  DailyChallengeResourceManager::ResourceManagerData catalogue;
  catalogue.Content = {{"5_2024", "p", "v", 15}};
  // Must be stored before Initialize so that the resource manager finds it when it starts.
  store->SetValue(std::string(DailyChallengeResourceManager::DataKey), catalogue);
  awards = std::make_shared<awards::AwardsManager>();
  Initialize();
  RunFrames(2);  // The first update starts a frame after initialization.
  ASSERT_TRUE(RunUntil([this] { return !controller.ResourceManager()->IsDownloading(); }));
  // Drops the events of the start, so that the check at the end sees only what the retry causes.
  Native().Forget();
  awards->ShowChallengesAwardsRetry();
  RunFrames(2);
  EXPECT_FALSE(controller.ResourceManager()->IsDownloading());
  EXPECT_THAT(Native().Events("dc_download_catalog_finish"), IsEmpty());
}

// The settings come from JSON by asset name without its extension, and then steer the controller:
// the months to go back and the local flag of a level start both follow from them.
TEST_F(ModuleController, SettingsAreAssetsOfTheGamesContent) {
  // This local store hides the fixture's data provider of the same name, hence this->store further
  // down.
  const AssetStore store({"daily.json", "sounds.json"}, [](const std::string& file) {
    return ToBytes(
        file == "daily.json"
            ? R"({"type": "DailyChallengeSettings", "appId": 12, "releaseUrl": "https://dc.example",
                            "useLocalZor": true, "monthBeforeInstallDate": 2})"
            : R"({"type": "DailyChallengeSoundSettings", "data": []})");
  });
  const Ref<DailyChallengeSettings> settings = store.Load<DailyChallengeSettings>("daily");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->AppId, 12);
  EXPECT_EQ(settings->Url, "https://dc.example");
  EXPECT_TRUE(settings->UseLocalZor);
  EXPECT_EQ(settings->MonthBeforeInstallDate, 2);
  EXPECT_EQ(settings->RequestServerTimeTimeout, 5);  // A fresh asset's default.
  EXPECT_TRUE(store.Load<DailyChallengeSoundSettings>("sounds"));

  // Only three fields are given, with no window manager, windows or awards; the module still
  // builds its calendar and starts levels.
  controller.Initialize({.Settings = settings, .DataProvider = this->store, .AppStateSender = game});
  EXPECT_TRUE(controller.UseCustomImageForDays() == false);
  EXPECT_EQ(controller.CalendarData()->GetMonthsData().size(), 3U);  // From two months back.
  controller.RestartLevelFromLoseScreen();
  // The last word is true where the default settings gave false, because UseLocalZor is set.
  // Nothing was played on 31 May, so its progress is 0.
  EXPECT_THAT(game->Calls, testing::Contains("start 2024-05-31 0 lose_screen true"));
}

}  // namespace
}  // namespace plumbay
