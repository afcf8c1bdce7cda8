/*
 * Checks how daily progress is kept: which month the calendar starts from, how day values are
 * limited and counted, which events follow a change, and how the record survives a restart, damage
 * or a migration. Make builds a controller over a store backed by Preferences and writes its
 * events to one list, so their order across different events can be compared. A second controller
 * made in the same test reads what the first one saved. Month records come into being when
 * GetProgressForMonth is called, and UpdateProgressForDay leaves months without a record alone, so
 * tests ask for a month before they update it.
 */
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/dailychallenge/data/stored_date.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The date stands at 31 May 2024 unless a test moves it; since the first month is worked out from
// today, many expected values depend on that.
class ProgressStore : public NativeServicesTest {
 protected:
  ProgressStore() { SetToday({2024, 5, 31, 10, 0, 0}); }

  // Takes local time in a zone three hours ahead of UTC: 10:00 on 31 May is set on the clock as
  // 07:00 UTC.
  static void SetToday(DateTime local) {
    Clock::SetUtcOffset(TimeSpan(3, 0, 0));
    Clock::SetVirtual(local.WithKind(DateTimeKind::Utc) - TimeSpan(3, 0, 0));
  }

  // Events raised inside the constructor are not heard, as the listeners are added after it.
  std::unique_ptr<DailyChallengeDataController> Make(DailyChallengeSettingsValues settings = {}) {
    auto controller = std::make_unique<DailyChallengeDataController>(settings, store);
    controller->ProgressChanged.Add(&events, [this](const auto& month, DateTime date) {
      heard.push_back("ProgressChanged " + month->Key + " " + std::to_string(date.Day()));
    });
    controller->LevelComplete.Add(&events, [this](DateTime date, float progress) {
      heard.push_back("LevelComplete " + std::to_string(date.Day()) + " " + ToText(progress));
      // Keeps the stored text as it is at the moment of the event, to show what had been saved
      // before listeners were told.
      savedAtLevelComplete = Preferences::GetString("DailyChallenge_Data");
    });
    controller->CompletedMonth.Add(
        &events, [this](DateTime date) { heard.push_back("CompletedMonth " + std::to_string(date.Day())); });
    return controller;
  }

  // Shared by all controllers of one test, so making another one acts like the next start of the
  // game.
  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  Tracked events;
  std::vector<std::string> heard;
  std::string savedAtLevelComplete;
};

// The first month is worked out in memory; creating the controller alone leaves no key in
// Preferences.
TEST_F(ProgressStore, AFirstStartBeginsTheCalendarMonthsBeforeTodayAndSavesNothingYet) {
  const auto controller = Make();
  EXPECT_EQ(controller->FirstMonthData().Year(), 2024);
  EXPECT_EQ(controller->FirstMonthData().Month(), 2);  // 31 May less three months is the last of February.
  EXPECT_EQ(controller->FirstMonthData().Day(), 29);
  EXPECT_EQ(controller->Data().InstallDateRaw.front(), '-');
  EXPECT_FALSE(Preferences::HasKey("DailyChallenge_Data"));

  struct Case {
    int year, month, expectedMonth;
  };
  // With static data the calendar begins in the install month itself, without going back. January
  // 2021 is taken as given, while July 2024 lies ahead of today and becomes May, the current
  // month.
  for (const Case& c : {Case{2021, 1, 1}, Case{2024, 7, 5}}) {
    // Each case has to be a first start, so nothing stored may be left for it.
    Preferences::DeleteAll();
    const DateTime first =
        Make({.UseStaticData = true, .InstallDateYear = c.year, .InstallDateMonth = c.month})
            ->FirstMonthData();
    EXPECT_EQ(first.Month(), c.expectedMonth) << c.month;
  }
}

