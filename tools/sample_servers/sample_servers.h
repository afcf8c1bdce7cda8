// Every stand-in of the feature modules' servers on one loopback port, filled from a folder of sample
// content, so that a person can try the modules in the game without their makers' servers. The folder's
// layout is in content/sample_servers/README.md; a file that is missing leaves its request answering 404.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/http_support/asset_service.h"
#include "tests/module_servers/awards_service.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/daily_challenge_service.h"
#include "tests/module_servers/live_ops_service.h"
#include "tests/module_servers/tournament_service.h"
#include "tools/sample_servers/sample_players.h"

namespace plumbay {

struct SampleSettings {
  int Port = 0;  // Any free one.
  // Without one, tournament requests are not checked.
  std::string TournamentSalt;
  // Built packs, served as "packs/<name>.zip" below the content address and as the resource <name> of the
  // asset service; none if empty.
  std::filesystem::path Packs;
  // The daily challenge's current month, as month and year; the system clock's if none.
  std::optional<std::pair<int, int>> Month;
  // What the tournament's clock reads as the servers start, in Unix seconds, running on from there; the
  // system clock if none. The game takes the tournament's time from its server.
  std::optional<int64_t> ClockStart;
  // The tournament as its calibration games have been played, so that its boards open; it wants them if
  // false.
  bool Calibrated = false;
  // Each player's games and claimed awards are kept for the run and answered with; if false, every request
  // of a kind gets the same answer, whatever was played, as tests want.
  bool KeepsPlayers = false;
};

class SampleServers {
 public:
  struct Address {
    std::string Name;
    std::string Url;
  };

  // Throws std::runtime_error naming a file that cannot be read.
  SampleServers(const std::filesystem::path& content, const SampleSettings& settings);

  // A file of feature configurations for the game's --features, with these servers' addresses; the salt is
  // that of the settings.
  std::string FeatureConfigs(const std::string& tournamentSalt) const;
  // What to configure in the game, one line each.
  std::vector<Address> Addresses() const;
  // "service: METHOD target" for each request since the last call, service by service.
  std::vector<std::string> TakeRequests();
  // Returns once a tournament request has been answered since the last return, or after `longest`: so that
  // its line can be printed as it comes.
  void WaitForTournamentRequest(std::chrono::milliseconds longest);

 private:
  // What a new player starts from, for the servers that keep players.
  struct Start {
    std::string Tournament;
    std::vector<SamplePlayers::Award> Awards;
    int64_t Mark = 0;
    std::map<uint32_t, std::string> Catalogue;
  };

  void LoadAwards(const std::filesystem::path& folder, const std::filesystem::path& packs, Start& start);
  void LoadDailyChallenge(const std::filesystem::path& folder);
  void LoadLiveOps(const std::filesystem::path& folder);
  void LoadTournaments(const std::filesystem::path& folder, const SampleSettings& settings, Start& start);
  void PublishPacks(const std::filesystem::path& packs);

  // Before the servers, so that they outlast their last answer.
  std::unique_ptr<SamplePlayers> _players;
  std::mutex _arrivalMutex;
  std::condition_variable _arrival;
  bool _tournamentArrived = false;
  LoopbackServer _server;
  AwardsService _awards{_server};
  DailyChallengeService _dailyChallenge{_server};
  LiveOpsService _liveOps{_server};
  TournamentService _tournaments{_server};
  CdnService _cdn{_server};
  // The asset service keeps its content servers at a path of its own, so it has a port of its own.
  LoopbackServer _assetServer;
  AssetService _assets{_assetServer};
  std::array<size_t, 5> _reported{};
  // Each player's tournament games in the requests reported, as time and score.
  std::map<std::string, std::set<std::pair<int64_t, int64_t>>> _resultsSeen;

  // The asset service's paths, with how many of their requests have been reported.
  std::map<std::string, size_t> _assetPaths{{AssetService::CoordPath, 0}, {AssetService::ContentPath, 0}};
};

}  // namespace plumbay
