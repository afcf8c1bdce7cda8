#include "modules/local_data_storage/tests/storage_fixture.h"

namespace plumbay::local_storage {
namespace {

using testing::ElementsAre;

class StorageMigration : public StorageTest {
 protected:
  MigrationInfo OldFiles(const std::vector<std::string>& names) {
    MigrationInfo info{"GameSave", SaveFolder()};
    for (const std::string& name : names)
      Put(info.FullPathsFromEarlyToLate.emplace_back(OldFolder() / name), name);
    return info;
  }
  Path OldFolder() const { return SaveFolder().parent_path() / "old"; }
};

TEST_F(StorageMigration, KeepsTheLatestFilesInOrder) {
  ASSERT_TRUE(Storage().Migration().TryMigrate(OldFiles({"a", "b", "c", "d", "e"})));
  EXPECT_EQ(Listing(), "00 01 02");
  EXPECT_EQ(ReadTextFile(File("00")), "c");
  EXPECT_EQ(AsText(Storage().IO().Read(Save()).Bytes), "e");
  EXPECT_TRUE(std::filesystem::is_empty(OldFolder()));
}

TEST_F(StorageMigration, ReportsWhyItRefused) {
  const Migration migration = Storage().Migration();
  MigrationInfo info = OldFiles({"a", "b"});
  PutFiles({"01"});
  EXPECT_FALSE(migration.TryMigrate(info));
  EXPECT_THAT(TakeReports(),
              ElementsAre("migration_failure; old/a | old/b; failure: DataAlreadyExists\u041EnDisk | "
                          "target file name: GameSave | target directory: save | "));
  EXPECT_EQ(Listing(), "01");

  EXPECT_FALSE(migration.TryMigrate({"GameSave", "relative", info.FullPathsFromEarlyToLate}));
  EXPECT_FALSE(migration.TryMigrate({"Other", SaveFolder(), {OldFolder() / "missing"}}));
  EXPECT_THAT(TakeReports(), ElementsAre(testing::HasSubstr("failure: InvalidMigrationInfo"),
                                         testing::HasSubstr("failure: Undefined")));
  EXPECT_EQ(ReadTextFile(OldFolder() / "a"), "a");
}

}  // namespace
}  // namespace plumbay::local_storage
