/*
 * Moves two leftovers of the older format out of the data store: a list of game results and a
 * tournament id. The results are read, converted entry by entry and cleared in one call, guarded
 * by a stored flag. The id takes two calls: GetTournamentIdToMigrate reads it without changing
 * anything, so it can be asked for again until FinishMigration overwrites it.
 */
#include "modules/tournaments/storage/api_migration.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "modules/core/data/data_provider.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/protocol/wire_names.h"
#include "modules/tournaments/storage/stored_record.h"

namespace plumbay {
namespace {

// The number must be stored as text and fill that text completely: "42" gives 42, while "42a", "
// 42", an empty text and a bare JSON number give none, as does a value too large for 64 bits.
std::optional<int64_t> WholeNumber(const Json& map, std::string_view key) {
  const auto found = map.find(key);
  if (found == map.end() || !found->is_string()) return std::nullopt;
  const std::string& text = found->get_ref<const std::string&>();
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

// None for an entry that the older release would not have sent either.
std::optional<TournamentsSavedGameResult> Convert(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto id = entry.find("ResultId");
  const auto token = entry.find("Token");
  const auto result = entry.find("Result");
  if (id == entry.end() || !id->is_number_integer() || token == entry.end() || !token->is_string() ||
      result == entry.end() || !result->is_object()) {
    return std::nullopt;
  }
  const auto info = result->find("RequestInfo");
  if (info == result->end() || !info->is_object()) return std::nullopt;
  const auto score = WholeNumber(*info, "score");
  const auto time = WholeNumber(*info, "time");
  // A score of 0 counts as a result, but a time of 0 does not, nor does a ResultId of 0 or an
  // empty token.
  if (!score || !time || *score < 0 || *time <= 0 || id->get<int64_t>() <= 0 ||
      token->get<std::string>().empty()) {
    return std::nullopt;
  }
  // A missing or non-boolean stamp counts as false and does not cost the entry.
  const auto stamped = result->find("hasServerTimeStamp");
  return TournamentsSavedGameResult{
      id->get<int64_t>(),
      token->get<std::string>(),
      {TournamentsGameRequest{*time, *score},
       stamped != result->end() && stamped->is_boolean() && stamped->get<bool>()}};
}

}  // namespace

bool TournamentsApiMigration::AreGamesMigrated() const {
  return TournamentsStorage::ReadRecord<bool>(*_data, std::string(WireNames::GamesMigratedKey))
      .value_or(false);
}

void TournamentsApiMigration::SetGamesMigrated(bool migrated) {
  _data->SetValue(std::string(WireNames::GamesMigratedKey), migrated);
}

std::optional<SavedGameResults> TournamentsApiMigration::GetGamesToMigrate() {
  if (AreGamesMigrated()) return std::nullopt;
  const std::string key(WireNames::SavedGameResultsKey);
  SavedGameResults converted;
  try {
    const std::string text = _data->GetValue<std::string>(key);
    const Json json = text.empty() ? Json() : ParseJson(text);
    // An empty text and a stored null both mean there is no list, which is no error; the flag is
    // still set below.
    if (!json.is_null()) {
      const auto results = json.find("Results");
      if (!json.is_object() || (results != json.end() && !results->is_array() && !results->is_null())) {
        throw JsonError("not a list of older results");
      }
      if (results != json.end() && results->is_array()) {
        for (const Json& entry : *results) {
          // An entry that does not convert is skipped and the others are kept.
          if (auto result = Convert(entry)) converted.push_back(std::move(*result));
        }
      }
    }
  } catch (const std::exception& error) {
    TournamentsAnalytics::OnError("tournaments_migration", "invalid_value");
    // Runs before the key is overwritten below, while the store still holds the text that failed.
    detail::SetAsideUnreadableRecord(*_data, key, TournamentsStorage::LogTag, error, {});
  }
  _data->SetValue(key, std::string("null"));
  SetGamesMigrated(true);
  if (converted.empty()) return std::nullopt;
  return converted;
}

std::optional<std::string> TournamentsApiMigration::GetTournamentIdToMigrate() const {
  try {
    const std::string text = _data->GetValue<std::string>(std::string(WireNames::LegacyTournamentKey));
    if (text.empty()) return std::nullopt;
    const Json json = ParseJson(text);
    if (!json.is_object()) return std::nullopt;
    const auto id = json.find("id");
    if (id == json.end() || !id->is_string() || id->get_ref<const std::string&>().empty())
      return std::nullopt;
    return id->get<std::string>();
  } catch (const std::exception&) {
    // Unreadable text counts as no id; it is neither reported nor changed here.
    return std::nullopt;
  }
}

void TournamentsApiMigration::FinishMigration() {
  // Parses to a JSON null, which GetTournamentIdToMigrate takes as no id.
  _data->SetValue(std::string(WireNames::LegacyTournamentKey), std::string("null"));
}

}  // namespace plumbay
