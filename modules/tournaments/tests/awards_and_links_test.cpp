#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "modules/tournaments/controllers/awards_controller.h"
#include "modules/tournaments/controllers/deep_link_controller.h"
#include "modules/tournaments/controllers/ui_controller.h"
#include "modules/tournaments/model/tournament_event.h"
#include "modules/tournaments/tests/memory_progress.h"
#include "modules/tournaments/tests/recording_awards.h"
#include "modules/tournaments/tests/recording_ui.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Braced initialisers run from left to right, so the id is built from the award before the award
// is moved away.
AchievementInfo Achievement(std::string award, TrophyType medal) {
  return {"trophy-" + award, std::move(award), medal, LeaderboardType::total_score,
          DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Local)};
}

TEST(TournamentAwards, AwardIds) {
  struct Case {
    std::string text;
    // 4294967295 is the largest value that fits. The next number must give none rather than wrap
    // round to 0, which is itself a valid id.
    std::optional<uint32_t> id;
  } cases[] = {{"0", 0u},
               {"12", 12u},
               {"4294967295", 4294967295u},
               {"4294967296", std::nullopt},
               {"-1", std::nullopt},
               {"", std::nullopt},
               {" 1", std::nullopt},
               {"1x", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ParseAwardId(c.text), c.id) << c.text;
}

TEST(TournamentAwards, AchievementsAreClaimedInOrderAndReported) {
  const auto awards = std::make_shared<RecordingAwards>();
  TournamentsAwardsController controller(awards);
  std::vector<AwardEvent> reported;
  controller.Initialize([&](const AwardEvent& award) { reported.push_back(award); });
  // Two of the five pass: "x" and "-1" are not award ids, and "7" comes without a medal. "0" is
  // claimed like any other id.
  const std::vector<AchievementInfo> achievements{
      Achievement("5", TrophyType::Gold), Achievement("x", TrophyType::Gold),
      Achievement("0", TrophyType::Silver), Achievement("7", TrophyType::None),
      Achievement("-1", TrophyType::Gold)};
  controller.ApplyAchievements(&achievements);
  // A null list must add nothing to the claims counted below.
  controller.ApplyAchievements(nullptr);
  EXPECT_THAT(awards->claimed, ElementsAre(5u, 0u));
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0].id, "trophy-5");
  // The local date and time written as one decimal number: 2026-03-04 05:06:07 becomes
  // 20260304050607.
  EXPECT_EQ(reported[0].received_timestamp, 20260304050607);
  EXPECT_EQ(reported[0].state, AwardState::Accepted);
  EXPECT_EQ(reported[0].EventType, AwardEventType::Tournaments);
  EXPECT_EQ(reported[0].EventState, AwardEventState::Collected);
}

class TournamentLinks : public NativeServicesTest {};

TEST_F(TournamentLinks, OpenTheCurrentTournamentAndReport) {
  const auto ui = std::make_shared<RecordingUi>();
  TournamentsDeepLinkController links(ui);
  EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("plumbay://liveops"));
  EXPECT_TRUE(links.OpenTournamentsScreenFromDeeplink("plumbay://Tournaments"));
  // From here the same link is tried under three states of the screens: no tournament, then
  // leaderboards to show instead, then no windows allowed.
  ui->tournament = false;
  EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("plumbay://universal"));
  ui->leaderboards = true;
  EXPECT_TRUE(links.OpenTournamentsScreenFromDeeplink("plumbay://universal"));
  ui->windows = false;
  EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("plumbay://universal"));
  // Five links were tried and two opened something. The refused ones must leave no trace in this
  // list.
  EXPECT_THAT(ui->opened, ElementsAre("deeplink+request", "deeplink+request"));
  RunFrames(2);
  // The address is reported in lower case although the link said "Tournaments".
  EXPECT_THAT(Native().EventParameters("tournaments_deeplink"),
              ElementsAre(R"({"url":"tournaments","result":1})", R"({"url":"universal","result":0})"));
}

TEST_F(TournamentLinks, TrophyPicturesAreWarmedOnlyOnceThePlayerScored) {
  // Puts the clock at 1000, between the start of 1 and the end of 5000, so the tournament is
  // running.
  Clock::SetVirtual(DateTime::FromUnixSeconds(1000));
  const auto awards = std::make_shared<RecordingAwards>();
  TournamentsAwardsController controller(awards);
  // The player's own entry, marked by "p", starts with a score of 0.
  const BackendSingleResponse response = ReadSingleResponse(
      R"({"tournament":{"uuid":"t","info":{"name":"n","start_time":1,"end_time":5000,"trophies":[)"
      R"({"award":"0","type":"total_score","medal":"gold","max_place":1},)"
      R"({"award":"31","type":"total_score","medal":"silver","max_place":5}]},"scores":[{"u":"me","p":true,"ts":0}]}})");
  auto time = std::make_shared<TimeStampController>();
  TournamentEvent tournament(response, {time, std::make_shared<MemoryProgress>(), nullptr, {}});
  tournament.UpdateWithResponse(&*response.tournament, true);
  controller.TryLoadTrophyAssets(&*response.tournament, &tournament);
  EXPECT_THAT(awards->cached, IsEmpty());
  // Points that are still pending already count as having scored. Of the two trophies only award
  // 31 is then cached; award "0" is left out.
  tournament.AddPendingScore(3);
  controller.TryLoadTrophyAssets(&*response.tournament, &tournament);
  EXPECT_THAT(awards->cached, ElementsAre(31u));
}

}  // namespace
}  // namespace plumbay
