/*
 * Checks how awards from the old stored record are moved to the awards service, by starting a
 * whole manager over a legacy record and a loopback HTTP service. Init reads the record and raises
 * its initialized event at once; the migration request, its answer and the profile sync that
 * follows happen while the network runs. A test therefore scripts the migration reply before
 * Start, runs the network until quiet and then inspects the stored models, the events heard and
 * the requests received. The sync waits for the migration, so a failed migration also means no
 * profile request.
 */
#include "modules/awards/awards_migrator.h"

#include "engine/base/format.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/stored_containers.h"
#include "modules/awards/tests/awards_test_support.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay::awards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Written by a version before 2.0.0: two months (the first without its month id yet) and an event.
constexpr std::string_view LegacyJson = R"({"VersionStr":"1.5.0","Options":3,"TotalUnwatched":1,
  "MedalsChallenges":[
    {"id":"","award_type":1,"state":4,"received_timestamp":20230115143000,"is_watched":true,"award_id":0,
     "is_migrated":false,"RequiredValue":31,"CurrentValue":31,"Month":1,"Year":2023},
    {"id":"","award_type":1,"state":2,"received_timestamp":0,"is_watched":false,"award_id":0,
     "is_migrated":false,"RequiredValue":28,"CurrentValue":3,"Month":2,"Year":2023}],
  "MedalsEvents":[
    {"id":"spring","award_type":2,"state":4,"received_timestamp":1700000000,"is_watched":false,"award_id":0,
     "is_migrated":false,"IsPostcard":false,"StartDateLong":0,"EndDateLong":0,"EventId":4,"FrameType":3,
     "EventState":3,"EventType":1}],
  "IsMigratedTo200":false})";

class MigrationTest : public AwardsTest {
 protected:
  MigrationTest() {
    StartServices();
    // A fixed clock makes the fallback received time exact: an award whose old timestamp can't be
    // read gets this moment.
    Clock::SetVirtual(DateTime(2024, 6, 1, 9, 0, 0, DateTimeKind::Utc));
    _service.SetUserAwards({}, std::nullopt);
    _service.SetCatalogue(MakeCatalogue({}), "e");
    // Has to be in the store before Start, since the manager picks up the legacy record during
    // Init. Tests that need another beginning overwrite or delete this key first.
    _store->SetValue(std::string(DataKey), std::string(LegacyJson));
  }

  void TearDown() override {
    _manager.reset();
    AwardsTest::TearDown();
  }

  static Bytes Reply(std::vector<AwardsMigrationResponseAwardModel> awards) {
    AwardsMigrationResponseModel reply;
    // Creates the list even when there are no awards, so that Reply({}) sends an empty list and
    // not a missing one.
    reply.awards.emplace();
    for (auto& award : awards)
      reply.awards->push_back(std::make_shared<AwardsMigrationResponseAwardModel>(award));
    return AwardsSystemSerializer::Serialize(reply);
  }

  AwardsManager& Start() {
    _manager = std::make_shared<AwardsManager>();
    // Both handlers are added before Init because "initialized" is raised inside it; a later
    // subscriber would miss it.
    _manager->OnDataActualized.Add(_manager.get(), [this] { _heard.push_back("actualized"); });
    _manager->OnInitialized.Add(_manager.get(), [this] { _heard.push_back("initialized"); });
    _manager->Init(
        {.DataProvider = _store,
         .JsonProvider = _json,
         .MirelAppController = Services().App,
         .Network = std::make_shared<VNetwork>(),
         .AbController = Services().Ab},
        {.Options = ActiveOptions::Challenges, .Servers = {_service.ProfileLink(), _service.AwardsLink()}});
    return *_manager;
  }

  std::vector<std::string> SentIds() {
    std::vector<std::string> ids;
    for (const auto& request : _service.Requests(AwardsService::MigratePath)) {
      std::shared_ptr<AwardsMigrationRequestModel> body;
      // Ids of all migration requests are joined in order. A body that can't be read is skipped
      // without failing, so where the number of requests matters, count them separately.
      if (AwardsSystemSerializer::TryDeserialize(AsBytes(request.Body), body)) {
        for (const auto& id : *body->legacy_awards_ids) ids.push_back(id);
      }
    }
    return ids;
  }

  // Refers into the current manager's data, so it is valid only after Start and until that manager
  // is replaced or reset.
  AwardsDataModel& Data() { return *_manager->DataManager()->Data; }

  LoopbackServer _server;
  AwardsService _service{_server};
  std::shared_ptr<AwardsManager> _manager;
  std::vector<std::string> _heard;
};

