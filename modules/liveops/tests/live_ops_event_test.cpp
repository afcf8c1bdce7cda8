/*
 * Runs an event from creation to its end and checks it from outside: its state, the progress kept
 * in the store, the analytics sent and the answers of a game host. Some tests start the event with
 * StartEvent; others call Create, InitializeEvent and StartChecking themselves to look between the
 * steps. Time comes from the virtual Clock, so moving the clock and calling UpdateState is how an
 * event runs out of time. The store outlives an event within a test, so a second start finds the
 * saved records unless store->Records is cleared first.
 */
#include <gmock/gmock.h>

#include "modules/liveops/tests/event_fixture.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using enum LiveOpsEventState;
using enum LiveOpsLevelState;

// Reduces the levels to their states in pack order, so that a test can compare them in one line.
// An event without levels has no list to give, and value() then throws, which fails the test.
std::vector<LiveOpsLevelState> States(const LiveOpsEvent& event) {
  std::vector<LiveOpsLevelState> states;
  // The list needs a name here: looping over value() of a temporary would read levels that are
  // already destroyed.
  const std::optional<std::vector<LiveOpsLevel>> levels = event.GetAllLevels();
  for (const LiveOpsLevel& level : levels.value()) states.push_back(level.State);
  return states;
}

TEST_F(EventTest, StartsInItsCalendarWindowOnceCurrentAndReady) {
  const auto event = StartEvent();
  EXPECT_EQ(event->State(), Started);
  // These longs read as the digits of a date: 20240301070000 is 1 March 2024, 07:00:00. The finish
  // lies exactly seven days later.
  EXPECT_EQ(event->Progress()->StartTimeLong, 20240301070000);
  EXPECT_EQ(event->Progress()->FinishTimeLong, 20240308070000);
  EXPECT_THAT(states, ElementsAre(Started));
  EXPECT_EQ(fullUi, 1);
  EXPECT_TRUE(event->IsCustomValue(LiveOpsEventProgress::WasInitialized));
  EXPECT_EQ(Sent("liveops_start", "type"), "map");
  EXPECT_EQ(Sent("liveops_state", "state"), "active");
  EXPECT_EQ(store->GetProgress<LiveOpsEventProgress>(EventId)->State, Started);

  // Default conditions replace the configured ones, and the window moves with them: the finish is
  // now 10 March, 10:15:30, instead of 8 March, 07:00.
  config->conditions.emplace();
  // Without this the second start would find the progress saved by the first, with its finish time
  // already set.
  store->Records.clear();
  EXPECT_EQ(StartEvent()->Progress()->FinishTimeLong, 20240310101530);
}

// Packs may arrive in any of the phases here: one before InitializeEvent and two after
// StartChecking. The last one that is needed starts the event from inside SetPackageDownloaded,
// with no further call.
TEST_F(EventTest, WaitsForItsPacksAndConditionsAndSaysWhatIsReady) {
  auto event = LiveOpsEvent::Create(config, std::make_shared<LiveOpsEventProgress>(), {}, Data());
  event->PackagesValidation().SetPackageDownloaded(LiveOpsResourceType::LevelsPack);
  EXPECT_FALSE(event->PackagesValidation().IsValid(LiveOpsResourceType::LevelsPack));  // Not current yet.
  event->InitializeEvent();
  // The levels pack was reported before the event became current, yet it is listed as downloaded
  // and validated now, so an early report is remembered and not lost.
  EXPECT_EQ(Sent("liveops_state", "message"),
            "selected,download_banner,download_levels,validate_banner,validate_levels");
  event->StartChecking();
  // Checking has begun, but the resource pack and the localization are still to come, so the state
  // must not move.
  EXPECT_EQ(event->State(), Idle);
  event->PackagesValidation().SetPackageDownloaded(LiveOpsResourceType::ResourcePack);
  event->PackagesValidation().SetPackageDownloaded(LiveOpsResourceType::Localization);
  EXPECT_EQ(event->State(), Started);
  EXPECT_EQ(fullUi, 1);
  // The game is told once that the conditions are reached, although several packs arrived and each
  // could have repeated it.
  EXPECT_EQ(host->ConditionsReached, 1);
}

