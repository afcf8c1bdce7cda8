/*
 * Runs the tournaments creation step beside the awards one, against a tournament server that
 * demands signed requests. The fixture fixes the clock, the time zone and the native ids before
 * the launch, since the session request sent during it carries them. The tests check the session
 * and score requests, an award claimed through the debug window, and a game launched without the
 * awards step.
 */
#include "engine/assets/assets.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_input.h"
#include "game/features/tournaments/tournaments_wrapper.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/tournaments/debug/vdm_window.h"
#include "modules/tournaments/tournaments_controller.h"
#include "tests/feature_host/feature_host.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/awards_service.h"
#include "tests/module_servers/tournament_service.h"

namespace plumbay {
namespace {

constexpr int64_t Start = 1'772'366'400;  // 2026-03-01 12:00 UTC
constexpr const char* Salt = "ABCDEFGHIJKLMN";

class CreateTournamentsTest : public FeatureHost {
 protected:
  CreateTournamentsTest() {
    Clock::SetVirtual(DateTime::FromUnixSeconds(Start));
    // Two hours ahead of UTC, which the session request reports as `"timezone":2`.
    Clock::SetUtcOffset(TimeSpan(2, 0, 0));
    Native().Answer("GetVuid", "tok1");
    Native().Answer("GetMirelAppId", "100100");
    _awards.SetCatalogue(awards::MakeCatalogue({{.Id = 9}}), "e1");
    // The server's clock runs 100 seconds ahead of the device's.
    _tournaments.SetServerTime(Start + 100);
    // LaunchBoth puts the same salt into the server link, so the game signs with what the server
    // checks against.
    _tournaments.RequireSignature(Salt);
    _tournaments.SetResponse(R"({"username":"ann","application":{}})");
  }

  // Awards come first because tournaments are left out without them, as the last test shows. On
  // return the session exchange is over, so a test can count requests from there.
  void LaunchBoth() {
    const std::string link = R"({"type": "TournamentsServerLink", "productionLink": ")" +
                             _tournaments.Link() + R"(", "salt": ")" + Salt + R"("})";
    Launch({.Awards = AwardsConfig(_awards), .Tournaments = "{}", .ServerLinks = {link}},
           {&PlumbayProjectContext::CreateAwards, &PlumbayProjectContext::CreateTournaments});
    ASSERT_TRUE(RunNetworkUntilQuiet());
  }

  std::vector<ServedRequest> Posts() const { return _tournaments.Requests(TournamentService::StatePath); }

  LoopbackServer _server;
  AwardsService _awards{_server};
  TournamentService _tournaments{_server};
};

TEST_F(CreateTournamentsTest, TheAppsUserLogsInSignedAndALevelsScoreGoesOut) {
  LaunchBoth();
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Action"), "session");
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Vuid"), "tok1");
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Vaid"), "100100");
  EXPECT_EQ(Posts()[0].Body, R"({"timezone":2})");

  // Adds the second request: index 0 stays the session, index 1 is the game with its score of 120.
  GetInstance<TournamentsWrapper>()->Facade()->OnLevelCompleted(120);
  ASSERT_TRUE(RunNetworkUntilQuiet());
  ASSERT_EQ(Posts().size(), 2u);
  EXPECT_EQ(Posts()[1].Headers.Find("X-Mirel-Action"), "game");
  EXPECT_THAT(Posts()[1].Body, testing::HasSubstr(R"("score":120)"));
}

// Through the developers' window that the game ships: an id typed in, then its button.
TEST_F(CreateTournamentsTest, TournamentAwardsAreClaimedWithTheAwardsManager) {
  LaunchBoth();
  const Ref<awards::AwardsManager> manager = awards::AwardsManager::Instance();
  ASSERT_TRUE(manager);
  const int before = manager->GetAwardsCountByType("liveops");
  const Ref<SceneObject> panel = Instantiate(Assets::Load<SceneObject>("ui/tournaments_debug"));
  // Dereferences the controller's data, so this has to follow LaunchBoth.
  panel->GetComponent<TournamentsVdmWindow>()->SetData(*TournamentsController::Instance()->Data());
  panel->FindDescendant("Ids")->GetComponent<TextInput>()->SetText("9");
  panel->FindDescendant("Grant")->GetComponent<Button>()->Clicked();
  // The claim may take some frames to arrive, so the test waits for a rise and then checks that it
  // was by exactly one.
  ASSERT_TRUE(RunNetworkUntil([&] { return manager->GetAwardsCountByType("liveops") > before; }));
  EXPECT_EQ(manager->GetAwardsCountByType("liveops"), before + 1);
}

TEST_F(CreateTournamentsTest, WithoutTheAwardsStepTheTournamentsAreLeftOutAndTheGameGoesOn) {
  const std::string link = R"({"type": "TournamentsServerLink", "productionLink": ")" + _tournaments.Link() +
                           R"(", "salt": ")" + Salt + R"("})";
  Launch({.Tournaments = "{}", .ServerLinks = {link}});
  // Called directly instead of as a launch step, so the test itself sees that it returns. The
  // facade must still be there afterwards and decline the deep link.
  Context().CreateTournaments();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  EXPECT_TRUE(Posts().empty());
  EXPECT_FALSE(
      GetInstance<TournamentsWrapper>()->Facade()->OpenTournamentsFromDeepLink("plumbay://tournaments"));
}

}  // namespace
}  // namespace plumbay
