// Reads one of the module's stored records; one that cannot be read counts as absent and is set aside.
#pragma once

#include "modules/core/data/stored_record.h"

namespace plumbay {

template <class T>
std::optional<T> ReadStoredRecord(IDataProvider& store, const std::string& key) {
  return ReadStoredRecord<T>(store, key, "[dailychallenge]");
}

}  // namespace plumbay
