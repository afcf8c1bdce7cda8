/*
 * Exercises the cache of downloaded packs, which keeps files in a folder and a record of versions
 * and staged updates in a data store. An update is first written beside the pack under a name that
 * carries its version, and it replaces the pack only when updates are applied, so the pack in use
 * stays readable until then. The tests follow packs through saving, staging, applying and removal,
 * and check files and record separately because one can change without the other. The last test
 * reads named entries out of cached packages.
 */
#include <gmock/gmock.h>

#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/liveops/resources/cache_manager.h"
#include "modules/liveops/resources/zor_resource_manager.h"
#include "modules/zor/zor_package_writer.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using LiveOps::CacheManager;
using LiveOps::PackToUpdate;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char Levels[] = "LevelsPack/12.zor";
constexpr char March[] = "2024-03-01T07:00:00Z";
constexpr char May[] = "2024-05-01T10:00:00Z";

class PackCacheTest : public EngineTest {
 protected:
  // Each call builds a new manager over the same folder and store, so a later one finds what an
  // earlier one left, as after a restart.
  std::unique_ptr<CacheManager> Open() { return std::make_unique<CacheManager>(Folder().Path(), store); }
  // The marker tells an absent file from an empty one.
  std::string Content(const std::string& name) const {
    return ReadTextFile(Folder() / name).value_or("<missing>");
  }

  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
};

TEST_F(PackCacheTest, AStagedUpdateWaitsBesideThePackInUse) {
  auto cache = Open();
  ASSERT_TRUE(cache->SaveToCache(Levels, AsBytes("old"), March));
  ASSERT_TRUE(cache->AddToUpdate(Levels, AsBytes("new"), May));
  // The staged name is the pack name, an underscore and the version with its colons replaced:
  // 10:00:00Z becomes 10_00_00Z.
  EXPECT_EQ(Content("LevelsPack/12.zor_2024-05-01T10_00_00Z"), "new");
  EXPECT_EQ(cache->GetVersion(Levels), March);
  EXPECT_EQ(Content(Levels), "old");

  cache = Open();  // The next start.
  // Applying uses the update up: its content and version pass to the pack, then neither the entry
  // nor the staged file is left.
  cache->ApplyUpdates();
  EXPECT_EQ(Content(Levels), "new");
  EXPECT_EQ(cache->GetVersion(Levels), May);
  EXPECT_THAT(cache->Data().PackToUpdates, IsEmpty());
  EXPECT_FALSE(cache->IsFileExists("LevelsPack/12.zor_2024-05-01T10_00_00Z"));
}

TEST_F(PackCacheTest, TheNewestStagedVersionWins) {
  auto cache = Open();
  cache->SaveToCache(Levels, AsBytes("old"), March);
  cache->AddToUpdate(Levels, AsBytes("april"), "2024-04-01T00:00:00Z");
  cache->AddToUpdate(Levels, AsBytes("may"), May);
  // An equal version replaces the staged bytes instead of being skipped, and there is still one
  // entry for the pack.
  cache->AddToUpdate(Levels, AsBytes("may again"), May);
  EXPECT_EQ(cache->Data().PackToUpdates.size(), 1U);
  EXPECT_FALSE(cache->IsFileExists("LevelsPack/12.zor_2024-04-01T00_00_00Z"));
  cache->ApplyUpdates();
  EXPECT_EQ(Content(Levels), "may again");
  EXPECT_EQ(cache->GetVersion(Levels), May);
}

TEST_F(PackCacheTest, AnUpdateWhoseFileVanishedStaysAndThePackKeepsWorking) {
  auto cache = Open();
  cache->SaveToCache(Levels, AsBytes("old"), March);
  cache->AddToUpdate(Levels, AsBytes("new"), May);
  std::filesystem::remove(Folder() / "LevelsPack/12.zor_2024-05-01T10_00_00Z");
  // The entry outlived its file, so applying reports failure, keeps the entry and leaves the old
  // content of the pack alone.
  EXPECT_FALSE(cache->ApplyPackUpdate(cache->Data().PackToUpdates.front()));
  cache->ApplyUpdates();
  EXPECT_EQ(cache->Data().PackToUpdates.size(), 1U);
  EXPECT_EQ(Content(Levels), "old");
}

