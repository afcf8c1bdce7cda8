// Stands in for the live-ops service: the events' configuration and the list of the content servers that
// hold their packs. The packs themselves lie on a CdnService.
#pragma once

#include <optional>

#include "tests/module_servers/scripted_service.h"

namespace plumbay {

class LiveOpsService : public ScriptedService {
 public:
  static constexpr std::string_view ConfigPath = "/api/v1/event";
  static constexpr std::string_view CoordPath = "/api/coord";

  explicit LiveOpsService(LoopbackServer& server, std::string prefix = "/liveops");
  ~LiveOpsService() { Detach(); }

  // The endpoint that both paths follow.
  std::string Link() const { return Url(); }

  // Each answers 404 until set, and then with its "etag" header. The client keeps its hash to itself, so
  // nothing here answers 304 unless a test queues it.
  void SetConfig(std::string json, std::string hash);
  void SetCdns(std::vector<std::string> urls, std::string hash);

 private:
  static Reply Tagged(const std::optional<std::string>& json, const std::string& hash);

  std::optional<std::string> _config;
  std::string _configHash;
  std::optional<std::string> _cdns;
  std::string _cdnHash;
};

}  // namespace plumbay