// The banner may show while the levels are still coming; the event's screens wait for them.
TEST_F(EventTest, AStartedEventIsReadyForItsScreensOnlyOnceItsLevelsPackIsValid) {
  auto event = LiveOpsEvent::Create(config, std::make_shared<LiveOpsEventProgress>(), {}, Data());
  event->InitializeEvent();
  event->StartChecking();
  event->PackagesValidation().SetPackageDownloaded(LiveOpsResourceType::ResourcePack);
  event->PackagesValidation().SetPackageDownloaded(LiveOpsResourceType::Localization);
  // The levels pack does not hold back the start itself, just the screens, which is why Started
  // and a closed full UI can hold together.
  EXPECT_EQ(event->State(), Started);
  EXPECT_TRUE(event->CanShowBanner());
  EXPECT_FALSE(event->CanShowFullUi());
  EXPECT_EQ(fullUi, 0);
  EXPECT_FALSE(event->IsCustomValue(LiveOpsEventProgress::WasInitialized));
  // Until the pack is valid the result is an empty optional, not an empty list, so callers must
  // test it before use.
  EXPECT_FALSE(event->GetAllLevels()) << "no levels before their pack";
  EXPECT_EQ(Sent("liveops_state", "state"), "wait");

  // The missing pack arrives after the start. The state stays Started, so the full UI has to be
  // announced by this call and not by a state change.
  event->PackagesValidation().SetPackageDownloaded(LiveOpsResourceType::LevelsPack);
  EXPECT_TRUE(event->CanShowFullUi());
  EXPECT_EQ(fullUi, 1);
  EXPECT_EQ(event->GetAllLevels()->size(), 5U);
  EXPECT_EQ(Sent("liveops_state", "state"), "active");
}

// Levels a and b form the first stage, c, d and e the second. Finishing a stage raises EventStage
// and reports it counted from one; finishing the last one wins the event.
TEST_F(EventTest, StagesRewardsAndTheWin) {
  const auto event = StartEvent();
  event->SetLevelComplete("a");
  EXPECT_EQ(Sent("liveops_stage_finish", "<none>"), "<none>");
  event->SetLevelComplete("b");
  EXPECT_EQ(Sent("liveops_stage_finish", "stage"), "1");
  EXPECT_EQ(Sent("liveops_get_reward", "message"), "Hint:3");
  EXPECT_EQ(hints, 3);
  // Two of five levels are complete: 2 / 5 = 40 percent.
  EXPECT_EQ(event->CompletePercent(), 40);
  EXPECT_EQ(event->Progress()->EventStage, 1);
  ASSERT_TRUE(event->Progress()->NotVisitedRewards);
  // The first visit consumes the waiting rewards and returns true; the second finds none and
  // returns false.
  EXPECT_TRUE(event->VisitReward());
  EXPECT_FALSE(event->VisitReward());
  for (const char* level : {"c", "d", "e"}) event->SetLevelComplete(level);
  EXPECT_EQ(event->State(), Won);
  EXPECT_EQ(Sent("liveops_finish", "reason"), "win");
  EXPECT_EQ(Sent("liveops_finish", "stage"), "2");
  // The hints were granted with the first stage. The win must not grant them again, so the count
  // stays at 3.
  EXPECT_EQ(hints, 3);
  EXPECT_EQ(store->GetProgress<LiveOpsEventProgress>(EventId)->State, Won);
}

TEST_F(EventTest, AMapOpensItsLevelsOneByOne) {
  const auto event = StartEvent();
  EXPECT_THAT(States(*event), ElementsAre(Unlocked, Locked, Locked, Locked, Locked));
  event->SetLevelProgress("a", 0.5F);
  EXPECT_THAT(States(*event), ElementsAre(Played, Locked, Locked, Locked, Locked));
  // This float lies just above 1. It must count as complete, since summed progress can overshoot
  // by a rounding step, and completing a opens b.
  event->SetLevelProgress("a", 1.0000001F);
  EXPECT_THAT(States(*event), ElementsAre(Complete, Unlocked, Locked, Locked, Locked));
  EXPECT_TRUE(event->IsCustomValue(LiveOpsEventProgress::HasDoneLevels));
  for (const char* level : {"b", "c", "d", "e"}) event->SetLevelComplete(level);
  EXPECT_THAT(States(*event), ElementsAre(Complete, Complete, Complete, Complete, Complete));
}

