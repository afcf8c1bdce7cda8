/*
 * Checks that the echo level keeps lines from standard error only, while a listener still hears
 * them.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace plumbay {
namespace {

TEST(LogTest, LinesBelowTheEchoLevelReachTheListenersButNotStandardError) {
  // Declared before the listener that refers to it, so that it is destroyed after it.
  std::vector<std::string> heard;
  const Log::Listener listener([&](const LogEntry& entry) { heard.push_back(entry.message); });
  Log::SetEchoFrom(LogLevel::Warning);
  testing::internal::CaptureStderr();
  Log::Info("measured");
  Log::Warning("the folder is full");
  Log::Error("the save failed");
  const std::string echoed = testing::internal::GetCapturedStderr();
  // The level outlives the test, so it is put back; the last check also needs Info lines echoed.
  Log::SetEchoFrom(LogLevel::Info);

  EXPECT_EQ(echoed, "warning: the folder is full\nerror: the save failed\n");
  EXPECT_EQ(heard, (std::vector<std::string>{"measured", "the folder is full", "the save failed"}));
  testing::internal::CaptureStderr();
  Log::Info("measured");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "measured\n");
}

}  // namespace
}  // namespace plumbay
