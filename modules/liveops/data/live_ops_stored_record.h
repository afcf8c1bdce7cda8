// Reads one of the module's stored records. One that does not read is set aside, sent as a handled failure
// and read as none, so that a damaged store never stops the module from starting.
#pragma once

#include "modules/core/data/stored_record.h"
#include "modules/liveops/analytics/live_ops_analytics.h"

namespace plumbay {

template <class T>
std::optional<T> ReadLiveOpsRecord(IDataProvider& store, const std::string& key) {
  return ReadStoredRecord<T>(store, key, "[liveops]", LiveOpsAnalytics::UnreadableRecord);
}

}  // namespace plumbay