TEST_F(EventTest, CompletingALevelLeavesAFurtherNextLevelAsItIs) {
  // After an update a level may already be complete behind an open one: winning that one must not demote it.
  auto saved = std::make_shared<MapProgress>();
  // With the same version as the pack, the saved levels count as up to date and are taken as they
  // stand.
  saved->Version = levels->Version;
  saved->Levels = std::vector<LiveOpsLevel>{};
  // All five are saved as complete, then the first is opened again, which gives an open level with
  // complete ones behind it.
  for (const char* id : {"a", "b", "c", "d", "e"}) saved->Levels->push_back({0, 0, 0, Complete, 1, id, ""});
  (*saved->Levels)[0].State = Unlocked;
  (*saved->Levels)[0].Progress = 0;
  saved->Rewards = std::vector<LiveOpsSequenceReward>{};
  store->SetProgress(EventId, *saved);
  const auto event = StartEvent();
  event->SetLevelComplete("a");
  // The win depends on b staying Complete. Had completing a set it to Unlocked, one level would be
  // incomplete and the event would go on.
  EXPECT_EQ(event->State(), Won);
}

// The event type picks the kind of progress: a postcard has no chain of locked levels and keeps
// its progress in a record type of its own, not in MapProgress.
TEST_F(EventTest, APostcardHasAllItsLevelsOpen) {
  config->seasonal_type = LiveOpsEventType::postcard;
  const auto event = StartEvent();
  EXPECT_THAT(States(*event), ElementsAre(Unlocked, Unlocked, Unlocked, Unlocked, Unlocked));
  EXPECT_EQ(event->Implementation().ProgressType(), "LiveOpsPostcardLevelsProgress");
  event->SetLevelProgress("c", 0.5F);
  const int writes = store->Writes;
  // The same value again changes nothing and must not cost a write to the store.
  event->SetLevelProgress("c", 0.5F);
  EXPECT_EQ(store->Writes, writes);
  EXPECT_TRUE(store->GetProgress<LiveOpsPostcardLevelsProgress>(EventId));
}

// Levels are matched by id when the pack's version changes: b is gone, x and y are new, a and c
// stay.
TEST_F(EventTest, ANewerLevelsPackKeepsTheStatesOfLevelsThatStay) {
  StartEvent()->SetLevelComplete("a");
  levels->Version = "2024-05-01T10:00:00Z";
  SetSequence(
      0, R"({"Levels": [{"S": 0, "Id": "a"}, {"S": 0, "Id": "x"}, {"S": 1, "Id": "c"}, {"S": 1, "Id": "y"}],
                     "Rewards": [{"type": "Custom2", "level": 9, "value": 1}]})");
  const auto event = StartEvent();
  // a keeps Complete and c keeps Locked from the old pack. The new x and y come in open, even y,
  // which stands behind the locked c.
  EXPECT_THAT(States(*event), ElementsAre(Complete, Unlocked, Locked, Unlocked));
  EXPECT_EQ(host->SequenceUpdates, 1);
  EXPECT_EQ(store->GetProgress<MapProgress>(EventId)->Version, "2024-05-01T10:00:00Z");
}

TEST_F(EventTest, AMissingSegmentFallsBackToTheFirst) {
  host->Segment = 3;
  const auto event = StartEvent();
  EXPECT_EQ(event->SegmentId(), 0);
  // Analytics carries the segment that the host asked for, 3, while the event itself runs on 0.
  EXPECT_EQ(Sent("liveops_segment_changed", "segment_id"), "3");
  EXPECT_TRUE(event->CanShowFullUi());

  SetSequence(
      3, R"({"Levels": [{"S": 0, "Id": "only"}], "Rewards": [{"type": "hint", "level": 1, "value": 1}]})");
  // The first start saved progress for segment 0, so the records go before the event is started
  // for segment 3.
  store->Records.clear();
  EXPECT_EQ(StartEvent()->SegmentId(), 3);
}

