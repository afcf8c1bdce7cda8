#include "tests/module_servers/daily_challenge_service.h"

#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "tests/http_support/coord_answer.h"

namespace plumbay {
namespace {

// Months counted from year 0, so that two M_YYYY texts compare as numbers.
std::optional<int> MonthNumber(std::string_view date) {
  const size_t split = date.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  int month = 0;
  int year = 0;
  const std::string_view monthText = date.substr(0, split);
  const std::string_view yearText = date.substr(split + 1);
  if (std::from_chars(monthText.data(), monthText.data() + monthText.size(), month).ec != std::errc{} ||
      std::from_chars(yearText.data(), yearText.data() + yearText.size(), year).ec != std::errc{} ||
      month < 1 || month > 12) {
    return std::nullopt;
  }
  return year * 12 + month - 1;
}

bool Within(const MonthPack& pack, const ServedRequest& request) {
  const auto month = MonthNumber(pack.Date);
  const auto from = MonthNumber(request.Headers.Find("x-mirel-from").value_or(""));
  const auto to = MonthNumber(request.Headers.Find("x-mirel-to").value_or(""));
  return !month || ((!from || *month >= *from) && (!to || *month <= *to));
}

std::pair<int, int> MonthOfTheSystemClock() {
  using namespace std::chrono;
  const year_month_day today(floor<days>(system_clock::now()));
  return {static_cast<int>(static_cast<unsigned>(today.month())), static_cast<int>(today.year())};
}

Reply Tagged(std::string json, const std::string& hash) {
  Reply reply{200, std::move(json)};
  reply.Headers.Set("x-mirel-etag", hash);
  return reply;
}

}  // namespace

DailyChallengeService::DailyChallengeService(LoopbackServer& server, std::string prefix)
    : ScriptedService(server, std::move(prefix)) {
  Route(CoordPath, [this](const ServedRequest& request) { return AnswerCoord(request); });
  Route(ContentPath, [this](const ServedRequest& request) { return AnswerContent(request); });
  Route(DatePath, [this](const ServedRequest&) { return AnswerDate(); });
}

void DailyChallengeService::SetCdns(std::vector<std::string> urls, std::string hash) {
  const auto lock = Lock();
  _cdns = std::move(urls);
  _cdnHash = std::move(hash);
}

void DailyChallengeService::SetMonths(std::vector<MonthPack> packs, std::string hash) {
  const auto lock = Lock();
  _packs = std::move(packs);
  _packsHash = std::move(hash);
}

void DailyChallengeService::SetServerMonth(int month, int year) {
  const auto lock = Lock();
  _serverMonth = {month, year};
}

Reply DailyChallengeService::AnswerCoord(const ServedRequest& request) const {
  if (!_cdns) return {.Status = 404};
  if (request.Headers.Find("If-None-Match") == _cdnHash) return {.Status = 304};
  return Tagged(CoordAnswer("cdn", *_cdns), _cdnHash);
}

Reply DailyChallengeService::AnswerContent(const ServedRequest& request) const {
  if (!_packsHash.empty() && request.Headers.Find("If-None-Match") == _packsHash) return {.Status = 304};
  Json answer = Json::array();
  for (const MonthPack& pack : _packs) {
    if (!Within(pack, request)) continue;
    answer.push_back({{"date", pack.Date},
                      {"dc_path", pack.Path},
                      {"updated_at", pack.UpdatedAt},
                      {"award_id", pack.AwardId}});
  }
  return Tagged(answer.dump(), _packsHash);
}

Reply DailyChallengeService::AnswerDate() const {
  const auto [month, year] = _serverMonth.value_or(MonthOfTheSystemClock());
  return Reply{200, Json{{"month", month}, {"year", year}}.dump()};
}

}  // namespace plumbay
