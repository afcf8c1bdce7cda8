/*
 * Runs AwardsManager with stored data, a VNetwork and a loopback AwardsService, from Init to the
 * requests it sends and the events it raises. Start() attaches its listeners before Init, since
 * the first events come during it; running the network then lets the catalogue and the user awards
 * arrive. Heard() and Requests() give what is new since their last call, so tests also call them
 * just to drop what the start left. RestartApp() and then Start() make a second run over the same
 * files and keys, while the service keeps its history.
 */
#include "modules/awards/awards_manager.h"

#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_meta_manager.h"
#include "modules/awards/awards_migrator.h"
#include "modules/awards/stored_containers.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/core/time/v_time.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay::awards {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ManagerTest : public AwardsTest {
 protected:
  // Until a test says otherwise, the servers know no award, and the catalogue is empty.
  ManagerTest() {
    StartServices();
    _service.SetUserAwards(UserAwards({}, 0), std::nullopt);
    _service.SetCatalogue(MakeCatalogue({}), "empty");
  }

  void TearDown() override {
    _manager.reset();
    AwardsTest::TearDown();
  }

  AwardsManager& Start(AwardsManagerSettings settings = {
                           .Options = ActiveOptions::Challenges | ActiveOptions::Events,
                           .ShowNewAwardsBadges = true}) {
    // A test's settings need not name servers: whatever it passes is replaced by the loopback
    // links.
    settings.Servers = {_service.ProfileLink(), _service.AwardsLink()};
    // The old manager goes before the new one is made, so that the two do not work on the same
    // files at once.
    _manager.reset();
    _manager = std::make_shared<AwardsManager>();
    for (auto [event, name] : {std::pair{&_manager->OnInitialized, "initialized"},
                               {&_manager->OnDataActualized, "actualized"},
                               {&_manager->AwardsCountChanged, "count changed"},
                               {&_manager->UnwatchedCountChanged, "unwatched changed"}}) {
      event->Add(_manager.get(), [this, name = std::string(name)] { _heard.push_back(name); });
    }
    _manager->Init({.DataProvider = _store,
                    .JsonProvider = _json,
                    .MirelAppController = Services().App,
                    .Network = std::make_shared<VNetwork>(),
                    .AbController = Services().Ab},
                   settings);
    return *_manager;
  }

  // A new run of the app on the same files and keys.
  void RestartApp() {
    // The manager goes before the services it was using are renewed, and _store is built anew so
    // that values come from what was saved. _manager stays null until Start(), and Data() must not
    // be called in between.
    _manager.reset();
    Restart();
    StartServices();
    _store = std::make_shared<PreferencesDataProvider>(_json);
  }

  std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

  // Since the last call.
  std::vector<std::string> Requests() {
    std::vector<std::string> requests;
    const auto history = _service.History();
    // std::exchange yields the old count and stores the new one: with 2 seen and 4 in the history,
    // entries 2 and 3 are returned and 4 is kept.
    for (size_t i = std::exchange(_requestsSeen, history.size()); i < history.size(); ++i) {
      requests.push_back(history[i].Request.Method + " " + history[i].Path);
    }
    return requests;
  }

  static Bytes UserAwards(std::vector<UserAwardsResponseAwardModel> awards, int64_t mark) {
    UserAwardsResponseModel reply;
    reply.awards.emplace();
    for (auto& award : awards) reply.awards->push_back(std::make_shared<UserAwardsResponseAwardModel>(award));
    reply.timestamp = mark;
    return AwardsSystemSerializer::Serialize(reply);
  }

  // Sends nothing: it builds the text that the body of the manager's post must equal.
  static std::string Post(std::vector<UserClaimedAwardModel> awards) {
    UserClaimedAwardsModel body;
    body.awards.emplace();
    for (auto& award : awards) body.awards->push_back(std::make_shared<UserClaimedAwardModel>(award));
    return std::string(AsText(AwardsSystemSerializer::Serialize(body)));
  }

  // User awards are asked for with GET on the same path, so posts are told apart by their method.
  std::vector<std::string> PostedBodies() const {
    std::vector<std::string> bodies;
    for (const auto& request : _service.Requests(AwardsService::ProfilePath)) {
      if (request.Method == "POST") bodies.push_back(request.Body);
    }
    return bodies;
  }

  AwardsDataModel& Data() { return *_manager->DataManager()->Data; }

  LoopbackServer _server;
  AwardsService _service{_server};
  std::shared_ptr<AwardsManager> _manager;
  std::vector<std::string> _heard;
  size_t _requestsSeen = 0;
};

