// The screens' views of a tournament answer: one board per kind of score, each sorted best first, and the
// achievements won. A row's place in the server's list breaks ties that score and time leave open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "modules/tournaments/protocol/single_response.h"

namespace plumbay {

class LeaderboardUserData {
 public:
  LeaderboardUserData(TournamentLeaderboardResponse entry, bool isBestScoreBoard, int pos)
      : _entry(std::move(entry)), _best(isBestScoreBoard), Pos(pos) {}

  const std::string& Name() const { return _entry.u; }
  bool IsPlayer() const { return _entry.p; }
  int64_t Score() const { return _best ? _entry.ms : _entry.ts; }
  int64_t Time() const { return _best ? _entry.mt : _entry.tt; }

 private:
  TournamentLeaderboardResponse _entry;
  bool _best;

 public:
  int Pos;
};

struct LeaderboardData {
  LeaderboardType type = LeaderboardType::None;
  std::vector<LeaderboardUserData> data;

  // Highest score first; equal non-zero scores by earlier time; then by the previous position. Positions
  // are then renumbered from 0.
  void Sort();
};

struct AchievementInfo {
  std::string id;
  std::string award_id;
  TrophyType medal = TrophyType::None;
  LeaderboardType type = LeaderboardType::None;
  std::optional<DateTime> claimed_date;

  static AchievementInfo From(const AchievementResponse& achievement);
};

}  // namespace plumbay
