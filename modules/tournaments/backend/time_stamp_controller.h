// The module's idea of the server's clock, in whole Unix seconds, and of how long to wait before the next
// scheduled request. The offset is device minus server, so a device time becomes server time by subtracting
// it; it outlasts a reset, which only says that no fresh server time has come since.
#pragma once

#include <cstdint>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace plumbay {

class TimeStampController : public Tracked {
 public:
  // Raised each time a server time arrives.
  Event<> OnTimestamp;

  static int64_t DeviceUnixNow();
  // Until DeviceUnixNow, and so the server's time, counts the next second.
  static TimeSpan UntilNextDeviceSecond();

  void UpdateTimeStamp(int64_t serverTime);
  void ResetTimeStamp() { _hasServerTimeStamp = false; }
  bool HasServerTimeStamp() const { return _hasServerTimeStamp; }
  // Device minus server.
  int64_t ServerOffset() const { return _serverOffset; }

  int64_t ServerTimeStamp() const;
  // A device time, as the server's clock had it.
  int64_t ApplyServerTimeStamp(int64_t deviceTime) const;

  void UpdateNextUpdateTimeStamp(int64_t nextUpdateTime);
  void SetNextRequestDelay(int64_t seconds) { _nextRequestDelay = seconds; }
  int64_t GetNextRequestDelay() const { return _nextRequestDelay; }

 private:
  bool _hasServerTimeStamp = false;
  int64_t _serverOffset = 0;
  int64_t _nextRequestDelay = 0;
};

}  // namespace plumbay
