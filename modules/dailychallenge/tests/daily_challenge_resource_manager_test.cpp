/*
 * Runs the daily challenge resource manager against local servers for the catalogue, the server
 * date and two CDNs, and checks how monthly packs are fetched, staged, replaced and retried. The
 * fixture wires real data, cache and pack reader objects over one preferences store and records
 * downloads, error popups and analytics. A typical test sets up server answers, calls Start, runs
 * until the update is idle and compares the records. The clock is virtual, so retry waits of
 * minutes are stepped through. Server answers and the clock must be set before Start, which begins
 * the first update.
 */
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/net/reachability.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/dailychallenge/backend/daily_challenge_backend_api.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_zor_resource_manager.h"
#include "modules/dailychallenge/tests/test_month_pack.h"
#include "tests/bundle_support/hostile_zips.h"
#include "tests/http_support/connections.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/daily_challenge_service.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;
using DailyChallengeAnalytics::PopupReason;
using testing::ElementsAre;
using testing::IsEmpty;

class ContentUpdates : public NativeServicesTest {
 protected:
  // Device and server agree on March 2024, so no date error interferes. The pack is put on the
  // second CDN alone, so by default the first answers 404 and the second succeeds.
  ContentUpdates() {
    StartServices();
    SetToday({2024, 3, 15, 12, 0, 0});
    _service.SetServerMonth(3, 2024);
    _service.SetCdns({_cdnA.Link(), _cdnB.Link()}, "cdn-1");
    _service.SetMonths({{"3_2024", "packs/3_2024", "2024-03-01T00:00:00Z", 31}}, "cat-1");
    _cdnB.Put("/packs/3_2024", TestMonthPack("march"));
  }

  static void SetToday(DateTime local) {
    Clock::SetUtcOffset(TimeSpan(0, 0, 0));
    Clock::SetVirtual(local.WithKind(DateTimeKind::Utc));
  }

  // Builds new objects over the same store and files, so a second call behaves like a restart of
  // the game. The listeners are added before Initialize, so that nothing the first update reports
  // is missed.
  void Start() {
    const DailyChallengeSettingsValues settings{.Url = _service.Link()};
    progress = std::make_shared<DailyChallengeDataController>(settings, store);
    cache = std::make_shared<DailyChallengeCacheManager>(store, settings, progress);
    manager = std::make_shared<DailyChallengeResourceManager>(DailyChallengeResourceManager::Collaborators{
        .Settings = settings,
        .DataController = progress,
        .CacheManager = cache,
        .DataProvider = store,
        .BackendApi = std::make_shared<DailyChallengeBackendApi>(
            settings, std::make_shared<LibraryJsonProvider>(), Services().App, Services().Ab),
        .ZorReader = std::make_shared<DailyChallengeZorResourceManager>(cache),
        .App = Services().App,
        .AppVersion = "1.1.0"});
    manager->OnZorDownloaded.Add(&listener, [this](const std::string& key) { downloaded.push_back(key); });
    manager->OnDownloadError.Add(
        &listener, [this](const DailyChallengeMirelPopupData& popup, const IFallbackData& payload) {
          popups.push_back(popup.Reason);
          const auto* package = dynamic_cast<const PackageFallbackData*>(&payload);
          // A failure that concerns no package is recorded as an empty string, which keeps this
          // list in step with the popups.
          failedMonths.push_back(package != nullptr ? package->Id : "");
        });
    manager->Initialize(dateChanged);
  }

  // An update starts a frame after it is asked for.
  bool RunUntilIdle() {
    // Without these frames the wait could find nothing downloading and end before the update had
    // begun. Waiting for the network to go quiet afterwards lets late requests show up in the
    // counts.
    RunFrames(2);
    return RunNetworkUntil([this] { return !manager->IsDownloading(); }) && RunNetworkUntilQuiet();
  }

  // Flattens the pack events into strings. A success carries an empty error, which is why it reads
  // as "finish 1 " with a space at the end.
  std::vector<std::string> PackEvents() {
    std::vector<std::string> events;
    for (const AnalyticsEvent& event : Native().Events()) {
      if (event.Name == "dc_download_pack_start") events.push_back("start " + event.Parameter("month"));
      if (event.Name == "dc_download_pack_finish") {
        events.push_back("finish " + event.Parameter("success") + " " + event.Parameter("error"));
      }
    }
    return events;
  }