// Whatever is wrong with the sequence, the banner stays available and the full UI closed. Text
// that cannot be parsed has its own message; content that parses but breaks a rule shares another:
// no rewards, a stage below zero, or an id used twice.
TEST_F(EventTest, LevelPackFaultsKeepTheFullUiClosed) {
  const struct {
    const char* name;
    const char* sequence;
    std::string message;
  } cases[] = {
      {"no sequence", nullptr, "no_segment_0_and_0"},
      {"not JSON", "{", "LiveOpsSequence_parsing"},
      {"no rewards", R"({"Levels": [{"S": 0, "Id": "a"}], "Rewards": []})", "LiveOpsSequence"},
      {"negative stage", R"({"Levels": [{"S": -1, "Id": "a"}], "Rewards": [{"level": 1}]})",
       "LiveOpsSequence"},
      {"repeated id", R"({"Levels": [{"Id": "a"}, {"Id": "a"}], "Rewards": [{"level": 1}]})",
       "LiveOpsSequence"},
  };
  for (const auto& test : cases) {
    levels->Texts.clear();
    // The null case adds no text at all, so the pack is there but holds no sequence for the
    // segment.
    if (test.sequence) SetSequence(0, test.sequence);
    store->Records.clear();
    const auto event = StartEvent();
    EXPECT_FALSE(event->CanShowFullUi()) << test.name;
    EXPECT_TRUE(event->CanShowBanner()) << test.name;
    EXPECT_EQ(Sent("liveops_validation_error", "message"), test.message) << test.name;
    EXPECT_EQ(Sent("liveops_validation_error", "reason"), "4") << test.name;
  }
}

// The game's verdict on a pack is stored and reused at later starts. It belongs to the pack's
// updated_at, so a new value there makes the game judge again.
TEST_F(EventTest, TheGameJudgesEachLevelsPackVersionOnce) {
  host->PackError = "too_big";
  EXPECT_FALSE(StartEvent()->CanShowFullUi());
  EXPECT_FALSE(StartEvent()->CanShowFullUi());
  // Two starts, one question: the second refusal comes from the stored verdict.
  EXPECT_EQ(host->PackChecks, 1);
  EXPECT_EQ(Sent("liveops_validation_error", "message"), "too_big");
  host->PackError.clear();
  // Clearing the error would not be enough, because the refusal is already stored for the earlier
  // updated_at.
  config->level_pack->updated_at = "b";
  EXPECT_TRUE(StartEvent()->CanShowFullUi());
  EXPECT_EQ(host->PackChecks, 2);
}

// Also by the stored verdict, at every later start.
TEST_F(EventTest, ALevelsPackThatTheGameRefusesWithoutAReasonIsRefused) {
  host->PackRefused = true;
  EXPECT_FALSE(StartEvent()->CanShowFullUi());
  // The game is not asked here, so the stored verdict must tell a refusal with an empty reason
  // from an acceptance.
  EXPECT_FALSE(StartEvent()->CanShowFullUi());
  EXPECT_EQ(host->PackChecks, 1);
}

