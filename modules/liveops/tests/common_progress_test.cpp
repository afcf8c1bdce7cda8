/*
 * Checks the progress record that is shared by all events: how it is created, upgraded, replaced
 * when unreadable, merged with another device's and filled from earlier data. Start builds a new
 * controller over the same store, which imitates a restart of the game, so what a second Start
 * sees is what the first one saved.
 */
#include <gmock/gmock.h>

#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/liveops/data/common_progress_sub_controller.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using enum LiveOpsEventState;

class CommonProgressTest : public NativeServicesTest {
 protected:
  // The clock is set to a fixed moment, so the results do not depend on the day the tests run.
  CommonProgressTest() { Clock::SetVirtual(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc)); }

  std::vector<std::string> Start(DateTime installed = DateTime(2024, 3, 1)) {
    // Gathers the versions reported while Initialize runs; an empty list means that no upgrade
    // took place.
    std::vector<std::string> upgrades;
    common = LiveOpsSubControllerCommonProgress();
    common.Initialize(store, "1.1.0", installed, [&](const std::string& from) { upgrades.push_back(from); });
    return upgrades;
  }

  std::shared_ptr<IDataProvider> NewStore() const {
    return std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  }

  std::shared_ptr<IDataProvider> store = NewStore();
  LiveOpsSubControllerCommonProgress common;
};

TEST_F(CommonProgressTest, AFirstStartMakesTheRecordAndAnOldOneIsUpgradedOnce) {
  EXPECT_TRUE(Start().empty());
  EXPECT_EQ(common.Progress().ModuleVersion, "3.0.5");
  // The install date is kept as a number made of its digits, year first: midnight of 1 March 2024
  // becomes 20240301000000.
  EXPECT_EQ(common.Progress().InstallDateLong, 20240301000000);
  EXPECT_EQ(common.Progress().CurrentEventId, -1);

  LiveOpsCommonProgress old = common.Progress();
  old.ModuleVersion = "2.4.0";
  store->SetValue(LiveOpsSubControllerCommonProgress::CommonProgressKey, old);
  EXPECT_THAT(Start(), ElementsAre("2.4.0"));
  // No second report, so the first upgrade must have written the new module version back to the
  // store.
  EXPECT_TRUE(Start().empty());

  // A record without a version counts as 1.0.0 and takes its install date from the argument, here
  // 1 February instead of the stored 1 March. The later start with 1 April leaves that date alone.
  old.ModuleVersion.clear();
  store->SetValue(LiveOpsSubControllerCommonProgress::CommonProgressKey, old);
  EXPECT_THAT(Start(DateTime(2024, 2, 1)), ElementsAre("1.0.0"));
  EXPECT_EQ(common.Progress().InstallModuleVersion, "1.0.0");
  EXPECT_EQ(common.Progress().InstallDateLong, 20240201000000);
  Start(DateTime(2024, 4, 1));
  EXPECT_EQ(common.Progress().InstallDateLong, 20240201000000);
}

TEST_F(CommonProgressTest, AnUnreadableRecordIsSetAsideBeforeANewOneIsWritten) {
  // Well-formed JSON that does not fit the record's types, so parsing the text alone would not
  // reveal the damage.
  constexpr char Damaged[] = R"({"FinishedEvents": [{"EventId": 5, "State": "x"}], "StartEventState": 20})";
  store->SetValue(LiveOpsSubControllerCommonProgress::CommonProgressKey, std::string(Damaged));
  Start();
  EXPECT_EQ(common.Progress().ModuleVersion, "3.0.5");
  // The old text is kept unchanged under a second key, and the failure is reported once.
  EXPECT_EQ(store->GetValue<std::string>("LiveOps.CommonProgress.Unreadable"), Damaged);
  EXPECT_EQ(Native().Events("game_handled_exception").size(), 1U);
}

TEST_F(CommonProgressTest, AnotherDevicesRecordAddsWhatIsOverAndAWinBeatsALoss) {
  Start();
  common.SetCurrentEventId(9);
  common.AddFinishedEvent(7, Lost, 1);
  common.CompleteTutorial(LiveOpsEventType::map);
  common.CompleteTutorial(LiveOpsEventType::map);
  EXPECT_EQ(common.Progress().FinishedTutorials.size(), 1U);

  LiveOpsCommonProgress theirs = common.Progress();
  // Event 7 is lost here and won there, and event 9 is current here but already over there. The
  // merge therefore keeps 7 once, as won, adds 9 and asks for the current event to be finished.
  // Their current event, 11, is only handed back; the one stored here stays 9.
  theirs.FinishedEvents = {{7, 1, Won}, {9, 2, Missed}};
  theirs.FinishedTutorials = {LiveOpsEventType::postcard};
  theirs.CurrentEventId = 11;
  const auto sync = NewStore();
  sync->SetValue(LiveOpsSubControllerCommonProgress::CommonProgressKey, theirs);
  const auto merged = common.MergeProgressFromSync(*sync, 9);
  EXPECT_TRUE(merged.found);
  EXPECT_TRUE(merged.needFinishCurrent);
  EXPECT_EQ(merged.eventIdFromSync, 11);
  EXPECT_THAT(common.GetFinishedEventsIds(), ElementsAre(7, 9));
  EXPECT_EQ(common.GetFinishedEvents(Won).size(), 1U);
  EXPECT_TRUE(common.IsTutorialCompleted(LiveOpsEventType::postcard));
  EXPECT_EQ(common.CurrentEventId(), 9);
  sync->Delete(LiveOpsSubControllerCommonProgress::CommonProgressKey);
  EXPECT_FALSE(common.MergeProgressFromSync(*sync, 9).found);
}

TEST_F(CommonProgressTest, EarlierDataMigratesOnlyIntoAnEmptyStore) {
  LiveOpsCommonProgress previous;
  previous.CurrentEventId = 4;
  EXPECT_TRUE(LiveOpsSubControllerCommonProgress::MigrateToMirelLiveOps(*store, previous));
  // The first call has filled the store, so the second must refuse and not overwrite the record.
  EXPECT_FALSE(LiveOpsSubControllerCommonProgress::MigrateToMirelLiveOps(*store, previous));
}

}  // namespace
}  // namespace plumbay
