/*
 * Drives the whole backend against a scripted local server and checks what goes over the wire and
 * what stays in the store. A test queues answers or failures, logs in or completes levels, waits
 * until the traffic has settled, and then reads the posts that the server received. Restarting
 * rebuilds the module over the same store, and the list of posts begins anew, so indexes after a
 * restart count from zero. Much of it is about results: each must reach the server, and none may
 * be counted twice.
 */
#include <gmock/gmock.h>

#include <map>

#include "modules/tournaments/tests/backend_fixture.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

class TournamentBackend : public BackendFixture {};

TEST_F(TournamentBackend, FirstLogInSendsTheTimeZoneAndALaterClickEchoesTheState) {
  LogIn(R"({"username":"ann","application":{}})");
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts()[0].Body, R"({"timezone":2})");
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Action"), "session");
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Vuid"), "tok1");
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Vaid"), "100100");
  EXPECT_EQ(Posts()[0].Headers.Find("Content-Encoding"), "gzip");
  // No answer has been accepted yet, so there is no state to echo.
  EXPECT_FALSE(Posts()[0].Headers.Find("X-Mirel-State"));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(store->GetValue<std::string>("TournamentsUserToken"), "tok1");

  backend->TrySendRequestToServer(RequestReason::click);
  backend->TrySendRequestToServer(RequestReason::click);  // dropped while the first is out
  Quiet();
  ASSERT_EQ(Posts().size(), 2u);
  // The time zone was accepted with the first request and has not changed. With nothing left to
  // say, the body is an empty text and not "{}".
  EXPECT_EQ(Posts()[1].Body, "");
  EXPECT_EQ(Posts()[1].Headers.Find("X-Mirel-State"), "state-1");
  EXPECT_EQ(Posts()[1].Headers.Find("X-Mirel-Action"), "click");
  // The server checked the signature over state, empty body, token, salt and app id.
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(failed, 0);
}

TEST_F(TournamentBackend, AnOfflineScoreSurvivesARestartAndGoesOutOnTheServersClock) {
  service->Fail(TournamentService::StatePath, Failure::HangUp, 2);
  LogIn(std::nullopt);
  // The body at the end holds a single game, so the score of -1 must leave no result behind.
  host->OnLevelCompleted(-1);
  host->OnLevelCompleted(120);
  Quiet();
  EXPECT_EQ(failed, 2);
  EXPECT_THAT(store->GetValue<std::string>("TournamentsSavedGameResults"),
              testing::HasSubstr(R"("score":120)"));

  RestartAll();
  LogIn(R"({"username":"ann","application":{}})");
  // The first answer brings the server's time; the result was not yet on it, so it waited.
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts()[0].Body, R"({"timezone":2})");
  backend->TrySendRequestToServer(RequestReason::click);
  Quiet();
  ASSERT_EQ(Posts().size(), 2u);
  // Saved at device time Start; the server runs 100 s ahead.
  EXPECT_EQ(Posts()[1].Body, R"({"games":[{"time":1772366500,"score":120}]})");
  // The delivered result is gone, and what remains is an empty list, not null.
  EXPECT_EQ(store->GetValue<std::string>("TournamentsSavedGameResults"), "[]");
}

