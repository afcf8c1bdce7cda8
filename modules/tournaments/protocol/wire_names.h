// The texts and numbers of the tournament server's protocol and of the module's stored keys, in one place,
// because the server and earlier releases of the module rely on each spelling.
#pragma once

#include <string_view>

namespace plumbay::WireNames {

// The bundle's text provider type is spelled the same but is a constant of its own, so changing
// one does not change the other.
inline constexpr std::string_view ModuleName = "Tournaments";
inline constexpr std::string_view ModuleVersion = "1.6.2";
// Independent of ModuleVersion: raising the module's version leaves this path as it is.
inline constexpr std::string_view StatePath = "/2.0";
inline constexpr std::string_view TimePath = "/timestamp";

inline constexpr std::string_view VuidHeader = "X-Mirel-Vuid";
inline constexpr std::string_view VaidHeader = "X-Mirel-Vaid";
inline constexpr std::string_view VersionHeader = "X-Mirel-Version";
inline constexpr std::string_view AbHeader = "X-Mirel-Ab";
inline constexpr std::string_view StateHeader = "X-Mirel-State";
inline constexpr std::string_view ActionHeader = "X-Mirel-Action";
inline constexpr std::string_view TournamentHeader = "X-Mirel-Tournament";
inline constexpr std::string_view LastErrorHeader = "X-Mirel-Last-Error";
inline constexpr std::string_view HashHeader = "X-Mirel-Hash";
inline constexpr std::string_view TimeHeader = "X-Mirel-Time";
inline constexpr std::string_view TimestampHeader = "X-Mirel-Timestamp";
inline constexpr std::string_view UpdateTimeHeader = "X-Mirel-Update-Time";
// Unlike its neighbours, this name carries no "X-Mirel-" prefix.
inline constexpr std::string_view ResponseCodeHeader = "responseCode";

// These keys name values that may already be stored on a device. A changed spelling would leave
// the old value in place but no longer found.
inline constexpr std::string_view UserTokenKey = "TournamentsUserToken";
inline constexpr std::string_view SingleRequestKey = "TournamentsSingleRequest";
inline constexpr std::string_view SingleRequestInfoKey = "TournamentsSingleRequestInfo";
inline constexpr std::string_view SavedGameResultsKey = "TournamentsSavedGameResults";
// Starts with "Tournament", without the "s" its neighbours have, and ends in "Key". The spelling
// must stay, or a value stored under it is missed.
inline constexpr std::string_view GamesMigratedKey = "TournamentGamesMigratedKey";
inline constexpr std::string_view LegacyTournamentKey = "TournamentsTournament";
inline constexpr std::string_view TutorialShownKey = "TournamentsTutorialShown";
inline constexpr std::string_view NextUpdateConfigKey = "tournaments_next_update_h";
// Counted in hours, as is the "_h" setting named above it.
inline constexpr int DefaultNextUpdateHours = 6;

inline constexpr int MaxRetryCount = 3;
inline constexpr int MaxErrorMessageLength = 256;

}  // namespace plumbay::WireNames
