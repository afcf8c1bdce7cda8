/*
 * Serves the event configuration and the list of content servers from two stored JSON texts, each
 * kept with its tag. A setter replaces the text and its tag under one lock, and the base class
 * answers requests with that same lock held, so a reply never pairs an old text with a new tag.
 */
#include "tests/module_servers/live_ops_service.h"

#include "tests/http_support/coord_answer.h"

namespace plumbay {

LiveOpsService::LiveOpsService(LoopbackServer& server, std::string prefix)
    : ScriptedService(server, std::move(prefix)) {
  Route(ConfigPath, [this](const ServedRequest&) { return Tagged(_config, _configHash); });
  Route(CoordPath, [this](const ServedRequest&) { return Tagged(_cdns, _cdnHash); });
}

void LiveOpsService::SetConfig(std::string json, std::string hash) {
  const auto lock = Lock();
  _config = std::move(json);
  _configHash = std::move(hash);
}

void LiveOpsService::SetCdns(std::vector<std::string> urls, std::string hash) {
  const auto lock = Lock();
  // The JSON is built here, once for each call, with the addresses under "api"; a request then
  // only copies the text.
  _cdns = CoordAnswer("api", urls);
  _cdnHash = std::move(hash);
}

Reply LiveOpsService::Tagged(const std::optional<std::string>& json, const std::string& hash) {
  if (!json) return {.Status = 404};
  Reply reply{200, *json};
  reply.Headers.Set("etag", hash);
  return reply;
}

}  // namespace plumbay