TEST_F(ManagerTest, AFreshStartConfirmsItsDataBeforeItSaysItIsReady) {
  _service.SetCatalogue(MakeCatalogue({{.Id = 7}}), "e1");
  AwardsManager& manager = Start();
  // These three come from Init itself; the network has not been run yet.
  EXPECT_THAT(Heard(), ElementsAre("actualized", "count changed", "initialized"));
  EXPECT_TRUE(manager.DataActualized());
  const Bytes stored = ReadFile(AwardsDataManager::GetPath(ModuleSaveFileName)).value();
  // Pins the stored size, so that a change of the layout shows up here even if the record can
  // still be read back.
  EXPECT_EQ(stored.size(), 97u);
  std::shared_ptr<AwardsDataModel> data;
  ASSERT_TRUE(AwardsDataModelsSerializer::TryDeserialize(stored, data));
  EXPECT_EQ(data->VersionStr, "2.0.4");
  EXPECT_TRUE(data->IsDataMigratedToAwardsApi);
  // The older record is kept, marked as converted, under its old member names.
  const std::string legacy = _store->GetValue<std::string>(std::string(DataKey));
  EXPECT_THAT(legacy, testing::HasSubstr(R"("VersionStr":"2.0.4")"));
  EXPECT_THAT(legacy, testing::HasSubstr(R"("IsMigratedTo200":true)"));
  std::vector<bool> catalogueUpdates;
  // Added before the network runs, or the one update would be missed.
  manager.OnCatalogUpdated.Add(_manager.get(), [&](bool success) { catalogueUpdates.push_back(success); });
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // The POST asks for the catalogue and the GET for the user awards; the check does not depend on
  // which arrives first.
  EXPECT_THAT(Requests(), UnorderedElementsAre("POST /api/v1/awards", "GET /profile/api/v1/awards"));
  EXPECT_TRUE(manager.IsCatalogDownloaded());
  EXPECT_THAT(catalogueUpdates, ElementsAre(true));
}

TEST_F(ManagerTest, ClaimsInBulkPostWhatNeedsItAndSaveOnlyWhenAsked) {
  AwardsManager& manager = Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  Heard();
  const fs::path file = AwardsDataManager::GetPath(ModuleSaveFileName);
  const Bytes before = ReadFile(file).value();
  // The third argument marks an award that must be posted. Awards 1 and 3 have it and share one
  // request, as {1, 5} and {3, 7}; award 2 is claimed without a post.
  EXPECT_TRUE(manager.ClaimAwards({ClaimAwardModel(1, AwardType::Event, true, uint64_t{5}, true),
                                   ClaimAwardModel(2, AwardType::Event, false, uint64_t{6}, true),
                                   ClaimAwardModel(3, AwardType::Challenge, true, uint64_t{7}, true)},
                                  false));
  EXPECT_THAT(Heard(), IsEmpty());            // Watched: the unwatched total stays, and nothing is told.
  EXPECT_EQ(ReadFile(file).value(), before);  // Nor saved.
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(PostedBodies(), ElementsAre(Post({{1, 5}, {3, 7}})));
  // Award 1 is already held, so nothing is claimed and the answer is false.
  EXPECT_FALSE(manager.ClaimAwards({ClaimAwardModel(1, AwardType::Event, true, uint64_t{5}, true)}, true));
}

TEST_F(ManagerTest, TheSyncWaitsForTheUserIdAndAsksFromTheLastMark) {
  Native().Answer("GetVuid", "");
  _service.SetUserAwards(UserAwards({}, 42), std::nullopt);
  Start();
  // While the native side has given no user id, 5 s pass without a profile request. Once it has,
  // exactly one request goes out, so the waiting does not pile up requests.
  RunFor(5);
  EXPECT_TRUE(_service.Requests(AwardsService::ProfilePath).empty());
  Native().Answer("GetVuid", "late-user");
  RunFor(1.1);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  const auto gets = _service.Requests(AwardsService::ProfilePath);
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].Headers.Find("x-mirel-vuid"), "late-user");
  EXPECT_EQ(gets[0].Headers.Find("x-mirel-from"), std::nullopt);

  RestartApp();
  Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // The mark 42 came in the body of the first run's reply and was stored, so the next run asks
  // from there.
  EXPECT_EQ(_service.Requests(AwardsService::ProfilePath).back().Headers.Find("x-mirel-from"), "42");
}

