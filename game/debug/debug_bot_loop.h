// For a debug menu: starts level after level from the main menu, and notes a line for each that ends. A
// DebugManager must be bound in the project's context.
#pragma once

#include <string>

namespace plumbay {

// The one instance is Global<DebugBotStatistics>().
struct DebugBotStatistics {
  std::string LevelName;
  int Score = 0;
  int TotalMovesCount = 0;
  int InterruptedMovesCount = 0;
  int RandomMovesCount = 0;

  static std::string GetHeaders();
  std::string GetData() const;
  void Reset(std::string levelName) { *this = {std::move(levelName)}; }
};

namespace DebugBotInfiniteLoop {

// In the save folder.
inline constexpr char FileName[] = "BotStatistics.txt";

// Runs across scene loads until it is stopped.
void StartLoop();
void StopLoop();

// The first replaces the file, the second adds to it. Both throw if it cannot be written.
void WriteStatisticsHeaders();
void WriteBotStatisticsData();

}  // namespace DebugBotInfiniteLoop

}  // namespace plumbay
