#include "modules/core/data/stored_record.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace plumbay::detail {

void SetAsideUnreadableRecord(IDataProvider& store, const std::string& key, std::string_view logTag,
                              const std::exception& error, const UnreadableRecordReport& report) {
  Log::Warning(
      fmt::format("{} The record {} cannot be read and is set aside: {}", logTag, key, error.what()));
  try {
    store.SetValue(key + ".Unreadable", store.GetValue<std::string>(key));
  } catch (const std::exception& keepError) {
    Log::Warning(fmt::format("{} Its text cannot be kept either: {}", logTag, keepError.what()));
  }
  if (report) report(key, error.what());
}

}  // namespace plumbay::detail
