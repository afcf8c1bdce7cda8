// The root component of a window's template.
#pragma once

#include "engine/ui/ui_component.h"
#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

// What views and view controllers share. Template fields: isStatusBar, statusBarStyle, isOneOff, multiTouch
// and the optional safeArea. A GraphicRaycaster beside it is on only while the window takes input.
class WindowRoot : public UiComponent {
 public:
  static void Describe(TypeBuilder<WindowRoot>& type);

 protected:
  void ApplySafeArea() const;
  void RotateSafeArea(MirelScreenOrientation orientation) const;
  void SetRaycasterEnabled(bool enabled) const;

  bool _isStatusBar = false;
  StatusBarStyle _statusBarStyle = StatusBarStyle::Default;
  bool _isOneOff = false;
  MirelUiMultiTouch _multiTouch = MirelUiMultiTouch::Ignore;
  Ref<SafeAreaBase> _safeArea;
};

// The view of a plain controller. Its further field, orientation, says which ways of holding the device it
// serves.
class AbstractWindowView : public WindowRoot {
 public:
  static void Describe(TypeBuilder<AbstractWindowView>& type);

  MirelUiMultiTouch MultiTouch() const { return _multiTouch; }
  bool IsStatusBar() const { return _isStatusBar; }
  StatusBarStyle StatusBar() const { return _statusBarStyle; }
  bool IsOneOff() const { return _isOneOff; }
  const Ref<SafeAreaBase>& SafeArea() const { return _safeArea; }
  MirelScreenOrientation Orientation() const { return _orientation; }
  void SetOrientation(MirelScreenOrientation orientation) { _orientation = orientation; }

  // Once, after it is instantiated.
  virtual void Init();
  // The completions are never empty.
  virtual void Show(bool playAnimation, Action onComplete);
  virtual void Hide(bool playAnimation, Action onComplete);
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void OnOrientationChanged(MirelScreenOrientation orientation);
  void SetFinalizeCallback(Action callback) { _finalizeCallback = std::move(callback); }
  void Unload();

 protected:
  virtual void OnUnsubscribe() {}
  virtual void OnUnload() {}
  // With a CanvasGroup beside it the view stays active and is only made invisible.
  virtual void ShowLogic(Action onComplete);
  virtual void HideLogic(Action onComplete);
  void OnDestroyed() override;

  Ref<IShowAnimation> ShowAnimation;
  Ref<IHideAnimation> HideAnimation;

 private:
  void SetVisible(bool visible);

  MirelScreenOrientation _orientation = MirelScreenOrientation::Everything;
  Action _finalizeCallback;
};

using IWindowView = AbstractWindowView;

}  // namespace plumbay