TEST_F(PackCacheTest, SelectedUpdatesLeaveTheOthers) {
  auto cache = Open();
  cache->AddToUpdate(Levels, AsBytes("levels"), May);
  cache->AddToUpdate("Banner/7", AsBytes("banner"), May);
  // Neither pack was saved before, so applying also creates a pack that had no file yet. The one
  // not listed has just its staged copy, hence the missing content under its own name.
  cache->ApplyUpdates({"Banner/7"});
  EXPECT_EQ(Content("Banner/7"), "banner");
  EXPECT_EQ(Content(Levels), "<missing>");
  // Levels is a char array, so the other operand has to be a std::string for + to join them.
  EXPECT_THAT(cache->Data().PackToUpdates,
              ElementsAre(PackToUpdate{Levels, Levels + std::string("_2024-05-01T10_00_00Z"), May}));
}

TEST_F(PackCacheTest, VersionsCountOnlyForFilesThatAreThereAndStampsThatRead) {
  auto cache = Open();
  cache->SaveToCache(Levels, AsBytes("levels"), March);
  cache->SaveToCache("Banner/7", AsBytes("banner"), "yesterday");
  cache->SaveToCache("Localization/9", AsBytes("texts"), "");
  // The file is there but its stamp is no date, so there is no version, while IsResourceExists
  // below still answers yes.
  EXPECT_EQ(cache->GetVersion("Banner/7"), std::nullopt);
  EXPECT_EQ(cache->GetVersion("Localization/9"), std::nullopt);
  // The recorded stamp is not enough either: once the file is gone, GetVersion gives nothing.
  std::filesystem::remove(Folder() / Levels);
  EXPECT_EQ(cache->GetVersion(Levels), std::nullopt);
  EXPECT_TRUE(cache->IsResourceExists("Banner/7"));
  cache->RemoveFromCache("Banner/7");
  EXPECT_FALSE(cache->IsFileExists("Banner/7"));
}

TEST_F(PackCacheTest, UnusedPacksAndTheirUpdatesGo) {
  auto cache = Open();
  cache->SaveToCache(Levels, AsBytes("levels"), March);
  cache->SaveToCache("Banner/7", AsBytes("banner"), March);
  cache->AddToUpdate("Banner/7", AsBytes("banner"), May);
  // The argument names the packs to keep, not the ones to remove.
  cache->RemoveUnusedCache({"Banner/7"});
  EXPECT_FALSE(cache->IsFileExists(Levels));
  EXPECT_EQ(cache->Data().Versions.size(), 1U);
  // An empty list keeps nothing, so the last pack goes together with its update entry and staged
  // file.
  cache->RemoveUnusedCache({});
  EXPECT_THAT(cache->Data().Versions, IsEmpty());
  EXPECT_THAT(cache->Data().PackToUpdates, IsEmpty());
  EXPECT_FALSE(cache->IsFileExists("Banner/7_2024-05-01T10_00_00Z"));
  // A new manager sees no versions either, so the removal reached the store and not just the
  // memory of the first one.
  EXPECT_THAT(Open()->Data().Versions, IsEmpty());
}

TEST_F(PackCacheTest, LevelsPackEntriesAreReadByName) {
  ZorPackageWriter writer;
  writer.AddResource("LiveOpsSequence", AsBytes(R"({"Levels": []})"));
  writer.AddResource("level_a", AsBytes("opaque level"));
  auto cache = std::make_shared<CacheManager>(Folder().Path(), store);
  cache->SaveToCache(Levels, writer.Build(), March);
  cache->SaveToCache("LevelsPack/13.zor", AsBytes("no package"), March);
  const LiveOps::ZorResourceManager zor(cache);
  EXPECT_EQ(zor.GetResourceString(Levels, "LiveOpsSequence"), R"({"Levels": []})");
  EXPECT_EQ(zor.GetResourceString(Levels, "level_a"), "opaque level");
  // An absent entry, a file that is no package and an absent file all read as an empty string, so
  // a caller cannot tell them apart.
  EXPECT_EQ(zor.GetResourceString(Levels, "level_b"), "");
  EXPECT_EQ(zor.GetResourceString("LevelsPack/13.zor", "level_a"), "");
  EXPECT_EQ(zor.GetResourceString("LevelsPack/14.zor", "level_a"), "");
  // This overload reads package bytes without a cache. Build runs a second time here, so it has to
  // leave the added resources in the writer.
  EXPECT_EQ(LiveOps::ZorResourceManager::GetResourceString(writer.Build(), "level_a"), "opaque level");
}

}  // namespace
}  // namespace plumbay
