/*
 * Checks the plain data behind events without creating one: date longs, version order, and the
 * event, level and common progress records. Merging is the centre of it: two copies of a record
 * are joined field by field, the further value wins, and the result tells whether anything
 * changed, so a repeated merge returns false. The stored JSON form is pinned too, because saved
 * progress is read back through it.
 */
#include "modules/liveops/data/live_ops_progress.h"

#include <gmock/gmock.h>

#include "modules/liveops/utils/live_ops_time.h"

namespace plumbay {
namespace {

using enum LiveOpsLevelState;

// Runs on a virtual clock, so that values computed from Now() can be compared exactly with a
// second call of Now().
class LiveOpsTimeTest : public testing::Test {
 protected:
  void SetUp() override { Clock::SetVirtual(DateTime(2024, 3, 3, 12, 0, 0, DateTimeKind::Utc)); }
  void TearDown() override { Clock::SetUtcOffset(TimeSpan()); }
};

TEST_F(LiveOpsTimeTest, DateLongsReadAsDigitsAndUnreadableOnesAsNow) {
  EXPECT_EQ(LiveOpsTimeManager::ToLiveOpsLong(DateTime(2024, 3, 5, 7, 8, 9)), 20240305070809);
  EXPECT_EQ(LiveOpsTimeManager::FromLiveopsLong(20241231235959), DateTime(2024, 12, 31, 23, 59, 59));
  // The values that cannot be dates are zero, month 13, a negative number and 30 February. Each
  // returns false and still fills the output with the current time, so a caller who ignores the
  // result gets a usable date.
  for (const std::int64_t invalid :
       {std::int64_t{0}, std::int64_t{20241305070809}, std::int64_t{-5}, std::int64_t{20240230000000}}) {
    DateTime read;
    EXPECT_FALSE(LiveOpsTimeManager::TryFromLiveopsLong(invalid, read)) << invalid;
    EXPECT_EQ(read, LiveOpsTimeManager::Now()) << invalid;
  }
}

TEST_F(LiveOpsTimeTest, SecondsSinceAreCutTowardsZero) {
  EXPECT_EQ(LiveOpsTimeManager::GetTime1s(LiveOpsTimeManager::Now().AddSeconds(-2.9)), 2);
  // Cutting gives -2 for a moment 2.9 seconds ahead; rounding down would give -3.
  EXPECT_EQ(LiveOpsTimeManager::GetTime1s(LiveOpsTimeManager::Now().AddSeconds(2.9)), -2);
}

// The result is 1 when the second version is newer, -1 when it is older and 0 when they are equal.
// An empty version counts as older than a date, and two empty ones are equal. Text that does not
// fit the pattern throws, and the message names the argument at fault.
TEST(LiveOpsUtils, VersionsCompareAsDates) {
  constexpr char Pattern[] = "yyyy-MM-ddTHH:mm:ssZ";
  EXPECT_EQ(LiveOpsUtils::TimeVersionCompare("", "", Pattern), 0);
  EXPECT_EQ(LiveOpsUtils::TimeVersionCompare("", "2024-01-01T00:00:00Z", Pattern), 1);
  EXPECT_EQ(LiveOpsUtils::TimeVersionCompare("2024-01-01T00:00:00Z", "", Pattern), -1);
  EXPECT_EQ(LiveOpsUtils::TimeVersionCompare("2024-01-02T00:00:00Z", "2024-01-01T00:00:00Z", Pattern), -1);
  EXPECT_EQ(LiveOpsUtils::TimeVersionCompare("2024-01-02T00:00:00Z", "2024-01-02T00:00:00Z", Pattern), 0);
  EXPECT_THAT([&] { LiveOpsUtils::TimeVersionCompare("soon", "2024-01-01T00:00:00Z", Pattern); },
              testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith("versionOld (soon)")));
  EXPECT_THAT([&] { LiveOpsUtils::TimeVersionCompare("2024-01-01T00:00:00Z", "later", Pattern); },
              testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith("versionNew (later)")));
  // Just the colons change, to underscores.
  EXPECT_EQ(LiveOpsUtils::ToDateTimeStringNormalized("2024-01-02T10:20:30Z"), "2024-01-02T10_20_30Z");
}

