// The clock behind every notion of "today". It is the device's own: no offset or stored time is applied.
#pragma once

#include "engine/base/date_time.h"

namespace plumbay::VTime {

inline DateTime Now() { return Clock::Now(); }
inline DateTime UtcNow() { return Clock::UtcNow(); }

}  // namespace plumbay::VTime
