/*
 * Runs tournament downloads and bundle loads against a loopback server. A loader asks for an id,
 * the resources provider fetches and caches the bytes, and the manager lists the id in the data
 * store; the bytes then wait in the loader until LoadBundleData makes them the current bundle.
 * Network and loading advance only while the tests run them, so a test can put a clear between the
 * start and the end of an operation. Managers are created afresh over one store and one provider,
 * so a new one sees what an earlier one listed.
 */
#include "modules/tournaments/resources/resource_manager.h"

#include <gmock/gmock.h>

#include "modules/core/data/preferences_data_provider.h"
#include "modules/localization/localization_controller.h"
#include "modules/tournaments/settings/server_link.h"
#include "modules/tournaments/tests/plain_headers.h"
#include "modules/tournaments/tests/tournament_bundle.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"
#include "tests/http_support/asset_service.h"
#include "tests/http_support/network_frames.h"
#include "tests/localization_support/test_localization.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TournamentResources : public NativeServicesTest {
 protected:
  // The members below are already built when this body runs. The services must start before their
  // Config is read, and the link is filled in before the provider receives its address.
  TournamentResources() {
    StartServices();
    link.SetLink(assets.Link());
    link.SetTimeout(20);
    assets.Publish("bundle-a", "bundle bytes");
    resources = std::make_shared<ResourcesProvider>(*Services().Config, &link, json,
                                                    std::make_shared<PlainHeaders>());
  }

  // Each call gives a new manager over the same store; passing another version plays the part of
  // an app upgrade.
  std::shared_ptr<TournamentsResourceManager> Manager(const std::string& version = "1.1.0") {
    return std::make_shared<TournamentsResourceManager>(store, resources, version);
  }

  // The resource id handed over, or "failed" once the exchange is over without one.
  std::string Download(TournamentsResourceLoader& loader, const std::string& ulvas) {
    // The callback overwrites "failed" through a reference to this local, so the network has to be
    // quiet before the function returns.
    std::string got = "failed";
    loader.DownloadTournamentResources(ulvas, "Spring", [&](const std::string& id) { got = id; });
    EXPECT_TRUE(RunNetworkUntilQuiet());
    return got;
  }

  LoopbackServer server;
  AssetService assets{server};
  // The provider holds a plain pointer to this link, so the link is declared first and is
  // destroyed after the fixture's own reference to the provider.
  UlvasServerLink link;
  std::shared_ptr<IJsonProvider> json = std::make_shared<LibraryJsonProvider>();
  std::shared_ptr<IDataProvider> store = std::make_shared<PreferencesDataProvider>(json);
  std::shared_ptr<ResourcesProvider> resources;
};

TEST_F(TournamentResources, DownloadsAreListedAndANewVersionDropsThem) {
  TournamentsResourceLoader loader(Manager(), "bundle-a");
  // An empty name falls back to the default given to the loader, "bundle-a".
  EXPECT_EQ(Download(loader, ""), "bundle-a");
  ASSERT_TRUE(loader.WaitingData());
  EXPECT_EQ(AsText(loader.WaitingData()->rawAbData), "bundle bytes");
  EXPECT_THAT(Manager()->CachedResourcesInfo(), ElementsAre("bundle-a"));
  EXPECT_TRUE(resources->IsResourceCached("bundle-a"));

  // The stored list belongs to one app version. Under 1.2.0 the list is empty, the recorded
  // version is the new one and the bytes are gone from the shared provider as well.
  const auto upgraded = Manager("1.2.0");
  EXPECT_THAT(upgraded->CachedResourcesInfo(), IsEmpty());
  EXPECT_EQ(upgraded->CachedAppVersion(), "1.2.0");
  EXPECT_FALSE(resources->IsResourceCached("bundle-a"));
}

TEST_F(TournamentResources, AnIdThatLeavesTheCacheFolderFailsCleanly) {
  TournamentsResourceLoader loader(Manager(), "");
  // The second id looks harmless at its start, but "a/.." returns to the folder and the next ".."
  // climbs above it. The third is an absolute path.
  for (const char* id : {"../../files/TournamentsSavedGameResults", "a/../../b", "/etc/passwd"}) {
    EXPECT_EQ(Download(loader, id), "failed") << id;
  }
  EXPECT_EQ(Download(loader, ""), "failed");  // no name and no default: fails at once
  // Nothing is left half-way: the next download runs.
  EXPECT_EQ(Download(loader, "bundle-a"), "bundle-a");
  EXPECT_THAT(Manager()->CachedResourcesInfo(), ElementsAre("bundle-a"));
  RunFrames(2);
  EXPECT_EQ(Native().Events("tournaments_download_error").size(), 3u);
}

TEST_F(TournamentResources, OneDownloadAtATimeAndALateOneIsDropped) {
  TournamentsResourceLoader loader(Manager(), "bundle-a");
  int handed = 0;
  // Both calls are made before the network runs, so the second meets a download still open. The
  // clear comes before the answer too, which is why neither callback may fire.
  loader.DownloadTournamentResources("bundle-a", "Spring", [&](const std::string&) { ++handed; });
  loader.DownloadTournamentResources("bundle-a", "Spring", [&](const std::string&) { ++handed; });
  loader.ClearAllData();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(handed, 0);
  EXPECT_FALSE(loader.WaitingData());
  EXPECT_THAT(Manager()->CachedResourcesInfo(), IsEmpty());
}