TEST(LiveOpsEventProgress, CustomValuesChangeOnlyWhenDifferent) {
  LiveOpsEventProgress progress = LiveOpsEventProgress::GetStartProgress(42);
  EXPECT_EQ(progress.EventId, "42");
  EXPECT_TRUE(progress.SetCustomValue(LiveOpsEventProgress::BannerShowed));
  EXPECT_FALSE(progress.SetCustomValue(LiveOpsEventProgress::BannerShowed));
  // The key is already there without a value, so giving it "1" is a change and returns true.
  EXPECT_TRUE(progress.SetCustomValue(LiveOpsEventProgress::BannerShowed, "1"));
  std::optional<std::string> value;
  EXPECT_TRUE(progress.GetCustomValue(LiveOpsEventProgress::BannerShowed, value));
  EXPECT_EQ(value, "1");
  EXPECT_FALSE(progress.GetCustomValue(LiveOpsEventProgress::LastLevel, value));
  EXPECT_FALSE(progress.IsCustomValue(LiveOpsEventProgress::LastLevel));
  // These values live in a list of their own, which Merge leaves alone. An empty key is refused in
  // both lists.
  EXPECT_TRUE(progress.SetNonSyncableCustomValue("122024-01-01", "too big"));
  EXPECT_TRUE(progress.GetNonSyncableCustomValue("122024-01-01", value));
  EXPECT_EQ(value, "too big");
  EXPECT_THROW(progress.SetCustomValue(""), std::invalid_argument);
  EXPECT_THROW(progress.GetNonSyncableCustomValue("", value), std::invalid_argument);
}

// Covers the fields one by one: state and stage take the further value, a field still unset is
// filled from the other side, and one that is already set stays.
TEST(LiveOpsEventProgress, MergeTakesTheFurtherOfEachSynchronisedField) {
  LiveOpsEventProgress mine = LiveOpsEventProgress::GetStartProgress(1);
  mine.State = LiveOpsEventState::Started;
  mine.EventStage = 1;
  mine.ActualFinishTimeLong = 5;
  mine.SetCustomValue("A", "mine");
  mine.SetNonSyncableCustomValue("local");
  LiveOpsEventProgress theirs = LiveOpsEventProgress::GetStartProgress(1);
  theirs.State = LiveOpsEventState::Won;
  theirs.EventStage = 2;
  theirs.StartTimeLong = 20240301070000;
  theirs.ActualFinishTimeLong = 9;
  theirs.NotVisitedRewards = std::vector{LiveOpsRewardItem_v3{0, LiveOpsRewardType::Hint, 3}};
  theirs.CompletedOnBoardingSteps = {"1", "2"};
  theirs.SetCustomValue("A", "theirs");
  theirs.SetCustomValue("B");

  EXPECT_TRUE(mine.Merge(&theirs));
  EXPECT_EQ(mine.State, LiveOpsEventState::Won);
  EXPECT_EQ(mine.EventStage, 2);
  EXPECT_EQ(mine.StartTimeLong, 20240301070000);
  // Both sides have a finish time, and the own 5 stays against their 9.
  EXPECT_EQ(mine.ActualFinishTimeLong, 5);
  EXPECT_EQ(mine.NotVisitedRewards, theirs.NotVisitedRewards);
  EXPECT_THAT(mine.CompletedOnBoardingSteps, testing::ElementsAre("1", "2"));
  // For the shared key A the own value wins; B is new and is added, still without a value.
  EXPECT_THAT(mine.CustomValues, testing::ElementsAre(LiveOpsProgressKeyValue{"A", "mine"},
                                                      LiveOpsProgressKeyValue{"B", std::nullopt}));
  EXPECT_EQ(mine.NotSyncableCustomValues.size(), 1U);
  // Everything is taken over by now, so a second merge must report no change.
  EXPECT_FALSE(mine.Merge(&theirs));

  // A state that lies behind must not pull the own one back from Won.
  theirs.State = LiveOpsEventState::Started;
  EXPECT_FALSE(mine.Merge(&theirs));
  EXPECT_EQ(mine.State, LiveOpsEventState::Won);
  EXPECT_FALSE(mine.Merge(nullptr));
}

// Before the start another segment's progress may be taken over. Once started, the segments must
// match, because levels of different segments belong to different sequences.
TEST(LiveOpsEventProgress, MergesWhenNotStartedOrOfTheSameSegment) {
  LiveOpsEventProgress mine;
  LiveOpsEventProgress theirs;
  theirs.Segment = 2;
  EXPECT_TRUE(mine.IsNeedToMerge(&theirs));
  mine.State = LiveOpsEventState::Started;
  EXPECT_FALSE(mine.IsNeedToMerge(&theirs));
  mine.Segment = 2;
  EXPECT_TRUE(mine.IsNeedToMerge(&theirs));
  EXPECT_FALSE(mine.IsNeedToMerge(nullptr));
}

// Saved files depend on this form: states are stored as numbers, 20 for Started, and missing
// values as null. Renaming a member or renumbering the enum would break reading what is already
// stored.
TEST(LiveOpsEventProgress, StoredFormUsesTheMemberNamesAndNumbers) {
  LiveOpsEventProgress progress = LiveOpsEventProgress::GetStartProgress(3);
  progress.State = LiveOpsEventState::Started;
  progress.SetCustomValue("HasDoneLevels");
  const std::string json = ToJsonText(progress);
  EXPECT_THAT(json, testing::HasSubstr(R"("State":20)"));
  EXPECT_THAT(json, testing::HasSubstr(R"("CustomValues":[{"Key":"HasDoneLevels","Value":null}])"));
  EXPECT_THAT(json, testing::HasSubstr(R"("NotVisitedRewards":null)"));
  const auto back = FromJsonText<LiveOpsEventProgress>(json);
  EXPECT_EQ(back.CustomValues, progress.CustomValues);
  EXPECT_EQ(back.State, LiveOpsEventState::Started);
}