  // Declared before the services that are built on it, so it is constructed first and destroyed
  // last.
  LoopbackServer _server;
  DailyChallengeService _service{_server};
  CdnService _cdnA{_server, "/cdn-a"};
  CdnService _cdnB{_server, "/cdn-b"};
  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  std::shared_ptr<DailyChallengeDataController> progress;
  std::shared_ptr<DailyChallengeCacheManager> cache;
  std::shared_ptr<DailyChallengeResourceManager> manager;
  Event<> dateChanged;
  Tracked listener;
  std::vector<std::string> downloaded;
  std::vector<PopupReason> popups;
  std::vector<std::string> failedMonths;
};

TEST_F(ContentUpdates, TheCatalogueIsAskedFromTheFirstMonthToThisOneOrFromTheTwentiethTheNext) {
  struct Case {
    int day;
    std::string to;
  };
  // On the 19th of May the range ends with May, and from the 20th it reaches June. The 31st also
  // covers a day that June does not have.
  for (const Case& c : {Case{31, "6_2024"}, Case{20, "6_2024"}, Case{19, "5_2024"}}) {
    // Clears what the previous round stored, so that each round starts as a first run.
    Preferences::DeleteAll();
    SetToday({2024, 5, c.day, 9, 0, 0});
    Start();
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_FALSE(_service.Requests(DailyChallengeService::ContentPath).empty());
    const HttpHeaders headers = _service.Requests(DailyChallengeService::ContentPath).back().Headers;
    EXPECT_EQ(headers.Find("x-mirel-from"), "2_2024") << c.day;
    EXPECT_EQ(headers.Find("x-mirel-to"), c.to) << c.day;
    // The old manager goes before the next round changes the preferences and the clock beneath it.
    manager.reset();
  }
}

TEST_F(ContentUpdates, APackComesFromTheNextCdnWhenTheFirstFailsAndANewVersionWaitsForTheNextUpdate) {
  Start();
  ASSERT_TRUE(RunUntilIdle());
  // The first CDN has no pack and gives the 404. The second attempt starts within the same update,
  // without a retry wait.
  EXPECT_THAT(PackEvents(), ElementsAre("start 2024_03", "finish 0 404", "start 2024_03", "finish 1 "));
  EXPECT_TRUE(fs::is_regular_file(DailyChallengeCacheManager::GetPath("3_2024")));
  EXPECT_THAT(downloaded, ElementsAre("3_2024"));
  // The first CDN's failure raises a popup even though the month arrives in the end.
  EXPECT_THAT(popups, ElementsAre(PopupReason::no_content));
  EXPECT_EQ(manager->GetResourceString({2024, 3, 9}, "dc03_2024"), "march");
  // The key exists in the March pack, but the date selects the month, and April has none.
  EXPECT_EQ(manager->GetResourceString({2024, 4, 9}, "dc03_2024"), std::nullopt);

  // The last month that made a request succeeded, so no retry follows.
  RunFor(35);
  EXPECT_FALSE(manager->IsDownloading());
  EXPECT_EQ(_service.Requests(DailyChallengeService::CoordPath).size(), 1U);

  // The new version is stored beside the old pack under a name that includes its time, with the
  // colons turned into underscores. March stays readable from the old file, and no further
  // download is announced.
  _service.SetMonths({{"3_2024", "packs/3_2024v2", "2024-03-01T10:20:30Z", 31}}, "cat-2");
  _cdnA.Put("/packs/3_2024v2", TestMonthPack("march, again"));
  manager->DownloadContent();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(fs::is_regular_file(DailyChallengeCacheManager::GetPath("3_2024_2024-03-01T10_20_30Z")));
  EXPECT_EQ(manager->GetResourceString({2024, 3, 9}, "dc03_2024"), "march");
  EXPECT_THAT(downloaded, ElementsAre("3_2024"));

  // This update puts the staged pack in use, so both the text and the recorded version change
  // here.
  manager->DownloadContent();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(manager->GetResourceString({2024, 3, 9}, "dc03_2024"), "march, again");
  EXPECT_EQ(cache->GetVersion("3_2024"), "2024-03-01T10:20:30Z");
}

