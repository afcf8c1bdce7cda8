// Makes a loopback server play the asset service under /api/v2/ and its CDN under /cdn/. To break an
// endpoint, tell the server to serve something else there; Repair puts it right again.
#pragma once

#include <map>

#include "tests/http_support/loopback_server.h"

namespace plumbay {

class AssetService {
 public:
  static constexpr const char* CoordPath = "/api/v2/coord";
  static constexpr const char* ContentPath = "/api/v2/content";

  explicit AssetService(LoopbackServer& server) : _server(server) { Repair(); }

  std::string Link() const { return _server.Url("/api/v2/"); }

  void Repair();
  // Paths on this server.
  void SetCdns(const std::vector<std::string>& paths);
  // Lists the resource for whoever holds another tag, and serves it as /cdn/<id>.
  void Publish(const std::string& id, const std::string& content, const std::string& tag = "t1",
               int expirationSeconds = 0);

 private:
  struct Entry {
    std::string Tag;
    int ExpirationSeconds = 0;
  };

  void ServeCatalogue();

  LoopbackServer& _server;
  std::map<std::string, Entry> _catalogue;
};

}  // namespace plumbay
