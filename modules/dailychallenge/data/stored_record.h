// Reads one of the module's stored records; one that cannot be read counts as absent, is set aside and is
// reported.
#pragma once

#include "modules/core/data/stored_record.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"

namespace plumbay {

template <class T>
std::optional<T> ReadStoredRecord(IDataProvider& store, const std::string& key) {
  return ReadStoredRecord<T>(store, key, "[dailychallenge]", DailyChallengeAnalytics::UnreadableRecord);
}

}  // namespace plumbay
