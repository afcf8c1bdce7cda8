/*
 * Keeps finished level results as a JSON list in the store until a request has delivered them. A
 * saved result passes through several gates before GetGameResultsToSendPerUser hands it out: a
 * user token, a time on the server's clock, its win written to disk, and no request already
 * carrying it. The caller marks handed-out results with AppToPending and ends that with
 * RemoveFromPending, which on success also deletes them. The pending and unkept ids live in memory
 * only, so a restart forgets them while the list survives. Changes to the list are stored at once.
 */
#include "modules/tournaments/storage/saved_games.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "modules/core/data/data_provider.h"
#include "modules/tournaments/backend/time_stamp_controller.h"
#include "modules/tournaments/protocol/wire_names.h"
#include "modules/tournaments/storage/api_migration.h"
#include "modules/tournaments/storage/stored_record.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {
namespace {

const std::string ResultsKey(WireNames::SavedGameResultsKey);

[[noreturn]] void Refuse(std::string_view what) {
  throw JsonError("A saved tournament result's \"" + std::string(what) + "\" has the wrong type");
}

// A missing key and a value of the wrong type are refused alike. The check is passed as a pointer
// to one of Json's own is_ methods, so one function serves every type.
const Json& Expect(const Json& object, std::string_view key, bool (Json::*is)() const noexcept) {
  const auto found = object.find(key);
  if (found == object.end() || !((*found).*is)()) Refuse(key);
  return *found;
}

int64_t Integer(const Json& object, std::string_view key) {
  const Json& value = Expect(object, key, &Json::is_number_integer);
  // is_number_integer also accepts unsigned numbers, and one above INT64_MAX would turn negative
  // in the conversion below.
  if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{INT64_MAX}) Refuse(key);
  return value.get<int64_t>();
}

TournamentsSavedGameResult ReadResult(const Json& json) {
  if (!json.is_object()) Refuse("entry");
  TournamentsSavedGameResult result;
  result.ResultId = Integer(json, "ResultId");
  // A missing or null token leaves the string empty, which is a normal state:
  // OverrideEmptyTokensForSavedGameResults fills it in once a token is known.
  const auto token = json.find("Token");
  if (token != json.end() && !token->is_null())
    result.Token = Expect(json, "Token", &Json::is_string).get<std::string>();
  const Json& info = Expect(json, "Result", &Json::is_object);
  const auto game = info.find("GameInfo");
  // Null is what WriteSavedGameResults writes for a result without game data, so it has to read
  // back as no value.
  if (game != info.end() && !game->is_null()) {
    if (!game->is_object()) Refuse("GameInfo");
    result.Result.GameInfo = TournamentsGameRequest{Integer(*game, "time"), Integer(*game, "score")};
  }
  result.Result.hasServerTimeStamp = Expect(info, "hasServerTimeStamp", &Json::is_boolean).get<bool>();
  // The writer leaves this key out when there is no count. A key that is present must hold a
  // number, so null is refused here, unlike for the token.
  if (json.contains("WonLevels")) {
    const int64_t won = Integer(json, "WonLevels");
    if (won < 0 || won > INT32_MAX) Refuse("WonLevels");
    result.WonLevels = static_cast<int>(won);
  }
  return result;
}

}  // namespace

std::string WriteSavedGameResults(const std::optional<SavedGameResults>& results) {
  // None and an empty list stay distinct in the store: "null" for the first, "[]" for the second.
  if (!results) return "null";
  Json list = Json::array();
  for (const TournamentsSavedGameResult& result : *results) {
    Json info = Json::object();
    info["GameInfo"] = result.Result.GameInfo ? Json{{"time", result.Result.GameInfo->time},
                                                     {"score", result.Result.GameInfo->score}}
                                              : Json(nullptr);
    info["hasServerTimeStamp"] = result.Result.hasServerTimeStamp;
    Json entry{{"ResultId", result.ResultId}, {"Token", result.Token}, {"Result", std::move(info)}};
    if (result.WonLevels) entry["WonLevels"] = *result.WonLevels;
    list.push_back(std::move(entry));
  }
  return list.dump();
}

std::optional<SavedGameResults> ReadSavedGameResults(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const Json json = ParseJson(text);
  if (json.is_null()) return std::nullopt;
  if (!json.is_array()) Refuse("list");
  SavedGameResults results;
  // One bad entry throws and so rejects the whole list.
  for (const Json& entry : json) results.push_back(ReadResult(entry));
  return results;
}

SavedGamesProvider::SavedGamesProvider(std::shared_ptr<IDataProvider> data,
                                       std::shared_ptr<TimeStampController> time,
                                       TournamentsApiMigration* migration, TickSource ticks)
    : _data(std::move(data)), _time(std::move(time)), _ticks(std::move(ticks)) {
  if (!_ticks) _ticks = [] { return Clock::UtcNow().Ticks(); };
  // Migrated results take the place of the stored list, which is then not read at all.
  if (auto migrated = migration ? migration->GetGamesToMigrate() : std::nullopt) {
    SetGameResults(std::move(migrated));
    return;
  }
  // A damaged list cannot be sent; starting afresh keeps the module working.
  _results =
      TournamentsStorage::ReadTextRecord(*_data, ResultsKey, ReadSavedGameResults).value_or(std::nullopt);
}

void SavedGamesProvider::SetGameResults(std::optional<SavedGameResults> results) {
  _results = std::move(results);
  Store();
}

void SavedGamesProvider::Store() { _data->SetValue(ResultsKey, WriteSavedGameResults(_results)); }

