/*
 * Runs a LiveOpsResourceManager against two loopback CDNs and a temporary pack folder, and checks
 * which packs it fetches, stores, retries and reads back. Its callbacks append to the fixture's
 * lists, and the error callback calls Retry itself, so a failed download goes on to its next try
 * unless the test stops moving time. A test starts DownloadDependencies and then drives everything
 * by hand: Answer lets outstanding requests finish, and FrameLoop::RunFrame moves time past a
 * retry pause. Tests of reading skip the network and write a package straight into the folder.
 * Making a second manager over the same store and folder plays the part of a new app start.
 */
#include "modules/liveops/resources/resource_manager.h"

#include <gmock/gmock.h>

#include "engine/base/unpack_limits.h"
#include "engine/net/reachability.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/core_graphics/tests/pvr_samples.h"
#include "modules/liveops/config/live_ops_sequence.h"
#include "modules/zor/hash_value.h"
#include "modules/zor/zor_package_writer.h"
#include "tests/bundle_support/hostile_zips.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/live_ops_service.h"
#include "tests/native_support/native_services_test.h"
#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum LiveOpsResourceType;

// The version every pack of the fixture's entry starts with; a test makes an update by giving a
// pack a later one.
constexpr char March[] = "2024-03-01T07:00:00Z";

// The entry's name is the one LoadZorString and LoadFromLevelPack look up later, so it must match
// theirs exactly.
Bytes LevelsPackOf(std::string_view sequence) {
  ZorPackageWriter writer;
  writer.AddResource("LiveOpsSequence", AsBytes(sequence));
  return writer.Build();
}

// The text is no JSON, and the pack is still accepted: arrival needs a package that reads whole,
// not a sequence that parses.
const Bytes Levels = LevelsPackOf("levels");

class ResourceManagerTest : public NativeServicesTest {
 protected:
  // Both CDNs hold the same four packs, so a retry that turns to the other one finds the same
  // content.
  ResourceManagerTest() {
    Reachability::Override(true);
    backend->Initialize([] { return 100100; }, 0, 180, std::make_shared<EngineWebRequestProvider>());
    service.SetCdns({first.Link(), second.Link()}, "c1");
    for (CdnService* cdn : {&first, &second}) {
      cdn->Put("/banner/7", ToBytes("banner"));
      cdn->Put("/res/8", ToBytes("resources"));
      cdn->Put("/loc/9", ToBytes("texts"));
      cdn->Put("/lev/12", Levels);
    }
    entry->id = 5;
    entry->analytics_id = "spring";
    // The last value is the declared size, which the free space is measured against. It is not
    // compared with the body: "banner" has 6 bytes, not 10, and still arrives.
    entry->banner_pack = LiveOpsConfigResource{{7, March}, "banner/7", 10};
    entry->resource_pack = LiveOpsConfigResource{{8, March}, "res/8", 10};
    entry->localization = LiveOpsConfigResource{{9, March}, "loc/9", 10};
    entry->level_pack = LiveOpsConfigResource{{12, March}, "lev/12", 10};
    Make();
  }

  // Replaces the manager but keeps the store, the backend and the folder, so the new one finds
  // what the last one left. The recording lists are not cleared either: a test that makes a second
  // manager sees both managers' reports in them.
  void Make() {
    LiveOpsResourceManager::Callbacks callbacks;
    callbacks.OnPackageDownloaded = [this](const EventToDownload& event, LiveOpsResourceType type) {
      arrived.push_back(std::to_string(event.Id) + " " + std::string(NameOf(type)));
    };
    callbacks.OnDownloadComplete = [this](const EventToDownload& event) { complete.push_back(event.Id); };
    callbacks.OnDownloadError = [this](const EventToDownload& /*event*/, const IFallbackData& failure) {
      failures.push_back(failure.Code());
      // A fixable failure, no network or no room, is tried again after 30 seconds in the tests
      // below; other failures wait out the pauses of TriesDelays in turn.
      const bool fixable = failure.Code() == static_cast<int>(FallbackReason::Network) ||
                           failure.Code() == static_cast<int>(FallbackReason::Storage);
      manager->Retry(fixable);
    };
    // The free space is read through the member at each call, so a test can change freeBytes while
    // the manager lives.
    manager = std::make_unique<LiveOpsResourceManager>(
        store, backend, service.Link() + std::string(LiveOpsService::CoordPath), [this] { return freeBytes; },
        Folder() / "packs", callbacks);
  }

