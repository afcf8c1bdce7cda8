#include <future>

#include "modules/local_data_storage/files/checked_copy.h"
#include "modules/local_data_storage/reports/analytic_events.h"
#include "modules/local_data_storage/tests/storage_fixture.h"
#include "tests/support/temp_folder.h"

namespace plumbay::local_storage {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

class Together : public StorageTest {
 protected:
  Path Data() const { return Folder() / "data"; }
  Path Profile() const { return SaveFolder() / "Profile"; }
  Path Records() const { return Data() / "records"; }

  static std::string Read(IO& io, const Path& save) {
    return io.IsExists(save) ? std::string(AsText(io.Read(save).Bytes)) : "-";
  }
  static void Write(IO& io, const Path& save, std::string_view text) { io.WriteAsync(save, ToBytes(text)); }

  // The profile, the records and the save as the next start reads them if the process died now: that start
  // lands what it finds of a landing cut short first. Hard links keep the write times.
  std::string ReadAfterCrash() const {
    const TempFolder copy;
    fs::copy(Data(), copy.Path(), fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const auto disk = std::make_shared<Disk>([] { return 1 << 20; });
    IO next(3, std::make_shared<AnalyticEvents>(copy / "files", disk), disk, copy / "writes_together");
    next.LandUnfinished();
    const Path save = copy / "files/save";
    return Read(next, save / "Profile") + " " + Read(next, copy / "records") + " " +
           Read(next, save / "GameSave");
  }

  // The newest file of a save in the save folder, by its write time, as it stands.
  std::string LatestOnDisk(std::string_view name) const {
    Path latest;
    for (const auto& entry : fs::directory_iterator(SaveFolder())) {
      if (!entry.path().filename().string().starts_with(name)) continue;
      if (latest.empty() || fs::last_write_time(entry) > fs::last_write_time(latest)) latest = entry.path();
    }
    return latest.empty() ? "" : std::string(AsText(ReadFile(latest).value_or(Bytes{})));
  }

  // A won level's end: the count of wins and the module's record of the win land together with the removal of
  // the level's save, and a later change to the profile follows.
  void EndLevel(IO& io) {
    {
      const WriteTogether::Hold hold = io.HoldTogether();
      Write(io, Save(), "moved");
      io.DeleteFileWithBackups(Save());
      Write(io, Profile(), "won");
      Write(io, Records(), "kept");
    }
    Write(io, Profile(), "later");
  }

  void PutBefore(IO& io) const {
    for (const auto& [save, text] :
         {std::pair(Profile(), "playing"), {Records(), "none"}, {Save(), "level"}}) {
      ASSERT_TRUE(io.Write(save, ToBytes(text)).IsSuccess());
    }
  }
};

TEST_F(Together, AKillAtAnyMomentLeavesAllOrNone) {
  const LocalStorage storage = Storage();
  PutBefore(storage.IO());
  std::set<std::string> seen;
  _disk->AfterChange = [&] {
    const std::string state = ReadAfterCrash();
    EXPECT_THAT(state, testing::AnyOf("playing none level", "won kept -", "later kept -"));
    // Nor may the start land the level's end over a change that followed it.
    if (LatestOnDisk("Profile") == "later") {
      EXPECT_EQ(state, "later kept -");
    }
    seen.insert(state);
  };
  EndLevel(storage.IO());
  EXPECT_EQ(Read(storage.IO(), Profile()), "later");
  _disk->AfterChange = [] {};
  EXPECT_EQ(ReadAfterCrash(), "later kept -");
  EXPECT_FALSE(fs::exists(Data() / "writes_together"));
  // Kills after the journal was written, and after part of what it holds had landed, were all tried.
  EXPECT_THAT(seen, testing::Contains("won kept -"));
}

// Where the journal cannot be written, what was held still lands, and the deletions last: a kill then may
// split the writes, but never takes the save before they are kept.
TEST_F(Together, WithoutItsJournalTheDeletionsStillComeLast) {
  const LocalStorage storage = Storage();
  PutBefore(storage.IO());
  _disk->Before = [&](Step step, const Path& file) {
    if (step == Step::Write && file.filename() == "writes_together") throw std::runtime_error("refused");
  };
  _disk->AfterChange = [&] {
    const std::string state = ReadAfterCrash();
    if (state.ends_with(" -")) {
      EXPECT_THAT(state, testing::AnyOf("won kept -", "later kept -")) << "the save went first";
    }
  };
  EndLevel(storage.IO());
  EXPECT_EQ(Read(storage.IO(), Profile()), "later");
  _disk->AfterChange = [] {};
  EXPECT_EQ(ReadAfterCrash(), "later kept -");
  EXPECT_THAT(TakeReports(), testing::Contains(testing::HasSubstr("refused")));
}

TEST_F(Together, WritesAndThoseWhoWaitForThemHearOnceAllHaveLanded) {
  const LocalStorage storage = Storage();
  std::future<WriteResult> profile;
  std::promise<bool> recordsEnded;
  {
    const WriteTogether::Hold hold = storage.HoldTogether();
    {
      const WriteTogether::Hold nested = storage.HoldTogether();
      profile = storage.IO().WriteAsync(Profile(), ToBytes("won"));
    }
    storage.IO().WriteAsync(Records(), ToBytes("kept"), {}, [&](std::future<WriteResult> written) {
      recordsEnded.set_value(written.get().IsSuccess() && profile.wait_for(0s) == std::future_status::ready);
    });
    // A nested hold that ends lands nothing, and nothing lands while one lasts.
    EXPECT_EQ(profile.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_FALSE(storage.IO().IsExists(Profile()));
  }
  EXPECT_TRUE(recordsEnded.get_future().get());
  EXPECT_TRUE(profile.get().IsSuccess());
  EXPECT_EQ(Read(storage.IO(), Profile()) + " " + Read(storage.IO(), Records()), "won kept");
}

TEST_F(Together, AJournalThatCannotBeTrustedIsSetAsideAndLandsNothing) {
  std::string escaping;
  for (const std::string_view part :
       {"\x01\x00\x00\x00"sv, "\x00"sv, "\x0b\x00\x00\x00"sv, "../GameSave"sv}) {
    escaping += part;
  }
  const std::pair<std::string, Bytes> cases[] = {
      {"a deletion outside the data folder", CheckedCopy::Encode(escaping, 1)},
      {"damage", ToBytes("0badc0de 1\nwhatever")},
  };
  for (const auto& [name, journal] : cases) {
    Put(Folder() / "GameSave_back00", "outside");
    Put(Data() / "writes_together", AsText(journal));
    const LocalStorage storage = Storage();
    EXPECT_TRUE(fs::exists(Folder() / "GameSave_back00")) << name;
    EXPECT_FALSE(fs::exists(Data() / "writes_together")) << name;
    EXPECT_TRUE(fs::exists(Data() / "writes_together.damaged1")) << name;
    EXPECT_THAT(TakeReports(), testing::Contains(testing::HasSubstr("writes_together"))) << name;
    fs::remove_all(Data());
  }
}

}  // namespace
}  // namespace plumbay::local_storage
