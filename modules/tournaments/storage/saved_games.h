// Level results that wait on the device until the tournament server has taken them. A result saved before
// the server's clock is known keeps the device's time and is moved onto the server's clock once a server
// time arrives; only then is it sent. Results travel grouped by the user token they belong to, and a result
// that is out in a request is not grouped again until that request is answered.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace plumbay {

class IDataProvider;
class TimeStampController;
class TournamentsApiMigration;

struct TournamentsGameRequest {
  int64_t time = 0;  // Unix seconds.
  int64_t score = 0;

  bool IsValid() const { return time > 0 && score >= 0; }
};

struct SavedGameInfo {
  std::optional<TournamentsGameRequest> GameInfo;
  bool hasServerTimeStamp = false;

  bool IsValid() const { return GameInfo && GameInfo->IsValid(); }
};

struct TournamentsSavedGameResult {
  // 100 ns ticks since year 1 at the moment of saving; a second result in the same tick replaces the first.
  int64_t ResultId = 0;
  std::string Token;
  SavedGameInfo Result;
  // How many levels the game held as won with this one's win: a start that holds fewer never kept that win.
  std::optional<int> WonLevels;

  bool IsValid() const { return !Token.empty() && ResultId > 0 && Result.IsValid(); }
};

using SavedGameResults = std::vector<TournamentsSavedGameResult>;

// The stored list's text; null for none. Reading throws JsonError on anything but such a list.
std::string WriteSavedGameResults(const std::optional<SavedGameResults>& results);
std::optional<SavedGameResults> ReadSavedGameResults(std::string_view text);

class SavedGamesProvider : public Tracked {
 public:
  // 100 ns ticks since year 1, universal time.
  using TickSource = std::function<int64_t()>;

  SavedGamesProvider(std::shared_ptr<IDataProvider> data, std::shared_ptr<TimeStampController> time,
                     TournamentsApiMigration* migration, TickSource ticks = {});

  bool HasSavedGameResults() const { return _results && !_results->empty(); }
  const std::optional<SavedGameResults>& GameResults() const { return _results; }
  // Stores the list and keeps it.
  void SetGameResults(std::optional<SavedGameResults> results);

  // A negative score is not a result. Until what the win changed is on disk, the result is kept out of the
  // requests.
  void SavePassedLevel(int64_t score, const std::string& token, std::optional<int> wonLevels = std::nullopt);
  // Drops the results of wins that the game, which holds `wonLevels` won, did not keep.
  void DropResultsOfLevelsNotHeld(int wonLevels);
  SavedGameInfo CreateGameResult(int64_t score) const;
  void SaveGameResult(int64_t id, const std::string& token, SavedGameInfo info,
                      std::optional<int> wonLevels = std::nullopt);

  void OverrideEmptyTokensForSavedGameResults(const std::string& token);
  void TryApplyServerTimestamp();
  std::optional<OrderedMap<std::string, SavedGameResults>> GetGameResultsToSendPerUser();

  bool IsPending(int64_t id) const;
  void AppToPending(const SavedGameResults& results);
  void RemoveFromPending(const SavedGameResults& results);
  // On success the results also leave the saved list.
  void RemoveFromPending(bool success, const SavedGameResults& results);
  void RemoveFromCache(const SavedGameResults& results);

 private:
  void Store();

  std::shared_ptr<IDataProvider> _data;
  std::shared_ptr<TimeStampController> _time;
  TickSource _ticks;
  std::optional<SavedGameResults> _results;
  std::vector<int64_t> _pending;
  std::vector<int64_t> _unkept;
};

}  // namespace plumbay
