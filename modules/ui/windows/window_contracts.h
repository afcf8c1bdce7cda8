// What the manager, the stack and the transitions know of a window. A window is either a plain controller
// with a separate view (window_controller.h, window_view.h) or one component that is both
// (window_view_controller.h).
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "modules/core/localization/localization_listener.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

class AbstractWindowView;
class IWindowsManager;
class SafeAreaBase;

// Flags. A manager is Portrait or Landscape; a template may serve both.
enum class MirelScreenOrientation { Nothing, Portrait, Landscape, Everything };
constexpr auto NamesOf(MirelScreenOrientation) {
  return NamesInOrder<MirelScreenOrientation>("Nothing", "Portrait", "Landscape", "Everything");
}
constexpr bool Overlap(MirelScreenOrientation a, MirelScreenOrientation b) {
  return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// What a window does to the multi-touch switch while it takes input.
enum class MirelUiMultiTouch { Ignore, Enabled, Disabled };
constexpr auto NamesOf(MirelUiMultiTouch) {
  return NamesInOrder<MirelUiMultiTouch>("Ignore", "Enabled", "Disabled");
}

class IWindowTransition {
 public:
  virtual ~IWindowTransition() = default;
  // Calls `onComplete` once.
  virtual void Transition(SceneObject& oldWindow, SceneObject& newWindow, Action onComplete) = 0;
};

// Null means none.
using WindowTransition = std::shared_ptr<IWindowTransition>;

// A component beside a view may implement these, to play an animation round the view's own showing or hiding.
// `onComplete` is never empty.
class IShowAnimation {
 public:
  virtual ~IShowAnimation() = default;
  virtual void PlayShow(Action showLogic, Action onComplete) = 0;
};

class IHideAnimation {
 public:
  virtual ~IHideAnimation() = default;
  virtual void PlayHide(Action hideLogic, Action onComplete) = 0;
};

// A window that is opened with a value. It gets the value before it is shown.
template <class Value>
class IOpen {
 public:
  virtual ~IOpen() = default;
  virtual void Open(const Value& value) = 0;
};

// Shown and subscribed are independent: the top window is both, one under a popup is only shown.
class IWindowController : public virtual Tracked {
 public:
  virtual MirelUiMultiTouch MultiTouch() const = 0;
  virtual bool IsStatusBar() const = 0;
  virtual StatusBarStyle StatusBar() const = 0;
  // Unloaded as soon as it is closed, or covered by a full window.
  virtual bool IsOneOff() const = 0;
  virtual Ref<SafeAreaBase> SafeArea() const = 0;
  virtual const TypeInfo& ViewType() const = 0;
  virtual Ref<SceneObject> GetView() const = 0;
  virtual std::string ScreenId() const = 0;

  bool IsShown() const { return _isShown; }
  bool IsSubscribed() const { return _isSubscribed; }
  MirelScreenOrientation ActualWindowOrientation() const { return _orientation; }

  // The listener may be empty.
  virtual void Init(Ref<IWindowsManager> manager, Ref<AbstractWindowView> view,
                    Ref<ILocalizationListener> localization) = 0;
  // All of these are safe to repeat. Completions may be empty, and may run inside the call.
  void Subscribe();
  void Unsubscribe();
  void Show(bool playAnimation, Action onComplete);
  // Before a popup the window stays as it is.
  void Hide(bool beforePopup, bool playAnimation, Action onComplete);
  void Unload();

  // For features to keep a window's transitions with it; the stack does not read them.
  WindowTransition DefaultOpenTransaction, DefaultCloseTransaction;

 protected:
  virtual void OnInit() {}
  virtual void OnSubscribe() {}
  virtual void OnUnsubscribe() {}
  virtual void AfterShow() {}
  virtual void AfterHide() {}
  virtual void OnUnload() {}
  // Mirrors the window for a right-to-left language.
  virtual void ApplyLocalization(const std::string& languageCode);

  void Bind(Ref<IWindowsManager> manager, Ref<ILocalizationListener> localization);
  void ApplyCurrentLanguage();

  Ref<IWindowsManager> _manager;
  Ref<ILocalizationListener> _localization;

 private:
  // Where the two shapes of window differ.
  virtual void StartInput() = 0;
  virtual void StopInput() = 0;
  virtual void ShowWindow(bool playAnimation, Action onComplete) = 0;
  virtual void HideWindow(bool playAnimation, Action onComplete) = 0;
  virtual void TurnWindow(MirelScreenOrientation orientation) = 0;
  virtual void DestroyWindow() = 0;

  void FollowOrientation(MirelScreenOrientation orientation);

  MirelScreenOrientation _orientation = MirelScreenOrientation::Nothing;
  Vector2 _screenSize{0};                            // The one that the window was last laid out for.
  Connection _languageChanges, _orientationChanges;  // Held while shown.
  bool _isShown = false;
  bool _isSubscribed = false;
  bool _wasMultiTouch = false;
  bool _unloaded = false;
};

}  // namespace plumbay
