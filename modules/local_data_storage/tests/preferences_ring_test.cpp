#include "modules/local_data_storage/preferences/preferences_ring.h"

#include <sys/stat.h>

#include "engine/base/threads.h"
#include "modules/local_data_storage/tests/storage_fixture.h"

namespace plumbay::local_storage {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class PreferencesRingTest : public StorageTest {
 protected:
  Path Ring() const { return Preferences::FilePath(); }
  // The ring's files, by their write times.
  std::vector<Path> CopiesNewestFirst() const {
    std::vector<Path> copies;
    for (int id = 0; id <= 3; ++id) {
      const Path copy = Backups::GetBackupPath(Ring(), id);
      if (fs::is_regular_file(copy)) copies.push_back(copy);
    }
    std::ranges::sort(copies, std::greater<>(), [](const Path& copy) { return fs::last_write_time(copy); });
    return copies;
  }

  // What a new process would read from the disk now, or "none".
  std::string ReadAsNextRun() const {
    Workers::WaitUntilIdle();
    const auto keeper = Storage().CreatePreferencesKeeper(Ring());
    std::string read = "none";
    keeper->Read([&](std::string_view text) {
      read = text;
      return !text.starts_with("{\"refused");
    });
    return read;
  }
};

TEST_F(PreferencesRingTest, WhatTheStoreHoldsIsOnDiskWithinTheFrameAndTheEarlierFileGoes) {
  Put(Ring(), R"({"old": "1"})");
  Preferences::KeepIn(Storage().CreatePreferencesKeeper(Ring()));
  RunFrames();
  EXPECT_THAT(ReadAsNextRun(), HasSubstr(R"("old": "1")"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Ring())));

  Preferences::SetString("day", "won");
  RunFrames();
  EXPECT_THAT(ReadAsNextRun(), HasSubstr(R"("day": "won")"));
  EXPECT_THAT(TakeReports(), testing::IsEmpty());

  Restart();
  Preferences::KeepIn(Storage().CreatePreferencesKeeper(Ring()));
  EXPECT_EQ(Preferences::GetString("day"), "won");
  EXPECT_EQ(Preferences::GetInt("old"), 1);
}

TEST_F(PreferencesRingTest, OneDamagedCopyCostsNothingAndIsTold) {
  const auto flipOneBit = [](const Path& file) {
    Bytes bytes = ReadFile(file).value();
    bytes[bytes.size() - 4] ^= 0x10U;  // Inside the text, where it still parses.
    ASSERT_FALSE(WriteFile(file, bytes));
  };
  const std::pair<std::string_view, std::function<void(const Path&)>> harms[] = {
      {"flipped", flipOneBit},
      {"halved", [](const Path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"emptied", [](const Path& file) { fs::resize_file(file, 0); }},
      {"a folder", [](const Path& file) { fs::remove(file), fs::create_directories(file / "inside"); }},
      {"a pipe", [](const Path& file) { fs::remove(file), ::mkfifo(file.c_str(), 0600); }},
      {"a dangling link", [](const Path& file) { fs::remove(file), fs::create_symlink("nowhere", file); }},
  };
  for (int position = 0; position < 2; ++position) {
    for (const auto& [harm, apply] : harms) {
      fs::remove_all(Ring().parent_path());
      const auto keeper = Storage().CreatePreferencesKeeper(Ring());
      for (const char* text : {R"({"a": "Months"})", R"({"b": "Months"})", R"({"c": "Months"})"}) {
        ASSERT_TRUE(keeper->WriteNow(text));
      }
      TakeReports();
      const std::vector<Path> newestFirst = CopiesNewestFirst();
      ASSERT_EQ(newestFirst.size(), 3U);
      apply(newestFirst[position]);
      EXPECT_EQ(ReadAsNextRun(), R"({"c": "Months"})") << harm;
      // Damage to the copy that is not read goes unseen, but for a folder, which is renamed.
      const std::string_view told = harm == "a folder" ? "read_failure" : "restore_backup_success";
      if (position == 0 || harm == "a folder") {
        EXPECT_THAT(TakeReports(), Contains(StartsWith(std::string(told) + "; ../preferences.json"))) << harm;
      }
      // The ring goes on, its earlier copies intact.
      const auto next = Storage().CreatePreferencesKeeper(Ring());
      next->Read([](std::string_view) { return true; });
      ASSERT_TRUE(next->WriteNow("next")) << harm;
      EXPECT_EQ(ReadAsNextRun(), "next") << harm;
      EXPECT_GE(CopiesNewestFirst().size(), 2U) << harm;
    }
  }

  // With no copy intact the store starts afresh, and says so, whether the copies are damaged or folders.
  for (const auto& [harm, apply] : {harms[0], harms[3]}) {
    for (const Path& copy : CopiesNewestFirst()) apply(copy);
    TakeLog();
    EXPECT_EQ(ReadAsNextRun(), "none");
    EXPECT_THAT(TakeReports(), Contains(StartsWith("all_backups_restore_failure; ../preferences.json")))
        << harm;
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("No copy of the preferences is intact"))) << harm;
    ASSERT_TRUE(Storage().CreatePreferencesKeeper(Ring())->WriteNow("{}"));
    ASSERT_TRUE(Storage().CreatePreferencesKeeper(Ring())->WriteNow("{}"));
  }
}

