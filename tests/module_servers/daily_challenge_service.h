// Stands in for the daily challenge's content service: the list of its content servers, the catalogue of
// month packs and the server's current month. The packs themselves lie on a CdnService.
#pragma once

#include <optional>

#include "tests/module_servers/scripted_service.h"

namespace plumbay {

// One entry of the catalogue, as the service sends it.
struct MonthPack {
  std::string Date;  // M_YYYY, the month without a leading zero.
  std::string Path;  // Below a content server's base.
  std::string UpdatedAt;
  uint32_t AwardId = 0;
};

class DailyChallengeService : public ScriptedService {
 public:
  static constexpr std::string_view CoordPath = "/api/v1/coord";
  static constexpr std::string_view ContentPath = "/api/v1/dc-content";
  static constexpr std::string_view DatePath = "/api/v1/current-date";

  explicit DailyChallengeService(LoopbackServer& server, std::string prefix = "/dc");
  ~DailyChallengeService() { Detach(); }

  // The base that the three paths are joined to, without a trailing "/".
  std::string Link() const { return Url(); }

  // Until set the list answers 404. A request whose "If-None-Match" is `hash` gets 304.
  void SetCdns(std::vector<std::string> urls, std::string hash);
  // The catalogue answers with the packs whose months lie within its "x-mirel-from" and "x-mirel-to", in the
  // order given here, and 304 to "If-None-Match" equal to a non-empty `hash`. A pack whose date names no
  // month is always sent, for the client to refuse.
  void SetMonths(std::vector<MonthPack> packs, std::string hash);
  // Taken as it is, so that a test can send a month that does not exist. Until set: the month of the
  // system clock, in UTC.
  void SetServerMonth(int month, int year);

 private:
  Reply AnswerCoord(const ServedRequest& request) const;
  Reply AnswerContent(const ServedRequest& request) const;
  Reply AnswerDate() const;

  std::optional<std::vector<std::string>> _cdns;
  std::string _cdnHash;
  std::vector<MonthPack> _packs;
  std::string _packsHash;
  std::optional<std::pair<int, int>> _serverMonth;
};

}  // namespace plumbay
