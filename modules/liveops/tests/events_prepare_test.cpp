/*
 * Checks how one live event is chosen from a configuration and which packs are queued for
 * download. The selection works against an in-memory host that holds the current event, the
 * progress records and the list of finished events, and against a recorder of download requests.
 * Some tests ask about a single entry by time; the others pass whole configurations through
 * WorkWithConfig and look at the event made current. The host keeps its state between calls, so
 * tests reset parts of it before choosing again.
 */
#include "modules/liveops/event/events_prepare.h"

#include <gmock/gmock.h>

#include "modules/liveops/tests/event_fixture.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum LiveOpsEventState;

// Progress goes to the fixture's own record store, held by reference, so a test can read back what
// the selection saved. The common progress lives only in this object.
struct SelectionHost : ILiveOpsSelectionHost {
  explicit SelectionHost(MemoryProgressCollection& records, std::shared_ptr<FakeAppStateSender> game)
      : store(records), sender(std::move(game)) {}

  std::shared_ptr<LiveOpsEvent> CurrentEvent() const override { return current; }
  void SetNewCurrentEvent(const std::shared_ptr<LiveOpsEvent>& event) override { current = event; }
  std::shared_ptr<LiveOpsEventProgress> GetProgress(int eventId) override {
    return store.GetProgress<LiveOpsEventProgress>(eventId);
  }
  void SetEventFinished(LiveOpsEventProgress& progress, bool /*isStartEvent*/) override {
    // The state is copied into the finished list as it stands, so the selection must have set it,
    // for example to Missed, before calling. The event id has to be numeric text, as std::stoi
    // throws on anything else.
    progress.SetCustomValue(LiveOpsEventProgress::Finished);
    store.SetProgress(std::stoi(progress.EventId), progress);
    common.FinishedEvents.push_back({std::stoi(progress.EventId), progress.FinishTimeLong, progress.State});
  }
  void SetEventProgress(const LiveOpsEventProgress& progress) override {
    store.SetProgress(std::stoi(progress.EventId), progress);
  }
  LiveOpsCommonProgress& CommonProgress() override { return common; }
  void SaveCommonProgress() override {}
  ConditionCheckers GetSelectionCheckers(const LiveopsEventConditionsMeta& conditions) override {
    return MakeSelectionCheckers(conditions, sender, sender->Installed, 7);
  }

  MemoryProgressCollection& store;
  std::shared_ptr<FakeAppStateSender> sender;
  std::shared_ptr<LiveOpsEvent> current;
  LiveOpsCommonProgress common = LiveOpsCommonProgress::ForNewInstallation("1.1.0", "3.0.5", 20240301000000);
};

struct RecordingDownloads : ILiveOpsPackDownloads {
  // Emptying the list here means that wanted shows only the latest queue, in the order in which it
  // was requested.
  void ClearQueue() override { wanted.clear(); }
  void DownloadDependencies(const std::vector<std::shared_ptr<LiveOpsEventConfig>>& entries) override {
    for (const auto& entry : entries) wanted.push_back(entry->id);
  }
  void StartDownloadOnNewSession() override { ++newSessions; }
  std::vector<int> wanted;
  int newSessions = 0;
};

class EventsPrepareTest : public EventTest {
 protected:
  // The fixture's entry under another id, with these conditions.
  std::shared_ptr<LiveOpsEventConfig> Entry(int id, LiveOpsConditionsObject conditions = {},
                                            bool startEvent = false) {
    // A copy, so the changes stay out of the fixture's entry. The conditions are replaced as a
    // whole: with the default argument the entry loses the fixture's start date and has no
    // conditions at all.
    auto entry = std::make_shared<LiveOpsEventConfig>(*config);
    entry->id = id;
    entry->conditions = std::move(conditions);
    entry->start_event = startEvent;
    return entry;
  }

  // Works with a configuration of these entries and answers the id of the event made current, or 0.
  int Select(std::vector<std::shared_ptr<LiveOpsEventConfig>> entries) {
    // Leaves the current event of an earlier call in place, so tests clear it before selecting
    // again. As 0 stands for no event, entries need other ids.
    LiveOpsConfig document;
    document.content = std::move(entries);
    selection.WorkWithConfig(document, true);
    return selectionHost.current ? selectionHost.current->Id() : 0;
  }

