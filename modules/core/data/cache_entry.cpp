/*
 * Looks at the path again after trying to set the entry aside, so the result tells what is there
 * now.
 */
#include "modules/core/data/cache_entry.h"

#include "engine/base/files.h"

namespace plumbay {

bool ClearCacheEntry(const std::filesystem::path& path, std::string_view logTag,
                     const OddCacheEntryReport& report) {
  const std::optional<std::string> what = SetAsideOddEntry(path, logTag, "cache entry");
  if (what && report) report(path, *what);
  return !OddEntryAt(path);
}

}  // namespace plumbay
