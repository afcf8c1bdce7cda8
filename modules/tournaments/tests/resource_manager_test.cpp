#include "modules/tournaments/resources/resource_manager.h"

#include <gmock/gmock.h>

#include "modules/core/data/preferences_data_provider.h"
#include "modules/tournaments/tests/plain_headers.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"
#include "tests/http_support/asset_service.h"
#include "tests/http_support/network_frames.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TournamentResources : public NativeServicesTest {
 protected:
  TournamentResources() {
    StartServices();
    link.SetLink(assets.Link());
    link.SetTimeout(20);
    assets.Publish("bundle-a", "bundle bytes");
    resources = std::make_shared<ResourcesProvider>(*Services().Config, &link, json,
                                                    std::make_shared<PlainHeaders>());
  }

  std::shared_ptr<TournamentsResourceManager> Manager(const std::string& version = "1.1.0") {
    return std::make_shared<TournamentsResourceManager>(store, resources, version);
  }

  // The resource id handed over, or "failed" once the exchange is over without one.
  std::string Download(TournamentsResourceLoader& loader, const std::string& ulvas) {
    std::string got = "failed";
    loader.DownloadTournamentResources(ulvas, "Spring", [&](const std::string& id) { got = id; });
    EXPECT_TRUE(RunNetworkUntilQuiet());
    return got;
  }

  LoopbackServer server;
  AssetService assets{server};
  UlvasServerLink link;
  std::shared_ptr<IJsonProvider> json = std::make_shared<LibraryJsonProvider>();
  std::shared_ptr<IDataProvider> store = std::make_shared<PreferencesDataProvider>(json);
  std::shared_ptr<ResourcesProvider> resources;
};

TEST_F(TournamentResources, DownloadsAreListedAndANewVersionDropsThem) {
  TournamentsResourceLoader loader(Manager(), "bundle-a");
  EXPECT_EQ(Download(loader, ""), "bundle-a");
  ASSERT_TRUE(loader.WaitingData());
  EXPECT_EQ(AsText(loader.WaitingData()->rawAbData), "bundle bytes");
  EXPECT_THAT(Manager()->CachedResourcesInfo(), ElementsAre("bundle-a"));
  EXPECT_TRUE(resources->IsResourceCached("bundle-a"));

  const auto upgraded = Manager("1.2.0");
  EXPECT_THAT(upgraded->CachedResourcesInfo(), IsEmpty());
  EXPECT_EQ(upgraded->CachedAppVersion(), "1.2.0");
  EXPECT_FALSE(resources->IsResourceCached("bundle-a"));
}

TEST_F(TournamentResources, AnIdThatLeavesTheCacheFolderFailsCleanly) {
  TournamentsResourceLoader loader(Manager(), "");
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
  loader.DownloadTournamentResources("bundle-a", "Spring", [&](const std::string&) { ++handed; });
  loader.DownloadTournamentResources("bundle-a", "Spring", [&](const std::string&) { ++handed; });
  loader.ClearDownloads();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(handed, 0);
  EXPECT_FALSE(loader.WaitingData());
  EXPECT_THAT(Manager()->CachedResourcesInfo(), IsEmpty());
}

}  // namespace
}  // namespace plumbay
