#pragma once

#include "engine/base/ref.h"
#include "engine/platform/screen.h"

namespace plumbay {

// With auto-lock the screen sleeps as the device is set to; without, it stays on.
class ScreenAutoLockAdapter : public virtual Tracked {
 public:
  bool IsAutoLockEnabled() const { return _isAutoLockEnabled; }

  void SetState(bool autoLock) {
    _isAutoLockEnabled = autoLock;
    Screen::SetSleepTimeout(autoLock ? SleepTimeout::SystemSetting : SleepTimeout::NeverSleep);
  }

 private:
  bool _isAutoLockEnabled = false;
};

}  // namespace plumbay
