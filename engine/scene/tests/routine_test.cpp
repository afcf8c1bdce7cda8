/*
 * Tests routines that a Behaviour runs: what they await, how they end and when the next one is
 * due. Each routine appends a letter when it gets past a wait, so the string shows which ones
 * resumed and in what order. An 'x' marks a point that must never be reached.
 */
#include <cmath>

#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class RoutineTest : public EngineTest {
 protected:
  Routine SayAfter(Wait wait, char letter) {
    co_await wait;
    _said += letter;
  }

  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("oops");
  }

  Routine Story() {
    _said += 'a';
    co_await SayAfter(EndOfFrame(), 'b');
    // Awaits a routine through its handle, where the lines around it await one directly.
    co_await _host->StartRoutine(SayAfter(NextFrame(), 'c'));
    co_await Fail();
    _said += 'x';
  }

  Routine StopOwnCaller() {
    co_await NextFrame();
    // _handle is already set, because the wait above lets StartRoutine return first. Stopping does
    // not cut off the code now running: 'a' is still added, but Caller never resumes.
    _handle.Stop();
    _said += 'a';
  }

  Routine Caller() {
    co_await StopOwnCaller();
    _said += 'x';
  }

  Ref<Behaviour> _host = SceneObject::Create("Host")->AddComponent<Behaviour>();
  RoutineHandle _handle;
  std::string _said;
};

TEST_F(RoutineTest, StartsAtOnceAwaitsOthersAndEndsOnTheirException) {
  _handle = _host->StartRoutine(Story());
  EXPECT_EQ(_said, "a");
  RunFrames();
  EXPECT_EQ(_said, "ab");
  RunFrames(4);
  EXPECT_EQ(_said, "abc");
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_FALSE(_handle.IsRunning());
  _handle.Stop();
}

TEST_F(RoutineTest, WaitsOnScaledOrRealTimeForDays) {
  constexpr double Week = 7 * 24 * 3600;
  Time::SetScale(0.5f);
  // At half speed this takes a full real second, so 'r' comes first.
  _host->StartRoutine(SayAfter(Seconds(0.5), 's'));
  _host->StartRoutine(SayAfter(RealSeconds(0.5), 'r'));
  _host->StartRoutine(SayAfter(RealSeconds(Week), 'w'));
  RunFrames(29);
  EXPECT_EQ(_said, "");
  RunFrames();
  EXPECT_EQ(_said, "r");
  // Leaves the real clock two frames short of the week, so 'w' must come in exactly the second
  // frame from here. Floats near 604800 lie 0.0625 apart, too coarse to tell such frames apart.
  FrameLoop::RunFrame(Week - 0.5 - 2 * FrameSeconds);
  RunFrames();
  EXPECT_EQ(_said, "rs");
  RunFrames();
  EXPECT_EQ(_said, "rsw");
}

// A host that sleeps while nothing moves must wake for the first routine that is due.
TEST_F(RoutineTest, SaysWhenTheNextIsDueInRealTime) {
  EXPECT_TRUE(std::isinf(detail::SecondsUntilRoutineDue()));
  Time::SetScale(0.5f);
  _host->StartRoutine(SayAfter(Seconds(2), 's'));
  _host->StartRoutine(SayAfter(RealSeconds(5), 'r'));
  RunFor(1);
  // Two scaled seconds at half speed are four real ones; one has passed, which leaves 3, sooner
  // than the 5 - 1 = 4 of the other.
  EXPECT_NEAR(detail::SecondsUntilRoutineDue(), 3, 1e-3);
  Time::SetScale(0);
  // With time stopped the scaled wait can never end, so only the real one counts.
  EXPECT_NEAR(detail::SecondsUntilRoutineDue(), 4, 1e-3);
  for (Wait wait : {NextFrame(), EndOfFrame(), Until([] { return false; })}) {
    const RoutineHandle waiting = _host->StartRoutine(SayAfter(std::move(wait), 'x'));
    // A wait for a frame or a condition needs the very next frame, hence 0.
    EXPECT_EQ(detail::SecondsUntilRoutineDue(), 0);
    waiting.Stop();
  }
  EXPECT_NEAR(detail::SecondsUntilRoutineDue(), 4, 1e-3);
  EXPECT_EQ(_said, "");
}

TEST_F(RoutineTest, OneThatStopsItselfNeverResumes) {
  _handle = _host->StartRoutine(Caller());
  RunFrames(3);
  EXPECT_EQ(_said, "a");
}

TEST_F(RoutineTest, DiesWithItsHostOrItsDeactivationButNotWhenDisabled) {
  _host->StartRoutine(SayAfter(NextFrame(), 'a'));
  _host->SetEnabled(false);
  RunFrames();
  // Starting on a disabled component is allowed. It is the deactivation that ends this routine,
  // and activating the object again does not bring it back.
  _host->StartRoutine(SayAfter(NextFrame(), 'x'));
  _host->Owner().SetActive(false);
  _host->Owner().SetActive(true);
  RunFrames();
  _host->StartRoutine(SayAfter(Seconds(0.1), 'y'));
  _host->Destroy();
  RunFor(1);
  EXPECT_EQ(_said, "a");
}

}  // namespace
}  // namespace plumbay
