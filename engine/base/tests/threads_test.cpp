/*
 * Checks that jobs run side by side, that what they post waits for the main thread, and that
 * ResetGlobals ends a job that runs until told to stop.
 */
#include "engine/base/threads.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/global.h"

namespace plumbay {
namespace {

void SpinUntilStopped(const std::stop_token& stop) {
  while (!stop.stop_requested()) std::this_thread::yield();
}

TEST(Workers, ALongJobHoldsNoOtherUpAndShutdownStopsIt) {
  const Job endless = Workers::Run(SpinUntilStopped);
  int answer = 0;
  Workers::Run([&] { MainThread::Post([&] { answer = 42; }); }).Wait();
  // The job is over, but its action is only queued until RunQueued runs it on this thread.
  EXPECT_EQ(answer, 0);
  MainThread::RunQueued();
  EXPECT_EQ(answer, 42);
  EXPECT_TRUE(Workers::AreBusy());
  ResetGlobals();
  EXPECT_FALSE(endless.IsRunning());
}

TEST(MainThread, APostWakesTheHostFromTheThreadThatPosted) {
  std::thread::id wokenOn;
  MainThread::SetWaker([&] { wokenOn = std::this_thread::get_id(); });
  std::thread::id posterId;
  Workers::Run([&] {
    posterId = std::this_thread::get_id();
    MainThread::Post([] {});
  }).Wait();
  EXPECT_EQ(wokenOn, posterId);
  MainThread::SetWaker(nullptr);
  MainThread::Post([] {});
  // With the waker gone, a post from this thread leaves the old id.
  EXPECT_EQ(wokenOn, posterId);
  ResetGlobals();
}

}  // namespace
}  // namespace plumbay
