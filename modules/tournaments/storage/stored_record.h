// Reads one of the module's stored records. Most are JSON texts that the module reads itself, with a `read`
// that throws on a text it cannot take. One that does not read is set aside, sent as a handled failure and
// read as none, so that a damaged store never stops the module from starting.
#pragma once

#include "modules/core/data/stored_record.h"

namespace plumbay::TournamentsStorage {

inline constexpr std::string_view LogTag = "[tournaments]";

void ReportUnreadable(const std::string& key, const std::string& error);

template <class T>
std::optional<T> ReadRecord(IDataProvider& store, const std::string& key) {
  return ReadStoredRecord<T>(store, key, LogTag, ReportUnreadable);
}

template <class Read>
auto ReadTextRecord(IDataProvider& store, const std::string& key, const Read& read) {
  return ReadStoredText(store, key, LogTag, read, ReportUnreadable);
}

}  // namespace plumbay::TournamentsStorage
