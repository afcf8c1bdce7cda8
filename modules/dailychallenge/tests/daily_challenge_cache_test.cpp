/*
 * Checks how month packs are stored on disk, recorded in the preferences store, updated and read
 * back. A manager writes the pack file and its record together; a newer version is first staged as
 * a second file and takes the live one's place when updates are applied. Resource managers then
 * read named entries out of the pack files. The tests use real files and compare the folder's
 * contents with the records, including after failed writes, damaged data and foreign entries in
 * the way.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_zor_resource_manager.h"
#include "modules/dailychallenge/tests/test_month_pack.h"
#include "tests/native_support/native_services_test.h"
#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The second argument is what the cache later returns from GetVersion, so tests make a "newer"
// pack by changing it. The award id is fixed at 9, which one test looks for in a record created
// from a staged entry.
DailyChallengeContent Entry(std::string date, std::string updatedAt = "2024-03-01T00:00:00Z") {
  return {std::move(date), "packs/p", std::move(updatedAt), 9};
}

std::vector<std::string> PackFiles() {
  std::vector<std::string> names;
  std::error_code error;
  // With the error_code overload, a missing folder gives an empty list instead of an exception.
  // Directory order is unspecified, so tests that expect several names compare them unordered.
  for (const auto& file : fs::directory_iterator(DailyChallengeCacheManager::SavePath(), error)) {
    names.push_back(file.path().filename().string());
  }
  return names;
}

// The store and the progress data outlive the managers made from them, so a second manager finds
// what the first one recorded. The store is declared first because the progress controller is
// built on it.
class MonthPacks : public NativeServicesTest {
 protected:
  // Each call builds a new manager on the same store, much like a restart of the app. Construction
  // does work of its own: it loads the record and may move an older folder.
  std::unique_ptr<DailyChallengeCacheManager> Make() {
    return std::make_unique<DailyChallengeCacheManager>(store, DailyChallengeSettingsValues{}, progress);
  }

  std::string Messages() {
    std::string messages;
    for (const AnalyticsEvent& event : Native().Events("dc_error"))
      messages += event.Parameter("message") + ";";
    return messages;
  }

  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  std::shared_ptr<DailyChallengeDataController> progress =
      std::make_shared<DailyChallengeDataController>(DailyChallengeSettingsValues{}, store);
};

TEST_F(MonthPacks, ALivePackIsRecordedAndReadBackByName) {
  auto cache = Make();
  ASSERT_TRUE(cache->SaveToCache(Entry("3_2024"), TestMonthPack("level_a")));
  EXPECT_THAT(PackFiles(), ElementsAre("3_2024"));
  EXPECT_TRUE(cache->IsPackExist("3_2024"));
  EXPECT_EQ(cache->GetVersion("3_2024"), "2024-03-01T00:00:00Z");

  // The reader takes over the manager here, so cache is null from this point on and the last check
  // needs a new one.
  const DailyChallengeZorResourceManager reader(
      std::shared_ptr<DailyChallengeCacheManager>(std::move(cache)));
  EXPECT_EQ(reader.GetResourceString("3_2024", std::string_view("dc03_2024")), "level_a");
  // Asking for bytes that are not there gives nullopt, while asking for a string gives an empty
  // one, here for a month that has no pack at all.
  EXPECT_EQ(reader.GetResourceBytes("3_2024", std::string_view("dc04_2024")), std::nullopt);
  EXPECT_EQ(reader.GetResourceString("4_2024", std::string_view("dc03_2024")), "");
  EXPECT_EQ(DailyChallengeZorResourceManager::GetResourceString(TestMonthPack("level_m"), "dc03_2024"),
            "level_m");

  // The record lives on in the store.
  EXPECT_TRUE(Make()->IsPackContentExist("3_2024"));
}

TEST_F(MonthPacks, ANewVersionIsStagedBesideTheLivePackAndSwappedInOnTheNextUpdate) {
  auto cache = Make();
  ASSERT_TRUE(cache->SaveToCache(Entry("3_2024"), TestMonthPack("old")));
  ASSERT_TRUE(cache->AddToUpdate(TestMonthPack("new"), Entry("3_2024", "2024-03-01T10:20:30Z")));
  // The staged name is the month, an underscore and the version with its colons turned into
  // underscores: "10:20:30Z" becomes "10_20_30Z". The record keeps the original spelling, as
  // GetVersion shows after the swap.
  EXPECT_THAT(PackFiles(), UnorderedElementsAre("3_2024", "3_2024_2024-03-01T10_20_30Z"));
  const auto& staged = cache->Data().PacksToUpdates;
  ASSERT_EQ(staged.size(), 1U);
  EXPECT_EQ(staged[0].first, "3_2024");
  EXPECT_EQ(staged[0].second.CurrentPackPath, "3_2024_2024-03-01T10_20_30Z");

  // This reader has no manager and finds the pack by its file name. It does not hold on to what it
  // read, so the same object returns "old" before the swap and "new" after it.
  const DailyChallengeZorResourceManager reader(nullptr);
  EXPECT_EQ(reader.GetResourceString("3_2024", std::string_view("dc03_2024")), "old");
  cache->ApplyPackagesUpdate();
  EXPECT_EQ(reader.GetResourceString("3_2024", std::string_view("dc03_2024")), "new");
  EXPECT_THAT(PackFiles(), ElementsAre("3_2024"));
  EXPECT_EQ(cache->GetVersion("3_2024"), "2024-03-01T10:20:30Z");
  EXPECT_THAT(cache->Data().PacksToUpdates, IsEmpty());
}

TEST_F(MonthPacks, AStagedFileThatVanishedChangesNothingAndAStagedMonthWithoutEntryGetsOne) {
  auto cache = Make();
  ASSERT_TRUE(cache->SaveToCache(Entry("3_2024"), TestMonthPack("old")));
  ASSERT_TRUE(cache->AddToUpdate(TestMonthPack("new"), Entry("3_2024", "v2")));
  ASSERT_TRUE(cache->AddToUpdate(TestMonthPack("april"), Entry("4_2024", "v1")));
  // March loses its staged file but still has its live pack and record, so it stays at the old
  // version. April has a staged file and no record, so applying creates one from the staged entry.
  // Both leave the staging list, so the lost file is not tried again.
  fs::remove(DailyChallengeCacheManager::GetPath("3_2024_v2"));
  cache->ApplyPackagesUpdate();
  EXPECT_EQ(cache->GetVersion("3_2024"), "2024-03-01T00:00:00Z");
  EXPECT_EQ(cache->GetVersion("4_2024"), "v1");
  EXPECT_EQ(cache->Data().FindContent("4_2024")->award_id, 9U);
  EXPECT_THAT(cache->Data().PacksToUpdates, IsEmpty());
}

TEST_F(MonthPacks, AFailedWriteRecordsNothingAndLeavesNoPartialPack) {
  auto cache = Make();
  // A file of the user's where the data folder should be. One in place of a folder below it would be set
  // aside.
  const fs::path folder = Application::DataFolder();
  fs::remove_all(folder);
  // WriteFile returns something that is true on failure, hence ASSERT_FALSE here and the negation
  // around it in other tests.
  ASSERT_FALSE(WriteFile(folder, AsBytes("the user's")));
  EXPECT_FALSE(cache->SaveToCache(Entry("3_2024"), TestMonthPack("lost")));
  EXPECT_FALSE(cache->IsPackContentExist("3_2024"));
  EXPECT_FALSE(cache->AddToUpdate(TestMonthPack("lost"), Entry("4_2024", "v")));
  EXPECT_THAT(cache->Data().PacksToUpdates, IsEmpty());
  EXPECT_EQ(ReadTextFile(folder), "the user's");
  // Both failed writes are reported with the prefix "2:". Only the first text is fixed in full;
  // the match leaves the rest of the second open.
  EXPECT_THAT(Messages(), testing::StartsWith("2:FileWriteError;2:"));
}

TEST_F(MonthPacks, WhatHoldsAPacksNameAndIsNoFileIsSetAsideAndToldOfOnce) {
  for (const auto& [kind, harm] : EntriesInPlaceOfAFile()) {
    SCOPED_TRACE(kind);
    // Clears the entries set aside in the previous round, which would otherwise show up in the
    // exact list of names below.
    fs::remove_all(DailyChallengeCacheManager::SavePath());
    fs::create_directories(DailyChallengeCacheManager::SavePath());
    Native().Forget();
    auto cache = Make();
    for (const char* name : {"3_2024", "4_2024", "4_2024_v"}) harm(DailyChallengeCacheManager::GetPath(name));
    ASSERT_TRUE(cache->SaveToCache(Entry("3_2024"), TestMonthPack("march")));
    ASSERT_TRUE(cache->SaveToCache(Entry("4_2024"), TestMonthPack("april")));
    ASSERT_TRUE(cache->AddToUpdate(TestMonthPack("april again"), Entry("4_2024", "v")));
    cache->ApplyPackagesUpdate();
    // The second save of March meets an ordinary file, so it replaces it without making an
    // ".aside2" or another message.
    ASSERT_TRUE(cache->SaveToCache(Entry("3_2024"), TestMonthPack("march again")));
    EXPECT_TRUE(cache->IsPackExist("3_2024"));
    EXPECT_EQ(cache->GetVersion("4_2024"), "v");
    // Three names were blocked and each blocker now ends in ".aside1". There is no plain
    // "4_2024_v", because applying the update moved that staged file into the place of "4_2024".
    EXPECT_THAT(PackFiles(), UnorderedElementsAre("3_2024", "3_2024.aside1", "4_2024", "4_2024.aside1",
                                                  "4_2024_v.aside1"));
    EXPECT_EQ(Messages(), "2:3_2024::NotAFile;2:4_2024::NotAFile;2:4_2024_v::NotAFile;");
  }
}

// The pack folder moved elsewhere, as if it were the user's own, and a link left in its place.
TEST_F(MonthPacks, ALinkInPlaceOfThePackFolderIsSetAsideAndWhatItLeadsToIsNeitherReadNorDeleted) {
  for (const char* month : {"3_2024", "4_2024"})
    ASSERT_TRUE(Make()->SaveToCache(Entry(month), TestMonthPack(month)));
  const TempFolder elsewhere;
  const fs::path folder = DailyChallengeCacheManager::SavePath();
  fs::rename(folder, elsewhere / "packs");
  fs::create_directory_symlink(elsewhere / "packs", folder);
  auto cache = Make();
  EXPECT_FALSE(cache->IsPackExist("4_2024"));
  // The argument lists the months to keep. If the link were followed, the March pack behind it
  // would be deleted here, which the ReadFile check on "packs/3_2024" would reveal.
  cache->RemoveUnusedCache({"4_2024"});
  // Saving moves the link itself aside and puts a real folder in its place, so the new April pack
  // lands there and the one behind the link keeps its old bytes.
  ASSERT_TRUE(cache->SaveToCache(Entry("4_2024"), TestMonthPack("fetched again")));
  EXPECT_TRUE(cache->IsPackExist("4_2024"));
  EXPECT_THAT(PackFiles(), ElementsAre("4_2024"));
  EXPECT_TRUE(fs::is_symlink(folder.string() + ".aside1"));
  EXPECT_EQ(ReadFile(elsewhere / "packs/3_2024"), TestMonthPack("3_2024"));
  EXPECT_EQ(ReadFile(elsewhere / "packs/4_2024"), TestMonthPack("4_2024"));
}

TEST_F(MonthPacks, AHostileVersionOrMonthWritesNothingOutsideThePackFolder) {
  auto cache = Make();
  const fs::path outside = DailyChallengeCacheManager::SavePath().parent_path();
  // The version becomes part of the staged file's name, so a slash in it would change the folder:
  // "3_2024_/../../escaped" resolves to "escaped" beside the pack folder. The third value is given
  // its length, 4, to keep the zero byte and what follows it.
  for (const std::string& updatedAt :
       std::vector<std::string>{"/../../escaped", "a/b", std::string("v\0/x", 4)}) {
    EXPECT_FALSE(cache->AddToUpdate(TestMonthPack("evil"), Entry("3_2024", updatedAt))) << updatedAt;
  }
  EXPECT_FALSE(cache->SaveToCache(Entry("../escaped"), TestMonthPack("evil")));
  // With std::filesystem, joining an absolute path to a folder drops the folder, so a month like
  // this has to be refused before the path is built.
  EXPECT_FALSE(cache->SaveToCache(Entry("/tmp/escaped"), TestMonthPack("evil")));
  EXPECT_THAT(PackFiles(), IsEmpty());
  EXPECT_FALSE(fs::exists(outside / "escaped"));
  EXPECT_FALSE(fs::exists(outside.parent_path() / "escaped"));
}

TEST_F(MonthPacks, DeletingAFileKeepsItsRecordAndUnusedMonthsGoEntirely) {
  auto cache = Make();
  for (const char* month : {"2_2024", "3_2024", "4_2024", "5_2024"})
    ASSERT_TRUE(cache->SaveToCache(Entry(month), TestMonthPack(month)));
  ASSERT_TRUE(cache->AddToUpdate(TestMonthPack("x"), Entry("4_2024", "v2")));
  ASSERT_TRUE(cache->AddToUpdate(TestMonthPack("x"), Entry("5_2024", "v2")));
  cache->DeleteResourceFile("2_2024");
  // The two queries differ: IsPackContentExist asks for the record, which remains, and IsPackExist
  // for the pack itself, which is gone.
  EXPECT_TRUE(cache->IsPackContentExist("2_2024"));
  EXPECT_FALSE(cache->IsPackExist("2_2024"));

  cache->RemoveUnusedCache({"3_2024", "4_2024"});
  // Keeping a month also keeps its staged file, so "4_2024_v2" stays, while May loses its live
  // file, its staged file and its record.
  EXPECT_THAT(PackFiles(), UnorderedElementsAre("3_2024", "4_2024", "4_2024_v2"));
  EXPECT_FALSE(cache->IsPackContentExist("5_2024"));

  DailyChallengeCacheManager::RemoveAllCache(*store);
  EXPECT_THAT(PackFiles(), IsEmpty());
  EXPECT_THAT(Make()->Data().DailyChallengeContents, IsEmpty());
}

// A record cut off in the middle does not stop the manager from starting. It begins empty, and the
// unreadable text is kept under a key of its own instead of being lost.
TEST_F(MonthPacks, AnUnreadableRecordCountsAsEmpty) {
  store->SetValue(std::string(DailyChallengeCacheManager::DataKey),
                  std::string("{\"DailyChallengeContents\":"));
  EXPECT_THAT(Make()->Data().DailyChallengeContents, IsEmpty());
  EXPECT_EQ(Preferences::GetString("DailyChallengeCacheManager.Data.Unreadable"),
            "{\"DailyChallengeContents\":");
}

TEST_F(MonthPacks, TheOlderVersionsFolderIsMovedOnceReplacingThePackFolder) {
  const fs::path legacy = DailyChallengeCacheManager::LegacyPath();
  ASSERT_TRUE(!WriteFile(legacy / "3_2024", TestMonthPack("legacy")));
  ASSERT_TRUE(!WriteFile(DailyChallengeCacheManager::GetPath("9_2023"), TestMonthPack("stale")));
  // The move happens while the manager is being built, so the result need not be kept. It replaces
  // the whole pack folder, which is why "9_2023" is gone afterwards.
  Make();
  EXPECT_THAT(PackFiles(), ElementsAre("3_2024"));
  EXPECT_FALSE(fs::exists(legacy));
  EXPECT_TRUE(progress->Data().IsCompletedFileMigrationFor270);

  ASSERT_TRUE(!WriteFile(legacy / "4_2024", TestMonthPack("later")));
  // The flag set in the shared progress data keeps a second manager from moving the folder again.
  // Without it, the later "4_2024" would replace the packs already in use.
  Make();
  EXPECT_THAT(PackFiles(), ElementsAre("3_2024"));
  EXPECT_TRUE(fs::exists(legacy / "4_2024"));
}

TEST_F(MonthPacks, ADamagedPackReadsAsNothing) {
  Bytes damaged = TestMonthPack("level");
  damaged.resize(damaged.size() / 2);
  // A pack cut to half its length, plain text and no bytes at all are treated alike: an empty
  // string from the file reader and nullopt from the reader of raw bytes, with no exception.
  for (const Bytes& bytes : {damaged, ToBytes("not a package"), Bytes{}}) {
    ASSERT_TRUE(!WriteFile(DailyChallengeCacheManager::GetPath("3_2024"), bytes));
    const DailyChallengeZorResourceManager reader(nullptr);
    EXPECT_EQ(reader.GetResourceString("3_2024", std::string_view("dc03_2024")), "");
    EXPECT_EQ(DailyChallengeZorResourceManager::GetResourceBytes(bytes, "dc03_2024"), std::nullopt);
  }
  TakeLog();
}

TEST_F(MonthPacks, TheKeepingReaderOpensAPackOnceUntilReleased) {
  ASSERT_TRUE(!WriteFile(DailyChallengeCacheManager::GetPath("3_2024"), TestMonthPack("first")));
  DailyChallenge::ZorResourceManager reader(nullptr);
  EXPECT_EQ(reader.GetResourceString("3_2024", std::string_view("dc03_2024")), "first");
  // Unlike the reader used in the other tests, this one throws for a month without a pack, so its
  // callers must be ready for that.
  EXPECT_THROW(reader.GetResourceString("4_2024", std::string_view("dc03_2024")), std::runtime_error);
  ASSERT_TRUE(!ReplaceFile(DailyChallengeCacheManager::GetPath("3_2024"), TestMonthPack("second")));
  // The file on disk has already changed, but the opened pack is still used. Whoever replaces a
  // pack must call ReleaseResource for that month before the new content can be seen.
  EXPECT_EQ(reader.GetResourceString("3_2024", std::string_view("dc03_2024")), "first");
  reader.ReleaseResource("3_2024");
  EXPECT_EQ(reader.GetResourceString("3_2024", std::string_view("dc03_2024")), "second");
  TakeLog();
}

// The inner failure goes in as a JSON object, not as a quoted string, so the whole text stays
// nested JSON. In the expected text, doubled braces are fmt's way of writing single ones.
TEST(PackFailure, NamesItsMonthAndTheFailureBehindIt) {
  const PackageFallbackData failure(std::make_shared<NetworkFallbackData>(), "3_2024");
  EXPECT_EQ(failure.ToString(),
            fmt::format(R"({{"InternalFallBackData":{},"Id":"3_2024"}})", NetworkFallbackData().ToString()));
}

}  // namespace
}  // namespace plumbay
