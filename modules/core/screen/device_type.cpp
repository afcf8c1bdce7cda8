#include "modules/core/screen/device_type.h"

#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "modules/core/screen/screen_utils.h"

namespace plumbay {
namespace {

constexpr float MaxTabletAspect = 1.5f;
constexpr float MinTabletInches = 7.8f;
constexpr float MaxPhoneAspect = 1.9f;
constexpr double MaxPhone5Aspect = 1.778;  // A little over 16:9.

TypeOfMobileDevice PhoneOf(float aspect) {
  if (aspect > MaxPhoneAspect) return TypeOfMobileDevice::PhoneX;
  return aspect > MaxPhone5Aspect ? TypeOfMobileDevice::Phone : TypeOfMobileDevice::Phone5;
}

}  // namespace

TypeOfMobileDevice DeviceTypeDetectorCommon::GetDeviceType(float aspect) const {
  const bool isLarge = Screen::Dpi() == 0 || glm::length(Screen::Size()) / Screen::Dpi() >= MinTabletInches;
  return aspect <= MaxTabletAspect || isLarge ? TypeOfMobileDevice::Tablet : PhoneOf(aspect);
}

TypeOfMobileDevice DeviceTypeDetectorIos::GetDeviceType(float aspect) const {
  return Contains(Application::DeviceModel(), "iPad") ? TypeOfMobileDevice::Tablet : PhoneOf(aspect);
}

TypeOfMobileDevice DeviceTypeDetectorKnown::GetDeviceType(float aspect) const {
  return _isTablet ? TypeOfMobileDevice::Tablet : PhoneOf(aspect);
}

bool DeviceTypeProvider::IsTablet() const { return ScreenUtils::IsTablet(); }

}  // namespace plumbay
