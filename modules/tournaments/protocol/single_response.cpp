/*
 * Turns the text of a tournament answer into a BackendSingleResponse and back, and judges whether
 * the parts of such a record are usable. Reading goes from ReadSingleResponse down through one
 * reader per object, and a member of the wrong type throws from whatever depth it is found at, so
 * the caller gets a complete record or none. Reading checks types, not sense: a missing name or a
 * null trophy gets through and is refused later by the IsValid methods, which have to be called
 * separately. Writing mirrors reading, so that a record written out and read again passes or fails
 * the same checks.
 */
#include "modules/tournaments/protocol/single_response.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace plumbay {
namespace {

// Unix seconds of the calendar's first and last second, with a day kept free for the zone's offset.
constexpr int64_t EarliestClaim = -62'135'596'800 + 86'400;
// Works out to 253402214399, the last second of 30 December 9999 in UTC. Moving that by a zone's
// offset of less than a day still lands inside year 9999.
constexpr int64_t LatestClaim = 253'402'300'799 - 86'400;

// Throws through all the readers above it, so no half-read record reaches the caller. Being
// noreturn, it lets a reader use the value straight after the type test.
[[noreturn]] void Refuse(std::string_view key) {
  throw JsonError("The tournament answer's \"" + std::string(key) + "\" has the wrong type");
}

// Null counts as absent.
const Json* Member(const Json& object, std::string_view key) {
  const auto found = object.find(key);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Leaves the target untouched when the member is absent or null, so the struct's own default
// stands. For a name that default is the empty text, which IsValid then refuses.
void ReadText(const Json& object, std::string_view key, std::string& into) {
  if (const Json* value = Member(object, key)) {
    if (!value->is_string()) Refuse(key);
    into = value->get_ref<const std::string&>();
  }
}

// The optional is filled only once the member is known to be there, so absent stays distinct from
// empty: a missing "award" gives no value, while "award": "" gives an empty text. The emplaced
// string selects the plain overload, which does the type check.
void ReadText(const Json& object, std::string_view key, std::optional<std::string>& into) {
  if (Member(object, key)) ReadText(object, key, into.emplace());
}

void ReadFlag(const Json& object, std::string_view key, bool& into) {
  if (const Json* value = Member(object, key)) {
    if (!value->is_boolean()) Refuse(key);
    into = value->get<bool>();
  }
}

// Whole numbers only; one beyond 64 bits refuses the answer rather than wrapping.
void ReadInteger(const Json& object, std::string_view key, int64_t& into) {
  const Json* value = Member(object, key);
  if (!value) return;
  // Unsigned has to be tested first, because is_number_integer is also true for unsigned values
  // and reading those as int64_t would wrap. For example 9223372036854775807 is accepted and
  // 9223372036854775808 is refused. A number with a fraction part, even 5.0, is neither kind and
  // ends in the last branch.
  if (value->is_number_unsigned()) {
    const auto number = value->get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) Refuse(key);
    into = static_cast<int64_t>(number);
  } else if (value->is_number_integer()) {
    into = value->get<int64_t>();
  } else {
    Refuse(key);
  }
}

// Gives null for an absent or null member, which callers take as "leave it out"; any other value
// that is not an object refuses the answer.
const Json* ObjectMember(const Json& object, std::string_view key) {
  const Json* value = Member(object, key);
  if (value && !value->is_object()) Refuse(key);
  return value;
}

const Json* ArrayMember(const Json& object, std::string_view key) {
  const Json* value = Member(object, key);
  if (value && !value->is_array()) Refuse(key);
  return value;
}

void RequireObject(const Json& entry, std::string_view key) {
  if (!entry.is_object()) Refuse(key);
}

// A list whose null entries stay, so that the checks can refuse them.
template <class Entry>
void ReadList(const Json& object, std::string_view key, Entry (*read)(const Json&),
              std::optional<std::vector<std::optional<Entry>>>& into) {
  const Json* list = ArrayMember(object, key);
  // An absent list leaves the optional empty, while [] fills it with an empty vector. The checks
  // tell the two apart: a tournament without "scores" can pass but one with empty scores cannot,
  // and for trophies it is the other way round.
  if (!list) return;
  auto& entries = into.emplace();
  for (const Json& entry : *list) {
    if (entry.is_null()) {
      // Adds an empty optional in the null's place, so [null, {...}] gives two entries and the
      // IsValid of the owner sees the gap.
      entries.emplace_back();
    } else {
      RequireObject(entry, key);
      entries.emplace_back(read(entry));
    }
  }
}

TournamentTrophyResponse ReadTrophy(const Json& json) {
  TournamentTrophyResponse trophy;
  ReadText(json, "award", trophy.award);
  ReadText(json, "type", trophy.type);
  ReadText(json, "medal", trophy.medal);
  ReadInteger(json, "max_place", trophy.max_place);
  return trophy;
}

TournamentInfoResponse ReadInfo(const Json& json) {
  TournamentInfoResponse info;
  ReadText(json, "name", info.name);
  ReadText(json, "ulvas", info.ulvas);
  ReadFlag(json, "is_silent", info.is_silent);
  ReadInteger(json, "start_time", info.start_time);
  ReadInteger(json, "end_time", info.end_time);
  ReadList(json, "trophies", &ReadTrophy, info.trophies);
  return info;
}

TournamentLeaderboardResponse ReadEntry(const Json& json) {
  TournamentLeaderboardResponse entry;
  ReadText(json, "u", entry.u);
  ReadFlag(json, "p", entry.p);
  ReadInteger(json, "ms", entry.ms);
  ReadInteger(json, "mt", entry.mt);
  ReadInteger(json, "ts", entry.ts);
  ReadInteger(json, "tt", entry.tt);
  return entry;
}

AchievementResponse ReadAchievement(const Json& json) {
  AchievementResponse achievement;
  ReadText(json, "trophy", achievement.trophy);
  ReadText(json, "award", achievement.award);
  ReadText(json, "type", achievement.type);
  ReadText(json, "medal", achievement.medal);
  ReadFlag(json, "is_silent", achievement.is_silent);
  ReadInteger(json, "claimed_at", achievement.claimed_at);
  return achievement;
}

TournamentResponse ReadTournament(const Json& json) {
  TournamentResponse tournament;
  ReadText(json, "uuid", tournament.uuid);
  ReadText(json, "status", tournament.status);
  ReadInteger(json, "games_left", tournament.games_left);
  ReadInteger(json, "timezone", tournament.timezone);
  ReadInteger(json, "score_group", tournament.score_group);
  // Without "info" the optional stays empty, which IsValid accepts.
  if (const Json* info = ObjectMember(json, "info")) tournament.info = ReadInfo(*info);
  ReadList(json, "scores", &ReadEntry, tournament.scores);
  if (const Json* achievements = ArrayMember(json, "achievements")) {
    auto& list = tournament.achievements.emplace();
    for (const Json& entry : *achievements) {
      // Unlike the lists read by ReadList, this one skips a null entry. An entry that is some
      // other non-object still refuses the whole answer.
      if (entry.is_null()) continue;
      RequireObject(entry, "achievements");
      AchievementResponse achievement = ReadAchievement(entry);
      // A date outside the calendar costs just this achievement and not the answer. A missing
      // "claimed_at" reads as 0, which lies inside the range, so that entry is kept here and it is
      // AchievementResponse::IsValid that refuses it.
      if (achievement.claimed_at < EarliestClaim || achievement.claimed_at > LatestClaim) continue;
      list.push_back(std::move(achievement));
    }
  }
  return tournament;
}

// Leaves the key out when there is no text, so that reading the result again gives an empty
// optional and not an empty text.
void WriteOptional(Json& into, std::string_view key, const std::optional<std::string>& text) {
  if (text) into[std::string(key)] = *text;
}

Json WriteInfo(const TournamentInfoResponse& info) {
  Json json = Json::object();
  json["name"] = info.name;
  WriteOptional(json, "ulvas", info.ulvas);
  json["is_silent"] = info.is_silent;
  json["start_time"] = info.start_time;
  json["end_time"] = info.end_time;
  if (info.trophies) {
    // The reference points into json, so nothing may be added to json itself while the list is
    // being filled.
    Json& list = json["trophies"] = Json::array();
    for (const auto& trophy : *info.trophies) {
      if (!trophy) {
        // A null entry is written back as null. Dropping it would make a list that IsValid refuses
        // pass after being stored and read again.
        list.push_back(nullptr);
        continue;
      }
      Json entry = Json::object();
      WriteOptional(entry, "award", trophy->award);
      entry["type"] = trophy->type;
      entry["medal"] = trophy->medal;
      entry["max_place"] = trophy->max_place;
      list.push_back(std::move(entry));
    }
  }
  return json;
}

// Counterpart of ReadTournament: a member added to one has to be added to the other, or it is lost
// when a record is written and read back. Absent optionals write no key, and empty lists write [].
Json WriteTournament(const TournamentResponse& tournament) {
  Json json = Json::object();
  json["uuid"] = tournament.uuid;
  json["status"] = tournament.status;
  json["games_left"] = tournament.games_left;
  json["timezone"] = tournament.timezone;
  json["score_group"] = tournament.score_group;
  if (tournament.info) json["info"] = WriteInfo(*tournament.info);
  if (tournament.scores) {
    Json& list = json["scores"] = Json::array();
    for (const auto& entry : *tournament.scores) {
      if (!entry) {
        list.push_back(nullptr);
        continue;
      }
      // Each inner pair starts with a text, which makes nlohmann's list constructor build an
      // object here and not an array of arrays.
      list.push_back(Json{{"u", entry->u},
                          {"p", entry->p},
                          {"ms", entry->ms},
                          {"mt", entry->mt},
                          {"ts", entry->ts},
                          {"tt", entry->tt}});
    }
  }
  if (tournament.achievements) {
    Json& list = json["achievements"] = Json::array();
    for (const auto& entry : *tournament.achievements) {
      list.push_back(Json{{"trophy", entry.trophy},
                          {"award", entry.award},
                          {"type", entry.type},
                          {"medal", entry.medal},
                          {"is_silent", entry.is_silent},
                          {"claimed_at", entry.claimed_at}});
    }
  }
  return json;
}

// Both texts must be among the known ones; a single unknown one, such as the medal "platinum",
// makes the trophy or achievement invalid.
bool KnownKinds(std::string_view type, std::string_view medal) {
  return LeaderboardTypeFromWire(type) != LeaderboardType::None &&
         TrophyTypeFromWire(medal) != TrophyType::None;
}

}  // namespace

