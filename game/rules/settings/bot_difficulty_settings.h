// The bot plays better the further the player leads: the lead picks a row, and the row draws how many drops
// the bot looks ahead in its next turn.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace plumbay {

struct BotDifficultyLevel {
  std::string DifficultyLevel;
  int ThresholdValue = 0;                // The lead, in points, above which the row applies.
  std::array<int, 4> BotLevelWeights{};  // The chances of looking 0, 1, 2 and 3 drops ahead.

  int GetBotLevelByWeights() const;
};

struct BotDifficultySettings {
  // By rising threshold. The first row also serves every lead below its own.
  std::vector<BotDifficultyLevel> DifficultySettings = {
      {"settings_0", -9999, {90, 10, 0, 0}}, {"settings_1", -50, {50, 50, 0, 0}},
      {"settings_2", -20, {30, 70, 0, 0}},   {"settings_3", 20, {10, 85, 5, 0}},
      {"settings_4", 50, {0, 20, 50, 30}},
  };

  const BotDifficultyLevel& GetDifficultyLevel(int playerScoresDiff) const;
};

}  // namespace plumbay