TEST_F(ManagerTest, AClaimIsPostedUntilTheServerNamesIt) {
  AwardsManager& manager = Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  Requests();
  Heard();
  manager.ClaimAward(ClaimAwardModel(7, AwardType::Event, true, uint64_t{300}, true));
  EXPECT_THAT(Heard(), ElementsAre("count changed"));  // Unwatched, but the catalogue does not know it.
  ASSERT_EQ(Data().EventModels->size(), 1u);
  const auto award = Data().EventModels->at(0);
  EXPECT_EQ(award->State(), AwardState::Accepted);
  EXPECT_FALSE(award->IsWatched());
  // The flag is set with the claim and cleared when the post is accepted; as long as it stands, a
  // later start posts the award again.
  EXPECT_TRUE(award->IsSyncRequired());
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(PostedBodies(), ElementsAre(Post({{7, 300}})));
  EXPECT_EQ(PostedBodies()[0].size(), 45u);
  EXPECT_FALSE(award->IsSyncRequired());

  manager.ClaimAward(ClaimAwardModel(7, AwardType::Event, true, uint64_t{400}, false));  // Known: nothing.
  EXPECT_THAT(Heard(), IsEmpty());

  RestartApp();
  // Drops the requests of the first run. The list checked below has no POST to the profile path,
  // which shows that the cleared flag was saved too.
  Requests();
  Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(Requests(), UnorderedElementsAre("POST /api/v1/awards", "GET /profile/api/v1/awards"));
}

TEST_F(ManagerTest, TheServersAwardsAreMergedAndChallengesPostedBack) {
  Clock::SetVirtual(DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc));
  // Award 5 is a "dc" and becomes a challenge, the others become events. Award 6 comes twice, with
  // 200 and 250, and the later time is kept. Award 8 is claimed with time 1 before the network
  // runs, so the server's 300 does not replace it.
  _service.SetUserAwards(
      UserAwards({{5, "dc", 100}, {6, "liveops", 200}, {6, "tournaments", 250}, {8, "liveops", 300}}, 9),
      std::nullopt);
  AwardsManager& manager = Start();
  manager.ClaimAward(ClaimAwardModel(8, AwardType::Event, false, uint64_t{1}, false));
  EXPECT_TRUE(RunNetworkUntilQuiet());
  const auto challenge = Data().ChallengeModels->at(0);
  EXPECT_EQ(challenge->AwardId(), 5u);
  EXPECT_EQ(challenge->State(), AwardState::Accepted);
  EXPECT_TRUE(challenge->IsWatched());
  EXPECT_TRUE(challenge->IsSyncRequired());  // Waits for a later post.
  EXPECT_EQ(challenge->CurrentValue, 1);
  // A challenge gets the time of the merge and not the server's 100. The value is copied for the
  // second run, whose post must carry this same time.
  const uint64_t merged = challenge->ReceivedTimestamp();
  EXPECT_NEAR(static_cast<double>(merged), static_cast<double>(ToUnixTime(VTime::Now())), 2);
  ASSERT_EQ(Data().EventModels->size(), 2u);
  EXPECT_EQ(Data().EventModels->at(0)->ReceivedTimestamp(), 1u);    // Already held: untouched.
  EXPECT_EQ(Data().EventModels->at(1)->ReceivedTimestamp(), 250u);  // The later of the repeated id.
  EXPECT_FALSE(Data().EventModels->at(1)->IsSyncRequired());
  EXPECT_THAT(PostedBodies(), IsEmpty());

  // The next start finds 304 and posts what still needs it.
  _service.SetUserAwards(UserAwards({}, 9), 9);
  RestartApp();
  Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(PostedBodies(), ElementsAre(Post({{5, merged}})));
}

