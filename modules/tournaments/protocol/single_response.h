// The tournament server's answer to "/2.0": the player's current tournament and the final record of one that
// ended. Every member is optional on the wire, and a member of the wrong type refuses the whole answer, so
// absent members stay absent here rather than taking defaults that would pass the checks. The answer that
// the module keeps is one object that later answers merge into, shared by whoever shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"

namespace plumbay {

enum class LeaderboardType { None = 0, total_score = 1, max_score = 2 };
enum class TrophyType { None = 0, Gold = 1, Silver = 2, Bronze = 3, Copper = 4 };

// Unknown texts give None.
LeaderboardType LeaderboardTypeFromWire(std::string_view text);
TrophyType TrophyTypeFromWire(std::string_view text);

struct TournamentTrophyResponse {
  std::optional<std::string> award;
  std::string type;
  std::string medal;
  int64_t max_place = 0;

  bool IsValid() const;
};

struct TournamentInfoResponse {
  std::string name;
  std::optional<std::string> ulvas;
  bool is_silent = false;
  int64_t start_time = 0;
  int64_t end_time = 0;
  // A null entry stays, so that the check can refuse it.
  std::optional<std::vector<std::optional<TournamentTrophyResponse>>> trophies;

  bool IsValid() const;
};

struct TournamentLeaderboardResponse {
  std::string u;
  bool p = false;
  int64_t ms = 0;
  int64_t mt = 0;
  int64_t ts = 0;
  int64_t tt = 0;

  bool IsValid() const;
};

struct AchievementResponse {
  std::string trophy;
  std::string award;
  std::string type;
  std::string medal;
  bool is_silent = false;
  int64_t claimed_at = 0;

  bool IsValid() const;
};

struct TournamentResponse {
  static constexpr std::string_view ForceKillStatus = "not.found";
  static constexpr int MaxTimeZone = 12;

  std::string uuid;
  std::string status;
  int64_t games_left = 0;
  int64_t timezone = 0;
  int64_t score_group = 0;
  std::optional<TournamentInfoResponse> info;
  std::optional<std::vector<std::optional<TournamentLeaderboardResponse>>> scores;
  // Only entries that can be claimed: null ones and those dated outside the calendar are left out on reading.
  std::optional<std::vector<AchievementResponse>> achievements;

  bool IsValid() const;
};

struct ApplicationResponse {
  bool has_max_score = false;
};

struct BackendSingleResponse {
  std::optional<std::string> username;
  std::optional<ApplicationResponse> application;
  std::optional<TournamentResponse> tournament;
  std::optional<TournamentResponse> tournament_result;
  // Not on the wire: the record was refreshed by a server answer in this run.
  bool IsUpdatedFromServer = false;

  bool IsFinished() const { return tournament_result.has_value(); }
  bool IsForceKill() const {
    return tournament_result && tournament_result->status == TournamentResponse::ForceKillStatus;
  }
  const TournamentResponse* GetActualTournamentResponse() const;
  std::optional<std::string> GetLastTournamentUuid() const;
  void ClearFinish() { tournament_result.reset(); }
};

// Throws JsonError on text that is not JSON, is not an object, or holds a member of the wrong type.
BackendSingleResponse ReadSingleResponse(std::string_view json);
// The wire's names, in the wire's order; absent members are left out.
std::string WriteSingleResponse(const BackendSingleResponse& response);

// The moment of a claim, on the device's clock; none outside the calendar.
std::optional<DateTime> ClaimDate(const AchievementResponse& achievement);

}  // namespace plumbay
