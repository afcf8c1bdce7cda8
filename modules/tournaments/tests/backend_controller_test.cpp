#include "modules/tournaments/backend/backend_controller.h"

#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/tournaments/tests/memory_progress.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/tournament_service.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t Start = 1'772'366'400;  // 2026-03-01 12:00 UTC
constexpr std::string_view Salt = "ABCDEFGHIJKLMN";
constexpr const char* Running =
    R"({"username":"ann","application":{"has_max_score":false},"tournament":{"uuid":"t1","timezone":2,)"
    R"("info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[]}}})";

struct Host : ITournamentsAppStateSender {
  std::optional<AuthUserInfo> GetAuthUserInfo() const override { return user; }
  int ScoreGroup() const override { return group; }
  std::optional<AuthUserInfo> user = AuthUserInfo{"", "tok1"};
  int group = -1;
};

class TournamentBackend : public NativeServicesTest {
 protected:
  TournamentBackend() {
    Clock::SetVirtual(DateTime::FromUnixSeconds(Start));
    Clock::SetUtcOffset(TimeSpan(2, 0, 0));
    service->SetServerTime(Start + 100);
    service->RequireSignature(std::string(Salt));
  }

  void Make() {
    backend = std::make_unique<TournamentsBackendController>(TournamentsBackendController::Dependencies{
        host, store, progress, std::make_shared<EngineWebRequestProvider>(true), appInfo,
        TournamentsServerSettings{service->Link(), 5, std::string(Salt)}, time, nullptr,
        [this](int min, int max) {
          drawn.emplace_back(min, max);
          return min;
        },
        [this] { return ++tick; }});
    updates = backend->OnResponseUpdated.Connect(
        [this](const std::shared_ptr<BackendSingleResponse>& response) { announced.push_back(response); });
    failures = backend->OnTournamentSingleUpdatedFailed.Connect([this] { ++failed; });
  }

  void Quiet() { ASSERT_TRUE(RunNetworkUntilQuiet()); }
  void LogIn(std::optional<std::string> answer) {
    if (answer) service->SetResponse(*answer);
    Make();
    backend->Initialize();
    Quiet();
  }
  // A running tournament whose next update is due in a minute, followed as the event controller does once
  // its resources are there.
  void FollowRunning() {
    service->SetNextUpdateAfter(60);
    LogIn(Running);
    ASSERT_EQ(announced.size(), 1u);
    backend->OnTournamentAssetsLoaded(announced.back());
  }
  std::vector<ServedRequest> Posts() const { return service->Requests(TournamentService::StatePath); }
  // Skips ahead in one frame, as a long wait of real time would.
  static void Wait(double seconds) {
    FrameLoop::RunFrame(seconds);
    ASSERT_TRUE(RunNetworkUntilQuiet());
  }

  void RestartAll() {
    backend.reset();
    updates = {};
    failures = {};
    service.reset();
    Restart();
    Clock::SetVirtual(DateTime::FromUnixSeconds(Start + 1000));
    Clock::SetUtcOffset(TimeSpan(2, 0, 0));
    store = std::make_shared<PreferencesDataProvider>(json);
    time = std::make_shared<TimeStampController>();
    service.emplace(server);
    service->SetServerTime(Start + 1100);
    service->RequireSignature(std::string(Salt));
  }

  LoopbackServer server;
  std::optional<TournamentService> service{std::in_place, server};
  std::shared_ptr<IJsonProvider> json = std::make_shared<LibraryJsonProvider>();
  std::shared_ptr<IDataProvider> store = std::make_shared<PreferencesDataProvider>(json);
  std::shared_ptr<Host> host = std::make_shared<Host>();
  std::shared_ptr<MemoryProgress> progress = std::make_shared<MemoryProgress>();
  std::shared_ptr<TimeStampController> time = std::make_shared<TimeStampController>();
  std::shared_ptr<const AppInfoProvider> appInfo =
      std::make_shared<AppInfoProvider>(AppInfoProvider::Sources{"100100", "1.1.0", {}, {}});
  std::vector<std::pair<int, int>> drawn;
  int64_t tick = 1000;
  std::unique_ptr<TournamentsBackendController> backend;
  std::vector<std::shared_ptr<BackendSingleResponse>> announced;
  int failed = 0;
  Connection updates, failures;
};

TEST_F(TournamentBackend, FirstLogInSendsTheTimeZoneAndALaterClickEchoesTheState) {
  LogIn(R"({"username":"ann","application":{}})");
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts()[0].Body, R"({"timezone":2})");
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Action"), "session");
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Vuid"), "tok1");
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Vaid"), "100100");
  EXPECT_EQ(Posts()[0].Headers.Find("Content-Encoding"), "gzip");
  EXPECT_FALSE(Posts()[0].Headers.Find("X-Mirel-State"));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(store->GetValue<std::string>("TournamentsUserToken"), "tok1");

  backend->TrySendRequestToServer(RequestReason::click);
  backend->TrySendRequestToServer(RequestReason::click);  // dropped while the first is out
  Quiet();
  ASSERT_EQ(Posts().size(), 2u);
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
  EXPECT_EQ(store->GetValue<std::string>("TournamentsSavedGameResults"), "[]");
}

