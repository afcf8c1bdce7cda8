#include <fmt/format.h>

#include <latch>

#include "modules/local_data_storage/tests/storage_fixture.h"
#include "tests/support/temp_folder.h"

namespace plumbay::local_storage {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Ring : public StorageTest {
 protected:
  bool Write(const LocalStorage& storage, std::string_view text) {
    return storage.IO().Write(Save(), ToBytes(text)).IsSuccess();
  }
  std::string Read(const LocalStorage& storage) {
    return std::string(AsText(storage.IO().Read(Save()).Bytes));
  }

  // What the next start would read if the process died now. Hard links keep the write times.
  std::string ReadAfterCrash(int backupsToKeep) {
    const TempFolder copy;
    fs::copy(SaveFolder(), copy.Path(), fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const LocalStorage next(LocalStorageConfig(backupsToKeep), std::make_shared<Disk>([] { return 0; }));
    return std::string(AsText(next.IO().Read(copy / "GameSave").Bytes));
  }

  // Files of ids 00 to 05, one for each bit of `present` that is set, and a badly named one for bit 6.
  void PutFilesOf(unsigned present) {
    fs::remove_all(SaveFolder());
    std::vector<std::string> ids;
    for (int id = 0; id < 6; ++id) {
      if (present >> id & 1) ids.push_back("0" + std::to_string(id));
    }
    if (present >> 6 & 1) ids.push_back("xx");
    PutFiles(ids);
  }

  // Writes, and after each change to the disk looks at what a crash would leave.
  void ExpectCrashSafeWrite(int backupsToKeep, const std::string& last, const std::string& next) {
    _disk->AfterChange = [&] {
      EXPECT_THAT(ReadAfterCrash(backupsToKeep), testing::AnyOf(last, next)) << Listing();
    };
    EXPECT_TRUE(Write(Storage(backupsToKeep), next));
    _disk->AfterChange = [] {};
    EXPECT_EQ(ReadAfterCrash(backupsToKeep), next) << Listing();
  }
};

TEST_F(Ring, RotatesThroughOneIdMoreThanItKeeps) {
  const std::vector<std::string> three{"00",       "00 01",    "00 01 02", "01 02 03",
                                       "00 02 03", "00 01 03", "00 01 02"};
  const std::pair<int, std::vector<std::string>> cases[] = {
      {2, three}, {-1, three}, {11, three}, {0, {"00", "01", "00"}}};
  for (const auto& [backupsToKeep, listings] : cases) {
    fs::remove_all(SaveFolder());
    const LocalStorage storage = Storage(backupsToKeep);
    for (const std::string& listing : listings) {
      ASSERT_TRUE(Write(storage, listing));
      EXPECT_EQ(Listing(), listing);
      EXPECT_EQ(Read(storage), listing);
    }
  }
}

TEST_F(Ring, SurvivesACrashAtEachStepInEachPosition) {
  for (const int backupsToKeep : {0, 2, 10}) {
    fs::remove_all(SaveFolder());
    std::string last;
    for (int write = 1; write <= 2 * (backupsToKeep + 2); ++write) {
      ExpectCrashSafeWrite(backupsToKeep, last, std::to_string(write));
      last = std::to_string(write);
    }
  }
}

TEST_F(Ring, ANewSaveIsTheLatestWhicheverFilesWereLeft) {
  for (unsigned present = 1; present < 64; ++present) {
    PutFilesOf(present);
    SCOPED_TRACE(Listing());
    ExpectCrashSafeWrite(2, ReadAfterCrash(2), "new");
  }
}

TEST_F(Ring, DeletesOnlyWhatIsSurplusOrInTheWay) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"02", "00"}, "00 01"},
      {{"03", "00"}, "00 01 03"},
      {{"05"}, "00 05"},
      {{"00", "01", "02", "03", "04", "05"}, "00 04 05"},
      {{"03", "00", "01", "02"}, "01 02 03"},
  };
  for (const auto& [before, after] : cases) {
    fs::remove_all(SaveFolder());
    PutFiles(before);
    ASSERT_TRUE(Write(Storage(), "new"));
    EXPECT_EQ(Listing(), after);
  }
}

TEST_F(Ring, WithoutAGapTheNewestFileIsTheLatestAndATieGoesToTheHighestId) {
  PutFiles({"03", "00", "01", "02"});
  EXPECT_EQ(ReadAfterCrash(2), "02");
  fs::last_write_time(File("03"), fs::last_write_time(File("02")));
  EXPECT_EQ(ReadAfterCrash(2), "03");
}

TEST_F(Ring, AWriteCutShortBeforeItsRetirementStaysTheLatestThoughItsTimeTiesWithTheOneBefore) {
  const auto id = [](int number) { return fmt::format("{:02}", number % 4); };
  for (int written = 0; written <= 3; ++written) {
    SCOPED_TRACE(id(written));
    fs::remove_all(SaveFolder());
    PutFiles({id(written + 1), id(written + 2), id(written + 3)});
    Put(File(id(written)), id(written));
    fs::last_write_time(File(id(written)), fs::last_write_time(File(id(written + 3))));
    EXPECT_EQ(ReadAfterCrash(2), id(written));
    EXPECT_EQ(Read(Storage()), id(written));
    EXPECT_FALSE(fs::exists(File(id(written + 1)))) << Listing();
    ASSERT_TRUE(Write(Storage(), "next"));
    EXPECT_EQ(ReadAfterCrash(2), "next");
  }
}