// A deleted file can make the ring's order put an earlier copy last.
TEST_F(PreferencesRingTest, AnyOneFileDeletedLeavesTheLatestTextWhereverTheRingStands) {
  for (int writes = 2; writes < 6; ++writes) {
    for (int deleted = 0; deleted < 3; ++deleted) {
      fs::remove_all(Ring().parent_path());
      const auto keeper = Storage().CreatePreferencesKeeper(Ring());
      for (int write = 1; write <= writes; ++write) ASSERT_TRUE(keeper->WriteNow(std::to_string(write)));
      fs::remove(CopiesNewestFirst().at(deleted));
      EXPECT_EQ(ReadAsNextRun(), std::to_string(writes)) << writes << " writes, deleted " << deleted;
      // And a write after the read still comes out on top.
      const auto next = Storage().CreatePreferencesKeeper(Ring());
      next->Read([](std::string_view) { return true; });
      ASSERT_TRUE(next->WriteNow("next"));
      EXPECT_EQ(ReadAsNextRun(), "next") << writes << " writes, deleted " << deleted;
    }
  }
}

TEST_F(PreferencesRingTest, TwoDamagedCopiesCostTheLatestTextAndSaySo) {
  const auto keeper = Storage().CreatePreferencesKeeper(Ring());
  for (const char* text : {R"({"a": "1"})", R"({"b": "1"})"}) ASSERT_TRUE(keeper->WriteNow(text));
  const std::vector<Path> newestFirst = CopiesNewestFirst();
  for (int copy = 0; copy < 2; ++copy) fs::resize_file(newestFirst[copy], 1);
  TakeReports();
  EXPECT_EQ(ReadAsNextRun(), R"({"a": "1"})");
  EXPECT_THAT(TakeReports(), Contains(StartsWith("restore_backup_success; ../preferences.json")));
}

TEST_F(PreferencesRingTest, AFailedWriteIsToldAndTriedAgainAtThePause) {
  Preferences::KeepIn(Storage().CreatePreferencesKeeper(Ring()));
  _disk->Fail(Step::Write);
  Preferences::SetString("won", "1");
  RunFrames();
  ASSERT_TRUE(RunUntil([] { return !Workers::AreBusy(); }));
  EXPECT_THAT(TakeReports(), Contains(StartsWith("write_failure; ../preferences.json")));
  EXPECT_EQ(ReadAsNextRun(), "none");
  _disk->Mend();
  FrameLoop::SetPaused(true);
  EXPECT_THAT(ReadAsNextRun(), HasSubstr(R"("won": "1")"));
}

}  // namespace
}  // namespace plumbay::local_storage
