/*
 * Checks TournamentEvent without a server or screens, on a virtual clock that starts at Now. Make
 * parses a hand-written answer into a tournament called "t1", and Scores turns rows into a
 * follow-up answer, which Update or UpdateWithResponse_Finished feeds to it. The tests then read
 * back state, ranks, stored progress and the events sent to the native side. Progress, stats and
 * time are shared by the tournaments of one test, so a second Make finds what the first one
 * stored, much like a restart of the game.
 */
#include "modules/tournaments/model/tournament_event.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <utility>

#include "engine/base/date_time.h"
#include "modules/tournaments/tests/memory_progress.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t Now = 1'772'366'400;

// The order of the arguments differs from that of the JSON: total becomes "ts" and best "ms",
// while the one time fills both "mt" and "tt", so a row ties or wins by the same time on both
// boards.
std::string Row(std::string_view name, bool player, int total, int best, int time = 5) {
  return fmt::format(R"({{"u":"{}","p":{},"ms":{},"mt":{},"ts":{},"tt":{}}})", name, player, best, time,
                     total, time);
}

// Make has to run before Scores, which copies the tournament kept in response; after a second Make
// the copies come from the newer one.
class TournamentModel : public NativeServicesTest {
 protected:
  TournamentModel() { Clock::SetVirtual(DateTime::FromUnixSeconds(Now)); }

  std::unique_ptr<TournamentEvent> Make(int64_t start, int64_t end, std::string extra = "",
                                        bool bestBoard = true) {
    // Doubled braces are literal ones for fmt. Silver is listed before gold on purpose, so that a
    // test can see the trophies being put in order.
    response = ReadSingleResponse(fmt::format(
        R"({{"application":{{"has_max_score":{}}},"tournament":{{"uuid":"t1","games_left":0,"score_group":4,"timezone":2,)"
        R"("info":{{"name":"Spring","start_time":{},"end_time":{},"trophies":[)"
        R"({{"award":"9","type":"total_score","medal":"silver","max_place":10}},)"
        R"({{"award":"8","type":"total_score","medal":"gold","max_place":1}}]}}{}}}}})",
        bestBoard, start, end, extra));
    return std::make_unique<TournamentEvent>(response, TournamentEvent::Context{time, progress, stats, {}});
  }

  TournamentResponse Scores(std::vector<std::string> rows, int gamesLeft = 0) {
    TournamentResponse update = *response.tournament;
    update.games_left = gamesLeft;
    std::string list;
    for (const auto& row : rows) list += (list.empty() ? "" : ",") + row;
    // The rows go through the real parser rather than being filled in by hand; the rest of the
    // update keeps what Make gave, such as the uuid and the times.
    update.scores = ReadSingleResponse(R"({"tournament":{"scores":[)" + list + "]}}").tournament->scores;
    return update;
  }

  // The update is taken by value so that a temporary from Scores can be passed and still has an
  // address for the length of the call.
  static void Update(TournamentEvent& tournament, TournamentResponse update) {
    tournament.UpdateWithResponse(&update, true);
  }

  std::shared_ptr<TimeStampController> time = std::make_shared<TimeStampController>();
  std::shared_ptr<MemoryProgress> progress = std::make_shared<MemoryProgress>();
  std::shared_ptr<TournamentsStatsEventsController> stats =
      std::make_shared<TournamentsStatsEventsController>();
  BackendSingleResponse response;
};

// Both ends are checked at the exact second: at its start time a tournament is still Pending, and
// at its end time already Finished, so Active lies strictly between them.
TEST_F(TournamentModel, StateByTheServersClock) {
  struct Case {
    int64_t start, end;
    TournamentState state;
  } cases[] = {{Now, Now + 10, TournamentState::Pending},
               {Now - 10, Now, TournamentState::Finished},
               {Now - 1, Now + 1, TournamentState::Active}};
  for (const Case& c : cases) {
    auto tournament = Make(c.start, c.end);
    tournament->CalculateState();
    EXPECT_EQ(tournament->State(), c.state) << c.start - Now;
  }
  // The "new" report goes once per tournament: all of these were "t1".
  progress->records.clear();
  // Clearing the records forgets that "t1" was reported. The three tournaments before it give one
  // report and these two give one more, from construction alone, hence two in all.
  Make(Now - 10, Now);
  Make(Now + 5, Now + 10);
  RunFrames(2);
  EXPECT_THAT(Native().EventParameters("tournaments_new"),
              ElementsAre(R"({"id":"Spring","module_ver":"1.6.2","state":"active"})",
                          R"({"id":"Spring","module_ver":"1.6.2","state":"wait"})"));
}

