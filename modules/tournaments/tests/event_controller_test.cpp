/*
 * Runs the event controller against the real back end and a loopback server, and checks how a
 * tournament is created, updated, finished and cleared. Each server answer passes through the back
 * end to the controller, which asks the resources for a bundle and then exposes the current
 * tournament. A final result goes to the UI first, and the test plays the part of the pop-up by
 * calling the shown and closed methods itself. Resources, UI and awards are recorders, so the
 * tests can tell what was asked of them.
 */
#include "modules/tournaments/controllers/event_controller.h"

#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "modules/tournaments/tests/backend_fixture.h"
#include "modules/tournaments/tests/instant_resources.h"
#include "modules/tournaments/tests/recording_awards.h"
#include "modules/tournaments/tests/recording_ui.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The player's entry is the one with p set, and its ts of 40 is what TotalScore returns. With
// games_left at 0 no calibration games remain, which a result needs for its pop-ups.
constexpr const char* Tournament =
    R"({"uuid":"t1","timezone":2,"games_left":0,"info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[]},)"
    R"("scores":[{"u":"me","p":true,"ts":40,"tt":3}]})";

// The members follow the application object directly, so they must start with their own comma. An
// empty string gives a valid answer without a tournament.
std::string With(std::string_view members) {
  return std::string(R"({"username":"ann","application":{})") + std::string(members) + "}";
}

class TournamentEvents : public BackendFixture {
 protected:
  // Inside this class the name hides the time constant Start. The event controller is initialized
  // before the back end, so that it already listens when the first answer comes.
  void Start(std::optional<std::string> answer) {
    Make();
    events = std::make_shared<TournamentsEventController>(TournamentsEventController::Dependencies{
        backend, resources, ui, std::make_shared<TournamentsAwardsController>(awards), host, progress,
        std::make_shared<TournamentsStatsEventsController>(), time});
    events->Initialize([this] { ++updates; }, [this] { ++userChanges; });
    if (answer) service->SetResponse(*answer);
    backend->Initialize();
    Quiet();
  }

  std::shared_ptr<InstantResources> resources = std::make_shared<InstantResources>();
  std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
  std::shared_ptr<RecordingAwards> awards = std::make_shared<RecordingAwards>();
  std::shared_ptr<TournamentsEventController> events;
  // This counter hides the fixture's connection of the same name, which Make still uses.
  int updates = 0, userChanges = 0;
};

TEST_F(TournamentEvents, ARunningTournamentIsCreatedOnceItsBundleIsThere) {
  Start(With(std::string(R"(,"tournament":)") + Tournament));
  ASSERT_TRUE(events->CurrentTournament());
  EXPECT_THAT(resources->downloads, ElementsAre("Spring"));
  EXPECT_TRUE(resources->loaded);
  EXPECT_EQ(events->CurrentTournament()->State(), TournamentState::Active);
  EXPECT_EQ(events->CurrentTournament()->TotalScore(), 40);
  EXPECT_TRUE(events->HasActiveAndVisibleTournament());
  // Further answers update the same tournament without another download.
  backend->TrySendRequestToServer(RequestReason::click);
  Quiet();
  // Still a single entry: the second answer found the bundle loaded and the tournament in place.
  EXPECT_THAT(resources->downloads, ElementsAre("Spring"));
  RunFrames(2);
  EXPECT_THAT(Native().EventParameters("tournaments_new"),
              ElementsAre(R"({"id":"Spring","module_ver":"1.6.2","state":"active"})"));
}

// There is nothing to show for such a result, so it must vanish from the response in memory and
// from the saved copy. If it stayed saved, it could come back at the next start.
TEST_F(TournamentEvents, ANotFoundResultEndsAtOnceWithoutADownloadAndIsNotKept) {
  Start(With(""));
  service->SetResponse(R"({"tournament_result":{"uuid":"gone","status":"not.found"}})");
  backend->TrySendRequestToServer(RequestReason::click);
  Quiet();
  EXPECT_THAT(resources->downloads, IsEmpty());
  EXPECT_FALSE(events->CurrentTournament());
  EXPECT_FALSE(backend->ManagerData()->SingleResponse()->tournament_result);
  EXPECT_THAT(store->GetValue<std::string>("TournamentsSingleRequest"),
              testing::Not(testing::HasSubstr("not.found")));
}

TEST_F(TournamentEvents, ANotFoundResultEndsTheCurrentTournament) {
  Start(With(std::string(R"(,"tournament":)") + Tournament));
  // Makes sure there is a tournament to end, or the later check for null would prove nothing.
  ASSERT_TRUE(events->CurrentTournament());
  // Gives the controller a record to remove, so that an empty list at the end means something.
  progress->SetProgress("t1", {});
  // The result names another tournament than the current t1, and still ends it, without a pop-up.
  service->SetResponse(R"({"tournament_result":{"uuid":"other","status":"not.found"}})");
  backend->TrySendRequestToServer(RequestReason::click);
  Quiet();
  EXPECT_FALSE(events->CurrentTournament());
  EXPECT_THAT(ui->finishes, IsEmpty());
  EXPECT_TRUE(progress->records.empty());
  EXPECT_GE(resources->clears, 1);
}

