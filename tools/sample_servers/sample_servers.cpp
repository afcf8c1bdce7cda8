#include "tools/sample_servers/sample_servers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "modules/core/checksums/crc.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

std::optional<Bytes> ReadIfThere(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::optional<Bytes> content = ReadFile(file);
  if (!content) throw std::runtime_error("Cannot read " + file.string());
  return content;
}

// Changes with the content, so that a client that holds this version is told nothing changed.
std::string TagOf(const Bytes& content) {
  return fmt::format("sample-{:08x}", CrcCalculator::GetCrc(content));
}

}  // namespace

SampleServers::SampleServers(const fs::path& content, const SampleSettings& settings)
    : _server(settings.Port) {
  if (!fs::is_directory(content)) throw std::runtime_error("No folder " + content.string());
  if (fs::is_directory(content / "cdn")) _cdn.PutFolder(content / "cdn");
  if (!settings.Packs.empty() && fs::is_directory(settings.Packs)) _cdn.PutFolder(settings.Packs, "/packs");
  LoadAwards(content / "awards");
  LoadDailyChallenge(content / "daily_challenge");
  LoadLiveOps(content / "live_ops");
  LoadTournaments(content / "tournaments", settings);
}

void SampleServers::LoadAwards(const fs::path& folder) {
  if (auto catalogue = ReadIfThere(folder / "catalogue.bin")) {
    const std::string tag = TagOf(*catalogue);
    _awards.SetCatalogue(std::move(*catalogue), tag);
  }
  if (auto userAwards = ReadIfThere(folder / "user_awards.bin"))
    _awards.SetUserAwards(std::move(*userAwards), {});
  if (auto migration = ReadIfThere(folder / "migration.bin")) _awards.SetMigration(std::move(*migration));
}

void SampleServers::LoadDailyChallenge(const fs::path& folder) {
  _dailyChallenge.SetCdns({_cdn.Link()}, "sample-cdn");
  const fs::path file = folder / "months.json";
  const auto months = ReadIfThere(file);
  if (!months) return;
  std::vector<MonthPack> packs;
  try {
    for (const Json& month : Json::parse(AsText(*months))) {
      packs.push_back({month.at("date").get<std::string>(), month.at("dc_path").get<std::string>(),
                       month.at("updated_at").get<std::string>(), month.at("award_id").get<uint32_t>()});
    }
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
  _dailyChallenge.SetMonths(std::move(packs), TagOf(*months));
}

void SampleServers::LoadLiveOps(const fs::path& folder) {
  _liveOps.SetCdns({_cdn.Link()}, "sample-cdn");
  if (const auto config = ReadIfThere(folder / "config.json")) {
    _liveOps.SetConfig(std::string(AsText(*config)), TagOf(*config));
  }
}

void SampleServers::LoadTournaments(const fs::path& folder, const SampleSettings& settings) {
  if (const auto state = ReadIfThere(folder / "state.json"))
    _tournaments.SetResponse(std::string(AsText(*state)));
  if (!settings.TournamentSalt.empty()) _tournaments.RequireSignature(settings.TournamentSalt);
}

std::vector<SampleServers::Address> SampleServers::Addresses() const {
  return {{"Awards, user profile", _awards.ProfileLink()},
          {"Awards, catalogue", _awards.AwardsLink()},
          {"Daily challenge", _dailyChallenge.Link()},
          {"Live ops", _liveOps.Link()},
          {"Tournaments", _tournaments.Link()},
          {"Content", _cdn.Link()}};
}

std::vector<std::string> SampleServers::TakeRequests() {
  const std::pair<const char*, const ScriptedService*> services[] = {{"awards", &_awards},
                                                                     {"daily challenge", &_dailyChallenge},
                                                                     {"live ops", &_liveOps},
                                                                     {"tournaments", &_tournaments},
                                                                     {"content", &_cdn}};
  std::vector<std::string> lines;
  for (size_t at = 0; at < std::size(services); ++at) {
    const std::vector<ReceivedRequest> history = services[at].second->History();
    for (size_t next = _reported[at]; next < history.size(); ++next) {
      lines.push_back(fmt::format("{}: {} {}", services[at].first, history[next].Request.Method,
                                  history[next].Request.Target));
    }
    _reported[at] = history.size();
  }
  return lines;
}

}  // namespace plumbay