  // Lists all of the first CDN's requests and then the second's, not in order of time, so only the
  // number of them says anything about when a try was made.
  std::vector<std::string> Served() const {
    std::vector<std::string> paths;
    for (const CdnService* cdn : {&first, &second}) {
      for (const ReceivedRequest& request : cdn->History()) paths.push_back(cdn->Link() + request.Path);
    }
    return paths;
  }

  // A failed ASSERT leaves only this helper; the test itself runs on and reports its own
  // expectations too.
  void Answer() { ASSERT_TRUE(RunNetworkUntilQuiet()); }

  // The server comes first because the service and both CDNs are built from it, and members are
  // initialised in the order they are declared.
  LoopbackServer server;
  LiveOpsService service{server};
  CdnService first{server, "/cdn1"};
  CdnService second{server, "/cdn2"};
  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  std::shared_ptr<LiveOpsSubControllerBackendApi> backend =
      std::make_shared<LiveOpsSubControllerBackendApi>();
  std::shared_ptr<LiveOpsEventConfig> entry = std::make_shared<LiveOpsEventConfig>();
  // About a billion bytes, against 40 that the four packs declare together, so room is short only
  // where a test says so.
  std::int64_t freeBytes = 1 << 30;
  std::unique_ptr<LiveOpsResourceManager> manager;
  std::vector<std::string> arrived;
  std::vector<int> complete;
  std::vector<int> failures;
};

// The order of arrivals is the order of fetching, and the event completes once, after its last
// pack.
TEST_F(ResourceManagerTest, FetchesThePacksOneByOneAndThenReportsThemCurrent) {
  manager->DownloadDependencies({entry});
  Answer();
  EXPECT_THAT(arrived, ElementsAre("5 Banner", "5 ResourcePack", "5 Localization", "5 LevelsPack"));
  EXPECT_THAT(complete, ElementsAre(5));
  EXPECT_EQ(manager->LoadZorString(12, LevelsPack, "LiveOpsSequence"), "levels");
  EXPECT_EQ(manager->GetResourceVersion(12, LevelsPack), March);
  // A levels pack is stored by its id with .zor added, a banner by its bare id, each in a folder
  // named after its type.
  EXPECT_TRUE(std::filesystem::exists(Folder() / "packs/LevelsPack/12.zor"));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "packs/Banner/7"));
  EXPECT_EQ(Native().Events("liveops_package_download_success").size(), 4U);

  // Nothing is fetched this time. There is no Answer before the expectations, so the packs on disk
  // must be reported within the call itself. The list of completions was not cleared and holds the
  // event twice.
  arrived.clear();
  Make();
  manager->DownloadDependencies({entry});
  EXPECT_THAT(arrived, ElementsAre("5 Banner", "5 ResourcePack", "5 Localization", "5 LevelsPack"));
  EXPECT_THAT(complete, ElementsAre(5, 5));
  EXPECT_TRUE(manager->Queue().empty());
}

// A pack in use is not replaced under the game: the update waits in a file of its own until
// ApplyUpdates.
TEST_F(ResourceManagerTest, ANewerPackIsStagedAndTheOldOneStaysUsable) {
  manager->DownloadDependencies({entry});
  Answer();
  arrived.clear();
  entry->level_pack->updated_at = "2024-05-01T10:00:00Z";
  manager->DownloadDependencies({entry});
  EXPECT_THAT(complete, ElementsAre(5, 5));  // Complete at once: only an update is left.
  Answer();
  EXPECT_THAT(arrived, ElementsAre("5 Banner", "5 ResourcePack", "5 Localization", "5 LevelsPack"));
  // The staged name is the usual one, an underscore and the version, with the colons of its time
  // turned into underscores.
  EXPECT_TRUE(std::filesystem::exists(Folder() / "packs/LevelsPack/12.zor_2024-05-01T10_00_00Z"));
  EXPECT_EQ(manager->GetResourceVersion(12, LevelsPack), March);
  // The version reported changes only here; the download alone left it at March.
  manager->ApplyUpdates();
  EXPECT_EQ(manager->GetResourceVersion(12, LevelsPack), "2024-05-01T10:00:00Z");
}