// A level's win and its result are written on workers. Sent before they are on disk, a result would count for
// a level that a process ended meanwhile leaves to be won, and counted, again.
TEST_F(TournamentBackend, ALevelsResultGoesOutOnlyOnceItsWinIsKeptAndOnlyForAWinThatTheNextStartHolds) {
  // Counts the posts that carry results, not the results in them.
  const auto games = [this] {
    size_t sent = 0;
    for (const ServedRequest& post : Posts()) sent += post.Body.find("games") != std::string::npos;
    return sent;
  };
  // Wins whose writes wait in `writes`.
  std::vector<Action> writes;
  const auto win = [&] {
    // While this object lives, the actions that mark the end of a write are caught in `writes` and
    // held there. It covers just the one level.
    const TovanikAnalytics::KeptFirst kept([&](const Action& ended) { writes.push_back(ended); });
    // Raised before the level is reported, so the result is saved as one that needs 5 levels held.
    host->won = 5;
    host->OnLevelCompleted(120);
  };
  host->won = 4;
  LogIn(R"({"username":"ann","application":{}})");
  win();
  Quiet();
  EXPECT_EQ(games(), 0u) << "the result went before the win was on disk";
  // Dropping the held actions stands for the end of the writes. The frames after it let the news
  // reach the backend, which then sends without being asked.
  writes.clear();
  RunFrames(2);
  Quiet();
  EXPECT_EQ(games(), 1u) << "once the writes end, the result goes";

  for (const bool winKept : {false, true}) {
    SCOPED_TRACE(winKept ? "the win was kept" : "the win was lost");
    RestartAll();
    host->won = 4;
    LogIn(R"({"username":"ann","application":{}})");
    backend->TrySendRequestToServer(RequestReason::click);
    Quiet();
    win();
    // A click takes along whatever results are ready, so it would show one that is let go too
    // early.
    backend->TrySendRequestToServer(RequestReason::click);
    Quiet();
    EXPECT_EQ(games(), 0u) << "another request took the result along before the win was on disk";
    // The process ends before the writes do; the next start holds the win or not.
    backend.reset();
    // The backend has to be gone before the actions are dropped. The other way round, the run that
    // is ending would learn that its writes ended and could still send the result.
    writes.clear();
    RunFrames(2);
    RestartAll();
    // With 5 held the saved result goes out; with 4 it is dropped, as it was saved at 5.
    host->won = winKept ? 5 : 4;
    LogIn(R"({"username":"ann","application":{}})");
    backend->TrySendRequestToServer(RequestReason::click);
    Quiet();
    EXPECT_EQ(games(), winKept ? 1u : 0u);
    // Both ways end with an empty list: the result was either delivered or dropped.
    EXPECT_EQ(store->GetValue<std::string>("TournamentsSavedGameResults"), "[]");
  }
}

// The protocol has no key for a request: the server tells a repeat by the user's token and each result's time
// on its clock, which is fixed once and stored. So a result whose answer was lost goes out again exactly as
// it went, with the state that the server had then.
TEST_F(TournamentBackend, AResultWhoseAnswerWasLostGoesOutAgainAsItWent) {
  LogIn(R"({"username":"ann","application":{}})");
  // The server receives the request in full, and only its answer breaks off. The device cannot
  // tell whether the result was counted.
  service->Fail(TournamentService::StatePath, Failure::CutHalfway);
  host->OnLevelCompleted(120);
  Quiet();
  ASSERT_EQ(Posts().size(), 2u);
  // Copied, because the restart below begins a new list of posts.
  const ServedRequest first = Posts()[1];
  EXPECT_THAT(first.Body, testing::HasSubstr(R"("score":120)"));

  RestartAll();
  LogIn(R"({"username":"ann","application":{}})");
  backend->TrySendRequestToServer(RequestReason::click);
  Quiet();
  ASSERT_EQ(Posts().size(), 1u);
  // The server's clock was known when the result was saved, so its time was final from the start
  // and comes back from the store unchanged.
  EXPECT_EQ(Posts()[0].Body, first.Body);
  // The broken answer was never accepted, so the state stored before it is still the one to echo.
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-State"), first.Headers.Find("X-Mirel-State"));
  EXPECT_EQ(store->GetValue<std::string>("TournamentsSavedGameResults"), "[]");
}

