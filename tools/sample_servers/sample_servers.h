// Every stand-in of the feature modules' servers on one loopback port, filled from a folder of sample
// content, so that a person can try the modules in the game without their makers' servers. The folder's
// layout is in content/sample_servers/README.md; a file that is missing leaves its request answering 404.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/http_support/asset_service.h"
#include "tests/module_servers/awards_service.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/daily_challenge_service.h"
#include "tests/module_servers/live_ops_service.h"
#include "tests/module_servers/tournament_service.h"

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
  // The tournament as its calibration games have been played, so that its boards open; it wants them if
  // false.
  bool Calibrated = false;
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

 private:
  void LoadAwards(const std::filesystem::path& folder, const std::filesystem::path& packs);
  void LoadDailyChallenge(const std::filesystem::path& folder);
  void LoadLiveOps(const std::filesystem::path& folder);
  void LoadTournaments(const std::filesystem::path& folder, const SampleSettings& settings);
  void PublishPacks(const std::filesystem::path& packs);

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
  // The asset service's paths, with how many of their requests have been reported.
  std::map<std::string, size_t> _assetPaths{{AssetService::CoordPath, 0}, {AssetService::ContentPath, 0}};
};

}  // namespace plumbay
