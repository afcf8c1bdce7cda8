/*
 * Checks when timers fire and when an event's start conditions count as reached, on a virtual
 * clock and with a fake sender of app state. Start builds checkers for the given targets and hands
 * them to a manager, whose callback counts in reached. A test then raises the sender's events,
 * runs frames or moves the clock, and compares reached with the progress object the manager writes
 * to. Anything a checker takes from the sender at the start has to be set before Start.
 */
#include <gmock/gmock.h>

#include "modules/liveops/conditions/condition_checkers.h"
#include "modules/liveops/tests/fake_app_state_sender.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

// In seconds, the unit that RunFrame and AddSeconds take.
constexpr double Hour = 3600;

class StartConditionsTest : public EngineTest {
 protected:
  // Half an hour before midnight, so that a day counted by the calendar differs clearly from one
  // of 24 hours.
  StartConditionsTest() { Clock::SetVirtual(DateTime(2024, 5, 10, 23, 30, 0, DateTimeKind::Utc)); }

  // A manager over the checkers that `targets` call for, started; `reached` counts its reports.
  std::shared_ptr<LiveOpsEventStartConditionsManager> Start(const LiveopsEventConditionsMeta& targets) {
    // The install time is read here, so changing it after Start has no effect on these checkers.
    // The 7 is the hour at which a days condition falls due.
    auto manager = std::make_shared<LiveOpsEventStartConditionsManager>(
        MakeSelectionCheckers(targets, sender, sender->Installed, 7), [this] { ++reached; });
    // If all conditions hold already, the callback runs inside this call, before the caller has
    // the manager.
    manager->StartChecking(targets, progress);
    return manager;
  }

  std::shared_ptr<FakeAppStateSender> sender = std::make_shared<FakeAppStateSender>();
  ConditionsProgress progress = std::make_shared<LiveopsEventConditionsMeta>();
  int reached = 0;
};

TEST_F(StartConditionsTest, TimersFireAtTheirMomentAndNotBefore) {
  TimerBehaviour& timers = TimerBehaviour::Instance();
  int fired = 0;
  const DateTime now = LiveOpsTimeManager::Now();
  // A moment already past fires within SetupTimer, and the handle that comes back has nothing
  // pending.
  EXPECT_FALSE(timers.SetupTimer(now.AddSeconds(-1), [&] { ++fired; }).IsPending());
  EXPECT_EQ(fired, 1);

  int owner = 0;
  const TimerHandle timer = timers.SetupTimer(now.AddDays(3), [&] { fired += 10; }, &owner, 1);
  // The same owner, key and moment join the timer already there, and this callback is dropped: the
  // sum below is 1 + 10 + 1000 = 1011, without the 100.
  const TimerHandle same = timers.SetupTimer(now.AddDays(3), [&] { fired += 100; }, &owner, 1);
  const TimerHandle other = timers.SetupTimer(now.AddDays(3), [&] { fired += 1000; }, &owner, 2);
  EXPECT_EQ(same, timer);
  EXPECT_NE(other, timer);
  FrameLoop::RunFrame(3 * 24 * Hour - 1);
  EXPECT_EQ(fired, 1);
  RunFor(1);
  EXPECT_EQ(fired, 1011);
  EXPECT_EQ(timers.PendingCount(), 0U);

  // A timer lasts while a handle to it does, the last of those that share it.
  TimerHandle stopped = timers.SetupTimer(now.AddDays(4), [&] { fired = -1; }, &owner);
  // Joins the timer that stopped holds, as both use the same owner and the default key.
  TimerHandle shared = timers.SetupTimer(now.AddDays(4), [&] { fired = -2; }, &owner);
  {
    const TimerHandle gone = timers.SetupTimer(now.AddDays(4), [&] { fired = -3; });
  }
  // Stop gives up only this handle's share; the timer runs on for the other one until that is
  // reset too.
  stopped.Stop();
  EXPECT_TRUE(shared.IsPending());
  shared = {};
  EXPECT_FALSE(stopped.IsPending());
  EXPECT_EQ(timers.PendingCount(), 0U);
  // The clock stood three days on, so two more pass the fourth day, and a surviving timer would
  // have changed the count.
  FrameLoop::RunFrame(2 * 24 * Hour);
  EXPECT_EQ(fired, 1011);
}

