/*
 * Answers the tournament and the profile requests from one map of players. Both public methods
 * lock the mutex, find or make the player, take in what the request carries and build the answer
 * from the result; PlayerOf and TakeClaims count on that lock being held. The tournament's text is
 * parsed afresh for each answer, so one player's numbers never show up in another's.
 */
#include "tools/sample_servers/sample_players.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "modules/awards/wire_models.h"
#include "tests/module_servers/scripted_service.h"

namespace plumbay {
namespace {

// The member of a request body, when the body is an object that has it.
const Json* MemberOf(const Json& body, const char* name) {
  if (!body.is_object()) return nullptr;
  const auto found = body.find(name);
  return found == body.end() ? nullptr : &*found;
}

}  // namespace

SamplePlayers::SamplePlayers(std::string tournament, std::vector<Award> awards, int64_t mark,
                             std::map<uint32_t, std::string> catalogue)
    : _tournament(std::move(tournament)),
      _awards(std::move(awards)),
      _mark(mark),
      _catalogue(std::move(catalogue)) {}

SamplePlayers::Player& SamplePlayers::PlayerOf(const ServedRequest& request) {
  const std::string id = request.Headers.Find("x-mirel-vuid").value_or("");
  // Requests without the header share one player. A map's elements do not move, so the reference
  // returned stays good when others are added.
  const auto [found, isNew] = _players.try_emplace(id);
  if (isNew) {
    found->second.Awards = _awards;
    found->second.Mark = _mark;
  }
  return found->second;
}

std::string SamplePlayers::AnswerTournament(const ServedRequest& request) {
  const std::lock_guard lock(_mutex);
  Player& player = PlayerOf(request);
  // A body that does not parse becomes a discarded value, which is no object, so both lookups
  // below give null and the request only reads the state.
  const Json body = Json::parse(request.Body, nullptr, /*allow_exceptions=*/false);
  if (const Json* name = MemberOf(body, "username"); name && name->is_string() && !name->empty())
    player.Name = name->get<std::string>();
  if (const Json* games = MemberOf(body, "games"); games && games->is_array()) {
    for (const Json& game : *games) {
      const int64_t time = game.value<int64_t>("time", 0);
      const int64_t score = game.value<int64_t>("score", -1);
      // The defaults make a game without a time or a score fail the first two tests. The emplace
      // comes last, so only valid games are stored, and it reports false for a pair already there:
      // score 50 at time 100, sent twice, counts once.
      if (time <= 0 || score < 0 || !player.Results.emplace(time, score).second) continue;
      ++player.Games;
      player.Total += score;
      // The time of the game counted last, while BestTime belongs to the first game with the best
      // score, since a tie does not replace it. Scores 50, 80 and 80 at times 100, 200 and 300
      // give Total 210, TotalTime 300, Best 80 and BestTime 200.
      player.TotalTime = time;
      if (score > player.Best) player.Best = score, player.BestTime = time;
    }
  }

  Json state = ParseJson(_tournament);
  if (player.Name) state["username"] = *player.Name;
  // Adds a null member if there is none, which the next line then catches.
  Json& tournament = state["tournament"];
  if (!tournament.is_object()) return state.dump();
  // Held at zero: with 5 games left in the sample, 7 games played give 0, not -2.
  tournament["games_left"] = std::max(0, tournament.value("games_left", 0) - player.Games);
  const auto scores = tournament.find("scores");
  if (scores == tournament.end() || !scores->is_array()) return state.dump();
  for (Json& entry : *scores) {
    if (!entry.is_object() || !entry.value("p", false)) continue;
    if (player.Name) entry["u"] = *player.Name;
    entry["ts"] = player.Total;
    entry["tt"] = player.TotalTime;
    entry["ms"] = player.Best;
    entry["mt"] = player.BestTime;
  }
  return state.dump();
}

Reply SamplePlayers::AnswerProfile(const ServedRequest& request) {
  const std::lock_guard lock(_mutex);
  Player& player = PlayerOf(request);
  if (request.Method == "POST") return TakeClaims(player, request);
  if (request.Method != "GET") return WrongMethod();
  // A client that already has the current mark gets no list. A missing header equals no mark, so
  // it leads to the full answer.
  if (request.Headers.Find("x-mirel-from") == std::to_string(player.Mark)) return {.Status = 304};
  awards::UserAwardsResponseModel held;
  held.awards.emplace();
  for (const Award& award : player.Awards) {
    held.awards->push_back(
        std::make_shared<awards::UserAwardsResponseAwardModel>(awards::UserAwardsResponseAwardModel{
            .id = award.Id, .type = award.Type, .obtained_at = award.ObtainedAt}));
  }
  held.timestamp = player.Mark;
  return {200, std::string(AsText(awards::AwardsSystemSerializer::Serialize(held)))};
}

Reply SamplePlayers::TakeClaims(Player& player, const ServedRequest& request) {
  std::shared_ptr<awards::UserClaimedAwardsModel> claims;
  if (!awards::AwardsSystemSerializer::TryDeserialize(AsBytes(request.Body), claims))
    return {400, "not a container of claimed awards"};
  // Lists every claim that was taken, including awards already held, so a claim sent again is
  // confirmed but not stored twice. One outside the catalogue is simply absent from the answer.
  awards::UserClaimedAwardsModel accepted;
  accepted.awards.emplace();
  bool isChanged = false;
  for (const auto& claim : claims->Awards()) {
    const auto kind = _catalogue.find(claim->id);
    if (!_catalogue.empty() && kind == _catalogue.end()) continue;
    accepted.awards->push_back(claim);
    const bool isHeld =
        std::ranges::any_of(player.Awards, [&](const Award& held) { return held.Id == claim->id; });
    if (isHeld) continue;
    // With an empty catalogue no kind is found, and the award is stored with an empty type.
    player.Awards.push_back({.Id = claim->id,
                             .Type = kind == _catalogue.end() ? "" : kind->second,
                             .ObtainedAt = claim->obtained_at});
    isChanged = true;
  }
  // Goes up by one for a request, however many awards it brought, and stays put when nothing was
  // new, so that a client with the current mark still gets 304.
  if (isChanged) ++player.Mark;
  return {200, std::string(AsText(awards::AwardsSystemSerializer::Serialize(accepted)))};
}

}  // namespace plumbay