// Values are held between 0 and 1, a day once complete can't be lowered, and a change too small to
// matter raises no event.
TEST_F(ProgressStore, ProgressIsClampedCompletedDaysStayAndNeitherTheFutureNorUnknownMonthsChange) {
  const auto controller = Make();
  // Creates May's record; without it the updates below would be ignored, as the one for May 2023
  // is.
  controller->GetProgressForMonth({2024, 5, 1});
  struct Case {
    DateTime day;
    float progress, stored;
    bool raised;
  };
  // 0.4000005 is within the tolerance of the stored 0.4 and is dropped, -2 becomes 0, 1.2 becomes
  // 1, and 0.1 can't undo the completed 4 May. 0.9999995 is stored as it is, not rounded up to 1.
  for (const Case& c :
       {Case{{2024, 5, 3}, 0.4F, 0.4F, true}, Case{{2024, 5, 3}, 0.4000005F, 0.4F, false},
        Case{{2024, 5, 3}, -2.0F, 0.0F, true}, Case{{2024, 5, 4}, 1.2F, 1.0F, true},
        Case{{2024, 5, 4}, 0.1F, 1.0F, false}, Case{{2024, 5, 5}, 0.9999995F, 0.9999995F, true}}) {
    heard.clear();
    controller->UpdateProgressForDay(c.day, c.progress);
    EXPECT_FLOAT_EQ(controller->GetProgressForDay(c.day), c.stored) << c.progress;
    // An accepted change raises two events, LevelComplete and ProgressChanged; a dropped one
    // raises neither.
    EXPECT_EQ(heard.size(), c.raised ? 2U : 0U) << c.progress;
  }
  heard.clear();
  controller->UpdateProgressForDay({2024, 6, 1}, 0.5F);  // Tomorrow.
  controller->UpdateProgressForDay({2023, 5, 1}, 0.5F);  // A month never queried.
  EXPECT_TRUE(heard.empty());
  // Neither the update nor the lookup creates the missing month.
  EXPECT_EQ(controller->Data().FindMonth("5_2023"), nullptr);
}

TEST_F(ProgressStore, TheLastDayOfAMonthCompletesItBeforeTheLevelAndProgressEvents) {
  const auto controller = Make();
  // SetDay writes the value without raising events, so the list below holds just what the two
  // updates of the 31st caused.
  for (int day = 1; day <= 30; ++day) controller->GetProgressForMonth({2024, 3, 1})->SetDay(day, 1.0F);
  controller->UpdateProgressForDay({2024, 3, 31}, 0.5F);
  controller->UpdateProgressForDay({2024, 3, 31}, 1.0F);
  // LevelComplete is raised for the partial 0.5 too, so its listeners have to look at the
  // progress. CompletedMonth comes first, and only with the update that fills the last day.
  EXPECT_THAT(heard, ElementsAre("LevelComplete 31 0.5", "ProgressChanged 3_2024 31", "CompletedMonth 31",
                                 "LevelComplete 31 1", "ProgressChanged 3_2024 31"));
  // The flag is already in the saved text when LevelComplete is heard, so a listener that reads
  // the store finds the finished month.
  EXPECT_THAT(savedAtLevelComplete, HasSubstr(R"("IsCompletedMonth":true)"));
  // Completed months are reported by their first day, whatever day finished them.
  EXPECT_THAT(controller->GetCompletedMonthsDates(), ElementsAre(DateTime(2024, 3, 1)));

  // Within the tolerance completes the day, but the month wants every day at a full 1.
  heard.clear();
  for (int day = 1; day <= 29; ++day) controller->GetProgressForMonth({2024, 4, 1})->SetDay(day, 1.0F);
  controller->GetProgressForMonth({2024, 4, 1})->SetDay(30, 0.9999995F);
  controller->UpdateProgressForDay({2024, 4, 29}, 1.0F);
  EXPECT_FALSE(controller->Data().FindMonth("4_2024")->IsCompletedMonth);
}

// A record whose number of days differs from the month's is replaced by zeros when the month is
// asked for, not when the data is loaded.
TEST_F(ProgressStore, MonthRecordsHaveTheMonthsLengthAndAreResetWhenTheyDoNot) {
  // March has three days stored instead of 31, and April is null, which must not stop the rest
  // from being read.
  store->SetValue(std::string(DailyChallengeDataController::DataKey),
                  std::string(R"({"FirstMonthRaw":"638000000000000000","Months":{"3_2024":{"Key":"3_2024",)"
                              R"("IsCompletedMonth":false,"_days":[1,1,0.5]},"4_2024":null}})"));
  const auto controller = Make();
  // February has 29 days in the leap year 2024 and 28 in 2023.
  EXPECT_EQ(controller->GetProgressForMonth({2024, 2, 10})->Count(), 29);
  EXPECT_EQ(controller->GetProgressForMonth({2023, 2, 10})->Count(), 28);
  // FindMonth returns the record as stored, so the short March still has its value here;
  // GetProgressForMonth just below resets it.
  EXPECT_EQ(controller->Data().FindMonth("3_2024")->Day(1), 1.0F);
  const auto march = controller->GetProgressForMonth({2024, 3, 1});
  EXPECT_EQ(march->Count(), 31);
  EXPECT_EQ(march->Day(1), 0.0F);
  // Days count from 1, and a day outside the month gives -1, which can't be taken for a progress.
  EXPECT_EQ(march->Day(0), -1.0F);
  EXPECT_EQ(march->Day(32), -1.0F);
  // The reset is saved at once: the old 0.5 is gone from the stored text.
  EXPECT_THAT(Preferences::GetString("DailyChallenge_Data"), Not(HasSubstr("0.5")));
}

