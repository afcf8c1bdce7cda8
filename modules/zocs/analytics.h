#pragma once

#include <filesystem>
#include <string_view>

#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::zocs {

using GameHandledException = HandledExceptionReason;

// Sent at once, from whichever thread met the failure.
void SendGameHandledException(GameHandledException reason, std::string_view object, std::string_view message);

// Frees the name of a cache file about to be written or moved there, telling of what held it.
void ClearCacheName(const std::filesystem::path& path);

}  // namespace plumbay::zocs