TEST_F(Ring, NeverWritesThroughALinkOutOfTheDataFolder) {
  const TempFolder elsewhere;
  Put(elsewhere / "letter", "the user's");
  fs::create_directories(SaveFolder());
  fs::create_symlink(elsewhere / "letter", File("00"));
  ASSERT_TRUE(Write(Storage(), "first")) << "the link is replaced, not followed";
  EXPECT_EQ(ReadTextFile(elsewhere / "letter"), "the user's");
  EXPECT_EQ(Read(Storage()), "first");

  // A linked folder is set aside, never followed, and a real one takes its place.
  fs::remove_all(SaveFolder());
  fs::create_directory_symlink(elsewhere.Path(), SaveFolder());
  Put(elsewhere / "GameSave_back00", "the user's too");
  EXPECT_EQ(Read(Storage()), "") << "the copy behind the link is not read";
  ASSERT_TRUE(Write(Storage(), "second"));
  EXPECT_EQ(Read(Storage()), "second");
  EXPECT_TRUE(fs::is_symlink(SaveFolder().concat(".aside1")));
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), fs::directory_iterator()), 2);
  EXPECT_EQ(ReadTextFile(elsewhere / "GameSave_back00"), "the user's too");
}

TEST_F(Ring, AFailedRetirementLosesNothingEvenAfterTheClockWentBack) {
  PutFiles({"01", "02", "03"});
  fs::last_write_time(File("03"), fs::file_time_type::clock::now() + std::chrono::hours(24));
  const LocalStorage storage = Storage();
  _disk->Fail(Step::Delete);
  ASSERT_TRUE(Write(storage, "first"));
  EXPECT_THAT(TakeReports(), ElementsAre("delete_failure; save/GameSave_back01; refused"));
  EXPECT_EQ(Read(storage), "first");
  ASSERT_TRUE(Write(storage, "second"));
  EXPECT_EQ(Read(storage), "second");
}

TEST_F(Ring, AWriteThatAStaleFileWouldHideFails) {
  PutFiles({"02", "00"});
  _disk->Fail(Step::Delete);
  EXPECT_FALSE(Write(Storage(), "new"));
  EXPECT_EQ(Read(Storage()), "00");
}

TEST_F(Ring, AFullDiskKeepsTheLastSaveInEachPosition) {
  const LocalStorage storage = Storage();
  int raised = 0;
  const Connection connection = storage.IO().OutOfDiskSpace().Connect([&] { ++raised; });
  _disk->FreeBytes = 10;
  for (int write = 1; write <= 6; ++write) {
    _disk->Mend();
    ASSERT_TRUE(Write(storage, std::to_string(write)));
    const std::string before = Listing();
    _disk->Fail(Step::Write);
    EXPECT_EQ(storage.IO().Write(Save(), Bytes(100)).FailureReason, WriteFailureReason::OutOfDiskSpace);
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(Read(storage), std::to_string(write));
  }
  EXPECT_EQ(storage.IO().Write(Save(), Bytes(10)).FailureReason, WriteFailureReason::Undefined);
  EXPECT_THAT(TakeReports(), ElementsAre("write_failure; save/GameSave; failure: OutOfDiskSpace | available: "
                                         "0.01 KB | file size: 0.10 KB | refused | ",
                                         "write_failure; save/GameSave; failure: Undefined | available: 0.01 "
                                         "KB | file size: 0.01 KB | refused | "));
  EXPECT_EQ(raised, 6);
}

TEST_F(Ring, LeavesBadlyNamedFilesAlone) {
  PutFiles({"xx"});
  EXPECT_EQ(Read(Storage(0)), "xx") << "a lone file is better than none";
  EXPECT_THAT(TakeReports(), ElementsAre("incorrect_backup_naming_failure; save/GameSave_backxx; "));
  ASSERT_TRUE(Write(Storage(0), "new"));
  EXPECT_EQ(Listing(), "00 xx");
  EXPECT_EQ(Read(Storage(0)), "new");

  fs::rename(File("00"), File("-5"));
  ASSERT_TRUE(Write(Storage(0), "newer"));
  EXPECT_EQ(Listing(), "-5 00 xx");

  Put(File("000"), "");
  Put(SaveFolder() / "GameSaveMultiplayer_back00", "");
  Storage().IO().DeleteFileWithBackups(Save());
  EXPECT_EQ(Listing(), "000 GameSaveMultiplayer_back00");
  Storage().IO().DebugDeleteAllFiles();
  EXPECT_EQ(Listing(), "000");
}

