/*
 * Drives a CacheController over a real folder and judges it by the files it leaves there, the
 * analytics events drawn through Reports() and the answers its callbacks get. A test lays files
 * out with Put or PutWithMeta and calls Open to start the controller, before or after, depending
 * on whether the start-up clearing should meet them. Reports() also empties the list, so each
 * expectation covers only the steps since the last one. The clock is fixed, which makes expiry and
 * access times exact.
 */
#include "modules/ulvas/cache/cache_controller.h"

#include <sys/resource.h>

#include "engine/base/format.h"
#include "engine/base/threads.h"
#include "modules/ulvas/analytics.h"
#include "modules/ulvas/tests/ulvas_fixture.h"
#include "tests/support/temp_folder.h"

namespace plumbay::ulvas {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The sanitizers open descriptors of their own at any call, so a test that leaves none to spare cannot run
// under them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool IsSanitized = true;
#elif defined(__has_feature)
// Clang tells of its sanitizers through __has_feature, where GCC defines the macros above.
constexpr bool IsSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool IsSanitized = false;
#endif

class UlvasCacheTest : public UlvasFixture {
 protected:
  UlvasCacheTest() {
    Analytics::Init(*StartServices(Config).Config);
    // Nine seconds after the 14:05:00 that several tests record as the last access, so an expiry
    // of 9 falls due exactly now.
    Clock::SetVirtual(DateTime(2024, 3, 7, 14, 5, 9));
  }

  CacheController& Open() {
    _cache.emplace(_json);
    // Whatever the start gave the workers must be over before a test looks at the folder.
    Workers::WaitUntilIdle();
    return *_cache;
  }

  // Writes the resource and its record straight to disk, past the controller. The date in
  // lastAccess puts the month first: "03/07/2024" is the clock's 7 March.
  static void PutWithMeta(const std::string& id, int expiry, const std::string& lastAccess) {
    Put(id, "content");
    Put(id + ".zom",
        Format(R"({{"ETag":"t","ExpirationSeconds":{0},"LastAccessTimeUtc":"{1}"}})", expiry, lastAccess));
  }

