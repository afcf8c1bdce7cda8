/*
 * Checks which months the calendar builds, which one it opens on and which cups it still owes.
 * Each test calls Start, which pins the clock, makes a new store and calendar and then hooks up
 * the change counter. From there input goes in as progress reports to the store, as a dateChanged
 * event or as a direct call on the calendar, and the result is read from its months and opening
 * index. The clock is set first because the range of months ends with today. The counter is
 * attached after Initialize, so `changes` holds only what happens after the first build.
 */
#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts the records written.
class CountingStore : public PreferencesDataProvider {
 public:
  CountingStore() : PreferencesDataProvider(std::make_shared<LibraryJsonProvider>()) {}

  int writes = 0;

 protected:
  void Write(const std::string& key, const StoredValue& value) override {
    ++writes;
    PreferencesDataProvider::Write(key, value);
  }
};

class CalendarData : public EngineTest {
 protected:
  // Nine in the morning with a zero offset keeps the local date and the UTC date on the same day.
  static void SetToday(DateTime local) {
    Clock::SetUtcOffset(TimeSpan(0, 0, 0));
    Clock::SetVirtual(local.AddHours(9).WithKind(DateTimeKind::Utc));
  }

  // The calendar begins with `first`'s month.
  void Start(DateTime today, DateTime first, DayOfWeek firstWeekday = DayOfWeek::Sunday) {
    SetToday(today);
    // `saves` is assigned inside the argument list, so the fixture and the store share one
    // CountingStore and the test can read its count.
    store = std::make_shared<DailyChallengeDataController>(
        DailyChallengeSettingsValues{
            .UseStaticData = true, .InstallDateYear = first.Year(), .InstallDateMonth = first.Month()},
        saves = std::make_shared<CountingStore>());
    // The weekday is captured by value because the calendar can call this after Start has
    // returned.
    calendar = std::make_shared<DailyChallengeCalendarDataController>([=] { return firstWeekday; });
    calendar->Initialize(store, dateChanged);
    calendar->CalendarDataChanged.Add(&listener, [this] { ++changes; });
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& month : calendar->GetMonthsData()) keys.push_back(month->DateKey);
    return keys;
  }

  void Complete(DateTime month, int lastDay) {
    for (int day = 1; day <= lastDay; ++day)
      store->UpdateProgressForDay({month.Year(), month.Month(), day}, 1.0F);
  }

  // The event and the listener are declared before the calendar, so they are destroyed after it.
  Event<> dateChanged;
  Tracked listener;
  std::shared_ptr<CountingStore> saves;
  std::shared_ptr<DailyChallengeDataController> store;
  std::shared_ptr<DailyChallengeCalendarDataController> calendar;
  int changes = 0;
};

TEST_F(CalendarData, HoldsEveryMonthFromTheFirstToTodaysAndOpensOnToday) {
  Start({2024, 5, 5}, {2024, 3, 1});
  EXPECT_THAT(Keys(), ElementsAre("3_2024", "4_2024", "5_2024"));
  EXPECT_EQ(calendar->OpeningMonthIndex, 2);
  EXPECT_EQ(calendar->GetMonthByIndex(0)->Month, DateTime(2024, 3, 1));
  EXPECT_EQ(calendar->GetMonthByIndex(3), nullptr);
  EXPECT_NE(store->Data().FindMonth("4_2024"), nullptr);
}

TEST_F(CalendarData, ABuildOfManyNewMonthsSavesTheRecordOnce) {
  Start({2024, 5, 5}, {2016, 1, 1});
  // The eight years 2016 to 2023 give 96 months, and January to May 2024 give five more.
  EXPECT_EQ(Keys().size(), 101u);
  EXPECT_EQ(saves->writes, 1);
  dateChanged();  // Nothing to make or repair.
  EXPECT_EQ(saves->writes, 1);
}

TEST_F(CalendarData, BlankCellsAlignTheFirstWithTheCulturesWeek) {
  struct Case {
    DayOfWeek firstWeekday;
    DateTime month;  // September 2024 begins on a Sunday, May 2024 on a Wednesday.
    std::size_t blanks;
  };
  // The blanks are the steps from the week's first day to the weekday of the 1st, modulo seven.
  // With Sunday as 0, a Sunday in a Monday week gives (0 - 1 + 7) % 7 = 6, and a Wednesday in a
  // Saturday week gives (3 - 6 + 7) % 7 = 4.
  for (const Case& c :
       {Case{DayOfWeek::Monday, {2024, 9, 1}, 6}, Case{DayOfWeek::Sunday, {2024, 9, 1}, 0},
        Case{DayOfWeek::Monday, {2024, 5, 1}, 2}, Case{DayOfWeek::Saturday, {2024, 5, 1}, 4}}) {
    // Drops what the previous case saved, so each case builds its month from nothing.
    Preferences::DeleteAll();
    Start(c.month.AddDays(3), c.month, c.firstWeekday);
    const auto& days = calendar->GetMonthByIndex(0)->Days;
    const auto blanks = static_cast<std::size_t>(std::ranges::count_if(
        days, [](const auto& day) { return day->State == DailyChallengeDayState::Empty; }));
    EXPECT_EQ(blanks, c.blanks) << c.month.ToString();
    EXPECT_EQ(days.size(), blanks + 30 + (c.month.Month() == 5 ? 1 : 0));
    EXPECT_EQ(days[blanks]->Date, c.month);
  }
  // A weekday callback that throws must not reach the caller; Sunday is used instead.
  calendar = std::make_shared<DailyChallengeCalendarDataController>(
      []() -> DayOfWeek { throw std::runtime_error("no culture"); });
  EXPECT_EQ(calendar->GetFirstDayOfWeek(), DayOfWeek::Sunday);
}