TEST_F(ResourceManagerTest, AFailingPackIsRetriedOnTheNextCdnThenGivenUp) {
  // With the levels pack alone in the entry, each request the CDNs count is one try for it.
  entry->banner_pack.reset();
  entry->resource_pack.reset();
  entry->localization.reset();
  for (CdnService* cdn : {&first, &second}) cdn->FailWithStatus("/lev/12", 500, 10);
  manager->DownloadDependencies({entry});
  Answer();
  for (const double pause : LiveOpsResourceManager::TriesDelays) {
    const std::size_t before = Served().size();
    // Stops one second short of the pause and then takes that second, so a retry that comes too
    // early fails as surely as one that never comes.
    FrameLoop::RunFrame(pause - 1);
    Answer();
    EXPECT_EQ(Served().size(), before) << pause;
    FrameLoop::RunFrame(1);
    Answer();
    EXPECT_EQ(Served().size(), before + 1) << pause;
  }
  // An hour passes without a sixth request. The five are the first try and one for each of the
  // four pauses, taken by first, second, first, second, first.
  FrameLoop::RunFrame(3600);
  Answer();
  EXPECT_EQ(Served().size(), 5U);
  EXPECT_EQ(first.History().size(), 3U);  // The CDNs take turns.
  EXPECT_EQ(second.History().size(), 2U);
  EXPECT_EQ(failures.size(), 5U);
  // An event given up stays in the queue, marked as failed, which lets a new session take it up
  // again.
  EXPECT_TRUE(manager->Queue().front().IsFailed);

  manager->StartDownloadOnNewSession();
  Answer();
  EXPECT_EQ(Served().size(), 6U);
}

// A levels pack that does not read whole, such as one whose entry declares more than a package may hold, can
// start no level: it fails as a server's failure would, is not stored, and a later try fetches it again.
TEST_F(ResourceManagerTest, ALevelsPackThatDoesNotReadIsAFailureAndNotStored) {
  entry->banner_pack.reset();
  entry->resource_pack.reset();
  entry->localization.reset();
  for (CdnService* cdn : {&first, &second}) {
    // One byte over the limit is the smallest entry that has to be refused.
    cdn->Put("/lev/12", LevelsPackOf(std::string(UnpackLimits::PackageResource + 1, ' ')));
  }
  manager->DownloadDependencies({entry});
  Answer();
  EXPECT_THAT(failures, ElementsAre(LiveOps::PackageFallbackData().Code()));
  EXPECT_THAT(arrived, ElementsAre("5 Banner", "5 ResourcePack", "5 Localization"));  // The absent ones.
  EXPECT_FALSE(std::filesystem::exists(Folder() / "packs/LevelsPack/12.zor"));
  EXPECT_TRUE(Native().Events("liveops_package_download_success").empty());

  // Nor one that declares its levels' length and inflates to far more.
  for (CdnService* cdn : {&first, &second})
    cdn->Put("/lev/12", PackageBomb(Levels, 16 << 20, Declares::Lying));
  // The failure callback has already called Retry, so passing the first pause is enough to fetch
  // the second bad pack.
  FrameLoop::RunFrame(LiveOpsResourceManager::TriesDelays.front());
  Answer();
  EXPECT_THAT(failures,
              ElementsAre(LiveOps::PackageFallbackData().Code(), LiveOps::PackageFallbackData().Code()));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "packs/LevelsPack/12.zor"));

  // Both CDNs get the good pack, since the test does not depend on which of them the next try
  // asks.
  for (CdnService* cdn : {&first, &second}) cdn->Put("/lev/12", Levels);
  FrameLoop::RunFrame(LiveOpsResourceManager::TriesDelays.at(1));
  Answer();
  EXPECT_THAT(arrived, Contains("5 LevelsPack"));
  // The stored file is the downloaded package byte for byte.
  EXPECT_EQ(ReadFile(Folder() / "packs/LevelsPack/12.zor"), Levels);
}

// Being offline costs no try on a CDN: the event starts again from the first one, and the CDN
// index is still 0 at the end.
TEST_F(ResourceManagerTest, WithoutAConnectionTheRetryStartsTheEventAgain) {
  Reachability::Override(false);
  manager->DownloadDependencies({entry});
  Answer();
  EXPECT_THAT(failures, ElementsAre(static_cast<int>(FallbackReason::Network)));
  // The connection has to be back before the pause runs out, or the retry would fail the same way
  // again.
  Reachability::Override(true);
  FrameLoop::RunFrame(30);
  Answer();
  EXPECT_THAT(complete, ElementsAre(5));
  EXPECT_EQ(manager->Data().CdnIndex, 0);
}

