// A back end that talks to the loopback stand-in of the tournament server, on a virtual clock at UTC+2, for
// the app "100100" and the user "tok1".
#pragma once

#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/tournaments/backend/backend_controller.h"
#include "modules/tournaments/tests/memory_progress.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/tournament_service.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {

constexpr int64_t Start = 1'772'366'400;  // 2026-03-01 12:00 UTC
constexpr std::string_view Salt = "ABCDEFGHIJKLMN";
// An answer with a tournament that is running at any time a test uses, since its start is 1 and
// its end 9999999999. Its timezone of 2 matches the UTC+2 offset set on the clock.
constexpr const char* Running =
    R"({"username":"ann","application":{"has_max_score":false},"tournament":{"uuid":"t1","timezone":2,)"
    R"("info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[]}}})";

// The app's side of the module, with its answers in plain fields so that a test can change them
// mid-run. Resetting user, for example, makes the host look logged out.
struct TournamentHost : ITournamentsAppStateSender {
  std::optional<AuthUserInfo> GetAuthUserInfo() const override { return user; }
  int ScoreGroup() const override { return group; }
  void PlayLevelRequested(Rect /*rect*/) override {}
  std::optional<int> WonLevels() const override { return won; }
  std::optional<AuthUserInfo> user = AuthUserInfo{"", "tok1"};
  int group = -1;
  std::optional<int> won;
};

// Members are declared in the order they depend on each other: service refers to server, and store
// is built from json. Destruction runs backwards, so the connections go before the back end, and
// the service before its server.
class BackendFixture : public NativeServicesTest {
 protected:
  BackendFixture() {
    Clock::SetVirtual(DateTime::FromUnixSeconds(Start));
    Clock::SetUtcOffset(TimeSpan(2, 0, 0));
    // Server time runs 100 s ahead of the device, so a mix-up of the two clocks shows up in the
    // numbers.
    service->SetServerTime(Start + 100);
    service->RequireSignature(std::string(Salt));
  }

  // Builds the back end and connects the recorders but starts nothing. Initialize is left to the
  // caller, so that a test can connect its own listeners before the first answer.
  void Make() {
    backend = std::make_shared<TournamentsBackendController>(TournamentsBackendController::Dependencies{
        host, store, progress, std::make_shared<EngineWebRequestProvider>(true), appInfo,
        TournamentsServerSettings{service->Link(), 5, std::string(Salt)}, time, nullptr,
        [this](int min, int max) {
          // Notes the range asked for and gives its lowest value, which makes random delays
          // predictable.
          drawn.emplace_back(min, max);
          return min;
        },
        [this] { return ++tick; }});
    updates = backend->OnResponseUpdated.Connect(
        [this](const std::shared_ptr<BackendSingleResponse>& response) { announced.push_back(response); });
    failures = backend->OnTournamentSingleUpdatedFailed.Connect([this] { ++failed; });
  }

  // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
  // on.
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
    // Set before the log-in, so that the first answer already carries the update time.
    service->SetNextUpdateAfter(60);
    LogIn(Running);
    // Guards the call to back() below, which needs at least one response.
    ASSERT_EQ(announced.size(), 1u);
    backend->OnTournamentAssetsLoaded(announced.back());
  }
  std::vector<ServedRequest> Posts() const { return service->Requests(TournamentService::StatePath); }
  // Skips ahead in one frame, as a long wait of real time would.
  static void Wait(double seconds) {
    FrameLoop::RunFrame(seconds);
    ASSERT_TRUE(RunNetworkUntilQuiet());
  }

  // Acts out a restart of the app 1000 s later. The back end, its connections and the service are
  // dropped before Restart, and store and time are built anew after it. The server keeps its 100 s
  // lead. The back end stays null until Make is called again, while host, progress and the
  // recorded lists carry over.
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
  std::shared_ptr<TournamentHost> host = std::make_shared<TournamentHost>();
  std::shared_ptr<MemoryProgress> progress = std::make_shared<MemoryProgress>();
  std::shared_ptr<TimeStampController> time = std::make_shared<TimeStampController>();
  std::shared_ptr<const AppInfoProvider> appInfo =
      std::make_shared<AppInfoProvider>(AppInfoProvider::Sources{"100100", "1.1.0", {}, {}});
  std::vector<std::pair<int, int>> drawn;
  // Raised before it is returned, so the first value handed out is 1001.
  int64_t tick = 1000;
  std::shared_ptr<TournamentsBackendController> backend;
  std::vector<std::shared_ptr<BackendSingleResponse>> announced;
  int failed = 0;
  Connection updates, failures;
};

}  // namespace plumbay
