/*
 * Orders a leaderboard for display and turns a wire achievement into the form the screens use,
 * with medal and board type mapped to enums.
 */
#include "modules/tournaments/model/leaderboard_data.h"

#include <algorithm>

namespace plumbay {

void LeaderboardData::Sort() {
  std::ranges::stable_sort(data, [](const LeaderboardUserData& a, const LeaderboardUserData& b) {
    if (a.Score() != b.Score()) return a.Score() > b.Score();
    // Time is skipped at score zero, so rows without points keep their earlier order.
    if (a.Score() != 0 && a.Time() != b.Time()) return a.Time() < b.Time();
    return a.Pos < b.Pos;
  });
  for (size_t i = 0; i < data.size(); ++i) data[i].Pos = static_cast<int>(i);
}

AchievementInfo AchievementInfo::From(const AchievementResponse& achievement) {
  return {achievement.trophy, achievement.award, TrophyTypeFromWire(achievement.medal),
          LeaderboardTypeFromWire(achievement.type), ClaimDate(achievement)};
}

}  // namespace plumbay