// The comparison is exact and case-sensitive, so "Max_Score" gives None.
LeaderboardType LeaderboardTypeFromWire(std::string_view text) {
  if (text == "total_score") return LeaderboardType::total_score;
  if (text == "max_score") return LeaderboardType::max_score;
  return LeaderboardType::None;
}

TrophyType TrophyTypeFromWire(std::string_view text) {
  if (text == "gold") return TrophyType::Gold;
  if (text == "silver") return TrophyType::Silver;
  if (text == "bronze") return TrophyType::Bronze;
  if (text == "copper") return TrophyType::Copper;
  return TrophyType::None;
}

// A missing "max_place" was left at 0 and therefore fails here. The award must be present and more
// than blanks, and is tested for presence before it is read.
bool TournamentTrophyResponse::IsValid() const {
  return max_place > 0 && KnownKinds(type, medal) && award && !IsBlank(*award);
}

// The end must lie after the start: 100 to 101 passes, 100 to 100 does not. The trophies must be
// present but may be an empty list, since all_of holds for an empty range.
bool TournamentInfoResponse::IsValid() const {
  if (name.empty() || start_time <= 0 || end_time <= 0 || start_time >= end_time || !trophies) return false;
  return std::ranges::all_of(*trophies, [](const auto& trophy) { return trophy && trophy->IsValid(); });
}

