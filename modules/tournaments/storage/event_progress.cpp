/*
 * Keeps one tournament's progress and turns it into JSON text and back. The rank and score lists
 * share the leaderboard index but may differ in length, so ModifySeenData checks each list on its
 * own. Custom values are a plain list searched from the front by key, and SetCustomValue replaces
 * the value of a key it finds instead of adding a second entry. Reading leaves a missing member at
 * its default and rejects the whole record for a wrong type in a member read through ReadMember.
 */
#include "modules/tournaments/storage/event_progress.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/json.h"

namespace plumbay {
namespace {

void RequireKey(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("key");
}

// A missing or null member leaves the target as it was, so the struct's defaults stand. The
// library's own error is turned into a JsonError, the kind that ReadEventProgress promises.
template <class T>
void ReadMember(const Json& json, const char* key, T& into) {
  const auto found = json.find(key);
  if (found == json.end() || found->is_null()) return;
  try {
    into = found->get<T>();
  } catch (const nlohmann::json::exception&) {
    throw JsonError(std::string("A tournament progress's \"") + key + "\" has the wrong type");
  }
}

}  // namespace

// Ranks {4, 9} without scores get the scores {0, 0}. A score list that has entries is left alone,
// even when it is shorter.
void TournamentsEventProgress::TryPopulateSeen() {
  if (!SeenPlayerRanks.empty() && SeenPlayerScores.empty())
    SeenPlayerScores.assign(SeenPlayerRanks.size(), 0);
}

// Appends, so a second call lengthens the lists; a count of 0 or less adds nothing.
void TournamentsEventProgress::CreateSeenData(int count) {
  for (int i = 0; i < count; ++i) {
    SeenPlayerRanks.push_back(0);
    SeenPlayerScores.push_back(0);
  }
}

void TournamentsEventProgress::ModifySeenData(size_t index, int rank, int score) {
  // The lists grow only when the boards are first visited, so a board added later has no entry yet.
  if (rank >= 0 && index >= SeenPlayerRanks.size()) SeenPlayerRanks.resize(index + 1, -1);
  // -1 fills the gap as "nothing stored": scores {7} with index 2 and score 5 become {7, -1, 5}.
  // The size test keeps resize from shortening a longer list.
  if (score >= 0 && index >= SeenPlayerScores.size()) SeenPlayerScores.resize(index + 1, -1);
  if (rank >= 0) SeenPlayerRanks[index] = rank;
  if (score >= 0) SeenPlayerScores[index] = score;
}

int TournamentsEventProgress::GetSeenPlayerRanks(LeaderboardType type) const {
  // Any other board gets an index that no list reaches, so the bounds test below answers -1 for
  // it.
  const size_t index = type == LeaderboardType::total_score ? 0
                       : type == LeaderboardType::max_score ? 1
                                                            : SIZE_MAX;
  return index < SeenPlayerRanks.size() ? SeenPlayerRanks[index] : -1;
}

bool TournamentsEventProgress::SetCustomValue(std::string_view key, std::optional<std::string> value) {
  RequireKey(key);
  const auto entry = std::ranges::find(CustomValues, key, &SimpleKeyValue::Key);
  if (entry == CustomValues.end()) {
    CustomValues.push_back({std::string(key), std::move(value)});
    return true;
  }
  // No value and an empty text differ here, so changing one into the other returns true.
  if (entry->Value == value) return false;
  entry->Value = std::move(value);
  return true;
}

bool TournamentsEventProgress::IsCustomValue(std::string_view key) const {
  return std::ranges::find(CustomValues, key, &SimpleKeyValue::Key) != CustomValues.end();
}

bool TournamentsEventProgress::GetCustomValue(std::string_view key, std::optional<std::string>& value) const {
  RequireKey(key);
  const auto entry = std::ranges::find(CustomValues, key, &SimpleKeyValue::Key);
  // A missing key and a key stored without a value both leave the output empty; the return value
  // tells them apart.
  value = entry == CustomValues.end() ? std::nullopt : entry->Value;
  return entry != CustomValues.end();
}

std::string WriteEventProgress(const TournamentsEventProgress& progress) {
  Json values = Json::array();
  for (const SimpleKeyValue& entry : progress.CustomValues) {
    // A missing value is written as null, which reads back as none.
    values.push_back(Json{{"Key", entry.Key}, {"Value", entry.Value ? Json(*entry.Value) : Json(nullptr)}});
  }
  return Json{{"SeenPlayerRanks", progress.SeenPlayerRanks},
              {"SeenPlayerScores", progress.SeenPlayerScores},
              {"VisitedTournamentScreen", progress.VisitedTournamentScreen},
              {"VisitedLeaderboards", progress.VisitedLeaderboards},
              {"InitialGamesToCalibrate", progress.InitialGamesToCalibrate},
              {"PendingScore", progress.PendingScore},
              {"CalibrationEventSend", progress.CalibrationEventSend},
              {"NewTournamentEventSend", progress.NewTournamentEventSend},
              {"FinishEventSend", progress.FinishEventSend},
              {"CustomValues", std::move(values)}}
      .dump();
}

TournamentsEventProgress ReadEventProgress(std::string_view text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw JsonError("A tournament progress is not an object");
  TournamentsEventProgress progress;
  ReadMember(json, "SeenPlayerRanks", progress.SeenPlayerRanks);
  ReadMember(json, "SeenPlayerScores", progress.SeenPlayerScores);
  ReadMember(json, "VisitedTournamentScreen", progress.VisitedTournamentScreen);
  ReadMember(json, "VisitedLeaderboards", progress.VisitedLeaderboards);
  ReadMember(json, "InitialGamesToCalibrate", progress.InitialGamesToCalibrate);
  ReadMember(json, "PendingScore", progress.PendingScore);
  ReadMember(json, "CalibrationEventSend", progress.CalibrationEventSend);
  ReadMember(json, "NewTournamentEventSend", progress.NewTournamentEventSend);
  ReadMember(json, "FinishEventSend", progress.FinishEventSend);
  const auto values = json.find("CustomValues");
  if (values != json.end() && values->is_array()) {
    for (const Json& entry : *values) {
      if (!entry.is_object()) continue;
      SimpleKeyValue value;
      ReadMember(entry, "Key", value.Key);
      // Anything but a string counts as no value, and the entry still works as a flag through its
      // key.
      if (const auto found = entry.find("Value"); found != entry.end() && found->is_string())
        value.Value = found->get<std::string>();
      // SetCustomValue and GetCustomValue refuse an empty key, so such an entry is dropped.
      if (!value.Key.empty()) progress.CustomValues.push_back(std::move(value));
    }
  }
  return progress;
}

}  // namespace plumbay
