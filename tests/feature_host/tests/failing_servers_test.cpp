// Every feature module at once, with every one of its servers failing in one way for half an hour of game
// time: nothing may be thrown, and no route may be asked in a run of more than six requests each sooner than
// the shortest wait that any module keeps between tries. Six is the network queue's first attempt and its
// retries, which follow at once; the daily challenge's current-date route also has a loop of tries for each
// content update, which meet at the same moments.
#include <fmt/format.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/json.h"
#include "engine/net/http_request.h"
#include "engine/scene/frame_loop.h"
#include "tests/feature_host/feature_host.h"
#include "tests/http_support/asset_service.h"
#include "tests/module_servers/awards_service.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/daily_challenge_service.h"
#include "tests/module_servers/live_ops_service.h"
#include "tests/module_servers/tournament_service.h"

namespace plumbay {
namespace {

constexpr double WatchedSeconds = 30 * 60;
// Game time per frame: finer than any wait between tries.
constexpr double StepSeconds = 0.5;
// The first wait of every module's ladder of tries is at least this long.
constexpr double ShortestRetrySeconds = 30;
constexpr int MostAttemptsAtOnce = 6;
// Failures enough for every request that a route may get in the watched time without asking too soon, and
// for the one that would ask too soon: each chain of tries after a wait of the shortest.
constexpr int Always =
    MostAttemptsAtOnce * (static_cast<int>(WatchedSeconds / (ShortestRetrySeconds - StepSeconds)) + 2);

struct Way {
  const char* Name;
  // Empty for a status.
  std::optional<Failure> Broken;
  int Status = 0;
};

const Way Ways[] = {
    {"Status500", std::nullopt, 500},
    {"Garbage", Failure::Garbage},
    {"Stall", Failure::Silent},
    {"HangUp", Failure::HangUp},
};

class FailingServersTest : public FeatureHost, public testing::WithParamInterface<Way> {
 protected:
  FailingServersTest() {
    // The resource service's routes answer as the real one would, so that garbage comes with a 200.
    _assets.Put(AssetService::CoordPath, ToBytes("{}"));
    _assets.Put(AssetService::ContentPath, ToBytes("[]"));
    for (const auto& [service, path] : Routes()) {
      if (GetParam().Broken)
        service->Fail(path, *GetParam().Broken, Always);
      else
        service->FailWithStatus(path, GetParam().Status, Always);
    }
  }

  ~FailingServersTest() override { _server.Release(); }

  std::vector<std::pair<ScriptedService*, std::string_view>> Routes() {
    return {{&_awards, AwardsService::ProfilePath},
            {&_awards, AwardsService::CataloguePath},
            {&_dailyChallenge, DailyChallengeService::CoordPath},
            {&_dailyChallenge, DailyChallengeService::ContentPath},
            {&_dailyChallenge, DailyChallengeService::DatePath},
            {&_liveOps, LiveOpsService::ConfigPath},
            {&_liveOps, LiveOpsService::CoordPath},
            {&_tournaments, TournamentService::StatePath},
            {&_tournaments, TournamentService::TimePath},
            {&_assets, AssetService::CoordPath},
            {&_assets, AssetService::ContentPath}};
  }