  Ref<Behaviour> _host = SceneObject::Create("host")->AddComponent<Behaviour>();
  std::optional<CacheController> _cache;
};

TEST_F(UlvasCacheTest, RefusesIdsThatAreNotResourcesInsideTheFolder) {
  CacheController& cache = Open();
  // Each of these would clash with the cache's own files or leave the folder: ".zom" ends the name
  // of a metadata file, and "coord" is the stored CDN list. "b/../../a" enters b, steps back out
  // and climbs once more, to the same place as "../a".
  for (const std::string id : {"", "a.zom", "coord", "./coord", "../a", "b/../../a"}) {
    cache.CacheResource(id, ToBytes("x"), {});
    EXPECT_THAT(Reports(), ElementsAre("invalid_value " + id));
  }
  EXPECT_FALSE(exists(Application::PersistentDataPath() / "a"));
  // These only resemble the refused ids: ".zom" is not at the end, the name merely ends in
  // "coord", and the two dots are part of a name.
  for (const std::string id : {"a.zom.b", "mycoord", "fonts/a..b"}) {
    cache.CacheResource(id, ToBytes("x"), {});
    EXPECT_THAT(Reports(), ElementsAre("downloaded " + id));
  }
}

TEST_F(UlvasCacheTest, WhatHoldsAResourcesNameAndIsNoFileIsSetAsideAndToldOfOnce) {
  CacheController& cache = Open();
  for (const auto& [kind, harm] : EntriesInPlaceOfAFile()) {
    SCOPED_TRACE(kind);
    // A fresh folder for each kind, so that the entry set aside is "a.aside1" every time.
    remove_all(Cached(""));
    create_directories(Cached(""));
    harm(Cached("a"));
    cache.CacheResource("a", ToBytes("fetched"), {.ETag = "t"});
    EXPECT_THAT(Reports(), ElementsAre("no_file " + Cached("a").string(), "downloaded a"));
    EXPECT_EQ(ReadTextFile(Cached("a")), "fetched");
    // symlink_status looks at the entry itself; following it would miss a link that leads nowhere.
    EXPECT_TRUE(exists(symlink_status(Cached("a.aside1"))));
    // The name now holds an ordinary file, so this write is an update and reports no second
    // "no_file".
    cache.CacheResource("a", ToBytes("again"), {.ETag = "t2"});
    EXPECT_THAT(Reports(), ElementsAre("updated a"));
  }
}

// As a player: root reads a file of mode 000 all the same.
TEST_F(UlvasCacheTest, AResourceThatCannotBeReadIsFetchedAgainAndToldOfOnce) {
  PutWithMeta("a", 0, "03/07/2024 14:05:00");
  permissions(Cached("a"), std::filesystem::perms::none);
  const AsPlayer player(Cached(""));
  CacheController& cache = Open();
  EXPECT_FALSE(cache.IsResourceCached("a"));
  cache.CacheResource("a", ToBytes("fetched"), {.ETag = "t2"});
  // "downloaded" and not "updated", because the copy set aside no longer counts as cached.
  EXPECT_THAT(Reports(), ElementsAre("no_file " + Cached("a").string(), "downloaded a"));
  EXPECT_EQ(ReadTextFile(Cached("a")), "fetched");
  EXPECT_TRUE(exists(Cached("a.aside1")));
  EXPECT_TRUE(cache.IsResourceCached("a"));
}

TEST_F(UlvasCacheTest, AFailedWriteLeavesTheOldTagAndAnnouncesNothing) {
  CacheController& cache = Open();
  cache.CacheResource("a", ToBytes("old"), {.ETag = "t1"});
  EXPECT_THAT(Reports(), ElementsAre("downloaded a"));

  // The write drafts the file under ".a.new". A folder there, with something in it, makes the
  // draft fail before "a" itself is touched.
  create_directories(Cached(".a.new/in the way"));
  cache.CacheResource("a", ToBytes("new"), {.ETag = "t2"});
  EXPECT_THAT(Reports(), ElementsAre("write_exception a"));
  EXPECT_EQ(ReadTextFile(Cached("a")), "old");
  EXPECT_EQ(cache.GetCachedResourceMeta("a")->ETag, "t1");
  // The mark of a write in progress must go after a failure too, or the id would look busy for
  // good.
  EXPECT_FALSE(cache.IsCachingResource("a"));

  remove_all(Cached(".a.new"));
  cache.CacheResource("a", ToBytes("new"), {.ETag = "t2"});
  EXPECT_THAT(Reports(), ElementsAre("updated a"));
  cache.ClearCachedResource("a");
  EXPECT_THAT(Reports(), ElementsAre("invalidated a"));
  // Clearing takes the metadata along with the resource, and no draft is left behind.
  EXPECT_TRUE(is_empty(Cached("")));
}

TEST_F(UlvasCacheTest, RecordingAnAccessNeverBringsAnOldTagBack) {
  CacheController& cache = Open();
  PutWithMeta("a", 0, "");
  for (int round = 0; round < 20; ++round) {
    // The read updates the access time in the metadata while the next line replaces the tag. A
    // record written late from the old metadata would undo that: in round 3, "2" would stand where
    // "3" belongs. Twenty rounds give the two a chance to meet in different orders.
    cache.ProvideResourceAsBytesArray("a", 0, [](const auto&) {});
    cache.CacheResource("a", ToBytes("new"), {.ETag = ToText(round)});
    Workers::WaitUntilIdle();
    ASSERT_EQ(cache.GetCachedResourceMeta("a")->ETag, ToText(round));
  }
}

TEST_F(UlvasCacheTest, StartingUpClearsWhatHasExpiredAndMetadataThatIsCorrupt) {
  // "due" runs out at 14:05:09, which is now, and that already counts as expired; "nearly" has one
  // second left. An expiry of 0 never ends, a date that cannot be read expires nothing, and
  // "sub/old" stays although its time is long past.
  PutWithMeta("due", 9, "03/07/2024 14:05:00");
  PutWithMeta("nearly", 10, "03/07/2024 14:05:00");
  PutWithMeta("forever", 0, "01/01/2000 00:00:00");
  PutWithMeta("undated", 1, "yesterday");
  PutWithMeta("sub/old", 1, "01/01/2000 00:00:00");
  Put("corrupt", "content");
  Put("corrupt.zom", "{");
  Put("orphan.zom", "{}");
  CacheController& cache = Open();
  // The orphan's metadata is removed without a report, and corrupt metadata costs the resource
  // only its record, not its content.
  EXPECT_THAT(Reports(), UnorderedElementsAre("deleted_expired due", "parse_error corrupt"));
  EXPECT_FALSE(cache.GetCachedResourceMeta("orphan"));
  for (const char* name : {"due", "due.zom", "corrupt.zom", "orphan.zom"})
    EXPECT_FALSE(exists(Cached(name))) << name;
  for (const char* id : {"nearly", "forever", "undated", "sub/old", "corrupt"})
    EXPECT_TRUE(cache.IsResourceCached(id)) << id;
}

// The cache's folder moved elsewhere, as if it were the user's own, and a link left in its place.
TEST_F(UlvasCacheTest, ALinkInPlaceOfTheFolderIsSetAsideAndWhatItLeadsToIsNeitherReadNorCleared) {
  PutWithMeta("due", 9, "03/07/2024 14:05:00");
  const TempFolder elsewhere;
  const fs::path folder = Cached("").parent_path();
  fs::rename(folder, elsewhere / "cache");
  fs::create_directory_symlink(elsewhere / "cache", folder);
  CacheController& cache = Open();
  EXPECT_FALSE(cache.IsResourceCached("due"));
  cache.CacheResource("a", ToBytes("fetched"), {.ETag = "t"});
  // Reports() is not called here, so the test itself must wait for the write.
  Workers::WaitUntilIdle();
  EXPECT_EQ(ReadTextFile(Cached("a")), "fetched");
  EXPECT_TRUE(fs::is_symlink(folder.string() + ".aside1"));
  // "due" has expired, so a clearing that followed the link would have deleted it.
  EXPECT_EQ(ReadTextFile(elsewhere / "cache/due"), "content");
  EXPECT_TRUE(fs::exists(elsewhere / "cache/due.zom"));
  EXPECT_FALSE(fs::exists(elsewhere / "cache/a"));
}

TEST_F(UlvasCacheTest, EveryReadIsAnsweredOnce) {
  CacheController& cache = Open();
  // Placed after the start, which would have cleared it as expired. A read serves it all the same.
  PutWithMeta("a", 60, "01/01/2000 00:00:00");
  std::vector<BytesById> answers;
  _host->StartRoutine(cache.ProvideResourcesAsDictionary(
      {"missing", "../invalid", "a"}, 1, [&](const BytesById& read) { answers.push_back(read); }));
  ASSERT_TRUE(RunNetworkUntilQuiet());
  // Passes the time-out of one second, which must not bring a second answer.
  RunFor(2);
  EXPECT_THAT(answers, ElementsAre(BytesById{{"a", ToBytes("content")}}));
  // The read moved the last access from the year 2000 to the fixed clock's time.
  EXPECT_EQ(ReadTextFile(Cached("a.zom")),
            R"({"ETag":"t","ExpirationSeconds":60,"LastAccessTimeUtc":"03/07/2024 14:05:09"})");

  // The time-out is let in ahead of the worker's answer.
  std::vector<bool> outcomes;
  cache.ProvideResourceAsBytesArray("a", 1,
                                    [&](const auto& bytes) { outcomes.push_back(bytes.has_value()); });
  Workers::WaitUntilIdle();
  Time::Advance(2);
  detail::ResumeRoutines();
  RunFrames(2);
  // The worker's bytes arrive after the time-out has answered, and are dropped.
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(UlvasCacheTest, AReadThatFailsIsAnsweredOnceAndItsTimeOutStaysSilent) {
  if (IsSanitized) GTEST_SKIP() << "A sanitizer needs descriptors while none are left";
  CacheController& cache = Open();
  PutWithMeta("a", 0, "");
  std::vector<bool> outcomes;
  const auto note = [&](const auto& bytes) { outcomes.push_back(bytes.has_value()); };
  cache.ProvideResourceAsBytesArray("a", 1, note);
  Workers::WaitUntilIdle();
  RunFrames();
  {
    // With no descriptor to spare, the worker cannot open the file.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Only the soft limit drops to 0. The hard one stays, so the usual value can be set again
    // below.
    const rlim_t usual = std::exchange(limit.rlim_cur, 0);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    cache.ProvideResourceAsBytesArray("a", 1, note);
    // The worker has to meet the limit before it is lifted.
    Workers::WaitUntilIdle();
    limit.rlim_cur = usual;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  }
  EXPECT_THAT(Reports(), ElementsAre("write_exception a"));
  EXPECT_THAT(outcomes, ElementsAre(true, false));
  RunFor(2);
  EXPECT_THAT(outcomes, ElementsAre(true, false));
}

}  // namespace
}  // namespace plumbay::ulvas