TEST_F(TournamentModel, BoardsRanksAndTheirChange) {
  auto tournament = Make(Now - 10, Now + 1000);
  std::vector<std::string> participants;
  stats->Initialize([&](const std::string& id) { participants.push_back(id); }, {});
  // A null response has to be accepted and leave the tournament usable.
  tournament->UpdateWithResponse(nullptr, true);
  // On totals, c and me tie at 10 and c goes first with time 1 against 5; d stays before e at 0
  // although e has the earlier time. On best scores b has 30 and me 20, which puts the player
  // second there.
  Update(*tournament,
         Scores({Row("a", false, 50, 9), Row("b", false, 40, 30), Row("me", true, 10, 20),
                 Row("c", false, 10, 5, 1), Row("d", false, 0, 0, 9), Row("e", false, 0, 0, 1)}));
  EXPECT_EQ(tournament->State(), TournamentState::Active);
  ASSERT_EQ(tournament->Leaderboards().size(), 2u);
  std::vector<std::string> order;
  for (const auto& entry : tournament->Leaderboards()[0].data) order.push_back(entry.Name());
  // Equal non-zero totals go by the earlier time; zero ones keep the server's order.
  EXPECT_THAT(order, ElementsAre("a", "b", "c", "me", "d", "e"));
  // Ranks count from 0, and a board that does not exist gives -1, as the third one does below.
  EXPECT_EQ(tournament->GetPlayerRank(0), 3);
  EXPECT_EQ(tournament->GetPlayerRank(1), 1);
  EXPECT_EQ(tournament->GetPlayerScore(1), 20);
  EXPECT_EQ(tournament->GetRankDelta(0), 0);
  EXPECT_EQ(tournament->GetPlayerRank(2), -1);
  EXPECT_TRUE(tournament->HasPoints());

  tournament->Data().SetVisitedLeaderboards(true, 0);
  // These are the player's present ranks on the two boards, so there is nothing new for the badge
  // to show.
  tournament->Data().Progress().SeenPlayerRanks = {3, 1};
  EXPECT_FALSE(tournament->NeedShowBannerBadge());
  // The player's 99 beats 50 and moves them from rank 3 to 0, a delta of 3. Their best score of 20
  // is still behind 30, so rank 1 on the second board is unchanged.
  Update(*tournament, Scores({Row("me", true, 99, 20), Row("a", false, 50, 30)}));
  EXPECT_EQ(tournament->GetRankDelta(0), 3);
  EXPECT_TRUE(tournament->NeedShowBannerBadge());
  EXPECT_TRUE(tournament->LeaderboardProgressDiffers(0));
  EXPECT_FALSE(tournament->LeaderboardProgressDiffers(1));
  // An empty list keeps what was there.
  Update(*tournament, Scores({}));
  EXPECT_EQ(tournament->GetPlayerRank(0), 0);
  // Taking part is told once, however many updates follow.
  EXPECT_THAT(participants, ElementsAre("t1"));
}

TEST_F(TournamentModel, PendingScoreOnlyWhileActiveAndCalibrated) {
  auto tournament = Make(Now - 10, Now + 1000);
  Update(*tournament, Scores({Row("me", true, 0, 0)}, 2));
  EXPECT_FALSE(tournament->HasPoints());
  EXPECT_EQ(tournament->Data().Progress().InitialGamesToCalibrate, 2);
  // With two games left to calibrate, a score makes the tournament wait for an update but is not
  // added to the local total.
  tournament->AddPendingScore(30);
  EXPECT_TRUE(tournament->WaitingForUpdate());
  EXPECT_EQ(tournament->LocalTotalScore(), 0);
  Update(*tournament, Scores({Row("me", true, 5, 5)}, 0));
  tournament->AddPendingScore(30);
  // The server's 5 plus the new 30; the 30 added during calibration does not count, or this would
  // be 65.
  EXPECT_EQ(tournament->LocalTotalScore(), 35);
  EXPECT_EQ(progress->records["t1"].PendingScore, 30);
  // Sums at the ends of the range clamp rather than wrap.
  Update(*tournament, Scores({R"({"u":"me","p":true,"ms":1,"mt":5,"ts":9223372036854775807,"tt":5})"}, 0));
  EXPECT_EQ(tournament->LocalTotalScore(), INT64_MAX);
  tournament->AddPendingScore(INT64_MAX);
  // The stored pending score is limited to 32 bits, though the score passed in has 64.
  EXPECT_EQ(progress->records["t1"].PendingScore, INT32_MAX);

  auto pending = Make(Now + 10, Now + 1000);
  pending->CalculateState();
  // Before its start a tournament ignores scores and has nothing to wait for.
  pending->AddPendingScore(30);
  EXPECT_FALSE(pending->WaitingForUpdate());
  RunFrames(2);
  EXPECT_THAT(Native().EventParameters("tournaments_calibration_finish"),
              ElementsAre(R"({"id":"Spring","module_ver":"1.6.2","loc":2,"skill_group":4,"time_zone":2})"));
}

