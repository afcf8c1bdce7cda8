#include "tests/module_servers/awards_service.h"

namespace plumbay {
namespace {

Reply Served(const std::optional<std::string>& body) {
  return body ? Reply{200, *body} : Reply{.Status = 404};
}

}  // namespace

AwardsService::AwardsService(LoopbackServer& server, std::string prefix)
    : ScriptedService(server, std::move(prefix)) {
  Route(ProfilePath, [this](const ServedRequest& request) { return AnswerProfile(request); });
  Route(CataloguePath, [this](const ServedRequest& request) { return AnswerCatalogue(request); });
  Route(MigratePath, [this](const ServedRequest& request) {
    return request.Method == "POST" ? Served(_migration) : WrongMethod();
  });
}

void AwardsService::SetUserAwards(Bytes body, std::optional<int64_t> mark) {
  const auto lock = Lock();
  _userAwards = std::string(AsText(body));
  _mark = mark;
}

void AwardsService::SetCatalogue(Bytes body, std::string etag, std::string language) {
  const auto lock = Lock();
  _catalogues[std::move(language)] = {std::string(AsText(body)), std::move(etag)};
}

void AwardsService::SetMigration(Bytes body) {
  const auto lock = Lock();
  _migration = std::string(AsText(body));
}

void AwardsService::SetProfileAnswer(ProfileAnswer answer) {
  const auto lock = Lock();
  _profileAnswer = std::move(answer);
}

Reply AwardsService::AnswerProfile(const ServedRequest& request) const {
  if (_profileAnswer) return _profileAnswer(request);
  // Every claimed award is accepted, so the reply holds the very awards that were posted.
  if (request.Method == "POST") return {200, request.Body};
  if (request.Method != "GET") return WrongMethod();
  if (_userAwards && _mark && request.Headers.Find("x-mirel-from") == std::to_string(*_mark)) {
    return {.Status = 304};
  }
  return Served(_userAwards);
}

Reply AwardsService::AnswerCatalogue(const ServedRequest& request) const {
  if (request.Method != "POST") return WrongMethod();
  auto found = _catalogues.find(request.Headers.Find("accept-language").value_or(""));
  if (found == _catalogues.end()) found = _catalogues.find("");
  if (found == _catalogues.end()) return {.Status = 404};
  const Catalogue& catalogue = found->second;
  if (request.Headers.Find("If-None-Match") == catalogue.Etag) return {.Status = 304};
  return {200, catalogue.Body, {{"x-mirel-etag", catalogue.Etag}}};
}

}  // namespace plumbay