// A pack is read before it is stored, and a stored one that no longer reads is fetched again at the next
// start, though its version is the catalogue's.
TEST_F(ContentUpdates, APackThatDoesNotReadIsNeverKept) {
  std::string garbage(100 << 10, '\0');
  // A fixed formula makes the bytes the same in each run.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) >> 3);
  _cdnA.Put("/packs/3_2024", ToBytes(garbage));
  Start();
  ASSERT_TRUE(RunUntilIdle());
  // The first CDN delivers the bytes successfully, so this failure comes from reading them and not
  // from the transfer.
  EXPECT_THAT(PackEvents(),
              ElementsAre("start 2024_03", "finish 0 not a pack", "start 2024_03", "finish 1 "));
  EXPECT_EQ(manager->GetResourceString({2024, 3, 9}, "dc03_2024"), "march");

  // Damages the stored file behind the manager's back. The assertion is on false because the call
  // returns an error when writing fails.
  ASSERT_FALSE(WriteFile(DailyChallengeCacheManager::GetPath("3_2024"), AsBytes(garbage)));
  manager.reset();
  // With the garbage gone the first CDN answers 404 again, and the good pack comes from the
  // second.
  _cdnA.Remove("/packs/3_2024");
  Start();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(manager->GetResourceString({2024, 3, 9}, "dc03_2024"), "march");
  // The second entry shows that the restart fetched the month again instead of accepting the
  // version on record.
  EXPECT_THAT(downloaded, ElementsAre("3_2024", "3_2024"));
}

// One whose level inflates to far more than it declares, though the bytes declared are the right ones.
TEST_F(ContentUpdates, APackThatLiesAboutItsSizeIsNeverKept) {
  // The level inflates to 16 MiB.
  _cdnA.Put("/packs/3_2024", PackageBomb(TestMonthPack("march"), 16 << 20, Declares::Lying));
  Start();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(PackEvents(),
              ElementsAre("start 2024_03", "finish 0 not a pack", "start 2024_03", "finish 1 "));
  // Comparing the whole file shows that nothing of the first CDN's pack was left on disk.
  EXPECT_EQ(ReadFile(DailyChallengeCacheManager::GetPath("3_2024")), TestMonthPack("march"));
}

TEST_F(ContentUpdates, AnUnreadableRecordIsNoCatalogueAndAListedMonthExistsBeforeItsPack) {
  // The record breaks off in the middle of its JSON. It must count as no catalogue, and its text
  // is kept under a separate key, which the last line checks.
  store->SetValue(std::string(DailyChallengeResourceManager::DataKey), std::string(R"({"Content": [)"));
  // Both CDNs now fail, so the month is listed in the catalogue while no pack is stored.
  // ContentExists and IsPackContentExist therefore give different answers.
  _cdnB.FailWithStatus("/packs/3_2024", 404, 10);
  Start();
  EXPECT_FALSE(manager->ContentExists("3_2024"));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(manager->ContentExists("3_2024"));
  EXPECT_FALSE(manager->ContentExists("4_2024"));
  EXPECT_FALSE(cache->IsPackContentExist("3_2024"));
  EXPECT_EQ(Preferences::GetString("DailyChallengeResourceManager.Data.Unreadable"), R"({"Content": [)");
}

TEST_F(ContentUpdates, AForcedUpdateFetchesOneListedMonthAgainQuietly) {
  Start();
  ASSERT_TRUE(RunUntilIdle());
  // Drops the events of the first pass, so that the list below starts with the forced update.
  Native().Forget();
  manager->ForceUpdateContentForMonth({2024, 3, 9});
  EXPECT_TRUE(manager->IsDownloading());
  ASSERT_TRUE(RunUntilIdle());
  // The first CDN's 404 raises no error, and analytics heard of this month's failure in the first pass.
  EXPECT_THAT(PackEvents(), ElementsAre("start 2024_03", "start 2024_03", "finish 1 "));
  EXPECT_THAT(popups, ElementsAre(PopupReason::no_content));
  // The version is unchanged, yet the pack is staged under its versioned name like a newer one.
  EXPECT_TRUE(fs::is_regular_file(DailyChallengeCacheManager::GetPath("3_2024_2024-03-01T00_00_00Z")));

  Native().Forget();
  manager->ForceUpdateContentForMonth({2024, 3, 9});  // Staged already.
  manager->ForceUpdateContentForMonth({2024, 4, 9});  // Not listed.
  // Neither request may start anything, so this is checked at once, before any frame runs.
  EXPECT_FALSE(manager->IsDownloading());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(PackEvents(), IsEmpty());
}