TEST_F(StartConditionsTest, ATimerDueWhileAwayFiresWhenFocusReturns) {
  int fired = 0;
  // The handle is kept, since the timer would end with it.
  const TimerHandle timer =
      TimerBehaviour::Instance().SetupTimer(LiveOpsTimeManager::Now().AddSeconds(Hour), [&] { ++fired; });
  FrameLoop::SetFocus(false);
  Clock::Advance(2 * Hour);  // No frames run while the app is away.
  EXPECT_EQ(fired, 0);
  // The return of focus itself fires what fell due, with no frame run, and the frames after it
  // must not fire it again.
  FrameLoop::SetFocus(true);
  EXPECT_EQ(fired, 1);
  RunFrames(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(StartConditionsTest, ConditionsThatHoldAlreadyAreReachedAtOnce) {
  sender->Levels = 7;
  progress->after_completing_tutorial = true;
  // Each of these must report within Start. No targets at all count as reached, the launch limits
  // do not hold up a start, and a date that cannot be read counts as one that has passed.
  const struct {
    const char* name;
    LiveopsEventConditionsMeta targets;
  } cases[] = {
      {"none", {}},
      {"launch limits only", {.max_days_after_install = 3, .max_sessions_after_install = 2}},
      {"levels done", {.levels_need = 5}},
      {"tutorial already recorded", {.after_completing_tutorial = true}},
      {"start in the past", {.start_date = "2024-05-01T07:00:00Z"}},
      {"unreadable start", {.start_date = "soon"}},
      {"session reached", {.sessions_since_install = 1}},
  };
  for (const auto& test : cases) {
    reached = 0;
    const auto manager = Start(test.targets);
    EXPECT_EQ(reached, 1) << test.name;
    EXPECT_TRUE(manager->IsReached()) << test.name;
  }
  // Levels are recorded as the sender has them, 7 and not the 5 asked for, whereas sessions stop
  // at their target.
  EXPECT_EQ(progress->levels_need, 7);
}

TEST_F(StartConditionsTest, SessionsAreCountedUpToTheTarget) {
  const auto manager = Start({.sessions_since_install = 3});
  // The running session counts as the first, so a target of 3 needs only two more.
  EXPECT_EQ(progress->sessions_since_install, 1);
  sender->SessionChanged();
  EXPECT_EQ(reached, 0);
  sender->SessionChanged();
  EXPECT_EQ(progress->sessions_since_install, 3);
  EXPECT_EQ(reached, 1);
  sender->SessionChanged();
  EXPECT_EQ(progress->sessions_since_install, 3);
  EXPECT_EQ(reached, 1);
}

TEST_F(StartConditionsTest, AllConditionsMustHold) {
  Clock::SetVirtual(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc));
  const auto manager = Start({.days_since_install = 2, .levels_need = 2, .after_completing_tutorial = true});
  sender->TutorialDone = true;  // The game's own flag is not asked: only its event counts.
  sender->Levels = 2;
  sender->NotLiveOpsLevelComplete();
  EXPECT_EQ(progress->levels_need, 2);
  sender->TutorialComplete();
  EXPECT_TRUE(progress->after_completing_tutorial);
  EXPECT_EQ(reached, 0);
  // Installed on 1 March at midnight: due on 3 March at 07:00.
  Clock::SetVirtual(DateTime(2024, 3, 3, 6, 59, 0, DateTimeKind::Utc));
  // Setting the clock runs no timers; losing and regaining focus makes them look at it, one minute
  // too early.
  FrameLoop::SetFocus(false);
  FrameLoop::SetFocus(true);
  EXPECT_EQ(reached, 0);
  FrameLoop::RunFrame(60);
  EXPECT_EQ(reached, 1);
}

TEST_F(StartConditionsTest, DaysCountFromTheInstallDayAtTheStartHour) {
  // The install day counts whole however late it began: 10 May plus 2 gives 12 May at 07:00, only
  // 31.5 hours later.
  sender->Installed = DateTime(2024, 5, 10, 23, 30, 0);
  const auto manager = Start({.days_since_install = 2});
  FrameLoop::RunFrame((24 + 7) * Hour + 29 * 60);  // 12 May, 06:59.
  EXPECT_EQ(reached, 0);
  FrameLoop::RunFrame(60);
  EXPECT_EQ(reached, 1);
}

TEST_F(StartConditionsTest, StoppingLeavesNoTimerOrSubscription) {
  auto manager = Start({.start_date = "2024-06-01T07:00:00Z", .sessions_since_install = 5});
  // The date is the one timer; the session target waits through a subscription to the sender.
  EXPECT_EQ(TimerBehaviour::Instance().PendingCount(), 1U);
  manager->StopChecking();
  EXPECT_EQ(TimerBehaviour::Instance().PendingCount(), 0U);
  EXPECT_FALSE(sender->SessionChanged.HasHandlers());
  // Both targets are now passed, sessions by far and the date by the thirty days run below, so
  // silence proves that nothing still listens.
  sender->Session = 9;
  sender->SessionChanged();
  FrameLoop::RunFrame(30 * 24 * Hour);
  EXPECT_EQ(reached, 0);

  // Empty targets report at once, and that is the single report: neither stopping nor the manual
  // call adds another.
  manager = Start({});
  manager->StopChecking();
  manager->ManualSetReached();
  EXPECT_EQ(reached, 1);
}

TEST_F(StartConditionsTest, ManualReachStopsTheCheckersAndReportsOnce) {
  const auto manager = Start({.levels_need = 50});
  manager->ManualSetReached();
  EXPECT_EQ(reached, 1);
  // Reaching by hand also unsubscribes the level checker, so a later level cannot report a second
  // time.
  EXPECT_FALSE(sender->NotLiveOpsLevelComplete.HasHandlers());
  manager->ManualSetReached();
  EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace plumbay
