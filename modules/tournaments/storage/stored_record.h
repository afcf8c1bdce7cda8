// Reads one of the module's stored records. Most are JSON texts that the module reads itself, with a `read`
// that throws on a text it cannot take. One that does not read is set aside, sent as a handled failure and
// read as none, so that a damaged store never stops the module from starting.
#pragma once

#include <type_traits>

#include "modules/core/data/stored_record.h"

namespace plumbay::TournamentsStorage {

inline constexpr std::string_view LogTag = "[tournaments]";

void ReportUnreadable(const std::string& key, const std::string& error);

template <class T>
std::optional<T> ReadRecord(IDataProvider& store, const std::string& key) {
  return ReadStoredRecord<T>(store, key, LogTag, ReportUnreadable);
}

template <class Read>
auto ReadTextRecord(IDataProvider& store, const std::string& key, const Read& read)
    -> std::optional<std::invoke_result_t<const Read&, const std::string&>> {
  if (!store.HasKey(key)) return std::nullopt;
  try {
    return read(store.GetValue<std::string>(key));
  } catch (const std::exception& error) {
    detail::SetAsideUnreadableRecord(store, key, LogTag, error, ReportUnreadable);
    return std::nullopt;
  }
}

}  // namespace plumbay::TournamentsStorage
