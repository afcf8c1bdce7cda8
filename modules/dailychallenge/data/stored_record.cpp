/*
 * Logs why a stored record could not be read and copies its text to a side key.
 */
#include "modules/dailychallenge/data/stored_record.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace plumbay::detail {

void KeepUnreadableRecord(IDataProvider& store, const std::string& key, const std::exception& error) {
  Log::Warning(
      fmt::format("[dailychallenge] The record {} cannot be read and is set aside: {}", key, error.what()));
  // Reading the raw text can throw as well; catching that here lets the caller carry on without
  // the record.
  try {
    store.SetValue(key + ".Unreadable", store.GetValue<std::string>(key));
  } catch (const std::exception& keepError) {
    Log::Warning(fmt::format("[dailychallenge] Its text cannot be kept either: {}", keepError.what()));
  }
}

}  // namespace plumbay::detail