TEST_F(TournamentBackend, ScheduledRetriesClimbTheLadderThenStop) {
  FollowRunning();
  // One failure for each rung of the ladder and one more, after which no retry may follow.
  for (int i = 0; i < 4; ++i) service->Then(TournamentService::StatePath, Reply{502, "Bad request: id=7!"});
  Wait(61);
  ASSERT_EQ(Posts().size(), 2u);
  // The draw from 3 to 5 minutes comes out at its lower end here, which makes the waits below
  // exact.
  EXPECT_EQ(time->GetNextRequestDelay(), 3 * 60);
  Wait(3 * 60 + 1);
  ASSERT_EQ(Posts().size(), 3u);
  // The answer's text is cut down for the header: from "Bad request: id=7!" the colon, the equals
  // sign and the exclamation mark go, while letters, digits and spaces stay.
  EXPECT_EQ(Posts()[2].Headers.Find("X-Mirel-Last-Error"), "502,Bad request id7");
  // A scheduled request has no user action behind it and so names none.
  EXPECT_FALSE(Posts()[2].Headers.Find("X-Mirel-Action"));
  Wait(10 * 60 + 1);
  Wait(300 * 60 + 1);
  ASSERT_EQ(Posts().size(), 5u);
  // The ranges are in minutes. The fourth failure draws nothing more.
  EXPECT_THAT(drawn, ElementsAre(std::pair(3, 5), std::pair(10, 15), std::pair(300, 359)));
  EXPECT_FALSE(backend->Scheduler().IsScheduled());
  // A whole day passes to show that the ladder has really ended and is not just on a longer wait.
  Wait(24 * 3600);
  EXPECT_EQ(Posts().size(), 5u);
}

TEST_F(TournamentBackend, A404WithAnUpdateTimeWaitsUntilThen) {
  FollowRunning();
  // The time is on the server's clock, which runs 100 s ahead. The request goes out after 61 s, so
  // the sum lies exactly 3600 s after it.
  service->Then(
      TournamentService::StatePath,
      Reply{.Status = 404, .Headers = {{"X-Mirel-Update-Time", std::to_string(Start + 100 + 61 + 3600)}}});
  Wait(61);
  ASSERT_EQ(Posts().size(), 2u);
  EXPECT_EQ(time->GetNextRequestDelay(), 3600);
  // One second short of the hour nothing may go out; the two seconds after that cross the mark.
  Wait(3599);
  EXPECT_EQ(Posts().size(), 2u);
  Wait(2);
  EXPECT_EQ(Posts().size(), 3u);
}

TEST_F(TournamentBackend, AStateThatCannotBeEchoedIsStoredEmptyAndReported) {
  // The quotation mark is what keeps this state from being echoed.
  service->Then(TournamentService::StatePath,
                Reply{200, R"({"username":"ann","application":{}})", {{"X-Mirel-State", "bad\"state"}}});
  LogIn(R"({"username":"ann","application":{}})");
  EXPECT_EQ(backend->ManagerData()->GetLastRequestData()->serverState, "");
  EXPECT_EQ(Native().Events("game_handled_exception").size(), 1u);
  backend->TrySendRequestToServer(RequestReason::click);
  Quiet();
  ASSERT_EQ(Posts().size(), 2u);
  // An empty state is left out of the request altogether, not sent as an empty header.
  EXPECT_FALSE(Posts()[1].Headers.Find("X-Mirel-State"));
  // Only the state is lost. The answer that brought it is still accepted and announced, as is the
  // next one.
  EXPECT_EQ(announced.size(), 2u);
}