TEST_F(MigrationTest, KnownLegacyAwardsBecomeStoredAwardsAndAreConfirmedOnceMigrated) {
  // The service answers with one award more than was asked for, which leads to the two reports
  // checked below.
  _service.SetMigration(Reply({{11, "0123"}, {12, "spring"}, {13, "never-sent"}}));
  AwardsManager& manager = Start();
  EXPECT_THAT(_heard, ElementsAre("initialized"));
  EXPECT_FALSE(manager.DataActualized());
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(SentIds(),
              ElementsAre("0123", "spring"));  // Only accepted awards; the second month is in progress.
  EXPECT_THAT(_heard, ElementsAre("initialized", "actualized"));
  std::vector<std::string> messages;
  for (const auto& report : Native().Events("game_handled_exception")) {
    messages.push_back(Format("{0} {1} {2} {3}", report.Parameter("source"), report.Parameter("reason"),
                              report.Parameter("object"), report.Parameter("message")));
  }
  // Three awards came back for two ids, hence the excess. The double space in the first line is
  // its empty object parameter; the second report names the unknown id there.
  EXPECT_THAT(messages, ElementsAre("Awards.MigrateTo200 invalid_value  excess_awards",
                                    "Awards.MigrateTo200 invalid_value never-sent unknown_award"));

  // The month still in progress, 3 of 28 days, gets no stored award.
  ASSERT_EQ(Data().ChallengeModels->size(), 1u);
  const auto january = Data().ChallengeModels->at(0);
  EXPECT_EQ(january->AwardId(), 11u);
  // The old number 20230115143000 is read digit by digit as 2023-01-15 14:30:00.
  EXPECT_EQ(january->ReceivedTimestamp(), ToUnixTime(DateTime(2023, 1, 15, 14, 30, 0)));
  EXPECT_TRUE(january->IsWatched());
  EXPECT_EQ(january->RequiredValue, 31);
  EXPECT_EQ(january->CurrentValue, 31);
  const auto spring = Data().EventModels->at(0);
  EXPECT_EQ(spring->AwardId(), 12u);
  // Written as seconds, which spell no yyyyMMddHHmmss: the time of the migration.
  EXPECT_EQ(spring->ReceivedTimestamp(), ToUnixTime(DateTime(2024, 6, 1, 9, 0, 0)));
  EXPECT_EQ(Data().VersionStr, "2.0.4");
  // Init was given Challenges alone, but the record's Options value of 3 wins.
  EXPECT_EQ(Data().Options(),
            ActiveOptions::Challenges | ActiveOptions::Events);  // Kept from the legacy record.
  EXPECT_TRUE(manager.Migrator()->MigrationCompleted);

  // Both were posted (the month is complete, events always are), and the sync followed.
  const auto profile = _service.Requests(AwardsService::ProfilePath);
  // The order matters: the migrated awards are posted first, and the user's awards are fetched
  // after that.
  ASSERT_EQ(profile.size(), 2u);
  EXPECT_EQ(profile[0].Method, "POST");
  EXPECT_EQ(profile[1].Method, "GET");
  // The accepted post clears the flag, so these awards do not wait for another upload.
  EXPECT_FALSE(january->IsSyncRequired());
  EXPECT_FALSE(spring->IsSyncRequired());

  // The complete month goes into the exchange blob with the event.
  std::shared_ptr<AwardsSyncData> sync;
  // The blob is keyed by the new award ids, 11 and 12, not by the legacy ids "0123" and "spring".
  ASSERT_TRUE(AwardsDataModelsSerializer::TryDeserialize(manager.GetSyncData().value(), sync));
  EXPECT_TRUE(sync->ChallengeAwardsDict->Find(11u));
  EXPECT_TRUE(sync->EventAwardsDict->Find(12u));
}

TEST_F(MigrationTest, AnEmptyAnswerIsReportedAndStillConfirmsTheData) {
  _service.SetMigration(Reply({}));
  AwardsManager& manager = Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // An answer without awards still counts as an answer: the migration ends and the sync may go
  // ahead, unlike after a failed request.
  EXPECT_TRUE(manager.DataActualized());
  const auto reports = Native().Events("game_handled_exception");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Parameter("message"), "no_awards");
  EXPECT_THAT(*Data().ChallengeModels, IsEmpty());
  // Nothing was migrated, so there is nothing to post.
  EXPECT_EQ(_service.Requests(AwardsService::ProfilePath).size(), 1u);  // The sync's GET.
}

TEST_F(MigrationTest, AFailedRequestLeavesTheDataUnconfirmedUntilTheNextStart) {
  _service.FailWithStatus(AwardsService::MigratePath, 400);
  AwardsManager& manager = Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_FALSE(manager.DataActualized());
  // Until the data is confirmed even the manager's own exchange blob is refused, although it can
  // still be produced.
  EXPECT_FALSE(manager.SetSyncData(manager.GetSyncData().value()));
  EXPECT_TRUE(_service.Requests(AwardsService::ProfilePath).empty());
}

