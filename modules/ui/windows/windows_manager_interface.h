// What features hold of a window manager. Windows are named by their controller's type:
//
//   windows->Open<AboutWindowController>(std::make_shared<MirelTransition>(Forward, FromRightToLeft));
//   windows->Open<MirelPopupController>(popupData, /*isPopup=*/true);
//
// Everything that changes the stack first clears OnEscape.
#pragma once

#include <functional>
#include <stdexcept>

#include "modules/core/screen/device_type.h"
#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

class UiSceneSettingsBase;

template <class T>
concept WindowValue = !std::same_as<T, bool> && !std::convertible_to<T, WindowTransition>;

class IWindowsManager : public virtual Tracked, public IDeviceTypeProvider {
 public:
  struct Opening {
    bool IsPopup = false;
    WindowTransition Transition;
    std::function<void(IWindowController&)> HandOverValue;
  };

  // A window became the top; raised before its animation ends.
  Event<IWindowController&> OpenWindow;
  // A window was closed, or covered by a full window.
  Event<IWindowController&> WindowClosed;
  // The screen turned, or took a new shape without turning, as a resized window's does: the open windows lay
  // themselves out again for it.
  Event<MirelScreenOrientation> OrientationChanged;

  virtual MirelScreenOrientation Orientation() const = 0;

  // While set, the back key calls this instead of going back.
  const Action& OnEscape() const { return _onEscape; }
  void SetOnEscape(Action action) { _onEscape = std::move(action); }

  virtual Ref<IWindowController> GetTop() const = 0;

  // Throws when no catalogue has the window.
  virtual Ref<IWindowController> Open(const TypeInfo& type, const Opening& opening) = 0;

  template <class T>
  Ref<T> Open(bool isPopup = false) {
    return Open<T>(WindowTransition(), isPopup);
  }
  template <class T>
  Ref<T> Open(WindowTransition transition, bool isPopup = false) {
    return Open(TypeOf<T>(), {isPopup, std::move(transition)}).template As<T>();
  }
  // T is an IOpen of exactly the value's type. If it is the top already, nothing happens.
  template <class T, WindowValue Value>
  Ref<T> Open(const Value& value, bool isPopup = false) {
    return Open<T>(value, WindowTransition(), isPopup);
  }
  template <class T, WindowValue Value>
  Ref<T> Open(const Value& value, WindowTransition transition, bool isPopup = false) {
    // Kept by value: the stack hands it again to a one-off window that it makes anew.
    const auto handOver = [value](IWindowController& controller) {
      auto* window = dynamic_cast<IOpen<Value>*>(&controller);
      if (!window) throw std::invalid_argument("This window need to inherited from IOpen<T> class for open");
      window->Open(value);
    };
    return Open(TypeOf<T>(), {isPopup, std::move(transition), handOver}).template As<T>();
  }

  // Each returns the window that became the top. A single step is refused while a transition runs.
  virtual Ref<IWindowController> Back(WindowTransition transition = nullptr) = 0;
  virtual Ref<IWindowController> Back(int count, WindowTransition transition = nullptr) = 0;
  virtual Ref<IWindowController> BackToSelectWindow(const TypeInfo& type, WindowTransition transition) = 0;
  template <class T>
  Ref<T> BackToSelectWindow(WindowTransition transition = nullptr) {
    return BackToSelectWindow(TypeOf<T>(), std::move(transition)).template As<T>();
  }

  // Whether there was such a window.
  virtual bool Close(const TypeInfo& type, bool withOpenPrevious) = 0;
  template <class T>
  bool Close(bool withOpenPrevious = true) {
    return Close(TypeOf<T>(), withOpenPrevious);
  }
  // Whether the window below was shown again.
  virtual bool CloseTopmost(bool withOpenPrevious = true) = 0;

  virtual bool IsOpened(const TypeInfo& type) const = 0;
  template <class T>
  bool IsOpened() const {
    return IsOpened(TypeOf<T>());
  }

  // The view for the present orientation, made on first need.
  virtual Ref<AbstractWindowView> GetView(const TypeInfo& type) = 0;
  template <class T>
  Ref<T> GetView() {
    return GetView(TypeOf<T>()).template As<T>();
  }

  virtual void AddUiSceneSettings(const Ref<UiSceneSettingsBase>& settings) = 0;
  // Also unloads the windows that came from it.
  virtual void RemoveSceneSettings(const Ref<UiSceneSettingsBase>& settings) = 0;
  virtual void Unload() = 0;

 private:
  Action _onEscape;
};

}  // namespace plumbay
