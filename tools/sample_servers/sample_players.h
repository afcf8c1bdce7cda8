// What the sample servers remember of each player for as long as they run, so that the game answers to what
// is played: the tournament counts the games posted, asks for no more once its calibration games are in and
// places the player's total among the sample's rivals, and the awards a player claims stay theirs. Players
// are told apart by the user id that both servers are sent; nothing is written anywhere.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/http_support/loopback_server.h"

namespace plumbay {

class SamplePlayers {
 public:
  struct Award {
    uint32_t Id = 0;
    std::string Type;
    uint64_t ObtainedAt = 0;  // Unix seconds.
  };

  // `tournament` is the sample's state as a new player finds it, as JSON text; the tournament's own player
  // is its entry marked as the player. `awards` are what a new player holds already, as of the sync mark
  // `mark`. A claim is taken for an award of `catalogue` (award id to kind) only, unless it is empty.
  SamplePlayers(std::string tournament, std::vector<Award> awards, int64_t mark,
                std::map<uint32_t, std::string> catalogue);

  // The tournament state after the games that the request carries, as JSON text.
  std::string AnswerTournament(const ServedRequest& request);
  // The user-profile server: the player's awards, or the claims it takes.
  Reply AnswerProfile(const ServedRequest& request);

 private:
  struct Player {
    int Games = 0;
    // A client that got no answer sends its games again, so each score at a game time counts once. Two games
    // of one second stay two when their scores differ.
    std::set<std::pair<int64_t, int64_t>> Results;
    int64_t Total = 0, TotalTime = 0, Best = 0, BestTime = 0;
    std::optional<std::string> Name;
    std::vector<Award> Awards;
    int64_t Mark = 0;
  };

  Player& PlayerOf(const ServedRequest& request);
  Reply TakeClaims(Player& player, const ServedRequest& request);

  const std::string _tournament;
  const std::vector<Award> _awards;
  const int64_t _mark;
  const std::map<uint32_t, std::string> _catalogue;
  std::mutex _mutex;  // The two servers answer on threads of their own.
  std::map<std::string, Player> _players;
};

}  // namespace plumbay