// Each attempt is told as it starts, and each success as it ends, but a month's failure only once a run.
TEST_F(ContentUpdates, EveryAttemptIsToldAsItStartsAndAMonthsFailureOnceARun) {
  // Two failures use up the first pass and the first retry, so the second retry succeeds. The
  // first CDN keeps answering 404 throughout.
  _cdnB.FailWithStatus("/packs/3_2024", 500, 2);
  Start();
  ASSERT_TRUE(RunUntilIdle());
  for (const int retry : {30, 60}) {
    // One second more than the wait, so that the retry has begun.
    RunFor(retry + 1);
    ASSERT_TRUE(RunUntilIdle());
  }
  // In the first pass the 404 is told as the month's failure, and the later 500 adds a start but
  // no finish. Both retries stay silent about failures too, until the success.
  EXPECT_THAT(PackEvents(), ElementsAre("start 2024_03", "finish 0 404", "start 2024_03",  // the first pass
                                        "start 2024_03", "start 2024_03",                  // the first retry
                                        "start 2024_03", "start 2024_03", "finish 1 "));
  EXPECT_EQ(manager->GetResourceString({2024, 3, 9}, "dc03_2024"), "march");
}

TEST_F(ContentUpdates, AfterTheFirstRetryOfARunAForcedUpdateDoesNothing) {
  // One failed catalogue request makes the first pass fail, and the retry after 30 seconds then
  // brings the pack.
  _service.FailWithStatus(DailyChallengeService::ContentPath, 500, 1);
  Start();
  ASSERT_TRUE(RunUntilIdle());
  RunFor(31);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(manager->GetResourceString({2024, 3, 9}, "dc03_2024"), "march");
  Native().Forget();
  // The same call fetches the month again when the first pass succeeded. Here the run has been
  // through a retry, so it must leave the manager idle.
  manager->ForceUpdateContentForMonth({2024, 3, 9});
  EXPECT_FALSE(manager->IsDownloading());
  EXPECT_THAT(PackEvents(), IsEmpty());
}

TEST_F(ContentUpdates, OfflineEveryUpdateFailsAndIsRetriedAfterLongerWaits) {
  Reachability::Override(false);
  Start();
  std::vector<double> retries;
  const double started = Clock::SteadySeconds();
  int seen = 0;
  // Six failures give five gaps to compare. The clock moves in steps of a second, so the gaps are
  // rounded to whole seconds.
  while (retries.size() < 6) {
    RunFor(1);
    const auto events = Native().Events("dc_download_catalog_finish");
    if (static_cast<int>(events.size()) > seen) {
      seen = static_cast<int>(events.size());
      retries.push_back(Clock::SteadySeconds() - started);
    }
    // The expected waits add up to 810 seconds, so this limit ends the loop if the retries stop.
    ASSERT_LT(Clock::SteadySeconds() - started, 1200);
  }
  std::vector<int> waits;
  for (std::size_t i = 1; i < retries.size(); ++i)
    waits.push_back(static_cast<int>(std::lround(retries[i] - retries[i - 1])));
  // The wait doubles twice and then stays at 300.
  EXPECT_THAT(waits, ElementsAre(30, 60, 120, 300, 300));
  EXPECT_EQ(Native().Events("dc_download_catalog_finish").at(0).Parameter("error"), "no internet");
  EXPECT_EQ(popups.at(0), PopupReason::no_internet);
  // Being offline is noticed before a request is sent, so the server's history stays empty.
  EXPECT_THAT(_service.History(), IsEmpty());
}

