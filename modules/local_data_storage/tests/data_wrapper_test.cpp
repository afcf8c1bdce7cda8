#include <fmt/format.h>

#include "modules/local_data_storage/tests/storage_fixture.h"

namespace plumbay {

// Stores a text; one that begins with '!' counts as damaged.
template <template <class> class Base>
class TextWrapper : public Base<std::string> {
 public:
  int Validations = 0;
  std::vector<std::thread::id> WriteFailures;

 private:
  std::shared_ptr<std::string> Create() override { return std::make_shared<std::string>("fresh"); }
  bool TryDeserialize(ByteSpan bytes, std::shared_ptr<std::string>& data) override {
    data = std::make_shared<std::string>(AsText(bytes));
    return !data->starts_with('!');
  }
  Bytes Serialize(const std::string& data) override { return ToBytes(data); }
  void ValidateDataAfterRead(std::shared_ptr<std::string>&) override { ++Validations; }
  void OnWriteFailed(const local_storage::WriteResult&) override {
    WriteFailures.push_back(std::this_thread::get_id());
  }
};

class NoteWrapper : public TextWrapper<LazyDataWrapper> {};

// Stores a count, which never falls from one write to the next.
class CountWrapper : public TextWrapper<LazyDataWrapper> {
  bool CanFollow(const std::string& latest, const std::string& previous) const override {
    return std::stoi(latest) >= std::stoi(previous);
  }
};

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class DataWrapper : public local_storage::StorageTest {
 protected:
  template <class Wrapper = NoteWrapper>
  std::shared_ptr<Wrapper> Open() {
    return Open<Wrapper>(Storage());
  }
  // Those of one storage share its queues, as in the game.
  template <class Wrapper = NoteWrapper>
  std::shared_ptr<Wrapper> Open(const LocalStorage& storage) {
    return storage.CreateDataWrapper<Wrapper>(SaveFolder(), "GameSave");
  }
};

TEST_F(DataWrapper, StartsFreshWithoutTouchingTheDisk) {
  const auto wrapper = Open();
  EXPECT_EQ(*wrapper->Data(), "fresh");
  EXPECT_EQ(wrapper->Validations, 0);
  EXPECT_FALSE(std::filesystem::exists(SaveFolder()));
  EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

TEST_F(DataWrapper, RestoresThePreviousWriteAndReportsFromTheMainThread) {
  {
    const auto wrapper = Open();
    for (int write = 1; write <= 5; ++write) {
      *wrapper->Data() = "write " + std::to_string(write);
      wrapper->WriteAsync();
    }
  }
  EXPECT_EQ(Listing(), "00 02 03");
  EXPECT_EQ(*Open()->Data(), "write 5");

  Put(File("00"), "!");
  const auto wrapper = Open<TextWrapper<AsyncDataWrapper>>();
  EXPECT_EQ(*wrapper->Data(), "write 4");
  EXPECT_EQ(wrapper->Validations, 1);
  EXPECT_THAT(Native().Events(), testing::IsEmpty()) << "nothing is sent before the main thread's next frame";
  EXPECT_THAT(TakeReports(), ElementsAre("deserialization_failure; save/GameSave; ",
                                         "restore_backup_success; save/GameSave; main failure: None  | "));
}

TEST_F(DataWrapper, StartsFreshWhenNoFileIsUsableAndTriesEachOnce) {
  Put(File("00"), "!");
  Put(File("01"), "!");
  Put(File("02"), "");
  EXPECT_EQ(*Open()->Data(), "fresh");
  EXPECT_THAT(TakeReports(),
              ElementsAre(StartsWith("read_failure"), StartsWith("restore_backup_success"),
                          StartsWith("deserialization_failure"), StartsWith("restore_backup_failure"),
                          StartsWith("all_backups_restore_failure")));
  // The empty latest file was passed over for the next one before that too was refused.
  EXPECT_EQ(Listing(), "00 01 02.damaged1");
}

// Each start reads the save, and some write it. What the first start meets is told of then, and never again.
TEST_F(DataWrapper, ACopyPassedOverOrAFolderInTheRingIsSetAsideAndToldOfOnce) {
  const auto folder = [this](std::string_view id) {
    std::filesystem::remove(File(id));
    std::filesystem::create_directories(File(id) / "inside");
  };
  const struct {
    std::string_view Harm;
    std::function<void()> Do;
    std::string_view Read;
    bool Writes;
  } cases[]{
      {"a damaged latest file", [&] { Put(File("02"), "!"); }, "01", false},
      {"an empty latest file", [&] { Put(File("02"), ""); }, "01", false},
      {"a folder for the latest file", [&] { folder("02"); }, "01", false},
      {"a folder where the next write goes", [&] { folder("03"); }, "02", true},
  };
  for (const auto& harmed : cases) {
    SCOPED_TRACE(harmed.Harm);
    std::filesystem::remove_all(SaveFolder());
    PutFiles({"00", "01", "02"});
    harmed.Do();
    std::vector<std::size_t> reports;
    for (int start = 1; start <= 3; ++start) {
      const auto wrapper = Open();
      EXPECT_EQ(*wrapper->Data(), start > 1 && harmed.Writes ? "written" : harmed.Read);
      *wrapper->Data() = "written";
      if (harmed.Writes) {
        EXPECT_TRUE(wrapper->Write().IsSuccess());
      }
      reports.push_back(TakeReports().size());
    }
    EXPECT_THAT(reports, ElementsAre(testing::Gt(0u), 0u, 0u));
  }
}

// Damage strikes one copy: the newest is passed over only when neither of the two copies before it could
// have come before it, and no copy is set aside for the damage of another.
TEST_F(DataWrapper, TheNewestCopyIsPassedOverOnlyWhenBothEarlierCopiesAgreeAgainstIt) {
  const struct {
    std::vector<std::string> Ring;  // The earliest first.
    std::string_view Read;
    std::string_view Listing;
    std::size_t Reports;
  } cases[]{
      {{"1", "2", "3"}, "3", "00 01 02", 0},
      {{"1", "9", "3"}, "3", "00 01 02", 0},  // The copy between is the damaged one.
      {{"1", "2", "0"}, "2", "00 01 02.damaged1", 2},
      {{"1", "!", "0"}, "0", "00 01 02", 0},  // One earlier copy to go by, as with two copies in all.
      {{"2", "0"}, "0", "00 01", 0},
  };
  for (const auto& ring : cases) {
    const std::string ringText = Join(ring.Ring, " ");
    std::filesystem::remove_all(SaveFolder());
    auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (std::size_t id = 0; id < ring.Ring.size(); ++id) {
      Put(File(fmt::format("{:02}", id)), ring.Ring[id]);
      std::filesystem::last_write_time(File(fmt::format("{:02}", id)), time += std::chrono::seconds(1));
    }
    EXPECT_EQ(*Open<CountWrapper>()->Data(), ring.Read) << ringText;
    EXPECT_EQ(Listing(), ring.Listing) << ringText;
    EXPECT_EQ(TakeReports().size(), ring.Reports) << ringText;
  }
}

TEST_F(DataWrapper, DeleteWaitsForNoWriteYetTheSaveIsGoneAtOnceAndStaysGone) {
  PutFiles({"00"});
  _disk->HoldWrites();
  const LocalStorage storage = Storage();
  const auto wrapper = Open(storage);
  const std::shared_ptr<std::string> held = wrapper->Data();
  *held = "played";
  for (int i = 0; i < 5; ++i) wrapper->WriteAsync();
  wrapper->Delete();
  RunFrames(3);
  EXPECT_FALSE(wrapper->IsExistsOnDisk());
  EXPECT_EQ(*Open(storage)->Data(), "fresh");
  EXPECT_EQ(*wrapper->Data(), "fresh");
  EXPECT_EQ(*held, "played");
  EXPECT_EQ(_disk->HeldWrites, 0) << "the main thread waited for the disk";

  _disk->Release();
  Workers::WaitUntilIdle();
  EXPECT_EQ(_disk->HeldWrites, 5);
  EXPECT_EQ(Listing(), "");
  EXPECT_FALSE(Open(storage)->IsExistsOnDisk());
}

TEST_F(DataWrapper, AWriteAskedForAfterADeleteLandsAfterIt) {
  PutFiles({"00"});
  _disk->HoldWrites();
  const LocalStorage storage = Storage();
  const auto wrapper = Open(storage);
  *wrapper->Data() = "old";
  wrapper->WriteAsync();
  wrapper->Delete();
  wrapper->Delete();
  *wrapper->Data() = "new";
  wrapper->WriteAsync();
  EXPECT_FALSE(Open(storage)->IsExistsOnDisk());
  EXPECT_EQ(_disk->HeldWrites, 0);

  _disk->Release();
  Workers::WaitUntilIdle();
  EXPECT_EQ(Listing(), "00") << "the ring began anew";
  EXPECT_EQ(*Open(storage)->Data(), "new");
}

TEST_F(DataWrapper, AnEarlyReadIsForgottenByDeleteAndMayBeAbandoned) {
  PutFiles({"00"});
  Open<TextWrapper<AsyncDataWrapper>>();
  const auto wrapper = Open<TextWrapper<AsyncDataWrapper>>();
  wrapper->Delete();
  EXPECT_EQ(*wrapper->Data(), "fresh");
}

TEST_F(DataWrapper, AFailedWriteIsHandledOnTheMainThreadBeforeItEnds) {
  _disk->Fail(Step::Write);
  auto wrapper = Open();
  auto write = wrapper->WriteAsync();
  Workers::WaitUntilIdle();
  EXPECT_EQ(write.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  RunFrames();
  EXPECT_FALSE(write.get().IsSuccess());
  EXPECT_THAT(wrapper->WriteFailures, ElementsAre(std::this_thread::get_id()));

  write = wrapper->WriteAsync();
  wrapper.reset();
  RunFrames();
  EXPECT_FALSE(write.get().IsSuccess());
}

TEST_F(DataWrapper, TheMainThreadMayWaitForAWriteThatAsksTheDeviceForFreeSpace) {
  const LocalStorage storage(LocalStorageConfig(), StartServices().Utils);
  const auto wrapper = storage.CreateDataWrapper<NoteWrapper>(SaveFolder(), "GameSave");
  // A folder where the writer drafts the file fails the write.
  std::filesystem::create_directories(SaveFolder() / ".GameSave_back00.new/inside");
  EXPECT_EQ(wrapper->Write().FailureReason, local_storage::WriteFailureReason::Undefined);
  EXPECT_EQ(wrapper->WriteFailures.size(), 1u);
  EXPECT_EQ(Listing(), ".00.new");
}

// A file in place of a folder below the data folder is set aside, but the data folder itself is the player's.
TEST_F(DataWrapper, AFolderThatCannotBeMadeIsReportedAsUnexpected) {
  std::filesystem::remove_all(Folder() / "data");
  Put(Folder() / "data", "a file");
  EXPECT_THROW(Open()->WriteAsync().get(), std::filesystem::filesystem_error);
  EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("unexpected_task_exception; ; ")));
}

TEST_F(DataWrapper, NeedsADirectoryAndAName) {
  EXPECT_THROW(Storage().CreateDataWrapper<NoteWrapper>("d", ""), std::invalid_argument);
  RunFrames();
  EXPECT_THAT(
      Native().EventParameters("game_handled_exception"),
      ElementsAre(
          R"({"module":"local_data_storage","version":"1.0.3",)"
          R"("reason":"incorrect_path_on_data_wrapper_creation","message":"directory: d | file name:  | )"
          R"(wrapper name: NoteWrapper | directory or file name is null or empty. Dir: d, file: "})"));
}

}  // namespace
}  // namespace plumbay
