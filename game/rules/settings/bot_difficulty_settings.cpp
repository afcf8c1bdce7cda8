/*
 * Turns the player's lead into a difficulty row, and a row into a number of drops.
 */
#include "game/rules/settings/bot_difficulty_settings.h"

#include "game/rules/draws.h"

namespace plumbay {

int BotDifficultyLevel::GetBotLevelByWeights() const { return GetIndexByWeight(BotLevelWeights) - 1; }

const BotDifficultyLevel& BotDifficultySettings::GetDifficultyLevel(int playerScoresDiff) const {
  const BotDifficultyLevel* chosen = &DifficultySettings.at(0);
  for (const BotDifficultyLevel& row : DifficultySettings) {
    // Strict, and the last match wins: a lead of 20 stays in settings_2, and 21 gets settings_3.
    if (playerScoresDiff > row.ThresholdValue) chosen = &row;
  }
  return *chosen;
}

}  // namespace plumbay