TEST_F(TournamentBackend, ScheduledRetriesClimbTheLadderThenStop) {
  FollowRunning();
  for (int i = 0; i < 4; ++i) service->Then(TournamentService::StatePath, Reply{502, "Bad request: id=7!"});
  Wait(61);
  ASSERT_EQ(Posts().size(), 2u);
  EXPECT_EQ(time->GetNextRequestDelay(), 3 * 60);
  Wait(3 * 60 + 1);
  ASSERT_EQ(Posts().size(), 3u);
  EXPECT_EQ(Posts()[2].Headers.Find("X-Mirel-Last-Error"), "502,Bad request id7");
  EXPECT_FALSE(Posts()[2].Headers.Find("X-Mirel-Action"));
  Wait(10 * 60 + 1);
  Wait(300 * 60 + 1);
  ASSERT_EQ(Posts().size(), 5u);
  EXPECT_THAT(drawn, ElementsAre(std::pair(3, 5), std::pair(10, 15), std::pair(300, 359)));
  EXPECT_FALSE(backend->Scheduler().IsScheduled());
  Wait(24 * 3600);
  EXPECT_EQ(Posts().size(), 5u);
}

TEST_F(TournamentBackend, A404WithAnUpdateTimeWaitsUntilThen) {
  FollowRunning();
  service->Then(
      TournamentService::StatePath,
      Reply{.Status = 404, .Headers = {{"X-Mirel-Update-Time", std::to_string(Start + 100 + 61 + 3600)}}});
  Wait(61);
  ASSERT_EQ(Posts().size(), 2u);
  EXPECT_EQ(time->GetNextRequestDelay(), 3600);
  Wait(3599);
  EXPECT_EQ(Posts().size(), 2u);
  Wait(2);
  EXPECT_EQ(Posts().size(), 3u);
}

TEST_F(TournamentBackend, AStateThatCannotBeEchoedIsStoredEmptyAndReported) {
  service->Then(TournamentService::StatePath,
                Reply{200, R"({"username":"ann","application":{}})", {{"X-Mirel-State", "bad\"state"}}});
  LogIn(R"({"username":"ann","application":{}})");
  EXPECT_EQ(backend->ManagerData()->GetLastRequestData()->serverState, "");
  EXPECT_EQ(Native().Events("game_handled_exception").size(), 1u);
  backend->TrySendRequestToServer(RequestReason::click);
  Quiet();
  ASSERT_EQ(Posts().size(), 2u);
  EXPECT_FALSE(Posts()[1].Headers.Find("X-Mirel-State"));
  EXPECT_EQ(announced.size(), 2u);
}

TEST_F(TournamentBackend, AnotherUsersResultsGoOutApartAndTheOldUserIsLoggedOut) {
  LogIn(Running);
  host->OnLevelCompleted(7);
  Quiet();
  ASSERT_EQ(Posts().size(), 2u);
  service->Fail(TournamentService::StatePath, Failure::HangUp);
  host->OnLevelCompleted(8);  // kept: its request fails
  Quiet();
  progress->SetProgress("t1", {});
  host->user = AuthUserInfo{"bob", "tok2"};
  service->SetResponse(R"({"username":"bob","application":{}})");
  host->OnAuthenticated();
  Quiet();
  // The two go out together, so they may arrive in either order.
  auto posts = Posts();
  ASSERT_EQ(posts.size(), 5u);
  std::map<std::string, ServedRequest> byUser;
  for (size_t i = 3; i < posts.size(); ++i) byUser[posts[i].Headers.Find("X-Mirel-Vuid").value()] = posts[i];
  ASSERT_EQ(byUser.size(), 2u);
  EXPECT_EQ(byUser["tok1"].Headers.Find("X-Mirel-Action"), "game");
  EXPECT_EQ(byUser["tok1"].Body, R"({"games":[{"time":1772366500,"score":8}]})");
  EXPECT_EQ(byUser["tok2"].Headers.Find("X-Mirel-Action"), "session");
  EXPECT_EQ(byUser["tok2"].Body, R"({"username":"bob","timezone":2})");
  EXPECT_EQ(backend->SavedGames()->GameResults()->size(), 0u);
  EXPECT_TRUE(progress->records.empty());
  EXPECT_EQ(store->GetValue<std::string>("TournamentsUserToken"), "tok2");
  EXPECT_FALSE(backend->ManagerData()->SingleResponse()->tournament);
}

}  // namespace
}  // namespace plumbay