TEST_F(TournamentModel, AFinalResultEndsTheTournamentAndReportsItsPlaces) {
  // The end time is still 1000 seconds away, so the Finished state below comes from the result and
  // not from the clock.
  auto tournament = Make(Now - 10, Now + 1000);
  int finishedRank = -1;
  stats->Initialize({}, [&](const std::string&, int rank) { finishedRank = rank; });
  TournamentResponse result = Scores({Row("a", false, 50, 60), Row("me", true, 40, 30)});
  result.achievements =
      ReadSingleResponse(
          R"({"tournament":{"achievements":[)"
          R"({"trophy":"x","award":"2","type":"max_score","medal":"bronze","claimed_at":5},)"
          R"({"trophy":"y","award":"1","type":"total_score","medal":"silver","claimed_at":5}]}})")
          .tournament->achievements;
  tournament->UpdateWithResponse_Finished(&result);
  // The same result a second time must not send a second report.
  tournament->UpdateWithResponse_Finished(&result);
  EXPECT_EQ(tournament->State(), TournamentState::Finished);
  // The callback gets the rank counted from 0, while the event below gives places from 1: the
  // player's 40 against 50 is rank 1 and place "2".
  EXPECT_EQ(finishedRank, 1);
  ASSERT_EQ(tournament->Achievements().size(), 2u);
  // The award for total score comes first, although the answer lists the one for max score before
  // it.
  EXPECT_EQ(tournament->Achievements()[0].id, "y");
  EXPECT_EQ(tournament->AvailableTrophies().at(LeaderboardType::total_score).front(),
            std::pair(TrophyType::Gold, int64_t{1}));
  RunFrames(2);
  EXPECT_THAT(Native().EventParameters("tournaments_finish"),
              ElementsAre(R"({"id":"Spring","module_ver":"1.6.2","award_sum":"silver","place_sum":"2",)"
                          R"("award_best":"bronze","place_best":"2"})"));
}

TEST_F(TournamentModel, ANewTournamentAndTheEndsOfItsCalibrationAndOfItselfAreToldOnceTheirFlagIsOnDisk) {
  const auto writesEnd = [this] {
    // The list is swapped out before its callbacks run, so a callback that starts another write
    // adds to a fresh list and not to the one being walked.
    for (Action& ended : std::exchange(progress->writing, {})) ended();
    RunFrames(2);
  };
  // The "tournaments_new" case has to stay first: the later cases clear the records and so send
  // that event again, which would break its checks for none and then exactly one.
  const struct {
    std::string Event;
    std::function<void(TournamentEvent&)> End;
    bool TournamentsEventProgress::* Told;
  } cases[] = {{"tournaments_new", [](TournamentEvent& /*tournament*/) {},
                &TournamentsEventProgress::NewTournamentEventSend},
               {"tournaments_calibration_finish",
                [this](TournamentEvent& tournament) {
                  // Calibration has to be seen running, with 2 games left, before an update with 0
                  // can end it.
                  Update(tournament, Scores({Row("me", true, 5, 5)}, 2));
                  Update(tournament, Scores({Row("me", true, 9, 5)}, 0));
                },
                &TournamentsEventProgress::CalibrationEventSend},
               {"tournaments_finish",
                [this](TournamentEvent& tournament) {
                  TournamentResponse result = Scores({Row("me", true, 40, 30)});
                  tournament.UpdateWithResponse_Finished(&result);
                },
                &TournamentsEventProgress::FinishEventSend}};
  progress->holdWrites = true;
  for (const auto& c : cases) {
    progress->records.clear();
    auto tournament = Make(Now - 10, Now + 1000);
    c.End(*tournament);
    RunFrames(2);
    // The flag is set in the record at once, but the event waits for the write to end; a game
    // closed in between then cannot have sent an event whose flag was lost.
    EXPECT_TRUE(progress->records["t1"].*c.Told) << c.Event;
    EXPECT_THAT(Native().Events(c.Event), IsEmpty()) << c.Event << " went before its flag was written";
    writesEnd();
    EXPECT_EQ(Native().EventParameters(c.Event).size(), 1u) << c.Event;
    // The next start finds the flag and tells of it no more.
    auto again = Make(Now - 10, Now + 1000);
    c.End(*again);
    writesEnd();
    EXPECT_EQ(Native().EventParameters(c.Event).size(), 1u) << c.Event;
  }
}

TEST_F(TournamentModel, FlagsAndBoundaries) {
  auto tournament = Make(Now + 100, Now + 1000, "", false);
  tournament->Data().SetBannerShown(false);
  // Passing false does not clear the flag: the banner counts as shown after the call, so
  // OnBannerShown reports no first showing.
  EXPECT_TRUE(tournament->Data().IsBannerShown());
  tournament->OnBannerShown();
  RunFrames(2);
  EXPECT_THAT(Native().Events("tournaments_show_banner_first"), IsEmpty());

  EventStateController boundaries(time);
  int woke = 0;
  boundaries.TryScheduleStateChange(*tournament, [&] { ++woke; });
  // The start is 100 seconds ahead, and at that very second the state would still be Pending, so
  // the wake-up has to come a little later.
  FrameLoop::RunFrame(100);
  EXPECT_EQ(woke, 0);
  FrameLoop::RunFrame(1.1);
  EXPECT_EQ(woke, 1);
  tournament->OnDestroyed();
  // A destroyed tournament takes its stored record with it.
  EXPECT_FALSE(progress->records.contains("t1"));
}

}  // namespace
}  // namespace plumbay
