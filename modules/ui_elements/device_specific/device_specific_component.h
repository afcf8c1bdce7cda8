// Components that lay their object out for the device when it is created, and again whenever the device
// turns.
#pragma once

#include "modules/ui/windows/window_contracts.h"
#include "modules/ui_elements/device_specific/device_specific_value.h"

namespace plumbay {

class DeviceSpecificComponent : public UiComponent {
 protected:
  // The one bound in the project context. Without one, turns go unnoticed.
  virtual Ref<IWindowsManager> SetupWindowManager() const;
  virtual void OnAwake() {}
  virtual void OnOrientationChanged(MirelScreenOrientation /*orientation*/) {}

 private:
  void OnCreated() final;
};

// Applies the asset in "value" to the Target beside it, if there is one.
template <class Settings, class Target>
class DeviceSpecificLayout : public DeviceSpecificComponent {
 public:
  static void Describe(TypeBuilder<DeviceSpecificLayout>& type) {
    type.template Base<DeviceSpecificComponent>().Field("value", &DeviceSpecificLayout::Value);
  }

  Ref<Settings> Value;

 protected:
  void OnAwake() override { Apply(); }
  void OnOrientationChanged(MirelScreenOrientation /*orientation*/) override { Apply(); }

 private:
  void Apply() const {
    if (const Ref<Target> target = GetComponent<Target>()) Value->Apply(*target);
  }
};

class DeviceSpecificLayoutElementComponent
    : public DeviceSpecificLayout<DeviceSpecificLayoutElementSettings, LayoutElement> {};
class DeviceSpecificLayoutGroupComponent
    : public DeviceSpecificLayout<DeviceSpecificLayoutGroupSettings, LinearLayoutGroup> {};
class DeviceSpecificRectTransformComponent
    : public DeviceSpecificLayout<DeviceSpecificRectTransform, RectTransform> {};

}  // namespace plumbay
