/*
 * Sends the module's handled failures as analytics events with a fixed module name and version,
 * and clears cache entries with failures reported the same way.
 */
#include "modules/zocs/analytics.h"

#include "modules/core/data/cache_entry.h"

namespace plumbay::zocs {

void ClearCacheName(const std::filesystem::path& path) {
  ClearCacheEntry(path, "[zocs]", [](const std::filesystem::path& entry, const std::string& what) {
    // Whatever goes wrong is reported as no_file, with the cause in the message.
    SendGameHandledException(GameHandledException::no_file, entry.string(), what);
  });
}

void SendGameHandledException(GameHandledException reason, std::string_view object,
                              std::string_view message) {
  TovanikAnalytics::Create("game_handled_exception")
      .AddParam("module", "zocs")
      .AddParam("version", "1.1.2")
      .AddParam("source", "zocs")
      .AddParam("reason", reason)
      .AddParam("object", object)
      .AddParam("message", message)
      .Send();
}

}  // namespace plumbay::zocs
