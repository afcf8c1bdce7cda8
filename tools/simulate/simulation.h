// Plays whole levels with the game's own dealing, searches and bot, but no scene and no time limits, to tell
// how hard and how long they are.
#pragma once

#include <cstdint>

#include "game/rules/settings/game_settings.h"
#include "tools/simulate/automatic_player.h"

namespace plumbay {

struct SimulationResult {
  int Games = 0;
  int Wins = 0;
  int FullBoards = 0;  // Losses for want of a free cell.
  int Drops = 0;       // The player's, in the games won.

  int WinPercent() const { return 100 * Wins / Games; }
  int FullBoardPercent() const { return 100 * FullBoards / Games; }
  int DropsPerWin() const { return Wins == 0 ? 0 : Drops / Wins; }
};

// The same seed gives the same result; it reseeds SharedRandom.
SimulationResult Simulate(const GameSettings& settings, const LevelConfig& level, PlayerModeType mode,
                          AutomaticPlayer::Skill skill, int games, std::uint64_t seed);

}  // namespace plumbay
