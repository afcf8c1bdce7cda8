/*
 * Plays the asset service by registering answers on the loopback server: one for the CDN list, one
 * for the catalogue and one for each published resource.
 */
#include "tests/http_support/asset_service.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "tests/http_support/coord_answer.h"

namespace plumbay {

void AssetService::Repair() {
  SetCdns({"/cdn"});
  ServeCatalogue();
}

void AssetService::SetCdns(const std::vector<std::string>& paths) {
  std::vector<std::string> urls;
  for (const std::string& path : paths) urls.push_back(_server.Url(path));
  _server.Serve(CoordPath, {200, CoordAnswer("cdn", urls)});
}

void AssetService::Publish(const std::string& id, const std::string& content, const std::string& tag,
                           int expirationSeconds) {
  _catalogue[id] = {tag, expirationSeconds};
  _server.Serve("/cdn/" + id, {200, content});
  ServeCatalogue();
}

void AssetService::ServeCatalogue() {
  // The handler keeps its own copy of the catalogue, so a change to _catalogue reaches clients
  // only after this runs again, as it does at the end of Publish.
  _server.Handle(ContentPath, [catalogue = _catalogue](const ServedRequest& request) {
    const Json held = Json::parse(request.Body);
    Json answer = Json::array();
    for (const auto& member : held.items()) {
      const auto found = catalogue.find(member.key());
      // With a and b both published as t1, a client holding a at t1 and b at t0 is told of b
      // alone; unknown ids are left out.
      if (found == catalogue.end() || member.value() == found->second.Tag) continue;
      answer.push_back({{"resource_id", member.key()},
                        {"etag", found->second.Tag},
                        {"url", member.key()},
                        {"expiration_time", found->second.ExpirationSeconds}});
    }
    return Reply{200, answer.dump()};
  });
}

}  // namespace plumbay
