#include "modules/core/data/cache_entry.h"

#include <fmt/format.h>

#include <mutex>
#include <set>

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/log.h"

namespace plumbay {
namespace {

constexpr std::string_view AsideMark = "aside";

// An entry that cannot be moved is met at each write; it is told of the first time only.
struct StayingEntries {
  std::mutex Mutex;
  std::set<std::filesystem::path> Told;
};

}  // namespace

bool ClearCacheEntry(const std::filesystem::path& path, std::string_view logTag,
                     const OddCacheEntryReport& report) {
  const std::optional<std::string_view> odd = OddEntryAt(path);
  if (!odd) return true;
  const SetAsideResult aside = SetAside(path, AsideMark);
  if (aside.Error) {
    auto& staying = Global<StayingEntries>();
    const std::lock_guard lock(staying.Mutex);
    if (!staying.Told.insert(path).second) return false;
  }
  const std::string what = aside.Error
                               ? fmt::format("{} is there and stays: {}", *odd, aside.Error.message())
                               : fmt::format("{} is set aside as {}", *odd, aside.Aside.filename().string());
  Log::Warning(fmt::format("{} The cache entry {} is not a file: {}", logTag, path.string(), what));
  if (report) report(path, what);
  return !aside.Error;
}

}  // namespace plumbay
