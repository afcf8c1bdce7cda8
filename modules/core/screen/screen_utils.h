// The facts about the screen that decide layout. The aspect and the kind of device are worked out on first
// use and then kept: neither depends on how the device is held. Main thread only.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "modules/core/screen/device_type.h"
#include "modules/core/screen/safe_area.h"

namespace plumbay::ScreenUtils {

using plumbay::TypeOfMobileDevice;

inline constexpr Vector2 PhoneReferenceResolution{375, 667};
inline constexpr Vector2 TabletReferenceResolution{834, 1194};

void Init();
Event<TypeOfMobileDevice>& DeviceTypeChanged();
Event<float>& AspectChanged();

// The long side over the short.
float ScreenAspect();
inline float InverseScreenAspect() { return 1 / ScreenAspect(); }
TypeOfMobileDevice DeviceType();
inline bool IsTablet() { return DeviceType() == TypeOfMobileDevice::Tablet; }

bool IsLandscape();
int MinDimension();

IDeviceTypeDetector& DeviceTypeDetector();
// Works the aspect and the kind out afresh.
void SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector);

ISafeAreaDetector& SafeAreaDetector();
void SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector);
void SetAndroidBottomSafeArea(int points);

inline Rect SafeArea() { return SafeAreaDetector().SafeArea(/*force=*/false); }
inline Rect SafeAreaForce() { return SafeAreaDetector().SafeArea(/*force=*/true); }
// The safe area in the units of a rectangle that fills the screen. Only the rectangle's size counts.
Rect ScaledSafeArea(const Rect& fullScreen);
inline Rect SmallestSafeArea(const Rect& fullScreen) { return ScaledSafeArea(fullScreen); }

// The scale of a canvas that must show at least its reference resolution.
float GetScaleForExpandMode(Vector2 referenceResolution);

}  // namespace plumbay::ScreenUtils
