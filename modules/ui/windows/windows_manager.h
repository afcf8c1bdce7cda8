// Owns the windows of one canvas: makes them from catalogues, keeps their stack, and follows the screen's
// orientation and the back key. In a scene: {"template": "ui/window_canvas", "components": {"WindowsManager":
// {"settings": ["a/catalogue"]}}}, and a call of Initialize.
#pragma once

#include <vector>

#include "engine/ui/ui_component.h"
#include "modules/ui/catalogues/ui_scene_settings.h"
#include "modules/ui/windows/navigation_stack.h"

namespace plumbay {

class Canvas;
class PlainWindowController;

class IBackButtonListener {
 public:
  virtual ~IBackButtonListener() = default;
  // A single slot rather than an event: Initialize overwrites whatever action was set before.
  Action BackClick;
};

class DefaultBackButtonListener : public Behaviour, public IBackButtonListener {
 private:
  void OnUpdate() override;
};

// Besides serving callers as their window manager, it is the factory that its own stack is given
// for controllers. The base is a scene component, so the canvas, the back key listener and the
// scaler are looked up through GetComponent.
class WindowsManager : public UiComponent, public IWindowsManager, public IControllersFactory {
 public:
  using Catalogues = std::vector<Ref<UiSceneSettingsBase>>;

  static void Describe(TypeBuilder<WindowsManager>& type);

  // The events of all managers.
  static Event<IWindowController&, WindowsManager&>& OpenWindowStatic();
  static Event<IWindowController&, WindowsManager&>& WindowClosedStatic();

  // Unloads whatever it held. The listener may be null; the short form keeps the template's catalogues.
  void Initialize(std::shared_ptr<ILocalizationListener> localization);
  void Initialize(Catalogues settings, std::shared_ptr<ILocalizationListener> localization,
                  std::shared_ptr<IDeviceTypeProvider> deviceType = std::make_shared<DeviceTypeProvider>());
  // Tells whether a device type provider was given. Unload does not reset it, so this stays true
  // afterwards.
  bool IsInitialized() const { return _deviceTypeProvider != nullptr; }

  Ref<Canvas> GetCanvas() const;
  // False until a provider is set, so templates are then looked up as for a phone.
  bool IsTablet() const override { return _deviceTypeProvider && _deviceTypeProvider->IsTablet(); }
  MirelScreenOrientation Orientation() const override { return _orientation; }
  Ref<IWindowController> GetTop() const override { return _stack.GetTop(); }
  bool IsTopPopup() const { return _stack.IsTopPopup(); }

  using IWindowsManager::BackToSelectWindow;
  using IWindowsManager::Close;
  using IWindowsManager::GetView;
  using IWindowsManager::IsOpened;
  using IWindowsManager::Open;

  Ref<IWindowController> Open(const TypeInfo& type, const Opening& opening) override;
  Ref<IWindowController> Back(WindowTransition transition = nullptr) override;
  Ref<IWindowController> Back(int count, WindowTransition transition = nullptr) override;
  Ref<IWindowController> BackToSelectWindow(const TypeInfo& type, WindowTransition transition) override;
  bool Close(const TypeInfo& type, bool withOpenPrevious) override;
  bool CloseTopmost(bool withOpenPrevious = true) override;
  void CloseAll();
  bool IsOpened(const TypeInfo& type) const override { return _stack.IsOpened(type); }
  Ref<AbstractWindowView> GetView(const TypeInfo& type) override;

  // Finds or makes the controller without putting it on the stack. Null means that the type could
  // not be created; a missing template throws.
  Ref<IWindowController> GetController(const TypeInfo& type) override;
  template <class T>
  Ref<T> GetController() {
    return GetController(TypeOf<T>()).template As<T>();
  }
  // Drops the controller from the cache together with the views of its view type, so the next
  // request makes both anew.
  void UnloadController(IWindowController& controller) override;

  void AddUiSceneSettings(const Ref<UiSceneSettingsBase>& settings) override;
  void RemoveSceneSettings(const Ref<UiSceneSettingsBase>& settings) override;
  void Unload() override;

  // In every catalogue. Windows that exist already stay as they are.
  template <class T>
  bool ReplaceTemplate(const Ref<T>& replacement, bool isTablet) {
    return Replace(TemplateKind::Other, TypeOf<T>(), replacement, isTablet);
  }
  template <class T>
  bool ReplaceView(const Ref<T>& replacement, bool isTablet) {
    return Replace(TemplateKind::View, TypeOf<T>(), replacement, isTablet);
  }
  template <class T>
  bool ReplaceViewController(const Ref<T>& replacement, bool isTablet) {
    return Replace(TemplateKind::ViewController, TypeOf<T>(), replacement, isTablet);
  }

 private:
  // Controller is the handle used for lookups and calls in both shapes. Owned is filled only for a
  // plain controller, which no scene object keeps alive.
  struct CachedController {
    const TypeInfo* Type;
    Ref<IWindowController> Controller;
    std::shared_ptr<PlainWindowController> Owned;  // The scene owns the other shape.
  };
  // A view type can have several entries, made under different orientations.
  struct WindowViewInstance {
    const TypeInfo* Type;
    Ref<AbstractWindowView> Instance;
    // The screen's orientation when the view was made, not the one its template declares.
    MirelScreenOrientation Orientation;
  };

  bool Replace(TemplateKind kind, const TypeInfo& type, const Ref<Object>& replacement, bool isTablet);
  // Never returns null: it logs and throws std::invalid_argument when no catalogue has a match.
  Ref<Component> FindTemplate(TemplateKind kind, const TypeInfo& type);
  // Hands its argument back, so that the navigation methods can return the call directly.
  Ref<IWindowController> Announce(Ref<IWindowController> top);
  void OnBackButtonClick();
  void OnWindowClosed(IWindowController& controller);
  void OnSizeChanged();

  // The order is the search order, and null entries are allowed.
  Catalogues _settings;
  // Unloading a controller erases its entry, so a loop that unloads must run over a copy.
  std::vector<CachedController> _windowControllers;
  // Pairs a catalogue with the type of a template found in it. Entries go when the controller is
  // unloaded or the catalogue is removed.
  std::vector<std::pair<Ref<UiSceneSettingsBase>, const TypeInfo*>> _viewTypesPerSettings;
  std::vector<WindowViewInstance> _windowViews;
  // Declared after the catalogues and caches, so it is destroyed before them.
  NavigationStack _stack{*this};
  // Null until Initialize, which is what IsInitialized tests.
  std::shared_ptr<IDeviceTypeProvider> _deviceTypeProvider;
  std::shared_ptr<ILocalizationListener> _localizationProvider;
  // A placeholder until Initialize measures the screen; only a real change of size updates it
  // after that.
  MirelScreenOrientation _orientation = MirelScreenOrientation::Portrait;
  Vector2 _screenSize{0};  // The one that the windows were last laid out for.
  Connection _sizeChanges;
};

}  // namespace plumbay