// The room must exceed the declared size: 10 bytes free for a pack of 10 is refused, and 1000 lets
// all four through.
TEST_F(ResourceManagerTest, TooLittleRoomIsAFixableFailure) {
  freeBytes = 10;  // Exactly the size is too little.
  manager->DownloadDependencies({entry});
  Answer();
  EXPECT_THAT(failures, ElementsAre(static_cast<int>(FallbackReason::Storage)));
  EXPECT_TRUE(manager->IsNoDiskSpace());
  freeBytes = 1000;
  FrameLoop::RunFrame(30);
  Answer();
  EXPECT_THAT(complete, ElementsAre(5));
}

// Both versions of pack 7 belong in the same file, so a late answer for the old one could
// overwrite the new one or be recorded under its version.
TEST_F(ResourceManagerTest, APackAnsweredAfterTheConfigurationChangedIsStoredOnlyAsItself) {
  entry->resource_pack.reset();
  entry->localization.reset();
  entry->level_pack.reset();
  // The request is left unanswered until Release, which keeps the old download open while the
  // configuration changes.
  first.Fail("/banner/7", Failure::Silent);
  manager->DownloadDependencies({entry});
  // Waits until the CDN has the request; clearing the queue any earlier might catch the download
  // before it started.
  ASSERT_TRUE(RunNetworkUntil([&] { return !first.Requests("/banner/7").empty(); }));

  // While the pack is on its way, a new configuration names a newer version of it, elsewhere.
  constexpr char April[] = "2024-04-01T07:00:00Z";
  // A copy, so that the configuration the running download began with keeps its March version and
  // its old path.
  const auto changed = std::make_shared<LiveOpsEventConfig>(*entry);
  changed->banner_pack = LiveOpsConfigResource{{7, April}, "banner/7b", 10};
  first.Put("/banner/7b", ToBytes("newer banner"));
  manager->ClearQueue();
  manager->DownloadDependencies({changed});
  // Now the old answer can come in as well. The event completes once, for the new configuration,
  // and the superseded download is not counted as a failure.
  first.Release();
  Answer();
  EXPECT_EQ(manager->GetResourceVersion(7, Banner), April);
  EXPECT_EQ(ReadTextFile(Folder() / "packs/Banner/7"), "newer banner");
  EXPECT_THAT(complete, ElementsAre(5));
  EXPECT_THAT(failures, IsEmpty());
}

// The fault is kept to the one pack: the other three arrive, and the bad one shows only as a
// configuration error among the events.
TEST_F(ResourceManagerTest, APackWithAnUnreadableVersionIsNeitherFetchedNorReported) {
  entry->level_pack->updated_at = "soon";
  manager->DownloadDependencies({entry});
  Answer();
  EXPECT_THAT(arrived, ElementsAre("5 Banner", "5 ResourcePack", "5 Localization"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "packs/LevelsPack/12.zor"));
  EXPECT_EQ(Native().Events("liveops_download_error").back().Parameter("reason"), "config_error");
}

TEST_F(ResourceManagerTest, APackThatCannotBeWrittenIsAFailureNotAnArrival) {
  // The file named LevelsPack stands where a folder is needed, so the download succeeds and
  // storing 12.zor fails. WriteFile returns an error, hence ASSERT_FALSE for a write that worked.
  entry->banner_pack.reset();
  entry->resource_pack.reset();
  entry->localization.reset();
  // A file where the pack's folder goes, which is the user's to see as it is.
  ASSERT_FALSE(WriteFile(Folder() / "packs/LevelsPack", AsBytes("the user's")));
  manager->DownloadDependencies({entry});
  Answer();
  EXPECT_THAT(arrived, ElementsAre("5 Banner", "5 ResourcePack", "5 Localization"));  // The absent ones.
  EXPECT_THAT(failures, ElementsAre(static_cast<int>(FallbackReason::Message)));
  EXPECT_THAT(complete, IsEmpty());
  // The CDN answered properly and the fault lies on the device, so the index does not move on.
  EXPECT_EQ(manager->Data().CdnIndex, 0);
  EXPECT_TRUE(Native().Events("liveops_package_download_success").empty());
}