TEST_F(ManagerTest, ChallengeProgressAcceptsACompleteMonthOnce) {
  Clock::SetVirtual(DateTime(2024, 3, 31, 20, 0, 0, DateTimeKind::Utc));
  AwardsManager& manager = Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // A challenge claimed this way starts out Locked, and waits for its progress to be reported.
  manager.ClaimAward(ClaimAwardModel(3, AwardType::Challenge, false, uint64_t{10}, false));
  manager.ClaimAward(ClaimAwardModel(4, AwardType::Challenge, false, uint64_t{10}, false));
  const auto march = Data().ChallengeModels->at(0);
  const auto april = Data().ChallengeModels->at(1);
  EXPECT_EQ(march->State(), AwardState::Locked);
  Heard();
  // Stored tells whether the report changed anything and so raises "count changed". 30 of 31 is
  // kept but leaves the award Locked, 31 of 31 makes it Accepted and asks for a post, and a repeat
  // of either raises nothing.
  const struct {
    int Current, Required;
    AwardState State;
    bool Watched, SyncRequired, Stored;
  } steps[] = {{30, 31, AwardState::Locked, false, false, true},
               {30, 31, AwardState::Locked, false, false, false},  // The same again changes nothing.
               {31, 31, AwardState::Accepted, false, true, true},
               {31, 31, AwardState::Accepted, false, true, false}};
  // The network is not run inside the loop, so no reply can clear the flag between the two reports
  // of 31 of 31.
  for (const auto& step : steps) {
    manager.SetChallengeAwardValues({3, step.Current, step.Required});
    EXPECT_EQ(march->State(), step.State) << step.Current;
    EXPECT_EQ(march->IsWatched(), step.Watched);
    EXPECT_EQ(march->IsSyncRequired(), step.SyncRequired);
    EXPECT_EQ(Heard(), step.Stored ? std::vector<std::string>{"count changed"} : std::vector<std::string>{});
  }
  EXPECT_NEAR(static_cast<double>(march->ReceivedTimestamp()), static_cast<double>(ToUnixTime(VTime::Now())),
              2);
  // A fresh claim at 0 of 0 is complete and accepted as watched.
  manager.SetChallengeAwardsValues({{4, 0, 0}});
  EXPECT_EQ(april->State(), AwardState::Accepted);
  EXPECT_TRUE(april->IsWatched());
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // Posted while the flag stays set, the repeated report included; 0 of 0 too.
  EXPECT_EQ(PostedBodies().size(), 3u);
}

TEST_F(ManagerTest, OneAwardOfEachSetIsShownAndCountsFollowTheCatalogue) {
  // One award of a set is shown: of 4 and 5 in set 8 the heavier, 5; of 1 and 2 in set 9, equal in
  // weight, 1, which is also claimed first. 3 and 6 have no set and are both shown. 99 is not in
  // the catalogue and is left out.
  _service.SetCatalogue(MakeCatalogue({{.Id = 1, .SetId = 9, .Weight = 5},
                                       {.Id = 2, .SetId = 9, .Weight = 5},
                                       {.Id = 3},
                                       {.Id = 4, .SetId = 8, .Weight = 5},
                                       {.Id = 5, .SetId = 8, .Weight = 7},
                                       {.Id = 6, .Type = "tournaments"}}),
                        "e");
  AwardsManager& manager = Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  for (uint32_t id : {3, 1, 2, 4, 5, 6, 99}) {
    manager.ClaimAward(ClaimAwardModel(id, AwardType::Event, false, uint64_t{id}, false));
  }
  std::vector<uint32_t> shown;
  for (const auto& award : manager.GetEventsAwards()) shown.push_back(award->AwardId());
  EXPECT_THAT(shown, ElementsAre(1, 5, 3, 6));
  EXPECT_EQ(manager.GetUnwatchedCountByTab(AwardsTabType::Events), 4);
  EXPECT_EQ(manager.GetTotalUnwatched(), 4);
  EXPECT_EQ(Data().TotalUnwatched, 4);
  EXPECT_EQ(manager.GetAwardsCountByType(AwardBackendType::tournaments), 1);
  // Unlike the unwatched counts, this takes in awards that their set hides: 1 to 5 give 5.
  EXPECT_EQ(manager.GetAwardsCountByType(AwardBackendType::liveops), 5);
  EXPECT_FALSE(manager.GetAwards(AwardsTabType::None));
  Heard();
  manager.SetTabWatched(AwardsTabType::Events);
  EXPECT_THAT(Heard(), ElementsAre("unwatched changed"));
  EXPECT_EQ(manager.GetTotalUnwatched(), 0);
}

