// Stands in for the two awards servers: the user-profile server, which keeps the awards that each user has
// obtained, and the awards server, which serves the catalogue and converts old award ids. Their bodies are
// containers that the test makes; this only frames them.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/base/files.h"
#include "tests/module_servers/scripted_service.h"

namespace plumbay {

class AwardsService : public ScriptedService {
 public:
  static constexpr std::string_view ProfilePath = "/profile/api/v1/awards";
  static constexpr std::string_view CataloguePath = "/api/v1/awards";
  static constexpr std::string_view MigratePath = "/api/v1/migrate";

  explicit AwardsService(LoopbackServer& server, std::string prefix = "/awards");
  ~AwardsService() { Detach(); }

  // The user-profile server's address, for the GET and the POST alike.
  std::string ProfileLink() const { return Url(ProfilePath); }
  // The awards server's base, ending in "/".
  std::string AwardsLink() const { return Url("/api/v1/"); }

  // Until each is set its request answers 404.
  // The GET answers 304 when it comes with "x-mirel-from" equal to `mark`: nothing is newer than that.
  void SetUserAwards(Bytes body, std::optional<int64_t> mark);
  // The catalogue answers 304 to "If-None-Match" equal to `etag`, else `body` with "x-mirel-etag". One set
  // for a language answers the requests whose "accept-language" names it; the one set without answers the
  // rest.
  void SetCatalogue(Bytes body, std::string etag, std::string language = {});
  void SetMigration(Bytes body);
  // In place of the set awards and the echo of every claim: the user-profile server's answer to each
  // request, made from the request.
  using ProfileAnswer = std::function<Reply(const ServedRequest&)>;
  void SetProfileAnswer(ProfileAnswer answer);

 private:
  Reply AnswerProfile(const ServedRequest& request) const;
  Reply AnswerCatalogue(const ServedRequest& request) const;

  std::optional<std::string> _userAwards;
  std::optional<int64_t> _mark;
  struct Catalogue {
    std::string Body, Etag;
  };
  std::map<std::string, Catalogue, std::less<>> _catalogues;  // By language; "" for any other.
  std::optional<std::string> _migration;
  ProfileAnswer _profileAnswer;
};

}  // namespace plumbay