// Each round puts something other than a plain file where two packs were, one stored by its bare
// id and one as .zor, and then starts the manager twice.
TEST_F(ResourceManagerTest, AnEntryThatIsNoFileIsSetAsideReportedOnceAndFetchedAgain) {
  namespace fs = std::filesystem;
  for (const auto& [kind, harm] : EntriesInPlaceOfAFile()) {
    SCOPED_TRACE(kind);
    // A clean folder for each kind, so that the first entry set aside is numbered 1 every time.
    fs::remove_all(Folder() / "packs");
    // Drops the reports of the round before, or the count of two below would grow with each kind.
    Native().Forget();
    manager->DownloadDependencies({entry});
    Answer();
    for (const char* pack : {"Banner/7", "LevelsPack/12.zor"}) {
      fs::remove(Folder() / "packs" / pack);
      harm(Folder() / "packs" / pack);
    }
    // The first start sets the entries aside and fetches the packs again; the second finds good
    // files and must add no report.
    for (int start = 0; start < 2; ++start) {
      arrived.clear();
      Make();
      manager->DownloadDependencies({entry});
      Answer();
    }
    // Completions pile up over the rounds, so their exact number is not checked.
    EXPECT_THAT(complete, Contains(5));
    EXPECT_EQ(ReadTextFile(Folder() / "packs/Banner/7"), "banner");
    EXPECT_EQ(ReadFile(Folder() / "packs/LevelsPack/12.zor"), Levels);
    // symlink_status looks at the entry itself; exists on the path alone follows a link and is
    // false when the target is missing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(Folder() / "packs/LevelsPack/12.zor.aside1")));
    EXPECT_FALSE(fs::exists(Folder() / "packs/LevelsPack/nowhere"));
    const auto reports = Native().Events("game_handled_exception");
    ASSERT_EQ(reports.size(), 2U);  // One for each entry, at the first start only.
    EXPECT_EQ(reports[0].Parameter("source"), "cache_manager");
    EXPECT_THAT(reports[0].Parameter("message"), HasSubstr(kind + " is set aside as 7.aside1"));
  }

  // A link to a file of the user's is not read as the pack: it too is set aside, and the file stays as it is.
  ASSERT_FALSE(WriteFile(Folder() / "letter", AsBytes("the user's")));
  // The good pack has to go first, because create_symlink fails where something already exists.
  fs::remove(Folder() / "packs/Banner/7");
  fs::create_symlink(Folder() / "letter", Folder() / "packs/Banner/7");
  Make();
  manager->DownloadDependencies({entry});
  Answer();
  EXPECT_EQ(ReadTextFile(Folder() / "packs/Banner/7"), "banner");
  // The last round's 7.aside1 is still in the folder, so the link takes the next free number and
  // overwrites nothing.
  EXPECT_TRUE(fs::is_symlink(Folder() / "packs/Banner/7.aside2"));
  EXPECT_EQ(ReadTextFile(Folder() / "letter"), "the user's");
}

// The move needs a free place to go to: the first one succeeds, a repeat does nothing and is
// silent, and one onto an existing pack folder is reported.
TEST_F(ResourceManagerTest, AnOldModulesPacksMoveToThePackFolder) {
  const std::filesystem::path old = Application::PersistentDataPath() / "LiveOps";
  ASSERT_FALSE(WriteFile(old / "Banner/7", AsBytes("banner")));
  manager->MoveCacheFolder();
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_EQ(ReadTextFile(Folder() / "packs/Banner/7"), "banner");
  manager->MoveCacheFolder();  // Nothing left to move.
  EXPECT_TRUE(Native().Events("game_handled_exception").empty());

  // Writing the pack brings the old folder back, this time beside a pack folder in use.
  ASSERT_FALSE(WriteFile(old / "Banner/8", AsBytes("banner")));
  manager->MoveCacheFolder();  // The pack folder is there and holds packs already.
  EXPECT_EQ(Native().Events("game_handled_exception").at(0).Parameter("object"), "cache_directory");
}

