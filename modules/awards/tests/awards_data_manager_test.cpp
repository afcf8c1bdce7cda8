/*
 * Checks how AwardsDataManager keeps its record and catalogue on disk and its keys in _store,
 * above all when what it finds is missing, unreadable or not a file. Open() stands for a start of
 * the app: it replaces the manager but leaves files and store, so a second Open() reads what the
 * first one wrote. Tests prepare files and keys, open a manager, and compare its data, the files,
 * the keys and Reports(). Reports() gives what was reported since its last call, so the order of
 * those checks matters.
 */
#include "modules/awards/awards_data_manager.h"

#include "modules/awards/awards_constants.h"
#include "modules/awards/stored_containers.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/awards/wire_models.h"
#include "tests/support/temp_folder.h"

namespace plumbay::awards {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class DataManagerTest : public AwardsTest {
 protected:
  // emplace destroys the manager before it, so a reference from an earlier Open() is dead after
  // the next one. The writer lets a test count or refuse the writes to disk.
  AwardsDataManager& Open(AwardsDataManager::FileWriter writer = ReplaceFile) {
    _manager.emplace(_store, _json, std::move(writer));
    _manager->Initialize();
    return *_manager;
  }

  static fs::path ModuleData() { return AwardsDataManager::GetPath(ModuleSaveFileName); }