TEST_F(ManagerTest, TheSyncBlobCarriesCompleteAwardsAndIsTakenBackOnlyOnceConfirmed) {
  AwardsManager& manager = Start();
  manager.ClaimAward(ClaimAwardModel(3, AwardType::Challenge, false, uint64_t{10}, false));
  manager.SetChallengeAwardValues({3, 0, 0});  // Accepted at 0 of 0: left out.
  manager.ClaimAward(ClaimAwardModel(4, AwardType::Challenge, false, uint64_t{10}, false));
  manager.SetChallengeAwardValues({4, 30, 30});
  manager.ClaimAward(ClaimAwardModel(2, AwardType::Challenge, false, uint64_t{10}, false));
  manager.SetChallengeAwardValues({2, 31, 31});
  manager.ClaimAward(ClaimAwardModel(7, AwardType::Event, false, uint64_t{300}, false));
  const std::optional<Bytes> blob = manager.GetSyncData();
  ASSERT_TRUE(blob);
  std::shared_ptr<AwardsSyncData> sync;
  ASSERT_TRUE(AwardsDataModelsSerializer::TryDeserialize(*blob, sync));
  std::vector<uint32_t> complete;  // In the order of the stored awards.
  for (const auto& [id, time] : *sync->ChallengeAwardsDict) complete.push_back(id);
  // Award 4 was completed at 30 of 30 and award 2 at 31 of 31; they stand in the order of their
  // claims, not sorted by id.
  EXPECT_THAT(complete, ElementsAre(4, 2));
  EXPECT_EQ(*sync->EventAwardsDict->Find(7u), 300u);

  RestartApp();
  // Without its files the next run starts with no stored awards, so those checked below come from
  // the blob.
  fs::remove_all(AwardsDataManager::CachePath());
  AwardsManager& fresh = Start();
  EXPECT_FALSE(fresh.SetSyncData({}));
  EXPECT_FALSE(fresh.SetSyncData(AsBytes("garbage")));
  EXPECT_THAT(Reports(),
              ElementsAre("[MirelSerializer] Exception: serialize_error", "SetSyncData parse_error"));
  EXPECT_TRUE(fresh.SetSyncData(*blob));
  EXPECT_EQ(Data().ChallengeModels->at(0)->State(), AwardState::Accepted);
  // An event taken from the blob is already watched.
  EXPECT_TRUE(Data().EventModels->at(0)->IsWatched());
  // True tells that the blob could be read, not that it brought anything.
  EXPECT_TRUE(fresh.SetSyncData(*blob));  // Nothing new.
}

TEST_F(ManagerTest, ChallengeMonthsYearsAndEventYearsComeFromTheCatalogueAndTheStamps) {
  // dc_month and dc_year are texts: "03" gives 3, while "March", a missing dc_year and the unknown
  // award 9 each give -1.
  _service.SetCatalogue(
      MakeCatalogue({{.Id = 1, .Type = "dc", .UiParams = {{"dc_month", "03"}, {"dc_year", "2024"}}},
                     {.Id = 2, .Type = "dc", .UiParams = {{"dc_month", "March"}}},
                     {.Id = 3},
                     {.Id = 4},
                     {.Id = 5}}),
      "e");
  // Only events are switched on, and so GetAllTabs() gives that one tab.
  AwardsManager& manager = Start({.Options = ActiveOptions::Events});
  EXPECT_TRUE(RunNetworkUntilQuiet());
  const std::pair<int, int> params[] = {{manager.GetMonthParam(1), 3},
                                        {manager.GetYearParam(1), 2024},
                                        {manager.GetMonthParam(2), -1},
                                        {manager.GetYearParam(2), -1},
                                        {manager.GetMonthParam(9), -1}};
  for (const auto& [param, expected] : params) EXPECT_EQ(param, expected);

  const auto stamp = [](int year, int month) { return ToUnixTime(DateTime(year, month, 1)); };
  for (const auto& [id, time] : {std::pair{3u, stamp(2023, 5)}, {4u, stamp(2024, 1)}, {5u, stamp(2024, 6)}}) {
    manager.ClaimAward(ClaimAwardModel(id, AwardType::Event, false, time, false));
  }
  std::vector<std::string> years;
  // The newest year comes first, and within a year the later award: for 2024 that is 5 from June
  // before 4 from January.
  for (const auto& [year, awards] : manager.GetCollectedEventAwardsByYears()) {
    std::string text = std::to_string(year) + ":";
    for (const auto& award : awards) text += " " + std::to_string(award->AwardId());
    years.push_back(text);
  }
  EXPECT_THAT(years, ElementsAre("2024: 5 4", "2023: 3"));
  EXPECT_THAT(manager.GetAllTabs(), ElementsAre(AwardsTabType::Events));
  EXPECT_TRUE(manager.HasCollectedEventAwards());
  EXPECT_FALSE(manager.HasCollectedDailyChallengesAwards());
}

}  // namespace
}  // namespace plumbay::awards
