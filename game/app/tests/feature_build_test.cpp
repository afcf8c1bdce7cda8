/*
 * Tests that AddFeatureAssets writes configurations into a folder, reports a failed write, manages
 * without writing when they are already there, and replaces whatever else stands in their place. A
 * zero limit on file size plays the full disk.
 */
#include "game/app/feature_build.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/base/files.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

const FeatureConfigs Configs{
    .DailyChallenge = R"({"dailySettings": "features/dc"})",
    .Assets = {
        {"features/dc", R"({"type": "DailyChallengeSettings", "releaseUrl": "http://127.0.0.1:1/dc"})"}}};

// Every file of the process is as full as a full disk leaves it, until this goes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an ordinary error.
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. An unprivileged process could not raise a lowered hard limit
    // again in the destructor.
    const rlimit none{.rlim_cur = 0, .rlim_max = _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }

 private:
  rlimit _before{};
  void (*_signal)(int) = nullptr;
};

using FeatureBuildTest = EngineTest;

TEST_F(FeatureBuildTest, AFolderThatTakesNoWritesStartsWithTheConfigurationsOfAnEarlierRun) {
  const fs::path folder = Folder() / "feature_assets";
  {
    const FullDisk full;
    // Shows that the limit really stops writes; without this the second half of the test would
    // prove nothing.
    EXPECT_THROW(AddFeatureAssets(Configs, folder), std::system_error);
  }
  AddFeatureAssets(Configs, folder);
  const std::optional<std::string> written = ReadTextFile(folder / "features/dc.json");
  ASSERT_TRUE(written);

  const FullDisk full;
  EXPECT_NO_THROW(AddFeatureAssets(Configs, folder));
  EXPECT_EQ(ReadTextFile(folder / "features/dc.json"), written);
}

TEST_F(FeatureBuildTest, WhateverTakesAConfigurationsPlaceGivesWay) {
  const fs::path folder = Folder() / "feature_assets", file = folder / "features/dc.json";
  AddFeatureAssets(Configs, folder);
  const std::optional<std::string> written = ReadTextFile(file);
  // A broken text, a named pipe, whose opening for reading would wait for a writer, and a
  // directory that is not empty.
  const std::vector<std::function<void()>> harms{
      [&] { ASSERT_FALSE(WriteFile(file, AsBytes("{"))); },
      [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
      [&] { fs::create_directories(file / "inside"); },
  };
  for (const auto& harm : harms) {
    // Each round ends with a good file in place, on which mkfifo would fail.
    fs::remove_all(file);
    harm();
    AddFeatureAssets(Configs, folder);
    EXPECT_EQ(ReadTextFile(file), written);
  }
}

}  // namespace
}  // namespace plumbay
