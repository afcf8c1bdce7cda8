// What the player has seen of one tournament and what the module has already done for it, kept by the game
// per tournament id. Flags are free key/value entries: a flag is set by adding its key, whatever the value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/tournaments/protocol/single_response.h"

namespace plumbay {

struct SimpleKeyValue {
  std::string Key;
  std::optional<std::string> Value;
};

struct TournamentsEventProgress {
  // Per leaderboard: index 0 the total score, 1 the best score.
  std::vector<int> SeenPlayerRanks;
  std::vector<int> SeenPlayerScores;
  bool VisitedTournamentScreen = false;
  bool VisitedLeaderboards = false;
  int InitialGamesToCalibrate = 0;
  int PendingScore = 0;
  bool CalibrationEventSend = false;
  bool NewTournamentEventSend = false;
  bool FinishEventSend = false;
  std::vector<SimpleKeyValue> CustomValues;

  // Ranks stored without scores get a score of 0 each.
  void TryPopulateSeen();
  void CreateSeenData(int count);
  // Negative values leave the entry as it is.
  void ModifySeenData(size_t index, int rank, int score);
  // -1 for a board that has no rank stored.
  int GetSeenPlayerRanks(LeaderboardType type) const;

  // False only when the key held that very value already. Throws std::invalid_argument naming "key" for an
  // empty key.
  bool SetCustomValue(std::string_view key, std::optional<std::string> value);
  bool IsCustomValue(std::string_view key) const;
  bool GetCustomValue(std::string_view key, std::optional<std::string>& value) const;
};

// Throws JsonError on a text that is no such record.
std::string WriteEventProgress(const TournamentsEventProgress& progress);
TournamentsEventProgress ReadEventProgress(std::string_view text);

}  // namespace plumbay
