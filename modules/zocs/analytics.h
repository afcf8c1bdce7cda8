#pragma once

#include <string_view>

#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::zocs {

using GameHandledException = HandledExceptionReason;

// Sent at once, from whichever thread met the failure.
void SendGameHandledException(GameHandledException reason, std::string_view object, std::string_view message);

}  // namespace plumbay::zocs