// The first case has a score and finished calibration, so it gets its pop-up. The second fails on
// a score of 0. The third fails on the 2 games left in the running tournament, although the result
// itself doesn't mention them.
TEST_F(TournamentEvents, AFinalResultWantsItsPopUpsOnlyWithSomethingToShow) {
  // A result takes its calibration from the running tournament it ends.
  struct Case {
    std::string running;
    std::string result;
    bool popUps;
  } cases[] = {
      {Tournament, R"({"uuid":"t1","scores":[{"u":"me","p":true,"ts":40}]})", true},
      {Tournament, R"({"uuid":"t1","scores":[{"u":"me","p":true,"ts":0}]})", false},
      {Replace(Tournament, R"("games_left":0)", R"("games_left":2)"),
       R"({"uuid":"t1","scores":[{"u":"me","p":true,"ts":40}]})", false},
  };
  for (const Case& c : cases) {
    ui->finishes.clear();
    Start(With(R"(,"tournament":)" + c.running));
    ASSERT_TRUE(events->CurrentTournament());
    service->SetResponse(With(R"(,"tournament_result":)" + c.result));
    backend->TrySendRequestToServer(RequestReason::click);
    Quiet();
    EXPECT_EQ(ui->finishes.size(), c.popUps ? 1u : 0u) << c.result;
    // The finished tournament is kept for as long as its pop-up needs it; with no pop-up it is
    // dropped at once.
    EXPECT_EQ(events->CurrentTournament() != nullptr, c.popUps) << c.result;
    // Achievements are claimed only when the pop-up reports that it is shown, which hasn't
    // happened here.
    EXPECT_THAT(awards->claimed, IsEmpty());
    // Each round needs a fresh start: the controller goes before its back end, then the saved
    // response is wiped so that the next round doesn't load it, and the scripted answers are
    // cleared.
    events.reset();
    backend.reset();
    store->DeleteAll();
    service->ClearScript();
  }
}

TEST_F(TournamentEvents, AchievementsAreAppliedOnceAndAnswersWaitWhileThePopUpIsUp) {
  Start(With(std::string(R"(,"tournament":)") + Tournament));
  service->SetResponse(With(
      R"(,"tournament_result":{"uuid":"t1","games_left":0,"scores":[{"u":"me","p":true,"ts":40}],)"
      R"("achievements":[{"trophy":"x","award":"12","type":"total_score","medal":"gold","claimed_at":1700000000}]})"));
  backend->TrySendRequestToServer(RequestReason::click);
  Quiet();
  ASSERT_THAT(ui->finishes, ElementsAre(false));
  events->OnEventEndedPopUpShown();
  // The second call must not claim the award again, so 12 is listed once.
  events->OnEventEndedPopUpShown();
  EXPECT_THAT(awards->claimed, ElementsAre(12u));
  // Holding a shared pointer keeps the address valid for the closing call and for the comparison.
  const auto shown = events->CurrentTournament();
  // An empty answer arriving while the pop-up is up leaves the shown tournament in place.
  events->OnResponseUpdated(std::make_shared<BackendSingleResponse>());
  EXPECT_EQ(events->CurrentTournament(), shown);
  // Closing is what ends the tournament and removes the result from the stored response.
  events->OnFinishPopUpClosed(shown.get());
  EXPECT_FALSE(events->CurrentTournament());
  EXPECT_FALSE(backend->ManagerData()->SingleResponse()->tournament_result);
}

// The result is dealt with first, so t1 is current and finished until its pop-up closes. After
// that, the tournament in the same answer counts only if it is a different one: t1 is ignored,
// while t2 is created as a running one.
TEST_F(TournamentEvents, AFinalAnswerThatStillDescribesTheEndedTournamentDoesNotBringItBack) {
  // The same answer may also describe a tournament: the ended one again, or the next one.
  for (const std::string next : {"t1", "t2"}) {
    Start(With(std::string(R"(,"tournament":)") + Tournament));
    service->SetResponse(
        With(R"(,"tournament_result":{"uuid":"t1","scores":[{"u":"me","p":true,"ts":40}]},"tournament":)" +
             Replace(Tournament, R"("uuid":"t1")", R"("uuid":")" + next + R"(")")));
    backend->TrySendRequestToServer(RequestReason::click);
    Quiet();
    const auto ended = events->CurrentTournament();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->Id(), "t1");
    EXPECT_TRUE(ended->IsFinished());
    events->OnEventEndedPopUpShown();
    events->OnFinishPopUpClosed(ended.get());
    // The next tournament may need more work after the closing, so everything pending is run
    // before looking.
    Quiet();
    const auto after = events->CurrentTournament();
    if (next == "t1") {
      EXPECT_FALSE(after);
    } else {
      ASSERT_TRUE(after);
      EXPECT_EQ(after->Id(), "t2");
      EXPECT_FALSE(after->IsFinished());
    }
    events.reset();
    backend.reset();
    store->DeleteAll();
    service->ClearScript();
  }
}

TEST_F(TournamentEvents, LogOutClearsTheTournamentAndTellsTheHost) {
  Start(With(std::string(R"(,"tournament":)") + Tournament));
  ASSERT_TRUE(events->CurrentTournament());
  // The user has to be gone before the signal, because the controller asks the host who is logged
  // in.
  host->user.reset();
  host->OnAuthenticated();
  EXPECT_FALSE(events->CurrentTournament());
  // One change only: the log-in at the start didn't count.
  EXPECT_EQ(userChanges, 1);
  EXPECT_FALSE(resources->loaded);
}

}  // namespace
}  // namespace plumbay
