/*
 * Launches the game with different feature configurations, runs the awards creation step and looks
 * at the manager and wrapper that result. The first test goes through a table of feature
 * combinations, relaunching for each row. The second follows one player through a sync, two claims
 * and a restart. Both talk to a scripted awards server that belongs to the fixture, so its data
 * and its record of requests outlast a relaunch.
 */
#include "game/features/awards/awards_wrapper.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "tests/feature_host/feature_host.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay {
namespace {

using awards::ActiveOptions;
using awards::AwardsManager;

class CreateAwardsTest : public FeatureHost {
 protected:
  CreateAwardsTest() {
    // The server knows award 5 and gives mark 8, which the second run has to send back. The
    // catalogue also lists 9, so the test can claim an award that the player does not have yet.
    _service.SetUserAwards(UserAwards({{.id = 5, .type = "liveops", .obtained_at = 100}}, 8), std::nullopt);
    _service.SetCatalogue(awards::MakeCatalogue({{.Id = 5}, {.Id = 9}}), "e1");
  }

  static Bytes UserAwards(std::vector<awards::UserAwardsResponseAwardModel> list, int64_t mark) {
    awards::UserAwardsResponseModel reply;
    // The reply's list is optional and has to exist before the loop dereferences it. With an empty
    // `list` the reply still carries a list, one without entries.
    reply.awards.emplace();
    for (auto& award : list)
      reply.awards->push_back(std::make_shared<awards::UserAwardsResponseAwardModel>(award));
    reply.timestamp = mark;
    return awards::AwardsSystemSerializer::Serialize(reply);
  }

  // Declared ahead of the service, which is built on it and so has to be destroyed before it.
  LoopbackServer _server;
  AwardsService _service{_server};
};

// One row of the table. `Options` is expected from the configured features alone, so it can be set
// where `HasManager` is false: the daily challenge without awards still gives Challenges.
struct OptionsCase {
  const char* Name;
  bool Awards, DailyChallenge, LiveOps, Tournaments;
  bool HasManager;
  ActiveOptions Options;
};

TEST_F(CreateAwardsTest, AManagerNeedsTheAwardsAndAFeatureThatGrantsThem) {
  using enum ActiveOptions;
  const OptionsCase cases[] = {
      {"awards alone", true, false, false, false, false, None},
      {"daily challenge without awards", false, true, false, false, false, Challenges},
      {"daily challenge", true, true, false, false, true, Challenges},
      {"live-ops", true, false, true, false, true, Events},
      {"tournaments", true, false, false, true, true, Events},
      {"daily challenge and tournaments", true, true, false, true, true, Challenges | Events},
      {"all four", true, true, true, true, true, Challenges | Events},
  };
  // Presence alone turns a feature on here: an empty object counts as configured, nullopt as left
  // out.
  const auto some = [](bool present) { return present ? std::optional<std::string>("{}") : std::nullopt; };
  for (const OptionsCase& test : cases) {
    SCOPED_TRACE(test.Name);
    Launch({.Awards = test.Awards ? std::optional(AwardsConfig(_service)) : std::nullopt,
            .DailyChallenge = some(test.DailyChallenge),
            .LiveOps = some(test.LiveOps),
            .Tournaments = some(test.Tournaments)},
           {&PlumbayProjectContext::CreateAwards});
    // The wrapper is expected in every row, even where no manager is made.
    const auto wrapper = GetInstance<AwardsWrapper>();
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->IsAwardsFeatureEnabled(), test.HasManager);
    EXPECT_EQ(static_cast<bool>(AwardsManager::Instance()), test.HasManager);
    EXPECT_EQ(Context().ConfigureOptions(), test.Options);
    if (test.HasManager) {
      EXPECT_EQ(AwardsManager::Instance()->GetOptions(), test.Options);
    }
  }
}

TEST_F(CreateAwardsTest, TheManagerStartsOnTheConfiguredServersAndSyncs) {
  Launch({.Awards = AwardsConfig(_service, R"({"showNewAwardsBadges": true})"), .LiveOps = "{}"},
         {&PlumbayProjectContext::CreateAwards});
  const Ref<AwardsManager> manager = AwardsManager::Instance();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_TRUE(manager->DataActualized());
  EXPECT_TRUE(manager->Settings().ShowNewAwardsBadges);
  ASSERT_TRUE(RunNetworkUntil([&] { return manager->GetAwardsCountByType("liveops") == 1; }));
  // Lets the remaining exchanges finish, so that the catalogue is in and the count of profile
  // requests below is final.
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_TRUE(manager->IsCatalogDownloaded());
  const auto gets = _service.Requests(AwardsService::ProfilePath);
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].Headers.Find("x-mirel-vuid"), "test-user");

  // The game's badge hears of a new award through the wrapper; the server's own award came watched.
  const auto wrapper = GetInstance<AwardsWrapper>();
  struct Badge : Tracked {
    void OnChanged() { ++Changes; }
    int Changes = 0;
  } badge;
  // Subscribed after the sync, so `Changes` counts from the claims on: award 9 takes it to 1, and
  // award 10, claimed after Unsubscribe, leaves it there.
  wrapper->Subscribe(&badge, &Badge::OnChanged);
  EXPECT_EQ(wrapper->GetTotalUnwatched(), 0);
  manager->ClaimAward(awards::ClaimAwardModel(9, awards::AwardType::Event, true, uint64_t{300}, false));
  EXPECT_EQ(wrapper->GetTotalUnwatched(), 1);
  EXPECT_EQ(badge.Changes, 1);
  wrapper->Unsubscribe(&badge, &Badge::OnChanged);
  manager->ClaimAward(awards::ClaimAwardModel(10, awards::AwardType::Event, true, uint64_t{300}, false));
  EXPECT_EQ(badge.Changes, 1);
  EXPECT_TRUE(RunNetworkUntilQuiet());

  // The next run asks only for what is newer than the server's mark, and has its awards from the file.
  Launch({.Awards = AwardsConfig(_service), .LiveOps = "{}"}, {&PlumbayProjectContext::CreateAwards});
  EXPECT_EQ(AwardsManager::Instance()->GetAwardsCountByType("liveops"), 2);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // The service still holds the first run's request, so the newest one is taken. Its "8" is the
  // mark set in the constructor.
  EXPECT_EQ(_service.Requests(AwardsService::ProfilePath).back().Headers.Find("x-mirel-from"), "8");
}

}  // namespace
}  // namespace plumbay
