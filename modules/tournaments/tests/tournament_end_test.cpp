#include <gmock/gmock.h>

#include "modules/tournaments/tests/tournament_screens_fixture.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// First place on the one board, with a gold medal and award 12.
constexpr const char* GoldForTheFirst = R"({"trophy":"y","award":"12","type":"total_score","medal":"gold"})";

TEST_F(TournamentScreensTest, AGoldAwardIsReportedShownAndClaimedOnceAndClosingEndsTheTournament) {
  End(RunningState(), Ended(GoldForTheFirst));
  EXPECT_THAT(Native().EventParameters("tournaments_finish"),
              ElementsAre(HasSubstr(R"("award_sum":"gold","place_sum":"1")")));
  // The server tells the same end once more before the pop-up closes: nothing is claimed twice.
  _service.SetResponse(Ended(GoldForTheFirst));
  _controller.BackendController()->TrySendRequestToServer(RequestReason::click);
  ASSERT_TRUE(RunNetworkUntilQuiet());
  _service.SetResponse(NoTournament);

  _ui->TryShowPendingPopUp();
  Settle();
  ASSERT_TRUE(_windows->GetTop());
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_finish_award");
  TapOn("ok");
  Settle();

  const auto awards = std::dynamic_pointer_cast<RecordingAwards>(_controller.Data()->AwardsManager);
  ASSERT_TRUE(awards);
  EXPECT_THAT(awards->claimed, ElementsAre(12u));
  EXPECT_EQ(Native().EventParameters("tournaments_finish").size(), 1u);
  EXPECT_FALSE(_controller.CurrentTournament());
  EXPECT_TRUE(_progress->records.empty());
  EXPECT_EQ(_resources->clears, 1);
}

}  // namespace
}  // namespace plumbay