// Retried for as long as the game runs, and told as the month's failure once.
TEST_F(ContentUpdates, APackThatCannotBeWrittenIsAFailureOfItsMonthAndIsRetried) {
  // With a single CDN there is one attempt for each update, which makes the starts easy to count.
  _service.SetCdns({_cdnB.Link()}, "cdn-1");
  // A file of the user's where the data folder should be. One in place of a folder below it would be set
  // aside.
  fs::remove_all(Application::DataFolder());
  // A plain file at this path means that no folder can exist there, so storing the pack fails
  // after a good download.
  ASSERT_FALSE(WriteFile(Application::DataFolder(), AsBytes("the user's")));
  Start();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(downloaded, IsEmpty());
  EXPECT_THAT(PackEvents(), ElementsAre("start 2024_03", "finish 0 write failed"));
  EXPECT_THAT(failedMonths, ElementsAre("3_2024"));
  EXPECT_FALSE(cache->IsPackContentExist("3_2024"));
  // Still short of the 30 seconds before the first retry.
  RunFor(25);
  EXPECT_FALSE(manager->IsDownloading());
  // The waits continue at 300 and do not end, giving the first update and five retries.
  for (const int retry : {30, 60, 120, 300, 300}) {
    RunFor(retry + 1);
    ASSERT_TRUE(RunUntilIdle());
  }
  EXPECT_EQ(_service.Requests(DailyChallengeService::CoordPath).size(), 6u);
  // Analytics hears six starts but one failure, whereas the error event is raised for each of the
  // six updates.
  EXPECT_THAT(PackEvents(), ElementsAre("start 2024_03", "finish 0 write failed", "start 2024_03",
                                        "start 2024_03", "start 2024_03", "start 2024_03", "start 2024_03"));
  EXPECT_EQ(failedMonths.size(), 6u);
}

// The stalling CDN is a server of its own, so that its connections are told from the next CDN's.
TEST_F(ContentUpdates, AStalledCdnIsLeftForTheNextWithItsConnectionClosedAndTheFailureNamesItsMonth) {
  LoopbackServer stallingServer;
  CdnService stalling{stallingServer, "/cdn-s"};
  _service.SetCdns({stalling.Link(), _cdnB.Link()}, "cdn-1");
  stalling.Put("/packs/3_2024", TestMonthPack("march from a"));
  // The pack is valid, but the server stops sending partway, so the attempt can end by timeout
  // alone.
  stalling.Fail("/packs/3_2024", Failure::StallHalfway);
  Start();
  RunFrames(2);
  // Used in place of RunUntilIdle because the stalled attempt has to time out first, which needs a
  // longer limit.
  ASSERT_TRUE(RunNetworkUntil([this] { return !manager->IsDownloading(); }, 60));
  EXPECT_THAT(PackEvents(), ElementsAre("start 2024_03", "finish 0 timeout", "start 2024_03", "finish 1 "));
  EXPECT_THAT(failedMonths, ElementsAre("3_2024"));
  EXPECT_THAT(popups, ElementsAre(PopupReason::no_content));
  EXPECT_EQ(manager->GetResourceString({2024, 3, 9}, "dc03_2024"), "march");
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // Checked before the server lets go of the stalled answer, so the connection must have been
  // closed from the client's side.
  EXPECT_EQ(OpenConnectionsTo(stallingServer), 0);
  stallingServer.Release();
  EXPECT_TRUE(RunNetworkUntilQuiet());
}

TEST_F(ContentUpdates, OneServerMonthLoopServesEveryUpdateWhileTheDateFails) {
  // The date request keeps failing, so its own retry loop stays alive throughout the test.
  _service.FailWithStatus(DailyChallengeService::DatePath, 500, 100);
  Start();
  ASSERT_TRUE(RunUntilIdle());
  for (int change = 0; change < 3; ++change) {
    // Each change of date starts a content update, which makes four with the first. The date loop
    // is already waiting and must not be started a second time, so its count stays at one.
    dateChanged();
    ASSERT_TRUE(RunUntilIdle());
  }
  EXPECT_EQ(_service.Requests(DailyChallengeService::ContentPath).size(), 4u);
  EXPECT_EQ(_service.Requests(DailyChallengeService::DatePath).size(), 1u);
  // Past the loop's own wait, one further date request is made, not one for each update.
  RunFor(31);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(_service.Requests(DailyChallengeService::DatePath).size(), 2u);
}

TEST_F(ContentUpdates, AWrongDeviceMonthShowsTheDateErrorOnceTheServerMonthIsKnown) {
  // The device says July while the server says March, and the failing catalogue provides an error
  // to show.
  SetToday({2024, 7, 15, 12, 0, 0});
  _service.FailWithStatus(DailyChallengeService::ContentPath, 500, 10);
  Start();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(manager->HeldServerTime());
  // Once the server month is known, the mismatch is reported in place of the plain content error,
  // and the stored popup data agrees with the event.
  EXPECT_EQ(popups.back(), PopupReason::incorrect_date);
  EXPECT_EQ(manager->LastErrorPopupData()->ScreenId, "dc_wrong_time");
}

}  // namespace
}  // namespace plumbay
