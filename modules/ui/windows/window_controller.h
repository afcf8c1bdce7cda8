// The base of a window's controller that is a plain object: the manager makes it without arguments, and gives
// it the view that a catalogue holds for T. When the screen turns, it moves to the view made for that
// orientation.
#pragma once

#include "modules/ui/windows/window_view.h"
#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

// Everything that does not depend on the view's class.
class PlainWindowController : public Object, public IWindowController {
 public:
  MirelUiMultiTouch MultiTouch() const override { return _windowView->MultiTouch(); }
  bool IsStatusBar() const override { return _windowView && _windowView->IsStatusBar(); }
  StatusBarStyle StatusBar() const override { return _windowView->StatusBar(); }
  bool IsOneOff() const override { return _windowView->IsOneOff(); }
  Ref<SafeAreaBase> SafeArea() const override { return _windowView->SafeArea(); }
  Ref<SceneObject> GetView() const override { return _windowView ? &_windowView->Owner() : nullptr; }
  MirelScreenOrientation Orientation() const { return _windowView->Orientation(); }

  void Init(Ref<IWindowsManager> manager, Ref<AbstractWindowView> view,
            Ref<ILocalizationListener> localization) final;

 protected:
  void ApplyLocalization(const std::string& languageCode) override;
  virtual void OnLanguageChanged(const std::string& /*languageCode*/) {}
  // These two show and hide the view; an override calls them. The completions are never empty.
  virtual void OnShow(bool playAnimation, Action onComplete);
  virtual void OnHide(bool playAnimation, Action onComplete);
  // Before any change of view.
  virtual void OnOrientationChanged(MirelScreenOrientation /*orientation*/) {}
  // The view's object is being destroyed.
  virtual void OnFinalize() {}

 private:
  friend class WindowsManager;

  virtual void AdoptView(AbstractWindowView& view) = 0;
  virtual void AnnounceView(AbstractWindowView& newView) = 0;

  void StartInput() final;
  void StopInput() final;
  void ShowWindow(bool playAnimation, Action onComplete) final;
  void HideWindow(bool playAnimation, Action onComplete) final {
    OnHide(playAnimation, std::move(onComplete));
  }
  void TurnWindow(MirelScreenOrientation orientation) final;
  void DestroyWindow() final;
  void SwapView(AbstractWindowView& view);

  std::weak_ptr<PlainWindowController> _self;
  Ref<AbstractWindowView> _windowView;
};

template <class T>
class AbstractWindowController : public PlainWindowController {
 public:
  const TypeInfo& ViewType() const override { return TypeOf<T>(); }

 protected:
  // Before the controller leaves the old view.
  virtual void OnViewChange(T& /*oldView*/, T& /*newView*/) {}

  Ref<T> _view;

 private:
  void AdoptView(AbstractWindowView& view) final { _view = &dynamic_cast<T&>(view); }
  void AnnounceView(AbstractWindowView& newView) final { OnViewChange(*_view, dynamic_cast<T&>(newView)); }
};

}  // namespace plumbay