// Zeros pass, so an entry whose numbers were missing on the wire is still valid as long as it has
// a "u".
bool TournamentLeaderboardResponse::IsValid() const {
  return !u.empty() && ms >= 0 && mt >= 0 && ts >= 0 && tt >= 0;
}

// The award text is not required here, unlike in TournamentTrophyResponse.
bool AchievementResponse::IsValid() const {
  return !trophy.empty() && claimed_at > 0 && KnownKinds(type, medal);
}

// A missing info or missing scores do not fail this check; whether they may be missing is decided
// by the caller. Offsets from -12 to 12 pass. The status, games_left, score_group and achievements
// have no part in the result.
bool TournamentResponse::IsValid() const {
  if (uuid.empty() || timezone < -MaxTimeZone || timezone > MaxTimeZone) return false;
  if (info && !info->IsValid()) return false;
  if (!scores) return true;
  if (scores->empty()) return false;
  // This has to come before the search below, which reads each entry without testing it for null.
  // Scores also need at least one entry with "p" set.
  if (!std::ranges::all_of(*scores, [](const auto& entry) { return entry && entry->IsValid(); }))
    return false;
  return std::ranges::any_of(*scores, [](const auto& entry) { return entry->p; });
}

// The final record wins over the current tournament when both are present. The pointer leads into
// this object, so it is no longer usable once that record is reset, for instance by ClearFinish,
// or the object is gone.
const TournamentResponse* BackendSingleResponse::GetActualTournamentResponse() const {
  if (tournament_result) return &*tournament_result;
  return tournament ? &*tournament : nullptr;
}