  FeatureConfigs AllFeatures() const {
    const Json dailySettings = {{"type", "DailyChallengeSettings"},
                                {"releaseUrl", _dailyChallenge.Link()},
                                {"tutorialPages", "dailychallenge/tutorial_pages"}};
    const Json dailyChallenge = {{"dailySettings", "features/dc_settings"},
                                 {"dailyChallengeWindowsManagerTemplate", "dailychallenge/windows"},
                                 {"gameSceneScreens", "dailychallenge/game_scene_catalogue"}};
    const Json liveOpsSettings = {{"type", "LiveOpsSettings"},
                                  {"configUrl", _liveOps.Url(LiveOpsService::ConfigPath)},
                                  {"cdnUrl", _liveOps.Url(LiveOpsService::CoordPath)}};
    const Json liveOps = {{"liveOpsWindowsManagerTemplate", "features/liveops_windows"},
                          {"liveOpsControllerTemplate", "features/liveops_controller"}};
    const Json liveOpsController = {
        {"components", {{"LiveOpsController", {{"settings", "features/liveops_settings"}}}}}};
    const Json liveOpsWindows = {{"components",
                                  {{"RectTransform", Json::object()},
                                   {"Canvas", Json::object()},
                                   {"WindowsManager", Json::object()}}}};
    const Json tournamentsLink = {{"type", "TournamentsServerLink"},
                                  {"productionLink", _tournaments.Link()},
                                  {"salt", "ABCDEFGHIJKLMN"}};
    const Json assetsLink = {{"type", "UlvasServerLink"}, {"link", _assets.Url("/api/v2/")}, {"timeOut", 30}};
    return {.Awards = AwardsConfig(_awards),
            .DailyChallenge = dailyChallenge.dump(),
            .LiveOps = liveOps.dump(),
            .Tournaments = R"({"settings": "settings/tournaments"})",
            .ServerLinks = {tournamentsLink.dump()},
            .Assets = {{"servers/ulvas_link", assetsLink.dump()},
                       {"features/dc_settings", dailySettings.dump()},
                       {"features/liveops_settings", liveOpsSettings.dump()},
                       {"features/liveops_controller", liveOpsController.dump()},
                       {"features/liveops_windows", liveOpsWindows.dump()}}};
  }

  // Runs the game for `seconds`, and leaves the game time at which each route was asked, by method and path.
  std::map<std::string, std::vector<double>> Watch(double seconds) {
    using namespace std::chrono;
    std::map<std::string, std::vector<double>> asked;
    std::map<const ScriptedService*, size_t> seen;
    // A server that answers at once is waited for, so that each answer lands in the frame of its request
    // however busy the machine is: an answer late by some frames would shift that module's next tries against
    // the others'. A silent server's exchange ends only at its time-out, in game time.
    const bool answersAtOnce = GetParam().Broken != Failure::Silent;
    const auto longestWait = answersAtOnce ? duration_cast<milliseconds>(minutes(1)) : milliseconds(1);
    for (double now = 0; now < seconds; now += StepSeconds) {
      FrameLoop::RunFrame(StepSeconds);
      const auto end = steady_clock::now() + longestWait;
      while (Http::IsBusy() && steady_clock::now() < end) std::this_thread::sleep_for(microseconds(100));
      for (const ScriptedService* service : std::initializer_list<const ScriptedService*>{
               &_awards, &_dailyChallenge, &_liveOps, &_tournaments, &_assets}) {
        const std::vector<ReceivedRequest> history = service->History();
        for (size_t at = seen[service]; at < history.size(); ++at)
          asked[history[at].Request.Method + " " + service->Url(history[at].Path)].push_back(now);
        seen[service] = history.size();
      }
    }
    return asked;
  }

  LoopbackServer _server;
  AwardsService _awards{_server};
  DailyChallengeService _dailyChallenge{_server};
  LiveOpsService _liveOps{_server};
  TournamentService _tournaments{_server};
  CdnService _assets{_server, "/assets"};
};

TEST_P(FailingServersTest, NoModuleThrowsOrAsksAgainSoonerThanItAllows) {
  Native().Answer("GetVuid", "tok1");
  Native().Answer("GetMirelAppId", "100100");
  Launch(AllFeatures(), CreationSteps());
  const std::map<std::string, std::vector<double>> asked = Watch(WatchedSeconds);
  EXPECT_GE(asked.size(), 5U) << "every module asks its servers";
  for (const auto& [route, times] : asked) {
    std::string list;
    for (const double time : times) list += fmt::format(" {}", time);
    int chained = 1;
    for (size_t at = 1; at < times.size(); ++at) {
      chained = times[at] - times[at - 1] + StepSeconds < ShortestRetrySeconds ? chained + 1 : 1;
      EXPECT_LE(chained, MostAttemptsAtOnce) << route << " asked at" << list;
      if (chained > MostAttemptsAtOnce) break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, FailingServersTest, testing::ValuesIn(Ways),
                         [](const testing::TestParamInfo<Way>& way) { return way.param.Name; });

}  // namespace
}  // namespace plumbay