LiveOpsLevel Level(int stage, const char* id, LiveOpsLevelState state = Unlocked, float progress = 0) {
  LiveOpsLevel level;
  level.Stage = stage;
  level.LevelId = id;
  level.State = state;
  level.Progress = progress;
  return level;
}

TEST(LiveOpsStageBasedProgress, CountsStagesAndIncompleteLevels) {
  MapProgress progress;
  // No list and an empty list differ: without one there are 0 stages, with an empty one there is
  // 1.
  EXPECT_EQ(progress.GetStagesCount(), 0);
  EXPECT_EQ(progress.GetIncompleteCount(), -1);
  EXPECT_FALSE(progress.GetLevels(0));
  progress.Levels.emplace();
  EXPECT_EQ(progress.GetStagesCount(), 1);
  progress.Levels = {Level(0, "a", Complete), Level(0, "b"), Level(1, "c", Complete), Level(2, "d")};
  // The stages are 0, 1 and 2, so the count is the highest stage plus one.
  EXPECT_EQ(progress.GetStagesCount(), 3);
  // Without an argument the levels of all stages count, here b and d. Stage 1 holds just c, which
  // is complete, so it gives 0.
  EXPECT_EQ(progress.GetIncompleteCount(), 2);
  EXPECT_EQ(progress.GetIncompleteCount(1), 0);
  EXPECT_EQ(progress.GetLevels(0)->size(), 2U);
  EXPECT_EQ(progress.GetFirstIncompleteLevel()->LevelId, "b");
  // The last complete level is c, even though b before it is still open.
  EXPECT_EQ(progress.GetLastCompleteLevel()->LevelId, "c");
  EXPECT_EQ(progress.GetLevel("d")->Stage, 2);
  EXPECT_EQ(progress.GetLevel("z"), nullptr);
  progress.Rewards = {{"Hint", 2, 1}, {"award", 4, 7}, {"award", 5, 8}};
  // Only rewards of type award count, so level 2 with its hint is left out.
  EXPECT_THAT(progress.GetLevelsWithAward(), testing::ElementsAre(4, 5));
}

TEST(LiveOpsStageBasedProgress, MergeTakesFurtherLevelsAndOpensTheFirstIncomplete) {
  MapProgress mine;
  mine.Levels = {Level(0, "a", Played, 0.6F), Level(0, "b", Locked), Level(1, "c", Locked, 0.1F)};
  // The other side is a different kind of progress; a merge needs just the levels, matched by id.
  LiveOpsPostcardLevelsProgress theirs;
  theirs.Levels = {Level(0, "a", Complete, 0.4F), Level(1, "c", Locked, 0.3F),
                   Level(9, "only theirs", Complete)};
  EXPECT_TRUE(mine.Merge(&theirs));
  // Complete beats Played and brings progress 1 with it, not the larger of 0.6 and 0.4.
  EXPECT_EQ((*mine.Levels)[0], Level(0, "a", Complete, 1));
  // With a complete, b is the first incomplete level. The merge opens it although their side does
  // not have it.
  EXPECT_EQ((*mine.Levels)[1].State, Unlocked);
  // Behind an open level c stays locked, but the larger progress, 0.3, is kept.
  EXPECT_EQ((*mine.Levels)[2], Level(1, "c", Locked, 0.3F));
  // A level that exists just on their side is not added.
  EXPECT_EQ(mine.Levels->size(), 3U);
  EXPECT_FALSE(mine.Merge(&theirs));
  EXPECT_FALSE(mine.Merge(nullptr));

  theirs.ResetProgressForIncompleteLevels();
  EXPECT_EQ((*theirs.Levels)[1].Progress, 0);
  // This level was created complete with progress 0; the reset brings complete levels to 1 and the
  // others to 0.
  EXPECT_EQ((*theirs.Levels)[2].Progress, 1);
}

TEST(LiveOpsCommonProgress, NewInstallationAndFinishedEvents) {
  LiveOpsCommonProgress common = LiveOpsCommonProgress::ForNewInstallation("1.1.0", "3.0.5", 20240301070000);
  EXPECT_EQ(common.CurrentEventId, -1);
  EXPECT_EQ(common.InstallModuleVersion, "3.0.5");
  EXPECT_EQ(common.UpdateModuleDateLong, 20240301070000);
  // The same event stands twice, for two segments or runs. The lookup goes by id and gives the
  // first entry, so Won and not Lost.
  common.FinishedEvents = {{4, 1, LiveOpsEventState::Won}, {4, 2, LiveOpsEventState::Lost}};
  ASSERT_NE(common.IsEventFinished(4), nullptr);
  EXPECT_EQ(common.IsEventFinished(4)->State, LiveOpsEventState::Won);
  EXPECT_EQ(common.IsEventFinished(5), nullptr);
}

}  // namespace
}  // namespace plumbay