void SavedGamesProvider::SavePassedLevel(int64_t score, const std::string& token,
                                         std::optional<int> wonLevels) {
  if (score < 0) return;
  // The tick of saving doubles as the result's id, by which the pending, unkept and saved lists
  // refer to it.
  const int64_t id = _ticks();
  SaveGameResult(id, token, CreateGameResult(score), wonLevels);
  // Sent before the win is kept, it would count for a level that the next start plays again.
  _unkept.push_back(id);
  // Until the callback erases the id, GetGameResultsToSendPerUser passes the result over. If the
  // process ends first, the id is lost with the memory, and DropResultsOfLevelsNotHeld has to
  // settle whether the win was kept.
  TovanikAnalytics::KeptFirst::WhenKept(Guarded(this, [this, id] { std::erase(_unkept, id); }));
}

void SavedGamesProvider::DropResultsOfLevelsNotHeld(int wonLevels) {
  if (!_results) return;
  const auto dropped = std::erase_if(*_results, [wonLevels](const TournamentsSavedGameResult& result) {
    // With 4 levels held, a result saved at 5 goes and one saved at 4 stays. A result without a
    // count cannot be judged and stays too.
    return result.WonLevels && *result.WonLevels > wonLevels;
  });
  if (dropped > 0) Store();
}

SavedGameInfo SavedGamesProvider::CreateGameResult(int64_t score) const {
  // Without a server time the device's own time is kept, and moved onto the server's clock later.
  const bool stamped = _time->HasServerTimeStamp();
  const int64_t time = stamped ? _time->ServerTimeStamp() : TimeStampController::DeviceUnixNow();
  return {TournamentsGameRequest{time, score}, stamped};
}

void SavedGamesProvider::SaveGameResult(int64_t id, const std::string& token, SavedGameInfo info,
                                        std::optional<int> wonLevels) {
  if (!_results) _results.emplace();
  TournamentsSavedGameResult result{id, token, info, wonLevels};
  const auto same = std::ranges::find(*_results, id, &TournamentsSavedGameResult::ResultId);
  // A result with the same id is replaced where it stands, so the order of the list is unchanged.
  if (same != _results->end()) {
    *same = std::move(result);
  } else {
    _results->push_back(std::move(result));
  }
  Store();
}

void SavedGamesProvider::OverrideEmptyTokensForSavedGameResults(const std::string& token) {
  if (token.empty() || !_results) return;
  bool changed = false;
  for (TournamentsSavedGameResult& result : *_results) {
    // Results that already have a token keep it, since they may belong to an earlier user.
    if (!result.Token.empty()) continue;
    result.Token = token;
    changed = true;
  }
  if (changed) Store();
}

void SavedGamesProvider::TryApplyServerTimestamp() {
  if (!HasSavedGameResults() || !_time->HasServerTimeStamp()) return;
  bool changed = false;
  const int64_t deviceNow = TimeStampController::DeviceUnixNow();
  for (TournamentsSavedGameResult& result : *_results) {
    SavedGameInfo& info = result.Result;
    // The flag set below makes the shift happen once per result. A second pass would move an
    // already corrected time again, and a repeated request would no longer carry the same time.
    if (!info.GameInfo || info.hasServerTimeStamp) continue;
    int64_t corrected = _time->ApplyServerTimeStamp(info.GameInfo->time);
    if (corrected > deviceNow) corrected = _time->ServerTimeStamp();
    info.GameInfo->time = corrected;
    info.hasServerTimeStamp = true;
    changed = true;
  }
  if (changed) Store();
}

std::optional<OrderedMap<std::string, SavedGameResults>> SavedGamesProvider::GetGameResultsToSendPerUser() {
  if (!HasSavedGameResults()) return std::nullopt;
  // Runs before the grouping so that results saved without a server time can go out in this same
  // round, if that time is known by now.
  TryApplyServerTimestamp();
  OrderedMap<std::string, SavedGameResults> groups;
  for (const TournamentsSavedGameResult& result : *_results) {
    // Whatever is held back here stays in the saved list and is looked at again on the next call.
    if (!result.IsValid() || IsPending(result.ResultId) || !result.Result.hasServerTimeStamp ||
        std::ranges::find(_unkept, result.ResultId) != _unkept.end())
      continue;
    groups[result.Token].push_back(result);
  }
  // The map can be empty when every result is held back. None means that nothing is saved at all.
  return groups;
}

bool SavedGamesProvider::IsPending(int64_t id) const {
  return std::ranges::find(_pending, id) != _pending.end();
}

void SavedGamesProvider::AppToPending(const SavedGameResults& results) {
  for (const TournamentsSavedGameResult& result : results) _pending.push_back(result.ResultId);
}

void SavedGamesProvider::RemoveFromPending(const SavedGameResults& results) {
  for (const TournamentsSavedGameResult& result : results) {
    const auto found = std::ranges::find(_pending, result.ResultId);
    // Takes out one entry per result, so an id that was added twice would need two removals.
    if (found != _pending.end()) _pending.erase(found);
  }
}

void SavedGamesProvider::RemoveFromPending(bool success, const SavedGameResults& results) {
  // The ids are released on failure as well. The results are then still saved and can be grouped
  // into the next request.
  RemoveFromPending(results);
  if (success) RemoveFromCache(results);
}

void SavedGamesProvider::RemoveFromCache(const SavedGameResults& results) {
  if (!_results) return;
  bool removed = false;
  for (const TournamentsSavedGameResult& result : results) {
    const auto found = std::ranges::find(*_results, result.ResultId, &TournamentsSavedGameResult::ResultId);
    // A result that has already left the list is skipped, and the store is written only if
    // something was removed.
    if (found == _results->end()) continue;
    _results->erase(found);
    removed = true;
  }
  if (removed) Store();
}

}  // namespace plumbay
