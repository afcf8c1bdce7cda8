// The base of a window that is one component: its own template, view and controller.
#pragma once

#include "modules/ui/windows/window_view.h"
#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

// The component is view and controller in one: ViewType gives its own type and GetView its own
// object. The manager therefore makes it from a ViewController template and creates no view beside
// it.
class AbstractWindowViewController : public WindowRoot, public IWindowController {
 public:
  static void Describe(TypeBuilder<AbstractWindowViewController>& type);

  MirelUiMultiTouch MultiTouch() const override { return _multiTouch; }
  bool IsStatusBar() const override { return _isStatusBar; }
  StatusBarStyle StatusBar() const override { return _statusBarStyle; }
  bool IsOneOff() const override { return _isOneOff; }
  Ref<SafeAreaBase> SafeArea() const override { return _safeArea; }
  const TypeInfo& ViewType() const override { return Type(); }
  Ref<SceneObject> GetView() const override { return &Owner(); }

  // The manager passes a null view for this shape, because GetView already answers with the owner.
  void Init(Ref<IWindowsManager> manager, Ref<AbstractWindowView> view,
            Ref<ILocalizationListener> localization) override;

 protected:
  virtual void InitShowHideAnimations();
  // By default a turn only rotates the safe area, so an override that still wants this has to call
  // the base.
  virtual void OnOrientationChanged(MirelScreenOrientation orientation) { RotateSafeArea(orientation); }
  // The completions are never empty.
  virtual void ShowLogic(Action onComplete);
  virtual void HideLogic(Action onComplete);

  Ref<IShowAnimation> ShowAnimation;
  Ref<IHideAnimation> HideAnimation;

 private:
  void StartInput() final;
  void StopInput() final;
  void ShowWindow(bool playAnimation, Action onComplete) final;
  void HideWindow(bool playAnimation, Action onComplete) final;
  void TurnWindow(MirelScreenOrientation orientation) final { OnOrientationChanged(orientation); }
  // Destroys the scene object that the component sits on, not the component alone, because that
  // object is the window's view.
  void DestroyWindow() final { Owner().Destroy(); }
};

using IWindowViewController = AbstractWindowViewController;

}  // namespace plumbay
