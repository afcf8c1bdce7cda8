/*
 * Checks that a search delivers its result once, even past its limit, and not at all once it is
 * replaced, abandoned or without its owner. The work runs on real workers, and each outcome adds a
 * word to _heard on the main thread, so the contents and order of that list are the evidence. The
 * atomics carry what the worker and the test tell each other while the work is still running.
 */
#include "game/board/players/timed_search.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "game/rules/handled_exceptions.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using namespace testing;

class TimedSearchTest : public EngineTest {
 protected:
  static constexpr int LimitMilliseconds = 500;

  Action Note(std::string what) {
    return [this, what] { _heard.push_back(what); };
  }

  TimedSearch::Work Quick(const std::string& result) {
    return [outcome = Note(result)](const std::stop_token&) { return outcome; };
  }

  // Works until it is stopped.
  TimedSearch::Work Endless(const std::string& result) {
    return [this, outcome = Note(result)](const std::stop_token& stop) {
      while (!stop.stop_requested()) std::this_thread::yield();
      // Reached only after a stop request, so the flag also proves that one came.
      _hasStopped = true;
      return outcome;
    };
  }

  // Works until it is released, stopped or not, and then notes whether it was stopped. Gives up after a
  // while, so that a search that waited for it fails rather than hangs.
  TimedSearch::Work Held(const std::string& result) {
    return [this, outcome = Note(result)](const std::stop_token& stop) {
      // The five seconds bound the wait when the test is blocked and so cannot set _isReleased.
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!_isReleased && std::chrono::steady_clock::now() < end) std::this_thread::yield();
      _hasStopped = stop.stop_requested();
      _hasReturned = true;
      return outcome;
    };
  }

  void Start(TimedSearch::Work work) {
    _search->Start(std::move(work), LimitMilliseconds, Note("late"), Note("failed"));
  }

  void RunPastTheLimit() {
    // First the worker must have posted its outcome; the frames after that deliver it. They also
    // run past the 500 milliseconds, so a limit left running would show up as "late".
    Workers::WaitUntilIdle();
    RunFor(1);
  }

  std::vector<std::string> _heard;
  std::atomic<bool> _hasStopped = false;
  std::atomic<bool> _isReleased = false, _hasReturned = false;
  std::unique_ptr<TimedSearch> _search = std::make_unique<TimedSearch>();
};

TEST_F(TimedSearchTest, AReplacedSearchIsStoppedAndNeverHeardOfAndNoFrameWaitsForIt) {
  Start(Held("first"));
  Start(Quick("second"));
  RunFrames(3);
  // The first search is still held after three frames, so neither Start nor the frames waited for
  // it.
  EXPECT_FALSE(_hasReturned);
  _isReleased = true;
  Workers::WaitUntilIdle();
  EXPECT_TRUE(_hasStopped);
  RunPastTheLimit();
  EXPECT_THAT(_heard, ElementsAre("second"));
}

TEST_F(TimedSearchTest, AnAbandonedSearchIsBusyUntilItReturns) {
  Start(Held("first"));
  _search->Abandon();
  RunFrames();
  EXPECT_TRUE(_search->IsBusy());
  _isReleased = true;
  // Being abandoned does not make the search idle; only the return of its work does.
  Workers::WaitUntilIdle();
  EXPECT_FALSE(_search->IsBusy());
  EXPECT_TRUE(_hasStopped);
  RunPastTheLimit();
  EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(TimedSearchTest, ASearchEndsWithItsOwnerWhoDoesNotWaitForIt) {
  Start(Held("result"));
  _search.reset();
  // The destructor has come back while the work is still held, which shows that it only asks for a
  // stop.
  EXPECT_FALSE(_hasReturned);
  _isReleased = true;
  Workers::WaitUntilIdle();
  EXPECT_TRUE(_hasStopped);
  RunPastTheLimit();
  EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(TimedSearchTest, PastTheLimitAHurriedSearchStillDelivers) {
  Start(Endless("best so far"));
  // Twenty-eight frames fall just short of the limit, and four more pass it.
  RunFrames(28);
  EXPECT_THAT(_heard, IsEmpty());
  RunFrames(4);
  EXPECT_THAT(_heard, ElementsAre("late"));
  // The limit has left the search running, so this request is what makes the endless work return
  // its result.
  _search->Hurry();
  RunPastTheLimit();
  EXPECT_THAT(_heard, ElementsAre("late", "best so far"));
}

TEST_F(TimedSearchTest, AFailureIsReportedOnce) {
  Tracked listener;
  GameHandledExceptions::Reported().Add(
      &listener, [&](const GameHandledException& fault) { _heard.push_back(*fault.Message); });
  // The return type is spelled out because a lambda that only throws would otherwise return void
  // and not fit Work.
  Start([](const std::stop_token&) -> Action { throw std::runtime_error("no memory"); });
  RunPastTheLimit();
  // The report comes before onFailed, as both run in that order within one outcome. There is no
  // "late", because delivery stops the limit.
  EXPECT_THAT(_heard, ElementsAre("OP failed with exception, message: no memory", "failed"));
}

}  // namespace
}  // namespace plumbay