TEST_F(CalendarData, TodaysMonthHasAllItsAvailableDaysWhenEachDaySoFarIsComplete) {
  Start({2024, 5, 10}, {2024, 4, 1});
  Complete({2024, 5, 1}, 10);
  // April has 30 days, all of them past by 10 May, so 29 wins leave one available day open.
  Complete({2024, 4, 1}, 29);
  EXPECT_FALSE(calendar->GetMonthByIndex(0)->IsCompletedAllAvailableDays);
  EXPECT_TRUE(calendar->GetMonthByIndex(1)->IsCompletedAllAvailableDays);
  EXPECT_FALSE(calendar->GetMonthByIndex(1)->IsCompletedMonth);
}

TEST_F(CalendarData, ACompletedLevelHoldsItsCellForTheStarAndOpensItsMonth) {
  Start({2024, 5, 5}, {2024, 3, 1});
  store->UpdateProgressForDay({2024, 4, 12}, 1.0F);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(calendar->OpeningMonthIndex, 1);
  const auto& april = calendar->GetMonthByIndex(1)->Days;
  // The iterator is read again after the reset below, so the reset has to change the cells in
  // place and not rebuild the list.
  const auto ignored =
      std::ranges::find_if(april, [](const auto& day) { return day->IgnoreProgressForAnimation; });
  ASSERT_NE(ignored, april.end());
  EXPECT_EQ((*ignored)->Date, DateTime(2024, 4, 12));
  EXPECT_EQ((*ignored)->Progress, 1.0F);

  calendar->ResetCalendarSelectedMonth();
  EXPECT_FALSE((*ignored)->IgnoreProgressForAnimation);
  EXPECT_FALSE(calendar->IsLevelCompleted);
  EXPECT_EQ(calendar->CurrentLevelDate, DateTime::MinValue());

  // A report below 1 opens its month too, but holds no cell.
  store->UpdateProgressForDay({2024, 3, 2}, 0.5F);
  EXPECT_EQ(calendar->OpeningMonthIndex, 0);
  EXPECT_FALSE(calendar->IsLevelCompleted);
}

TEST_F(CalendarData, AResetOpensOnTheNewestMonthStillOpenAndListsTheCupsOwed) {
  Start({2024, 4, 3}, {2024, 1, 1});
  Complete({2024, 1, 1}, 31);
  Complete({2024, 3, 1}, 31);
  Complete({2024, 4, 1}, 3);
  // March is won in full, but its award is recorded as given, which keeps index 2 out of the
  // animation list.
  store->UpdateAwardStateForMonth({2024, 3, 1}, true);
  calendar->ResetCalendarSelectedMonth();
  // April's three days so far are won and March is full, so the search backwards stops at
  // February.
  EXPECT_EQ(calendar->OpeningMonthIndex, 1);  // February.
  EXPECT_THAT(calendar->MonthIndicesForAnimation(), ElementsAre(0));

  Complete({2024, 2, 1}, 29);
  calendar->ResetCalendarSelectedMonth();
  EXPECT_EQ(calendar->OpeningMonthIndex, 3);
  EXPECT_THAT(calendar->MonthIndicesForAnimation(), ElementsAre(0, 1));

  // A month outside the list selects the newest one and leaves no cups to animate.
  calendar->SetCalendarSelectedMonth({2023, 7, 1});
  EXPECT_EQ(calendar->OpeningMonthIndex, 3);
  EXPECT_THAT(calendar->MonthIndicesForAnimation(), IsEmpty());
  // Only the year and month count here; the 14th plays no part.
  calendar->SetCalendarSelectedMonth({2024, 2, 14});
  EXPECT_EQ(calendar->OpeningMonthIndex, 1);
}

TEST_F(CalendarData, MidnightIntoANewMonthAddsItAndTellsTheCalendar) {
  Start({2024, 4, 30}, {2024, 4, 1});
  SetToday({2024, 5, 1});
  dateChanged();
  EXPECT_THAT(Keys(), ElementsAre("4_2024", "5_2024"));
  EXPECT_EQ(calendar->OpeningMonthIndex, 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(CalendarData, AnOpeningIndexThatMatchedNothingFallsBackToTheNewestMonth) {
  Start({2024, 5, 5}, {2024, 3, 1});
  // Sets up a won level whose date lies before the first month, so the rebuild finds no month for
  // it and leaves the index at -1.
  calendar->IsLevelCompleted = true;
  calendar->CurrentLevelDate = {2023, 1, 1};
  dateChanged();
  EXPECT_EQ(calendar->OpeningMonthIndex, -1);
  EXPECT_EQ(calendar->OpeningMonthIndexOrNewest(), 2);
}

}  // namespace
}  // namespace plumbay