  // Must be declared before selection, which is constructed with it.
  SelectionHost selectionHost{*store, sender};
  std::shared_ptr<RecordingDownloads> downloads = std::make_shared<RecordingDownloads>();
  LiveOpsSubControllerEventsPrepare selection{selectionHost, Data(), downloads};
};

TEST_F(EventsPrepareTest, ANewPlayerLosesTheLastDaysOfAnEvent) {
  // Started six days ago, seven days long, of which a new player may not join the last two.
  const auto entry = Entry(1, {{"start_date", "2024-02-26T10:00:00Z"}});
  entry->duration_min = 2 * 86400;
  // The event ends on 4 March at 10:00, so its last two days began on 2 March at 10:00 and now
  // lies within them. An install 15 days ago counts as an old player, who may still join; one 13
  // days ago, below, does not.
  sender->Installed = DateTime(2024, 2, 17);
  EXPECT_TRUE(selection.IsEventSelectableByTime(*entry, nullptr));
  EXPECT_TRUE(selectionHost.common.IsOldUser);

  // The call above has recorded the player as old, and that would carry over to the next check.
  selectionHost.common.IsOldUser = false;
  sender->Installed = DateTime(2024, 2, 19);
  EXPECT_FALSE(selection.IsEventSelectableByTime(*entry, nullptr));
  // The refusal is final: the event is stored as Missed and listed as finished, though it was
  // never started.
  ASSERT_TRUE(store->GetProgress<LiveOpsEventProgress>(1));
  EXPECT_EQ(store->GetProgress<LiveOpsEventProgress>(1)->State, Missed);
  EXPECT_TRUE(selectionHost.common.IsEventFinished(1));
  EXPECT_EQ(Native().Events("liveops_state").back().Parameter("message"), "skipped");
}

TEST_F(EventsPrepareTest, AShownBannerKeepsAStartedEventFor48Hours) {
  auto progress = LiveOpsEventProgress::GetStartProgress(1);
  progress.State = Started;
  progress.StartTimeLong = 20240224000000;  // Planned end 2 March 00:00; now is 3 March 10:15.
  // Keeps the rule for new players out of this test, as the default install date is only two days
  // back.
  selectionHost.common.IsOldUser = true;
  const auto entry = Entry(1);
  // Copied before the mark is set, so the two records differ only in the shown banner. 48 hours
  // after the planned end is 4 March 00:00, still ahead, so this one is kept.
  auto shown = progress;
  shown.SetCustomValue(LiveOpsEventProgress::BannerShowed);
  EXPECT_TRUE(selection.IsEventSelectableByTime(*entry, &shown));
  EXPECT_FALSE(selection.IsEventSelectableByTime(*entry, &progress));
  // The check changes the record passed to it: a started event whose time is over becomes Lost.
  EXPECT_EQ(progress.State, Lost);
  EXPECT_EQ(Native().Events("liveops_finish").back().Parameter("reason"), "timeout");
  EXPECT_TRUE(selection.IsEventSelectableByTime(*Entry(2), nullptr));  // No start date, not started.
}

TEST_F(EventsPrepareTest, TheStrongestConditionWinsAndThenTheEarlierDate) {
  const struct {
    const char* name;
    std::vector<std::shared_ptr<LiveOpsEventConfig>> entries;
    int chosen;
  } cases[] = {
      {"earlier start date",
       {Entry(1, {{"start_date", "2024-03-02T07:00:00Z"}}),
        Entry(2, {{"start_date", "2024-03-01T07:00:00Z"}}),
        Entry(3, {{"start_date", "2024-03-02T07:00:00Z"}})},
       2},
      {"levels beat a date",
       {Entry(1, {{"levels_need", "1"}}), Entry(2, {{"start_date", "2024-02-28T07:00:00Z"}})},
       1},
      {"no conditions: the later", {Entry(1), Entry(2)}, 2},
      {"pending is passed over",
       {Entry(1, {{"levels_need", "99"}}), Entry(2, {{"start_date", "2024-03-01T07:00:00Z"}})},
       2},
  };
  // Meets the need for 1 level and leaves the one for 99 pending. The start dates in the table are
  // all in the past, so those conditions are met.
  sender->Levels = 5;
  for (const auto& test : cases) {
    // Without this a case would begin with the winner of the one before.
    selectionHost.current = nullptr;
    EXPECT_THAT(selectionHost.common.FinishedEvents, IsEmpty());
    EXPECT_EQ(Select(test.entries), test.chosen) << test.name;
  }
}