// Looks at the current tournament alone: an answer that holds just a tournament_result gives
// nothing.
std::optional<std::string> BackendSingleResponse::GetLastTournamentUuid() const {
  return tournament ? std::optional(tournament->uuid) : std::nullopt;
}

BackendSingleResponse ReadSingleResponse(std::string_view text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw JsonError("The tournament answer is not an object");
  BackendSingleResponse response;
  ReadText(json, "username", response.username);
  if (const Json* application = ObjectMember(json, "application")) {
    // An "application" object without the flag still fills the optional, with false, so it differs
    // from an answer that has no application at all.
    ReadFlag(*application, "has_max_score", response.application.emplace().has_max_score);
  }
  if (const Json* tournament = ObjectMember(json, "tournament"))
    response.tournament = ReadTournament(*tournament);
  if (const Json* result = ObjectMember(json, "tournament_result"))
    response.tournament_result = ReadTournament(*result);
  return response;
}

// IsUpdatedFromServer is not written, so a record that was stored and read back starts with it
// false.
std::string WriteSingleResponse(const BackendSingleResponse& response) {
  Json json = Json::object();
  WriteOptional(json, "username", response.username);
  if (response.application)
    json["application"] = Json{{"has_max_score", response.application->has_max_score}};
  if (response.tournament) json["tournament"] = WriteTournament(*response.tournament);
  if (response.tournament_result) json["tournament_result"] = WriteTournament(*response.tournament_result);
  return json.dump();
}

std::optional<DateTime> ClaimDate(const AchievementResponse& achievement) {
  // Repeats the reader's range test, because a record can also be filled without ReadTournament.
  // Values in this range are far below 2 to the power of 53, so the conversion to double loses no
  // seconds.
  if (achievement.claimed_at < EarliestClaim || achievement.claimed_at > LatestClaim) return std::nullopt;
  return DateTime::FromUnixSeconds(static_cast<double>(achievement.claimed_at)).ToLocalTime();
}

}  // namespace plumbay
