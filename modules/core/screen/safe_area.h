// The part of the screen that the status bar and the bottom inset leave free, in pixels from the bottom left.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace plumbay {

class ISafeAreaDetector {
 public:
  virtual ~ISafeAreaDetector() = default;
  virtual Rect SafeArea(bool force) = 0;

  // While set, a detector that caches keeps its last answer unless forced.
  bool PauseSafeAreaUpdate = false;
};

// Measures again only when the screen's size has changed or the answer has grown old, so layout may ask every
// frame. A phone's screen changes its width as it turns; a window's may change its height alone.
class CachingSafeAreaDetector : public ISafeAreaDetector {
 public:
  static constexpr int DefaultFrameInterval = 60;

  Rect SafeArea(bool force) final;

 protected:
  explicit CachingSafeAreaDetector(int frameUpdateInterval) : _frameUpdateInterval(frameUpdateInterval) {}

 private:
  virtual Rect Measure() const = 0;

  int _frameUpdateInterval;
  Rect _safeAreaCached;
  int64_t _lastUpdatedFrame = 0;
  Vector2 _lastUpdatedSize{0};
};

// Asks the native side, and so may throw NativeError.
class SafeAreaDetectorAndroid : public CachingSafeAreaDetector {
 public:
  explicit SafeAreaDetectorAndroid(int safePointsBottom = 16, int frameUpdateInterval = DefaultFrameInterval)
      : CachingSafeAreaDetector(frameUpdateInterval), _safePointsBottom(safePointsBottom) {}

 private:
  Rect Measure() const override;

  int _safePointsBottom;
};

// The engine's, less a status bar on small screens that report none.
class SafeAreaDetectorIos : public CachingSafeAreaDetector {
 public:
  explicit SafeAreaDetectorIos(int smallScreenTopSpace = 32, int frameUpdateInterval = DefaultFrameInterval)
      : CachingSafeAreaDetector(frameUpdateInterval), _smallScreenTopSpace(smallScreenTopSpace) {}

 private:
  Rect Measure() const override;

  int _smallScreenTopSpace;
};

class SafeAreaDetectorEngine : public ISafeAreaDetector {
 public:
  Rect SafeArea(bool force) override;
};

}  // namespace plumbay