// The calendar end alone does not finish an event. It also takes allowFinish, the LastLevel mark,
// or enough time past the end; 49 hours is enough, one hour is not. The result is Missed when
// nothing was completed and Lost when something was.
TEST_F(EventTest, TimeRunsOutOnlyAfterTheLastChance) {
  const struct {
    const char* name;
    bool played;
    double hoursAfterEnd;
    bool lastLevelSeen;
    bool allowFinish;
    LiveOpsEventState state;
  } cases[] = {
      {"before the end", false, -1, false, false, Started},
      {"screens have not noticed", false, 1, false, false, Started},
      {"screens finish it", false, 1, false, true, Missed},
      {"end was seen", false, 1, true, false, Missed},
      {"UI time over", false, 49, false, false, Missed},
      {"something was done", true, 49, false, false, Lost},
  };
  for (const auto& test : cases) {
    store->Records.clear();
    // The case before moved the clock past the end, so it goes back into the window before the
    // next start.
    Clock::SetVirtual(DateTime(2024, 3, 3, 10, 0, 0, DateTimeKind::Utc));
    const auto event = StartEvent();
    if (test.played) event->SetLevelComplete("a");
    if (test.lastLevelSeen) event->SetCustomValue(LiveOpsEventProgress::LastLevel);
    // Hours count from the window's end, 8 March 07:00: -1 gives 06:00 that day and 49 gives 10
    // March, 08:00.
    Clock::SetVirtual(DateTime(2024, 3, 8, 7, 0, 0, DateTimeKind::Utc).AddHours(test.hoursAfterEnd));
    // UpdateState returns whether the state changed, so it is false just in the cases that stay
    // Started.
    EXPECT_EQ(event->UpdateState(test.allowFinish), test.state != Started) << test.name;
    EXPECT_EQ(event->State(), test.state) << test.name;
    if (test.state != Started) {
      // The finish time kept is the calendar end, not the moment it was noticed, even 49 hours
      // later.
      EXPECT_EQ(event->Progress()->ActualFinishTimeLong, 20240308070000) << test.name;
      EXPECT_EQ(Sent("liveops_finish", "reason"), "timeout") << test.name;
    }
  }
}

// Told before, a process ended in between would find the event as it was at the next start, and tell again.
TEST_F(EventTest, ItsStartAndATimeOutAreToldOnceTheStateIsOnDisk) {
  // What was told as each write began, and the state that the write kept.
  std::vector<std::pair<size_t, LiveOpsEventState>> writes;
  store->OnKept = [&] {
    const auto kept =
        store->Kept.find({std::string(LiveOpsEventProgress::RecordName), std::to_string(EventId)});
    // Other records can be written before this event has one of its own; such writes say nothing
    // about its state.
    if (kept == store->Kept.end()) return;
    writes.emplace_back(Native().Events().size(), FromJsonText<LiveOpsEventProgress>(kept->second).State);
  };
  // Gives the index of the first analytics event with this name, or the number of events if it was
  // not sent.
  const auto told = [this](const char* name) {
    const std::vector<AnalyticsEvent> events = Native().Events();
    return std::ranges::find(events, name, &AnalyticsEvent::Name) - events.begin();
  };
  Clock::SetVirtual(DateTime(2024, 3, 3, 10, 0, 0, DateTimeKind::Utc));
  const auto event = StartEvent();
  // Finds the earliest write that already held Started.
  const auto started = std::ranges::find(writes, Started, &std::pair<size_t, LiveOpsEventState>::second);
  ASSERT_NE(started, writes.end());
  // The count taken at the write is the index that the next event will get. With 3 events told by
  // then, liveops_start at index 3 or later came after the write; at index 2 it came before.
  EXPECT_LE(started->first, told("liveops_start")) << "liveops_start went before the state was on disk";
  Clock::SetVirtual(DateTime(2024, 3, 8, 8, 0, 0, DateTimeKind::Utc));
  ASSERT_TRUE(event->UpdateState(true));
  ASSERT_EQ(writes.back().second, Missed);
  EXPECT_LE(writes.back().first, told("liveops_finish"))
      << "liveops_finish went before the state was on disk";
}

TEST_F(EventTest, AWinAfterTheEndStillCounts) {
  const auto event = StartEvent();
  for (const char* level : {"a", "b", "c", "d"}) event->SetLevelComplete(level);
  // A day past the end, with no UpdateState in between, the event is still Started, so the last
  // level can win it.
  Clock::SetVirtual(DateTime(2024, 3, 9, 7, 0, 0, DateTimeKind::Utc));
  event->SetLevelComplete("e");
  EXPECT_EQ(event->State(), Won);
}