TEST_F(Ring, ADeletionCutShortLeavesTheSaveAsItWasOrNothing) {
  for (unsigned present = 1; present < 128; ++present) {
    PutFilesOf(present);
    SCOPED_TRACE(Listing());
    const std::string before = ReadAfterCrash(2);
    _disk->AfterChange = [&] { EXPECT_THAT(ReadAfterCrash(2), testing::AnyOf(before, "")) << Listing(); };
    Storage().IO().DeleteFileWithBackups(Save());
    _disk->AfterChange = [] {};
    EXPECT_EQ(Listing(), "");
  }
}

TEST_F(Ring, ADeletionThatTheDiskRefusesLeavesTheSaveAsItWas) {
  PutFiles({"00", "01", "02"});
  _disk->Before = [&](Step step, const Path& file) {
    if (step == Step::Delete && file == File("01")) throw std::runtime_error("refused");
  };
  const LocalStorage storage = Storage();
  storage.IO().DeleteFileWithBackups(Save());
  Workers::WaitUntilIdle();
  EXPECT_EQ(Listing(), "01 02");
  EXPECT_TRUE(storage.IO().IsExists(Save()));
  EXPECT_EQ(Read(storage), "02");
  EXPECT_THAT(TakeReports(), ElementsAre("delete_failure; save/GameSave_back01; refused"));
}

TEST_F(Ring, AskingWhetherASaveExistsChangesNothing) {
  EXPECT_FALSE(Storage().IO().IsExists(Save()));
  EXPECT_FALSE(fs::exists(SaveFolder()));
  PutFiles({"01", "02", "03", "00"});
  EXPECT_TRUE(Storage().IO().IsExists(Save()));
  EXPECT_EQ(Listing(), "00 01 02 03");
}

TEST_F(Ring, FallsBackPastFilesThatCannotBeRead) {
  PutFiles({"02", "03", "00"});
  Put(File("00"), "");
  _disk->Before = [&](Step, const Path& file) {
    if (file == File("03")) throw std::runtime_error("refused");
  };
  EXPECT_EQ(Read(Storage()), "02");
  EXPECT_THAT(TakeReports(),
              ElementsAre("read_failure; save/GameSave; failure: FileIsEmpty | backups: 3 | ",
                          "restore_backup_failure; save/GameSave; failure: Undefined  | refused | ",
                          "restore_backup_success; save/GameSave; main failure: FileIsEmpty  | "));
  _disk->Fail(Step::Read);
  EXPECT_EQ(Storage().IO().Read(Save()).FailureReason, ReadFailureReason::Undefined);
  EXPECT_EQ(TakeReports().back(), "all_backups_restore_failure; save/GameSave; ");
}

TEST_F(Ring, RefusesWhatCannotBeReadOrWrittenAndIsSilentAboutCancelling) {
  const LocalStorage storage = Storage();
  EXPECT_EQ(storage.IO().Read(Save()).FailureReason, ReadFailureReason::FileNotFound);
  EXPECT_EQ(storage.IO().Read("").FailureReason, ReadFailureReason::IncorrectPath);
  EXPECT_EQ(storage.IO().Write("", {1}).FailureReason, WriteFailureReason::IncorrectPath);
  EXPECT_EQ(storage.IO().Write(Save(), {}).FailureReason, WriteFailureReason::DataIsEmpty);
  EXPECT_EQ(TakeReports().size(), 4u);

  PutFiles({"00"});
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(storage.IO().ReadAsync(Save(), stop.get_token()).get().FailureReason,
            ReadFailureReason::OperationCanceled);
  EXPECT_EQ(storage.IO().WriteAsync(Save(), {1}, stop.get_token()).get().FailureReason,
            WriteFailureReason::OperationCanceled);
  EXPECT_EQ(Listing(), "00");
  EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

TEST_F(Ring, PendingWritesFinishAtQuitAndWhenTheStorageGoes) {
  const auto writeMany = [&](const LocalStorage& storage, const std::string& prefix) {
    for (int i = 1; i <= 10; ++i) storage.IO().WriteAsync(Save(), ToBytes(prefix + std::to_string(i)));
  };
  writeMany(Storage(), "dropped ");
  EXPECT_EQ(ReadAfterCrash(2), "dropped 10");

  const LocalStorage storage = Storage();
  writeMany(storage, "quit ");
  Workers::Shutdown();
  EXPECT_EQ(ReadAfterCrash(2), "quit 10");
}

TEST_F(Ring, APathsOperationsRunInOrderWhileOtherPathsGoOn) {
  ProcessingFiles queue;
  std::latch gate(1);
  std::string order;
  queue.RunInQueueAsync("a", [&] {
    gate.wait();
    order += '1';
  });
  auto failing = queue.RunInQueueAsync("a", [] { throw std::runtime_error("refused"); });
  queue.RunInQueueAsync("a", [&] { order += '2'; });
  queue.RunInQueueAsync("b", [&] { order += 'b'; }).get();
  gate.count_down();
  queue.WaitQueueSync("a");
  EXPECT_EQ(order, "b12");
  EXPECT_THROW(failing.get(), std::runtime_error);
}

}  // namespace
}  // namespace plumbay::local_storage