// Available days are those up to today that are not complete, summed over the months that have a
// record. On 10 May with three done that is 10 - 3 = 7.
TEST_F(ProgressStore, CountsOfCompletedAndAvailableDays) {
  SetToday({2024, 5, 10, 8, 0, 0});
  const auto controller = Make();
  const auto may = controller->GetProgressForMonth({2024, 5, 1});
  for (int day = 1; day <= 3; ++day) may->SetDay(day, 1.0F);
  EXPECT_EQ(controller->GetAvailableDays(), 7);

  const auto april = controller->GetProgressForMonth({2024, 4, 1});
  // The flag alone makes April count as complete: its days are still zero, yet it gives 30
  // completed days and none available.
  april->IsCompletedMonth = true;
  april->IsAwardReceived = true;
  const auto june = controller->GetProgressForMonth({2023, 6, 1});
  for (int day : {1, 2, 5}) june->SetDay(day, 1.0F);
  // 0.99 is outside the tolerance, so 6 June stays available: 30 - 3 = 27 more days.
  june->SetDay(6, 0.99F);
  EXPECT_EQ(controller->GetAvailableDays(), 7 + 27);
  // The months come in the order their records were created, not by date: June 2023 is last
  // because it was asked for last.
  EXPECT_THAT(controller->GetAllMonthProgress(),
              ElementsAre(std::pair(DateTime(2024, 5, 1), 3), std::pair(DateTime(2024, 4, 1), 30),
                          std::pair(DateTime(2023, 6, 1), 3)));
  EXPECT_EQ(controller->GetCompletedDaysForMonth({2023, 6, 20}), 3);
  EXPECT_EQ(controller->GetCompletedDaysForMonth({2020, 6, 20}), 0);
  EXPECT_EQ(controller->GetCompletedCupsCount(), 1);
}

// The values are compared exactly, so the stored text has to keep enough digits to give back the
// same float, even for a third.
TEST_F(ProgressStore, ProgressAndFlagsReadBackExactlyInANewRun) {
  {
    const auto controller = Make();
    controller->GetProgressForMonth({2024, 5, 1});
    controller->UpdateProgressForDay({2024, 5, 7}, 0.1F);
    controller->UpdateProgressForDay({2024, 5, 8}, 1.0F / 3);
    controller->UpdateAwardStateForMonth({2024, 5, 8}, true);
    controller->SetTutorialShown(true);
    controller->CompleteMigrationFor270();
  }
  // The first controller is gone by now, as its scope has ended; what follows can come only from
  // what was saved.
  Restart();
  const auto controller = Make();
  EXPECT_EQ(controller->GetProgressForDay({2024, 5, 7}), 0.1F);
  EXPECT_EQ(controller->GetProgressForDay({2024, 5, 8}), 1.0F / 3);
  EXPECT_TRUE(controller->Data().FindMonth("5_2024")->IsAwardReceived);
  EXPECT_TRUE(controller->IsTutorialShown());
  EXPECT_TRUE(controller->Data().IsCompletedFileMigrationFor270);
  EXPECT_EQ(controller->FirstMonthData().Month(), 2);
}

