// Layout values with one variant for a phone and one for each way a tablet is held, and the components that
// apply them when they are created and again whenever the daily challenge's window manager reports a turn.
// They are the shared device-specific values under the names that the module's templates use; only the
// window manager differs, since the module's windows live in a manager of their own.
//
//   "SerializedLayoutElementComponent": {"value": "dailychallenge/layout/banner_button_room"}
#pragma once

#include "modules/ui_elements/device_specific/device_specific_component.h"

namespace plumbay {

class SerializedFloat : public DeviceSpecificFloat {
 public:
  static void Describe(TypeBuilder<SerializedFloat>& type) { type.Base<DeviceSpecificFloat>(); }
};

class SerializedInt : public DeviceSpecificInt {
 public:
  static void Describe(TypeBuilder<SerializedInt>& type) { type.Base<DeviceSpecificInt>(); }
};

class SerializedVector2 : public DeviceSpecificVector2 {
 public:
  static void Describe(TypeBuilder<SerializedVector2>& type) { type.Base<DeviceSpecificVector2>(); }
};

class SerializedGridLayoutSettings : public DeviceSpecificGridLayoutSettings {
 public:
  static void Describe(TypeBuilder<SerializedGridLayoutSettings>& type) {
    type.Base<DeviceSpecificGridLayoutSettings>();
  }
};

class SerializedLayoutElementSettings : public DeviceSpecificLayoutElementSettings {
 public:
  static void Describe(TypeBuilder<SerializedLayoutElementSettings>& type) {
    type.Base<DeviceSpecificLayoutElementSettings>();
  }
};

class SerializedLayoutGroupSettings : public DeviceSpecificLayoutGroupSettings {
 public:
  static void Describe(TypeBuilder<SerializedLayoutGroupSettings>& type) {
    type.Base<DeviceSpecificLayoutGroupSettings>();
  }
};

class SerializedRectTransform : public DeviceSpecificRectTransform {
 public:
  static void Describe(TypeBuilder<SerializedRectTransform>& type) {
    type.Base<DeviceSpecificRectTransform>();
  }
};

// Listens to the module's window manager; without one the value is applied once and never again. It
// subscribes once, when created, however often its owner applies it.
template <class Settings, class Target>
class SerializedLayoutComponent : public DeviceSpecificComponent {
 public:
  static void Describe(TypeBuilder<SerializedLayoutComponent>& type) {
    type.template Base<DeviceSpecificComponent>().Field("value", &SerializedLayoutComponent::Value);
  }

  // The variant for the device as it is held now, onto the target beside the component.
  void Apply() {
    _applied = true;
    if (const Ref<Target> target = GetComponent<Target>()) Value->Apply(*target);
  }

  Ref<Settings> Value;

 protected:
  Ref<IWindowsManager> SetupWindowManager() const override;
  void OnAwake() override {
    if (!ManualApply()) Apply();
  }
  // Until its owner first applies it, a manual one is left alone.
  void OnOrientationChanged(MirelScreenOrientation /*orientation*/) override {
    if (_applied) Apply();
  }
  virtual bool ManualApply() const { return false; }

 private:
  bool _applied = false;
};

// With "manualApply" its owner applies it, when its own layout is ready.
class SerializedLayoutElementComponent
    : public SerializedLayoutComponent<SerializedLayoutElementSettings, LayoutElement> {
 public:
  static void Describe(TypeBuilder<SerializedLayoutElementComponent>& type);

  bool IsManualApply = false;

 private:
  bool ManualApply() const override { return IsManualApply; }
};

class SerializedLayoutGroupComponent
    : public SerializedLayoutComponent<SerializedLayoutGroupSettings, LinearLayoutGroup> {};

class SerializedRectTransformComponent
    : public SerializedLayoutComponent<SerializedRectTransform, RectTransform> {};

}  // namespace plumbay