class TournamentBundles : public TournamentResources {
 protected:
  // Bundle content names its types as text, so they are registered before anything is loaded.
  TournamentBundles() { RegisterTournamentsTypes(); }

  // Downloads and loads `id`; true once its bundle is current.
  bool Load(TournamentsResourceLoader& loader, const std::string& id) {
    if (Download(loader, id) != id) return false;
    bool loaded = false;
    // No id is passed: the load works on the data left waiting by the download, so the download
    // has to succeed first.
    loader.LoadBundleData("Spring", [&] { loaded = true; });
    (void)RunUntil([&] { return loaded || !loader.WaitingData(); });
    // The wait above also ends when the waiting data disappears, which is how a failed load shows
    // itself; without that, a bad bundle would hold the wait until its limit. The extra frames let
    // remaining work finish before the result is read.
    RunFrames(2);
    return loaded;
  }

  // Declared before the bundle controller, whose initialiser already uses this Controller.
  TestLocalization localization;
  std::shared_ptr<TournamentsBundleDataController> bundleData =
      std::make_shared<TournamentsBundleDataController>(
          std::make_shared<TournamentsLocalizationController>(localization.Controller), nullptr);
};

TEST_F(TournamentBundles, ALoadedBundleLendsItsTextsUntilCleared) {
  assets.Publish("bundle-b", TournamentBundle());
  TournamentsResourceLoader loader(Manager(), "", bundleData);
  ASSERT_TRUE(Load(loader, "bundle-b"));
  EXPECT_TRUE(loader.IsBundleLoaded());
  EXPECT_EQ(bundleData->ResourceId(), "bundle-b");
  EXPECT_FALSE(loader.WaitingData());
  EXPECT_TRUE(localization.Controller->HasProvider("Tournaments"));
  // 90 seconds split into 1 minute and 30 seconds, worded by the texts of the bundle.
  EXPECT_EQ(bundleData->Texts()->FormatTime(TimeSpan::FromSeconds(90)), "1min 30sec");

  // Setting it again takes the texts away and gives them back.
  bundleData->SetCurrentBundleData("bundle-b", bundleData->CurrentBundleData());
  EXPECT_TRUE(localization.Controller->HasProvider("Tournaments"));

  loader.ClearAllData();
  EXPECT_FALSE(loader.IsBundleLoaded());
  EXPECT_FALSE(localization.Controller->HasProvider("Tournaments"));
  // The service's copy stays for the next start.
  EXPECT_THAT(Manager()->CachedResourcesInfo(), ElementsAre("bundle-b"));
  EXPECT_TRUE(Native().Events("tournaments_content_error").empty());
}

TEST_F(TournamentBundles, AnUnusableBundleIsAContentErrorAndLeavesTheCache) {
  // The rows fail at different depths: an empty list of tutorial pages, bytes that are no archive,
  // and a proper bundle that holds only an unrelated file.
  const std::pair<const char*, std::string> cases[] = {
      {"no tutorial pages", TournamentBundle("[]")},
      {"not a bundle", "these bytes are no zip"},
      {"no data",
       std::string(AsText(MakeBundle({{"other.json", R"({"type": "SlidedPages", "pages": []})"}})))},
  };
  for (const auto& [what, bytes] : cases) {
    // The same id is published again for each row, so the bad bytes must have left the cache or
    // the next row would be given the previous content.
    assets.Publish("bundle-x", bytes);
    TournamentsResourceLoader loader(Manager(), "", bundleData);
    EXPECT_FALSE(Load(loader, "bundle-x")) << what;
    EXPECT_FALSE(loader.IsBundleLoaded()) << what;
    EXPECT_FALSE(loader.WaitingData()) << what;
    EXPECT_THAT(Manager()->CachedResourcesInfo(), IsEmpty()) << what;
    EXPECT_FALSE(resources->IsResourceCached("bundle-x")) << what;
  }
  RunFrames(2);
  EXPECT_EQ(Native().Events("tournaments_content_error").size(), 3u);
}

TEST_F(TournamentBundles, ALoadThatEndsAfterAClearMakesNothingCurrent) {
  assets.Publish("bundle-b", TournamentBundle());
  TournamentsResourceLoader loader(Manager(), "", bundleData);
  ASSERT_EQ(Download(loader, "bundle-b"), "bundle-b");
  bool loaded = false;
  loader.LoadBundleData("Spring", [&] { loaded = true; });
  loader.ClearAllData();
  // The clear came while the load was still open; this gives the load time to end, and its result
  // must then be ignored.
  RunFor(1);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(loader.IsBundleLoaded());
  // The next download and load run as if nothing had happened.
  EXPECT_TRUE(Load(loader, "bundle-b"));
}

}  // namespace
}  // namespace plumbay