// Damage is dealt with at two levels. A record that doesn't parse is copied under a second key and
// an empty one takes its place; if just the first month is bad or absent, it is worked out anew
// and the months are kept.
TEST_F(ProgressStore, AnUnreadableRecordIsSetAsideAndAMissingFirstMonthIsFilledKeepingTheMonths) {
  const std::string key(DailyChallengeDataController::DataKey);
  store->SetValue(key, std::string(R"({"Months": {"3_2024": )"));
  {
    const auto controller = Make();
    EXPECT_EQ(controller->FirstMonthData().Month(), 2);
    EXPECT_TRUE(controller->Data().Months.empty());
    EXPECT_EQ(Preferences::GetString("DailyChallenge_Data.Unreadable"), R"({"Months": {"3_2024": )");
  }
  // An unreadable first month, and none at all.
  for (const char* record : {R"({"FirstMonthRaw":"soon","Months":{"4_2024":{"Key":"4_2024","_days":[1]}}})",
                             R"({"Months":{"4_2024":{"Key":"4_2024","_days":[1]}}})"}) {
    store->SetValue(key, std::string(record));
    const auto controller = Make();
    EXPECT_EQ(controller->FirstMonthData().Month(), 2) << record;
    ASSERT_NE(controller->Data().FindMonth("4_2024"), nullptr) << record;
    EXPECT_EQ(controller->Data().FindMonth("4_2024")->Day(1), 1.0F) << record;
  }
  // A first month that did not read is replaced for good: the next start reads the new one.
  store->SetValue(key, std::string(R"({"FirstMonthRaw":"soon"})"));
  const DateTime replaced = Make()->FirstMonthData();
  // By 31 July a fresh start would begin in April, so getting the earlier value shows that the
  // replacement was saved and read.
  SetToday({2024, 7, 31, 10, 0, 0});
  EXPECT_EQ(Make()->FirstMonthData(), replaced);
  // The record and the first month that did not read are each reported, once; one never stored is not.
  const auto reports = Native().Events("game_handled_exception");
  // One report for the broken record and two for "soon", which was stored twice; the record with
  // no first month adds none.
  ASSERT_EQ(reports.size(), 3U);
  EXPECT_EQ(reports[0].Parameter("object"), "DailyChallenge_Data");
  EXPECT_EQ(reports[1].Parameter("object"), "DailyChallenge_Data.FirstMonthRaw");
  EXPECT_THAT(reports[1].Parameter("message"), HasSubstr("soon"));
  for (const auto& report : reports) EXPECT_EQ(report.Parameter("reason"), "parse_error");
}

// A stored first month is accepted from ten years before the current month up to the current
// month. With today in May 2024, 1 May 2014 passes and 30 April 2014 does not; 1 June 2024 is in
// the future and fails.
TEST_F(ProgressStore, AFirstMonthThatDoesNotReadOrIsImplausibleIsWarnedOfAndMadeAsOnAFirstStart) {
  struct Case {
    std::string stored;
    DateTime expected;  // Its year and month.
  };
  const DateTime fresh(2024, 2, 1);
  const std::vector<Case> cases{{"0", fresh},
                                {"1970_01", fresh},
                                {"1_1970", fresh},
                                {"-1", fresh},
                                {"", fresh},
                                {"9999_12", fresh},
                                {StoredDate::ToText({1970, 1, 1}), fresh},
                                {StoredDate::ToText({2014, 4, 30}), fresh},
                                {StoredDate::ToText({2024, 6, 1}), fresh},
                                {StoredDate::ToText({2014, 5, 1}), {2014, 5, 1}},
                                {StoredDate::ToText({2024, 5, 31}), {2024, 5, 1}}};
  for (const Case& c : cases) {
    store->SetValue(
        std::string(DailyChallengeDataController::DataKey),
        R"({"FirstMonthRaw":")" + c.stored + R"(","Months":{"4_2024":{"Key":"4_2024","_days":[1]}}})");
    int warnings = 0;
    // The listener lives for one pass of the loop, so each case counts its own warnings.
    const Log::Listener listener(
        [&](const LogEntry& entry) { warnings += entry.level == LogLevel::Warning; });
    const auto controller = Make();
    const DateTime first = controller->FirstMonthData();
    // Reduced to the first of the month, because a fresh first month falls on the 29th.
    EXPECT_EQ(DateTime(first.Year(), first.Month(), 1), c.expected) << c.stored;
    EXPECT_EQ(warnings, c.expected == fresh ? 1 : 0) << c.stored;
    EXPECT_NE(controller->Data().FindMonth("4_2024"), nullptr) << c.stored;
  }
}

// The migrated record is taken over and saved, and MigrationCompleted is raised once for it.
TEST_F(ProgressStore, AMigratedRecordReplacesTheOldOneAndKeepsAFixedFirstMonth) {
  const auto controller = Make();
  int migrations = 0;
  controller->MigrationCompleted.Add(&events, [&] { ++migrations; });
  DailyChallengeCommonData migrated;
  migrated.FirstMonthRaw = StoredDate::ToText({2023, 11, 1});
  controller->SetCommonDailyChallengeDataAfterMigration(migrated);
  EXPECT_EQ(controller->FirstMonthData(), DateTime(2023, 11, 1));
  EXPECT_EQ(migrations, 1);
  EXPECT_TRUE(Preferences::HasKey("DailyChallenge_Data"));

  // With this set, a later migration can't move the first month: November 2023 stays although the
  // record says January 2022.
  controller->FirstMonthDataFixed = true;
  migrated.FirstMonthRaw = StoredDate::ToText({2022, 1, 1});
  controller->SetCommonDailyChallengeDataAfterMigration(migrated);
  EXPECT_EQ(controller->FirstMonthData(), DateTime(2023, 11, 1));
}

}  // namespace
}  // namespace plumbay