TEST_F(ResourceManagerTest, PicturesOfAPackageAreMadeOnceAndGoWithTheEventsResources) {
  // A 2 x 1 picture.
  constexpr std::array<std::uint8_t, 71> Png = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
      0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
      0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x01, 0x11, 0xf7, 0x03, 0xfd, 0xe3, 0xc5, 0xf5, 0xef, 0x00,
      0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  ZorPackageWriter writer;
  // The level preview loader puts "preview/" before the name it is given, so "a" finds this entry.
  writer.AddResource("preview/a", Png);
  writer.AddResource("b", AsBytes("no picture"));
  constexpr std::uint64_t Etc2Rgba = 23;
  writer.AddResource("blocks", SamplePvr(Etc2Rgba));
  // The package is written in place without any download; the loaders find it by type and id
  // alone.
  ASSERT_FALSE(WriteFile(Folder() / "packs/LevelsPack/12.zor", writer.Build()));
  const Ref<Sprite> preview = manager->LoadLevelPreviewZorSprite("a", 12);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->Size(), Vector2(2, 1));
  // The same object comes back for the full name, so the cache does not depend on which loader was
  // asked first.
  EXPECT_EQ(manager->LoadZorSprite("preview/a", 12, LevelsPack, ZorTextureType::Standard).Get(),
            preview.Get());
  // Bytes that are no picture and a name that is absent both give a null sprite, while a texture
  // type outside the known ones throws.
  EXPECT_FALSE(manager->LoadZorSprite("b", 12, LevelsPack, ZorTextureType::Standard));
  EXPECT_FALSE(manager->LoadZorSprite("missing", 12, LevelsPack, ZorTextureType::Standard));
  EXPECT_THROW(manager->LoadZorSprite("b", 12, LevelsPack, ZorTextureType{7}), std::out_of_range);

  // A PVR container's blocks go to the texture as they are, filtered bilinearly; anything else is refused.
  const Ref<Sprite> blocks = manager->LoadZorSprite("blocks", 12, LevelsPack, ZorTextureType::ETC);
  ASSERT_TRUE(blocks);
  EXPECT_EQ(blocks->GetTexture()->Format(), TextureFormat::Etc2Rgba8);
  EXPECT_EQ(blocks->GetTexture()->Filter(), TextureFilter::Bilinear);
  EXPECT_EQ(blocks->Size(), Vector2(16, 8));
  // Empties the log, so that the message found next can only come from the refused container.
  TakeLog();
  EXPECT_FALSE(manager->LoadZorSprite("b", 12, LevelsPack, ZorTextureType::ETC));
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("[LiveOpsUtils] ToTexturePvr")));
  // Unloading destroys the sprites even though the test still holds a reference, which then tests
  // as null; unloading that one again returns false.
  manager->UnloadResources();
  EXPECT_FALSE(preview);
  EXPECT_FALSE(manager->UnloadResource(preview));
  TakeLog();
}

// Whatever goes wrong in reading, the caller gets a default sequence whose Levels is unset, with
// no exception to catch.
TEST_F(ResourceManagerTest, ALevelsPacksEntryReadsAsItsTypeOrAsItsDefault) {
  ZorPackageWriter writer;
  writer.AddResource("LiveOpsSequence", AsBytes(R"({"Levels": [{"S": 0, "Id": "a"}], "Rewards": []})"));
  // The JSON breaks off in the middle of an object.
  writer.AddResource("broken", AsBytes(R"({"Levels": [{"S": "zero")"));
  writer.AddResource("empty", AsBytes(""));
  ASSERT_FALSE(WriteFile(Folder() / "packs/LevelsPack/12.zor", writer.Build()));

  // Without a path the entry named after the type is read, here "LiveOpsSequence".
  const auto sequence = manager->LoadFromLevelPack<LiveOpsSequence>(12);
  ASSERT_TRUE(sequence.Levels);
  EXPECT_EQ(sequence.Levels->at(0).Id, "a");
  for (const char* path : {"broken", "empty", "missing"}) {
    EXPECT_FALSE(manager->LoadFromLevelPack<LiveOpsSequence>(12, path).Levels) << path;
  }
  // There is no pack 13, which ends in the same default as a missing entry.
  EXPECT_FALSE(manager->LoadFromLevelPack<LiveOpsSequence>(13).Levels);

  const std::unique_ptr<ZORPackageParser> parser = manager->GetLevelPackParser(12);
  ASSERT_TRUE(parser);
  // The parser finds entries by the hash of their name and gives raw bytes, so even the entry with
  // broken JSON is there. For a pack that does not exist the parser itself is null.
  EXPECT_TRUE(parser->ResourceBytes(HashValue::Hash("broken")));
  EXPECT_FALSE(manager->GetLevelPackParser(13));
  TakeLog();
}

}  // namespace
}  // namespace plumbay
