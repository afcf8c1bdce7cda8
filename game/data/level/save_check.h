// Saves carry no checksum, so a damaged file can still decode. Before a record is used it must be one that
// the game could have written. For a level: a level that ships, a board whose holes and locks are where the
// level has them and where nothing stands on a cell that is not open, hands of three valid stacks, and
// counters that are not negative. Failing records are passed over as undecodable.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/data/level/game_data.h"
#include "game/data/profiles/profile_records.h"
#include "game/rules/settings/game_settings.h"

namespace plumbay {

// The shipped level of that id, or null when there is none.
using LevelLookup = std::function<std::shared_ptr<const LevelConfig>(const std::string& levelId)>;

// Without a lookup only the record's own consistency is checked.
bool IsPlausibleLevel(const GameDataBase& data, const LevelLookup& levels);
bool IsPlausibleLevel(const GameDataMultiplayer& data, const LevelLookup& levels);

bool IsPlausibleProfile(const GameProfileData& data);
// Counters only grow, a little at a time, and a completed tutorial stays completed, until the profile is
// deleted with its files.
bool CanFollow(const GameProfileData& latest, const GameProfileData& previous);

bool IsPlausibleProfile(const UserProfileData& data);
// A recorded version is never dropped, nor goes back from one that clears old data to one before it.
bool CanFollow(const UserProfileData& latest, const UserProfileData& previous);

}  // namespace plumbay