TEST_F(EventsPrepareTest, StartEventsAreForNewPlayersOnly) {
  // Nothing has been finished yet, so the player counts as new and the start event goes before the
  // ordinary one.
  EXPECT_EQ(Select({Entry(1), Entry(2, {}, true)}), 2);
  EXPECT_TRUE(store->GetProgress<LiveOpsEventProgress>(2)->IsCustomValue(LiveOpsEventProgress::StartEvent));

  selectionHost.current = nullptr;
  // The chosen event has left a progress record, which would otherwise take part in the next
  // selection.
  store->Records.clear();
  EXPECT_EQ(Select({Entry(1), Entry(2, {{"levels_need", "99"}}, true)}),
            0);  // It waits, and so does the rest.

  selectionHost.current = nullptr;
  store->Records.clear();
  // Session 4 is past the limit of 3 and can't come back under it, so the start event is refused
  // instead of waited for and the ordinary entry gets its turn.
  sender->Session = 4;
  EXPECT_EQ(Select({Entry(1), Entry(2, {{"max_sessions_after_install", "3"}}, true)}), 1);
  EXPECT_FALSE(store->GetProgress<LiveOpsEventProgress>(2));  // Refused, not recorded.

  selectionHost.current = nullptr;
  // One finished event is enough to make the player no longer new. The start event is then
  // recorded as missed and nothing is chosen.
  selectionHost.common.FinishedEvents.push_back({9, 0, Won});
  EXPECT_EQ(Select({Entry(2, {}, true)}), 0);
  EXPECT_EQ(store->GetProgress<LiveOpsEventProgress>(2)->State, Missed);
  EXPECT_TRUE(selectionHost.common.IsEventFinished(2));
}

TEST_F(EventsPrepareTest, TheCachedCurrentEventIsTakenOverWithItsPacksFirst) {
  auto progress = LiveOpsEventProgress::GetStartProgress(3);
  progress.State = Started;
  progress.StartTimeLong = 20240303000000;
  store->SetProgress(3, progress);
  selectionHost.common.CurrentEventId = 3;
  // Event 3 has already started, so its unmet need for 99 levels no longer matters and its
  // conditions count as reached. Its packs move to the front; the others follow in configuration
  // order.
  EXPECT_EQ(Select({Entry(1), Entry(2), Entry(3, {{"levels_need", "99"}})}), 3);
  EXPECT_THAT(downloads->wanted, ElementsAre(3, 1, 2));
  EXPECT_TRUE(selectionHost.current->StartConditions().IsReached());

  selectionHost.current = nullptr;
  progress.SetCustomValue(LiveOpsEventProgress::Finished);
  store->SetProgress(3, progress);
  EXPECT_EQ(Select({Entry(3)}), 3);  // Offered like any other entry, with a fresh event.
  EXPECT_THAT(downloads->wanted, ElementsAre(3));
}

TEST_F(EventsPrepareTest, InvalidEntriesAreReportedAndLeftOut) {
  auto broken = Entry(1);
  broken->duration = 0;
  LiveOpsConfig document;
  // The null entry is skipped without a report, so the only error is the one for the zero
  // duration.
  document.content = {broken, nullptr, Entry(2)};
  selection.WorkWithConfig(document, true);
  EXPECT_THAT(downloads->wanted, ElementsAre(2));
  const auto errors = Native().Events("liveops_validation_error");
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].Parameter("message"), "duration");
  EXPECT_EQ(errors[0].Parameter("reason"), "3");
  // False as the second argument, unlike the other calls, leads to the new-session download.
  selection.WorkWithConfig(document, false);
  EXPECT_EQ(downloads->newSessions, 1);

  // The cached current event's entry is checked once, and reported once, at each rebuild.
  Native().Forget();
  selectionHost.current = nullptr;
  // Points at the broken entry, which is now met both as the saved current event and as part of
  // the list.
  selectionHost.common.CurrentEventId = 1;
  selection.WorkWithConfig(document, true);
  EXPECT_THAT(downloads->wanted, ElementsAre(2));
  EXPECT_EQ(Native().Events("liveops_validation_error").size(), 1U);
}

}  // namespace
}  // namespace plumbay