// A signed post that the server sends on to another host goes no further.
TEST_F(TournamentBackend, AnAnswerThatIsNoStateThatIsTooLargeOrThatSendsThePostElsewhereIsReported) {
  // A second server that stands for the other host and records whatever reaches it.
  LoopbackServer elsewhere;
  const struct {
    const char* Name;
    // The large body is 1 MiB of spaces sent 200 times over, so the test need not hold 200 MB
    // itself.
    Reply Answer;
    const char* Report;
  } cases[] = {
      {"garbage", Reply{.Body = std::string(ScriptedService::GarbageBody)}, R"("reason":"parse_error")"},
      {"200 MB", Reply{.Body = std::string(1 << 20, ' '), .Copies = 200}, R"("message":"Answer too large")"},
      {"8 MiB header", Reply{.Headers = {{"x-padding", std::string(8 << 20, 'h')}}},
       R"("message":"Answer's headers too large")"},
      {"307 to another host", Reply{.Status = 307, .Headers = {{"Location", elsewhere.Url("/2.0")}}},
       R"("message":"Redirected to another host")"},
  };
  LogIn(R"({"username":"ann","application":{}})");
  for (const auto& c : cases) {
    // Clears the earlier reports, so that the single-element match below proves exactly one report
    // per case.
    Native().Forget();
    service->Then(TournamentService::StatePath, c.Answer);
    backend->TrySendRequestToServer(RequestReason::click);
    Quiet();
    EXPECT_THAT(Native().EventParameters("game_handled_exception"),
                ElementsAre(testing::AllOf(testing::HasSubstr(R"("source":"state_request")"),
                                           testing::HasSubstr(c.Report))))
        << c.Name;
  }
  EXPECT_THAT(elsewhere.Requests("/2.0"), testing::IsEmpty());
}

TEST_F(TournamentBackend, ABodyThatIsNoUtf8GoesEmptyAndItsResultsWait) {
  // The byte 0xFF cannot occur in UTF-8, so any body with this name in it fails to serialise.
  host->user = AuthUserInfo{"ann\xff", "tok1"};
  LogIn(R"({"username":"ann","application":{}})");
  host->OnLevelCompleted(30);
  Quiet();
  ASSERT_EQ(Posts().size(), 2u);
  EXPECT_EQ(Posts()[0].Body, "");
  EXPECT_EQ(Posts()[1].Body, "");
  RunFrames(2);
  EXPECT_THAT(Native().EventParameters("game_handled_exception"),
              testing::Each(testing::HasSubstr(R"("source":"string_serializer")")));
  // One report for each of the two posts.
  EXPECT_EQ(Native().Events("game_handled_exception").size(), 2u);
  // The server answered the second post normally, but its empty body did not carry the result. It
  // must therefore stay saved.
  EXPECT_THAT(store->GetValue<std::string>("TournamentsSavedGameResults"),
              testing::HasSubstr(R"("score":30)"));
}

TEST_F(TournamentBackend, AnotherUsersResultsGoOutApartAndTheOldUserIsLoggedOut) {
  LogIn(Running);
  host->OnLevelCompleted(7);
  Quiet();
  ASSERT_EQ(Posts().size(), 2u);
  service->Fail(TournamentService::StatePath, Failure::HangUp);
  host->OnLevelCompleted(8);  // kept: its request fails
  Quiet();
  // Gives the old user some progress, so that the check below can show the change of user wiping
  // it.
  progress->SetProgress("t1", {});
  host->user = AuthUserInfo{"bob", "tok2"};
  service->SetResponse(R"({"username":"bob","application":{}})");
  host->OnAuthenticated();
  Quiet();
  // The two go out together, so they may arrive in either order.
  auto posts = Posts();
  // Three posts belong to the first user: the log-in, the level of 7 and the failed level of 8.
  // The change of user adds two.
  ASSERT_EQ(posts.size(), 5u);
  std::map<std::string, ServedRequest> byUser;
  // Indexed by token because the order of arrival is open. Two entries then prove that each user
  // got a request of their own.
  for (size_t i = 3; i < posts.size(); ++i) byUser[posts[i].Headers.Find("X-Mirel-Vuid").value()] = posts[i];
  ASSERT_EQ(byUser.size(), 2u);
  EXPECT_EQ(byUser["tok1"].Headers.Find("X-Mirel-Action"), "game");
  // The late result travels under the token it was saved with, although another user is logged in
  // by now.
  EXPECT_EQ(byUser["tok1"].Body, R"({"games":[{"time":1772366500,"score":8}]})");
  EXPECT_EQ(byUser["tok2"].Headers.Find("X-Mirel-Action"), "session");
  EXPECT_EQ(byUser["tok2"].Body, R"({"username":"bob","timezone":2})");
  EXPECT_EQ(backend->SavedGames()->GameResults()->size(), 0u);
  EXPECT_TRUE(progress->records.empty());
  EXPECT_EQ(store->GetValue<std::string>("TournamentsUserToken"), "tok2");
  // The first user's running tournament must not show through in the new user's state, into which
  // later answers merge.
  EXPECT_FALSE(backend->ManagerData()->SingleResponse()->tournament);
}

TEST_F(TournamentBackend, AnEarlierUsersUploadIsKeptOnlyUntilItsResultsAreAnswered) {
  LogIn(Running);
  service->Fail(TournamentService::StatePath, Failure::HangUp);
  host->OnLevelCompleted(8);  // kept: its request fails
  Quiet();
  host->user = AuthUserInfo{"bob", "tok2"};
  service->SetResponse(R"({"username":"bob","application":{}})");
  // Two failures, for the two requests that the change of user sends: the old user's upload and
  // the new user's session.
  service->Fail(TournamentService::StatePath, Failure::HangUp, 2);
  host->OnAuthenticated();
  Quiet();
  EXPECT_TRUE(backend->Uploads().empty()) << "a failed upload goes too, its results kept";
  EXPECT_EQ(backend->SavedGames()->GameResults()->size(), 1u);
  // Both steps come before any answer. The first marks the result as pending, so the second finds
  // nothing to upload.
  for (int step = 0; step < 2; ++step) host->OnAuthenticated();
  Quiet();
  EXPECT_TRUE(backend->Uploads().empty());
  EXPECT_EQ(backend->SavedGames()->GameResults()->size(), 0u);
  // Three in all: the try while logged in, the upload that failed with the change of user, and the
  // one that was taken at last.
  size_t uploads = 0;
  for (const ServedRequest& post : Posts())
    uploads += post.Headers.Find("X-Mirel-Vuid") == "tok1" && post.Body.find("games") != std::string::npos;
  EXPECT_EQ(uploads, 3u)
      << "the score once while logged in, then one upload per log-in step that found it waiting";
}

TEST_F(TournamentBackend, ARefusedBodyStillTakesTheResultsAndSchedulesNothingWithoutATournament) {
  // Half hours are cut off, towards zero.
  Clock::SetUtcOffset(-TimeSpan(3, 30, 0));
  // The server's time is known before the level ends and equals the device's. The result is
  // stamped at once, stays at 1772366400 and can go with the very first request.
  time->UpdateTimeStamp(Start);
  service->Then(TournamentService::StatePath, Reply{200, "not a tournament state"});
  Make();
  // Completed before Initialize, so the result is already waiting when the session request is put
  // together.
  host->OnLevelCompleted(50);
  backend->Initialize();
  Quiet();
  ASSERT_EQ(Posts().size(), 1u);
  // An offset of minus three and a half hours is sent as -3; rounding down would have given -4.
  EXPECT_EQ(Posts()[0].Body, R"({"timezone":-3,"games":[{"time":1772366400,"score":50}]})");
  EXPECT_EQ(failed, 1);
  // Sending them again could count them twice.
  EXPECT_FALSE(backend->SavedGames()->HasSavedGameResults());
  EXPECT_FALSE(backend->Scheduler().IsScheduled());
  // The fields were not taken, so they go again.
  service->SetResponse(R"({"username":"ann","application":{}})");
  backend->TrySendRequestToServer(RequestReason::click);
  Quiet();
  // The refused answer used up the game but not the time zone, so the second body has the one
  // without the other.
  EXPECT_EQ(Posts()[1].Body, R"({"timezone":-3})");
}

}  // namespace
}  // namespace plumbay
