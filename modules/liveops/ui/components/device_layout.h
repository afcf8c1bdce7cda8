// Event screens are laid out once and adapted to phones and tablets, upright or on their side, by a few
// components that override sizes and places per device kind and orientation. The rectangle one watches the
// screen's shape itself, since it may sit on objects that no window manager knows; the layout-element one
// follows the module's window manager, and does nothing without one.
#pragma once

#include <vector>

#include "engine/ui/ui_component.h"
#include "modules/core/screen/device_type.h"
#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

class IWindowsManager;
class LayoutElement;

// The first entry that covers the device and the present orientation is applied, on enabling and at each
// turn.
class LiveOpsDeviceDependedRectTransform : public UiComponent {
 public:
  // One value that an entry may or may not set.
  struct ControlPair {
    bool Control = false;
    float Value = 0;

    static void Describe(TypeBuilder<ControlPair>& type);
  };

  struct RectTransformSettings {
    TypeOfMobileDevice DeviceType = TypeOfMobileDevice::All;
    MirelScreenOrientation ScreenOrientations = MirelScreenOrientation::Everything;
    ControlPair Width;
    ControlPair Height;
    ControlPair AnchoredX;
    ControlPair AnchoredY;

    static void Describe(TypeBuilder<RectTransformSettings>& type);
    // Every bit of the device's kind, and of the orientation, lies among the entry's flags.
    bool Covers(TypeOfMobileDevice device, MirelScreenOrientation orientation) const;
    void Apply(RectTransform& rect) const;
  };

  static void Describe(TypeBuilder<LiveOpsDeviceDependedRectTransform>& type);

  // Landscape when the screen is wider than high.
  static MirelScreenOrientation GetOrientation();
  void ApplySettings();

 protected:
  void OnEnabled() override;

 private:
  void OnUpdate() override;

  std::vector<RectTransformSettings> _settings;
  MirelScreenOrientation _orientation = MirelScreenOrientation::Portrait;
};

// -1 leaves a value to the layout.
struct LiveOpsLayoutElementSetting {
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  int layoutPriority = 1;

  static void Describe(TypeBuilder<LiveOpsLayoutElementSetting>& type);
  // A positive preferred size also resizes the rectangle on that axis, its anchors kept.
  void Apply(LayoutElement& element) const;
};

// Applies itself with the module window manager's orientation while enabled, and at each of its turns.
class LiveOpsDeviceSettingDependedBase : public UiComponent {
 public:
  static void Describe(TypeBuilder<LiveOpsDeviceSettingDependedBase>& type);

  virtual void Apply(MirelScreenOrientation orientation, bool isTablet) = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnOrientationChanged(MirelScreenOrientation orientation);

  Ref<IWindowsManager> _manager;  // The module's, when unset.
  bool _isSubscribed = false;
};

class LiveOpsDeviceDependedLayoutElement : public LiveOpsDeviceSettingDependedBase {
 public:
  struct DeviceSetting {
    MirelScreenOrientation Orientation = MirelScreenOrientation::Everything;
    bool IsTablet = false;
    LiveOpsLayoutElementSetting Setting;

    static void Describe(TypeBuilder<DeviceSetting>& type);
  };

  static void Describe(TypeBuilder<LiveOpsDeviceDependedLayoutElement>& type);

  // The first entry that shares a flag with the orientation and is for this kind of device.
  void Apply(MirelScreenOrientation orientation, bool isTablet) override;

 private:
  Ref<LayoutElement> _layoutElement;  // Its own object's, when unset.
  std::vector<DeviceSetting> _settings;
};

// Holds the height of the screen's top inset (a notch, a status bar) as its layout element's height.
class LayoutElementTopSafeArea : public UiComponent {
 public:
  static void Describe(TypeBuilder<LayoutElementTopSafeArea>& type);

 protected:
  void OnStart() override;

 private:
  Ref<RectTransform> _fullScreen;  // A rectangle that covers the whole screen.
};

}  // namespace plumbay
