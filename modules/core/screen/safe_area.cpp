#include "modules/core/screen/safe_area.h"

#include "engine/platform/native_bridge.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_time.h"

namespace plumbay {
namespace {

constexpr char NativeClass[] = "com.tovanik.core.ScreenUtils";
constexpr int SmallScreenHeight = 1136;
constexpr float SamePixel = 0.1f;

}  // namespace

Rect CachingSafeAreaDetector::SafeArea(bool force) {
  const bool isStale =
      Time::FrameCount() - _lastUpdatedFrame > _frameUpdateInterval || Screen::Size() != _lastUpdatedSize;
  if (force || (isStale && !PauseSafeAreaUpdate)) {
    _safeAreaCached = Measure();
    _lastUpdatedFrame = Time::FrameCount();
    _lastUpdatedSize = Screen::Size();
  }
  return _safeAreaCached;
}

Rect SafeAreaDetectorAndroid::Measure() const {
  const auto top = static_cast<float>(NativeBridge::CallStatic<int32_t>(NativeClass, "GetStatusBarHeight"));
  const auto bottom = static_cast<float>(
      NativeBridge::CallStatic<int32_t>(NativeClass, "PointsToPixels", {_safePointsBottom}));
  return {0, bottom, Screen::Size().x, Screen::Size().y - top - bottom};
}

Rect SafeAreaDetectorIos::Measure() const {
  const Rect area = Screen::SafeArea();
  if (Screen::Height() > SmallScreenHeight || std::abs(area.height - Screen::Size().y) >= SamePixel)
    return area;
  return {0, 0, area.width, area.height - static_cast<float>(_smallScreenTopSpace)};
}

Rect SafeAreaDetectorEngine::SafeArea(bool /*force*/) { return Screen::SafeArea(); }

}  // namespace plumbay