// An award is looked up by its value in the configuration: 2 gives the medal 77, while 5 has no
// entry and is reported as a handled exception. The unknown type gold gives no reward either, and
// neither stops the others.
TEST_F(EventTest, AwardsAreClaimedWhenAnAwardsModuleExists) {
  SetSequence(0,
              R"({"Levels": [{"Id": "a"}, {"Id": "b"}], "Rewards": [{"type": "award", "level": 1, "value": 2},
      {"type": "award", "level": 1, "value": 5}, {"type": "custom2", "level": 1, "value": 4},
      {"type": "gold", "level": 1, "value": 9}]})");
  const auto event = StartEvent();
  EXPECT_THAT(awards->Cached, ElementsAre(77, 78));
  // The rewards belong to level 1, counted from one, so they come with a although b is still open.
  event->SetLevelComplete("a");
  EXPECT_THAT(*event->Progress()->NotVisitedRewards,
              ElementsAre(LiveOpsRewardItem_v3{77, LiveOpsRewardType::Medal, 2},
                          LiveOpsRewardItem_v3{0, LiveOpsRewardType::Custom2, 4}));
  EXPECT_THAT(awards->Claimed, ElementsAre(77));
  EXPECT_EQ(Sent("liveops_get_reward", "message"), "Medal:77,Custom2:4");
  EXPECT_EQ(Sent("game_handled_exception", "message"),
            "reward is missing in the config. event id: 5, award value: 5");

  awards = nullptr;
  store->Records.clear();
  const auto withoutAwards = StartEvent();
  withoutAwards->SetLevelComplete("a");
  // Without an awards module nothing can be claimed, but both rewards still reach the progress.
  EXPECT_EQ(withoutAwards->Progress()->NotVisitedRewards->size(), 2U);
}

TEST_F(EventTest, AMergeThatCompletesTheEventWinsIt) {
  const auto event = StartEvent();
  event->SetLevelComplete("a");
  MemoryProgressCollection other;
  MapProgress theirs = *store->GetProgress<MapProgress>(EventId);
  // Their levels are all complete while their record is a copy of this one, still Started. The
  // stage and the win must therefore be derived from the merged levels.
  for (LiveOpsLevel& level : *theirs.Levels) level.State = Complete;
  other.SetProgress(EventId, theirs);
  LiveOpsEventProgress theirRecord = *event->Progress();
  EXPECT_TRUE(event->Merge(other, &theirRecord, false));
  EXPECT_EQ(event->Progress()->EventStage, 2);
  EXPECT_EQ(event->State(), Won);
}

TEST_F(EventTest, AMergeWithoutOwnLevelsTakesTheirsWithoutProgressInPlay) {
  // This event is neither initialized nor started, so it has no levels of its own to merge with.
  auto event = LiveOpsEvent::Create(config, std::make_shared<LiveOpsEventProgress>(), {}, Data());
  MemoryProgressCollection other;
  MapProgress theirs;
  theirs.Levels =
      std::vector<LiveOpsLevel>{{0, 0, 1, Complete, 1, "a", ""}, {0, 0, 2, Played, 0.5F, "b", ""}};
  other.SetProgress(EventId, theirs);
  LiveOpsEventProgress theirRecord;
  theirRecord.State = Started;
  EXPECT_TRUE(event->Merge(other, &theirRecord, false));
  // Their Started state counts as conditions reached here, although StartChecking was not called.
  EXPECT_TRUE(event->StartConditions().IsReached());
  const auto stored = store->GetProgress<MapProgress>(EventId);
  ASSERT_TRUE(stored);
  // Level b came with 0.5. That progress belongs to a game in play on the other side, so it is
  // stored as 0.
  EXPECT_EQ((*stored->Levels)[1].Progress, 0);
}

// Setting the current state again neither writes nor signals. A number outside the enum's values
// throws instead of being stored.
TEST_F(EventTest, StateChangesOnlyOnANewValue) {
  const auto event = StartEvent();
  const int writes = store->Writes;
  event->SetState(Started);
  EXPECT_EQ(store->Writes, writes);
  EXPECT_THAT(states, ElementsAre(Started));
  EXPECT_THROW(event->SetState(LiveOpsEventState{7}), std::out_of_range);
}

}  // namespace
}  // namespace plumbay