TEST_F(MigrationTest, ChallengeIdsAreTheMonthAndTheYearInTwoDigits) {
  // The month comes first, padded to two digits, then the last two digits of the year: 3 and 2023
  // give "03" and "23".
  EXPECT_EQ(AwardsMigrator::GetChallengeId(12, 2024), "1224");
  EXPECT_EQ(AwardsMigrator::GetChallengeId(3, 2023), "0323");
}

TEST_F(MigrationTest, ARepeatedLegacyIdIsSentOnceWithTheLaterAward) {
  AwardsManagerData legacy;
  for (int32_t eventId : {1, 2}) {
    AwardEvent event;
    event.id = "twice";
    event.state = AwardState::Accepted;
    event.EventId = eventId;
    legacy.MedalsEvents.push_back(event);
  }
  // Replaces the record written by the constructor, so these two events are the only legacy
  // awards.
  _store->SetValue(std::string(DataKey), legacy);
  _service.SetMigration(Reply({{21, "twice"}}));
  Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(SentIds(), ElementsAre("twice"));
  const auto& stored = _manager->DataManager()->LegacyData().MedalsEvents;
  // Both events share one id, and the answer is matched to the later one: the event with EventId 2
  // gets award 21, while the first keeps 0 and yields no stored model.
  EXPECT_EQ(stored[0].award_id, 0u);
  EXPECT_EQ(stored[1].award_id, 21u);
  ASSERT_EQ(Data().EventModels->size(), 1u);
}

TEST_F(MigrationTest, EventAwardsKeptElsewhereAreMigratedAgainAtOnce) {
  _store->Delete(std::string(DataKey));
  _service.SetMigration(Reply({{31, "winter"}}));
  AwardsManager& manager = Start();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // With no legacy record the migration completes without sending a request.
  ASSERT_TRUE(manager.Migrator()->MigrationCompleted);
  EXPECT_TRUE(SentIds().empty());

  // The entry with the empty id is dropped, so only "winter" is sent.
  manager.Migrator()->MigrateSyncEventAwardsData({{"winter", 20240101120000}, {"", 1}});
  // The flag falls back to false inside the call, before any network activity, which marks the
  // data as awaiting migration again.
  EXPECT_FALSE(Data().IsDataMigratedToAwardsApi);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(SentIds(), ElementsAre("winter"));
  ASSERT_EQ(Data().EventModels->size(), 1u);
  EXPECT_EQ(Data().EventModels->at(0)->AwardId(), 31u);
  EXPECT_EQ(Data().EventModels->at(0)->ReceivedTimestamp(), ToUnixTime(DateTime(2024, 1, 1, 12, 0, 0)));
  // The id alone decides whether an award is known; the different timestamp here does not cause a
  // second request.
  manager.Migrator()->MigrateSyncEventAwardsData({{"winter", 1}});  // Known: nothing.
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(_service.Requests(AwardsService::MigratePath).size(), 1u);
}

TEST_F(MigrationTest, TheLegacyProgressRuleCapsAtTheDaysOfTheMonth) {
  // Without this, January 2023 from the legacy record would be the first challenge, and the lookup
  // at index 0 below would find the wrong month.
  _store->Delete(std::string(DataKey));
  AwardsManager& manager = Start();
  AwardsMigrator& migrator = *manager.Migrator();
  // February 2024 has 29 days, so a progress of 30 is stored as 29 of 29 and the month is
  // accepted.
  EXPECT_TRUE(migrator.ChallengeAwardProgressChangedForCustomChallengeAwards(2024, 2, 30));
  // This reference stays good through the later calls because they update the same month's entry
  // in place instead of adding another.
  const AwardChallenge& february = manager.DataManager()->LegacyData().MedalsChallenges.at(0);
  EXPECT_EQ(february.id, "0224");
  EXPECT_EQ(february.RequiredValue, 29);
  EXPECT_EQ(february.CurrentValue, 29);
  EXPECT_EQ(february.state, AwardState::Accepted);
  // The capped value is already 29, so nothing changes and the result is false.
  EXPECT_FALSE(migrator.ChallengeAwardProgressChangedForCustomChallengeAwards(2024, 2, 29));
  // Progress may also go down: 3 of 29 is a change, and it takes the accepted state away again.
  EXPECT_TRUE(migrator.ChallengeAwardProgressChangedForCustomChallengeAwards(2024, 2, 3));
  EXPECT_EQ(february.state, AwardState::Locked);
}

}  // namespace
}  // namespace plumbay::awards
