#include "modules/dailychallenge/controller/daily_challenge_controller.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/net/reachability.h"
#include "engine/platform/preferences.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/notifications/daily_challenge_notification_controller.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using DailyChallengeAnalytics::PlayClickSource;
using testing::ElementsAre;
using testing::IsEmpty;

class RecordingGame : public IDailyChallengeAppStateSender {
 public:
  int SessionNumber() const override { return 1; }
  bool IsSound() const override { return true; }
  std::string UserLevel() const override { return "12"; }
  std::string LevelId() const override { return "dc_level_4"; }
  void RequestLevelStart(DateTime date, float progress, PlayClickSource source, bool isLocal) override {
    Calls.push_back(
        fmt::format("start {} {} {} {}", date.ToString("yyyy-MM-dd"), progress, NameOf(source), isLocal));
  }
  void RequestLevelStartError(DateTime, const MirelPopupData&, const IFallbackData&,
                              const Ref<IWindowsManager>&) override {}
  void SetStatusBarState(StatusBarStyle, bool) override {}
  void OnTabBarClick(TabBarButtonType) override {}
  void OnBackEscape() override {}
  void OnMonthProgressChanged(DateTime monthDate, int completedDays) override {
    Calls.push_back(fmt::format("progress {} {}", monthDate.ToString("yyyy-MM-dd"), completedDays));
  }
  void OnCompletedMonth(DateTime monthDate) override {
    Calls.push_back(fmt::format("completed {}", monthDate.ToString("yyyy-MM-dd")));
  }
  std::vector<TabBarButtonType> GetTabBarButtons() const override { return {}; }
  void CloseProjectUI() override {}
  void ShowLoadingScreen(Action) override {}
  void CloseLoadingScreen() override {}

  std::vector<std::string> Calls;
};

class ModuleController : public NativeServicesTest {
 protected:
  ModuleController() {
    StartServices();
    Reachability::Override(false);
    SetToday({2024, 5, 31, 23, 59, 58});
  }

  static void SetToday(DateTime local) {
    Clock::SetUtcOffset(TimeSpan(0, 0, 0));
    Clock::SetVirtual(local.WithKind(DateTimeKind::Utc));
  }

  void Initialize() {
    controller.Initialize({.DataProvider = store,
                           .AppStateSender = game,
                           .JsonProvider = std::make_shared<LibraryJsonProvider>(),
                           .MirelAppController = Services().App,
                           .MirelAbController = Services().Ab,
                           .AppVersion = "1.1.0",
                           .InitializedCallback = [this] { ++initialized; }});
  }

  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  std::shared_ptr<RecordingGame> game = std::make_shared<RecordingGame>();
  DailyChallengeController controller;
  int initialized = 0;
};

TEST_F(ModuleController, BeforeInitializationEveryAnswerIsNeutral) {
  EXPECT_EQ(controller.GetProgressForDay({2024, 5, 2}), 0.0F);
  EXPECT_FALSE(controller.IsAvailableDaysInCurrentMonth());
  EXPECT_EQ(controller.GetAvailableDays(), 0);
  EXPECT_EQ(controller.GetCompletedDaysForMonth({2024, 5, 2}), 0);
  EXPECT_THAT(controller.GetCompletedMonthsDates(), IsEmpty());
  EXPECT_THAT(controller.GetAllAvailableMonthsDates(), IsEmpty());
  EXPECT_EQ(controller.GetResourceString({2024, 5, 2}, "dc05_2024"), "");
  EXPECT_EQ(controller.GetResourceBytes({2024, 5, 2}, "dc05_2024"), std::nullopt);
  EXPECT_EQ(controller.Data(), nullptr);
  controller.RestartLevelFromLoseScreen();
  EXPECT_THAT(game->Calls, IsEmpty());
  EXPECT_FALSE(Preferences::HasKey("DailyChallenge_Data"));
}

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
  EXPECT_FALSE(DailyChallengeContext::GetInstance<IDailyChallengeNotificationAdapter>());
}

TEST_F(ModuleController, AMalformedProgressRecordStillLetsTheModuleStart) {
  store->SetValue("DailyChallenge_Data", std::string("{\"Months\":[1,"));
  Initialize();
  EXPECT_TRUE(controller.IsInitialized());
  EXPECT_EQ(controller.CalendarData()->GetMonthsData().size(), 4U);
}

TEST_F(ModuleController, LevelEventsAreRecordedAndTheGameHearsOfTheMonth) {
  Initialize();
  game->LevelProgressChanged({2024, 5, 3}, 0.5F);
  game->LevelComplete({2024, 5, 4}, 1.0F);
  game->LevelFailed({2024, 5, 5}, 0.7F);
  EXPECT_EQ(controller.GetProgressForDay({2024, 5, 3}), 0.5F);
  EXPECT_EQ(controller.GetProgressForDay({2024, 5, 5}), 0.0F);
  EXPECT_THAT(game->Calls, ElementsAre("progress 2024-05-03 0", "progress 2024-05-04 1"));
  EXPECT_TRUE(controller.IsAvailableDaysInCurrentMonth());
  for (int day = 1; day <= 31; ++day) game->LevelComplete({2024, 5, day}, 1.0F);
  EXPECT_EQ(game->Calls.back(), "progress 2024-05-31 31");
  EXPECT_EQ(game->Calls.at(game->Calls.size() - 2), "completed 2024-05-31");
  EXPECT_FALSE(controller.IsAvailableDaysInCurrentMonth());
}

TEST_F(ModuleController, APlayEventSaysWhichDayAndHowItStands) {
  Initialize();
  game->LevelComplete({2024, 5, 31}, 1.0F);
  game->LevelStarted({2024, 5, 30}, 0.3F, PlayClickSource::calendar);
  game->LevelStarted({2024, 5, 31}, 1.0F, PlayClickSource::banner);
  game->LevelStarted({2024, 4, 2}, 0.0F, PlayClickSource::calendar);
  const auto events = Native().Events("dc_calendar_play");
  ASSERT_EQ(events.size(), 3U);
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

TEST_F(ModuleController, ALostLevelAlwaysRestartsAsTodays) {
  Initialize();
  game->LevelProgressChanged({2024, 5, 31}, 0.25F);
  controller.RestartLevelFromLoseScreen();
  EXPECT_THAT(game->Calls, testing::Contains("start 2024-05-31 0.25 lose_screen false"));
  EXPECT_EQ(controller.LastRequestedLevelDate, DateTime(2024, 5, 31));
}

TEST_F(ModuleController, MidnightIsHeardOnceAndSoIsAClockSetBack) {
  Initialize();
  int changes = 0;
  Tracked listener;
  controller.OnDateChanged.Add(&listener, [&] { ++changes; });
  RunFrames(2);
  EXPECT_EQ(changes, 0);
  RunFor(3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(controller.CalendarData()->GetMonthsData().back()->DateKey, "6_2024");
  RunFor(1);
  EXPECT_EQ(changes, 1);
  SetToday({2024, 5, 30, 12, 0, 0});
  RunFrames(1);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace plumbay
