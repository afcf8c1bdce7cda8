/*
 * Takes the device-to-server offset when a server time arrives and derives later server times from
 * the device clock. Until the first arrival the offset is 0 and both clocks read alike.
 */
#include "modules/tournaments/backend/time_stamp_controller.h"

#include "engine/base/date_time.h"
#include "modules/tournaments/backend/saturating.h"

namespace plumbay {

int64_t TimeStampController::DeviceUnixNow() { return Clock::UtcNow().ToUnixSeconds(); }

TimeSpan TimeStampController::UntilNextDeviceSecond() {
  const int64_t intoSecond = Clock::UtcNow().Ticks() % TimeSpan::TicksPerSecond;
  return TimeSpan(TimeSpan::TicksPerSecond - intoSecond);
}

void TimeStampController::UpdateTimeStamp(int64_t serverTime) {
  // Device 1000 and server 940 give 60; at device 1010 the server's time then reads 950.
  _serverOffset = SaturatingSubtract(DeviceUnixNow(), serverTime);
  _hasServerTimeStamp = true;
  // Raised last, so that listeners already read the new offset.
  OnTimestamp();
}

int64_t TimeStampController::ServerTimeStamp() const { return ApplyServerTimeStamp(DeviceUnixNow()); }

int64_t TimeStampController::ApplyServerTimeStamp(int64_t deviceTime) const {
  return SaturatingSubtract(deviceTime, _serverOffset);
}

void TimeStampController::UpdateNextUpdateTimeStamp(int64_t nextUpdateTime) {
  _nextRequestDelay = SaturatingSubtract(nextUpdateTime, ServerTimeStamp());
}

}  // namespace plumbay
