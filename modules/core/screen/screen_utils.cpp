#include "modules/core/screen/screen_utils.h"

#include <utility>

#include "engine/base/global.h"
#include "engine/platform/screen.h"

namespace plumbay::ScreenUtils {
namespace {

constexpr float SmallestAspectChange = 1e-6f;

struct ScreenFacts {
  bool isInitialized = false;
  float aspect = -1;
  TypeOfMobileDevice deviceType{};
  std::shared_ptr<IDeviceTypeDetector> deviceTypeDetector = std::make_shared<DeviceTypeDetectorCommon>();
  std::shared_ptr<ISafeAreaDetector> safeAreaDetector = std::make_shared<SafeAreaDetectorAndroid>();
  Event<TypeOfMobileDevice> deviceTypeChanged;
  Event<float> aspectChanged;
};

ScreenFacts& Facts() { return Global<ScreenFacts>(); }

float AspectOf(Vector2 size) { return std::max(size.x, size.y) / std::min(size.x, size.y); }

}  // namespace

void Init() {
  ScreenFacts& facts = Facts();
  if (facts.isInitialized) return;
  const float oldAspect = std::exchange(facts.aspect, AspectOf(Screen::Size()));
  const auto oldType = std::exchange(facts.deviceType, DeviceTypeDetector().GetDeviceType(facts.aspect));
  facts.isInitialized = true;
  if (facts.deviceType != oldType) facts.deviceTypeChanged(facts.deviceType);
  if (std::abs(facts.aspect - oldAspect) > SmallestAspectChange) facts.aspectChanged(facts.aspect);
}

Event<TypeOfMobileDevice>& DeviceTypeChanged() { return Facts().deviceTypeChanged; }
Event<float>& AspectChanged() { return Facts().aspectChanged; }

float ScreenAspect() {
  Init();
  return Facts().aspect;
}

TypeOfMobileDevice DeviceType() {
  Init();
  return Facts().deviceType;
}

bool IsLandscape() { return Screen::Width() > Screen::Height(); }
int MinDimension() { return std::min(Screen::Width(), Screen::Height()); }

IDeviceTypeDetector& DeviceTypeDetector() { return *Facts().deviceTypeDetector; }

void SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector) {
  if (detector == Facts().deviceTypeDetector) return;
  Facts().deviceTypeDetector = detector ? std::move(detector) : ScreenFacts().deviceTypeDetector;
  Facts().isInitialized = false;
  Init();
}

ISafeAreaDetector& SafeAreaDetector() { return *Facts().safeAreaDetector; }

void SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector) {
  Facts().safeAreaDetector = detector ? std::move(detector) : ScreenFacts().safeAreaDetector;
}

void SetAndroidBottomSafeArea(int points) {
  SetSafeAreaDetector(std::make_shared<SafeAreaDetectorAndroid>(points));
}

Rect ScaledSafeArea(const Rect& fullScreen) {
  const Rect area = SafeArea();
  const Vector2 scale = fullScreen.Size() / Screen::Size();
  return {area.x * scale.x, area.y * scale.y, area.width * scale.x, area.height * scale.y};
}

float GetScaleForExpandMode(Vector2 referenceResolution) {
  const Vector2 scale = Screen::Size() / referenceResolution;
  return AspectOf(referenceResolution) > ScreenAspect() ? scale.y : scale.x;
}

}  // namespace plumbay::ScreenUtils
