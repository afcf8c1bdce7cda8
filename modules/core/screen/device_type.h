// The kinds of device that layouts are made for, and the rules that tell them apart.
#pragma once

#include "engine/base/enum_names.h"

namespace plumbay {

// Flags; a device is exactly one of the first four. Phone5 is the squattest phone, PhoneX the tallest.
enum class TypeOfMobileDevice { Phone = 1, Phone5 = 2, PhoneX = 4, Tablet = 8, All = 15 };

constexpr auto NamesOf(TypeOfMobileDevice) {
  using enum TypeOfMobileDevice;
  return std::to_array<EnumName<TypeOfMobileDevice>>(
      {{Phone, "Phone"}, {Phone5, "Phone5"}, {PhoneX, "PhoneX"}, {Tablet, "Tablet"}, {All, "All"}});
}

class IDeviceTypeDetector {
 public:
  virtual ~IDeviceTypeDetector() = default;
  // `aspect` is the long side over the short.
  virtual TypeOfMobileDevice GetDeviceType(float aspect) const = 0;
};

// A tablet is squat or large. A screen that reports 0 dpi counts as large.
class DeviceTypeDetectorCommon : public IDeviceTypeDetector {
 public:
  TypeOfMobileDevice GetDeviceType(float aspect) const override;
};

// A tablet is known by its model name.
class DeviceTypeDetectorIos : public IDeviceTypeDetector {
 public:
  TypeOfMobileDevice GetDeviceType(float aspect) const override;
};

// A device whose kind is known, such as the desktop's, whose window can stretch a phone's screen to a
// tablet's size: a tablet, or a phone told by its aspect.
class DeviceTypeDetectorKnown : public IDeviceTypeDetector {
 public:
  explicit DeviceTypeDetectorKnown(bool isTablet) : _isTablet(isTablet) {}
  TypeOfMobileDevice GetDeviceType(float aspect) const override;

 private:
  bool _isTablet;
};

// For code that wants the answer replaceable.
class IDeviceTypeProvider {
 public:
  virtual ~IDeviceTypeProvider() = default;
  virtual bool IsTablet() const = 0;
};

class DeviceTypeProvider : public IDeviceTypeProvider {
 public:
  bool IsTablet() const override;
};

}  // namespace plumbay