  std::optional<AwardsDataManager> _manager;
};

TEST_F(DataManagerTest, AFreshStartConvertsTheEmptyLegacyRecordAndWritesEmptyLists) {
  AwardsDataManager& manager = Open();
  EXPECT_TRUE(manager.Data->IsDataMigratedFromLegacy);
  EXPECT_TRUE(manager.LegacyData().IsMigratedTo200);
  EXPECT_FALSE(_store->HasKey(std::string(DataKey)));  // Until SaveLegacy.
  std::shared_ptr<AwardsDataModel> stored;
  ASSERT_TRUE(AwardsDataModelsSerializer::TryDeserialize(ReadFile(ModuleData()).value(), stored));
  EXPECT_TRUE(stored->IsDataMigratedFromLegacy);
  EXPECT_THAT(Reports(), IsEmpty());
}

// Its empty lists are stored as absent ones, so that the record read back lacks them: that is no change.
TEST_F(DataManagerTest, ARecordWithoutAwardsIsNotWrittenAgainAtTheNextStart) {
  Open();
  int writes = 0;
  AwardsDataManager& manager = Open([&](const fs::path& path, ByteSpan bytes) {
    ++writes;
    return ReplaceFile(path, bytes);
  });
  EXPECT_EQ(writes, 0);
  EXPECT_TRUE(manager.Data->ChallengeModels && manager.Data->EventModels);
  // The start skips the write when nothing has changed, but an explicit Save() does not.
  manager.Save();
  EXPECT_EQ(writes, 1);
}

TEST_F(DataManagerTest, AnUnreadableRecordIsReportedAndForgetsTheSyncMark) {
  struct Case {
    std::string content;
    std::vector<std::string> reports;
  };
  // A container that does not describe its root class reads as nothing, not as an empty record.
  Bytes undescribed = AwardsDataModelsSerializer::Serialize(AwardsDataModel{});
  undescribed.erase(undescribed.begin() + 19, undescribed.begin() + 19 + 54);
  undescribed[9] = 0;
  const std::vector<std::string> unreadable = {"[MirelSerializer] Exception: serialize_error",
                                               "ModuleData parse_error"};
  const Case cases[] = {{"", {"ModuleData read_exception"}},
                        {"garbage", unreadable},
                        {std::string(AsText(undescribed)), unreadable}};
  for (const auto& c : cases) {
    // Set again for each case, because the unreadable record of the case before has removed it.
    _store->SetValue(std::string(SavedUserAwardsTimestampKey), int64_t{42});
    ASSERT_FALSE(WriteFile(ModuleData(), AsBytes(c.content)));
    AwardsDataManager& manager = Open();
    EXPECT_EQ(Reports(), c.reports);
    EXPECT_FALSE(_store->HasKey(std::string(SavedUserAwardsTimestampKey)));
    EXPECT_TRUE(manager.Data->ChallengeModels);
    EXPECT_GT(ReadFile(ModuleData())->size(), 20u);  // An empty record, written at once.
  }
}

TEST_F(DataManagerTest, AMalformedLegacyRecordCountsAsAbsentAndIsSetAsideAndReported) {
  _store->SetValue(std::string(DataKey), std::string("{not json"));
  AwardsDataManager& manager = Open();
  // The unreadable text counts as no record at all, so the conversion is still marked as done and
  // empty lists are set up.
  EXPECT_TRUE(manager.Data->IsDataMigratedFromLegacy);
  EXPECT_TRUE(manager.Data->EventModels);
  EXPECT_EQ(_store->GetValue<std::string>(std::string(DataKey) + ".Unreadable"), "{not json");
  EXPECT_THAT(Reports(), testing::Contains(std::string(DataKey) + " parse_error"));
}

TEST_F(DataManagerTest, AFailedWriteLeavesThePreviousFileAndIsReportedForEachAttempt) {
  // Held apart from the manager, which the emplace calls below destroy. The managers made there
  // skip Initialize(), so Data is set by hand and the writes come from Save() alone.
  const std::shared_ptr<AwardsDataModel> data = Open().Data;
  const Bytes before = ReadFile(ModuleData()).value();
  int attempts = 0;
  _manager.emplace(_store, _json, [&](const fs::path& path, ByteSpan bytes) {
    ++attempts;
    // As a full disk does: the temporary copy cannot be written, so the file is never replaced.
    (void)path, (void)bytes;
    return std::make_error_code(std::errc::no_space_on_device);
  });
  _manager->Data = data;
  _manager->Data->TotalUnwatched = 5;
  _manager->Save();
  // A failed write is tried once more, so one Save() makes two attempts and two reports.
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(ReadFile(ModuleData()), before);
  EXPECT_THAT(Reports(), ElementsAre("ModuleData write_exception", "ModuleData write_exception"));

  // The first write sees 1 > 0, fails and leaves 0; the second sees 0 and goes on to ReplaceFile.
  // The file then differs from before, because data still carries the 5 set above.
  int failures = 1;
  _manager.emplace(_store, _json, [&](const fs::path& path, ByteSpan bytes) {
    return failures-- > 0 ? std::make_error_code(std::errc::no_space_on_device) : ReplaceFile(path, bytes);
  });
  _manager->Data = data;
  _manager->Save();
  EXPECT_NE(ReadFile(ModuleData()), before);
  EXPECT_THAT(Reports(), ElementsAre("ModuleData write_exception"));
}

TEST_F(DataManagerTest, AFolderWhereAFileGoesIsSetAsideAndToldOfOnce) {
  const fs::path catalogue = AwardsDataManager::GetPath(SavedCatalogFileName);
  // Creating "inside" makes a folder of the file path itself, and one that is not empty. It has to
  // be moved with its content, which the check of "Catalog.aside1/inside" shows.
  for (const fs::path& file : {ModuleData(), catalogue}) fs::create_directories(file / "inside");
  AwardsDataManager& manager = Open();
  manager.SetSavedCatalogFile(AwardsSystemSerializer::Serialize(AwardsCatalogResponseModel{}));
  manager.SetSavedCatalogFile(AwardsSystemSerializer::Serialize(AwardsCatalogResponseModel{}));
  EXPECT_THAT(Reports(), testing::IsSupersetOf({"ModuleData no_file", "Catalog no_file"}));
  EXPECT_TRUE(fs::is_regular_file(ModuleData()));
  EXPECT_TRUE(fs::is_regular_file(catalogue));
  EXPECT_TRUE(fs::is_directory(AwardsDataManager::GetPath("Catalog.aside1/inside")));
  manager.Save();
  EXPECT_THAT(Reports(), IsEmpty());
}

// Whole records of the user's own elsewhere, which a link in the folder must not lead a read to.
TEST_F(DataManagerTest, ALinkInPlaceOfAFileIsNotReadButSetAsideAndReported) {
  const TempFolder elsewhere;
  const fs::path catalogue = AwardsDataManager::GetPath(SavedCatalogFileName);
  // Both targets are valid containers: if a link were followed, the read would succeed, and the
  // fallback would not come back.
  ASSERT_FALSE(WriteFile(elsewhere / "record", AwardsDataModelsSerializer::Serialize(AwardsDataModel{})));
  ASSERT_FALSE(
      WriteFile(elsewhere / "catalogue", AwardsSystemSerializer::Serialize(AwardsCatalogResponseModel{})));
  fs::create_directories(ModuleData().parent_path());
  fs::create_symlink(elsewhere / "record", ModuleData());
  fs::create_symlink(elsewhere / "catalogue", catalogue);
  _store->SetValue(std::string(SavedUserAwardsTimestampKey), int64_t{42});
  AwardsDataManager& manager = Open();
  const auto fallback = std::make_shared<AwardsCatalogResponseModel>();
  EXPECT_EQ(manager.GetSavedCatalogFile(fallback), fallback);
  EXPECT_THAT(Reports(), testing::IsSupersetOf({"ModuleData no_file", "Catalog no_file"}));
  EXPECT_FALSE(_store->HasKey(std::string(SavedUserAwardsTimestampKey)));
  for (const fs::path& file : {ModuleData(), catalogue}) {
    // is_symlink looks at the link itself, so this shows that the link was moved and not the
    // record behind it.
    EXPECT_TRUE(fs::is_symlink(fs::path(file.string() + ".aside1"))) << file;
  }
  // The link is gone from its place, so this read finds simply no file, which is not reported.
  EXPECT_EQ(manager.GetSavedCatalogFile(fallback), fallback);
  EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(DataManagerTest, AnUnusableCatalogueForgetsItsEtag) {
  AwardsDataManager& manager = Open();
  const auto fallback = std::make_shared<AwardsCatalogResponseModel>();
  const std::string etagKey(SavedCatalogEtagKey);
  _store->SetValue(etagKey, std::string("e1"));
  EXPECT_EQ(manager.GetSavedCatalogFile(fallback), fallback);  // No file.
  EXPECT_FALSE(_store->HasKey(etagKey));

  // The read above removed the key, so it is set anew. A missing file gives the fallback and an
  // undecodable one gives null, but both forget the etag: kept, it could bring a 304 for a
  // catalogue that cannot be read.
  _store->SetValue(etagKey, std::string("e1"));
  manager.SetSavedCatalogFile(AsBytes("undecodable"));
  EXPECT_EQ(manager.GetSavedCatalogFile(fallback), nullptr);
  EXPECT_FALSE(_store->HasKey(etagKey));

  _store->SetValue(etagKey, std::string("e1"));
  manager.SetSavedCatalogFile(AwardsSystemSerializer::Serialize(AwardsCatalogResponseModel{}));
  EXPECT_NE(manager.GetSavedCatalogFile(fallback), fallback);
  EXPECT_TRUE(_store->HasKey(etagKey));
}

TEST_F(DataManagerTest, LocalAwardsAreKeyedByIdWithTheLaterOneWinningInItsPlace) {
  AwardsDataManager& manager = Open();
  const auto award = [](auto made, uint32_t id) {
    made->SetAwardId(id);
    return made;
  };
  const auto challenge = award(std::make_shared<AwardChallengeModel>(), 5);
  const auto other = award(std::make_shared<AwardChallengeModel>(), 9);
  const auto event = award(std::make_shared<AwardEventModel>(), 5);
  const auto unnamed = award(std::make_shared<AwardEventModel>(), 0);
  manager.Data->ChallengeModels->assign({challenge, other});
  // Challenges are entered first and events after them. Id 5 keeps the first place but holds the
  // event, 9 follows with its challenge, and the award with id 0 is left out.
  manager.Data->EventModels->assign({event, unnamed});
  std::vector<std::pair<uint32_t, std::shared_ptr<AbstractAwardModel>>> local;
  for (const auto& entry : manager.GetLocalAwardsAsDictionary()) local.push_back(entry);
  EXPECT_THAT(local, ElementsAre(std::pair<uint32_t, std::shared_ptr<AbstractAwardModel>>{5, event},
                                 std::pair<uint32_t, std::shared_ptr<AbstractAwardModel>>{9, other}));
}

}  // namespace
}  // namespace plumbay::awards
