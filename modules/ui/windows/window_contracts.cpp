/*
 * Holds the part of a window's life that both kinds of window share: showing, hiding, taking
 * input, turning with the screen and unloading. The public calls keep the state flags and
 * connections, then pass the visible work to the private virtual methods. Bind must come before
 * the first Show, which uses the manager.
 */
#include "modules/ui/windows/window_contracts.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {
namespace {

Action OrNothing(Action action) {
  return action ? std::move(action) : [] {};
}

}  // namespace

void IWindowController::Bind(Ref<IWindowsManager> manager, Ref<ILocalizationListener> localization) {
  _manager = std::move(manager);
  _localization = std::move(localization);
  _orientation = _manager->Orientation();
  _screenSize = Screen::Size();
}

void IWindowController::Subscribe() {
  if (_isSubscribed || _unloaded) return;
  StartInput();
  _isSubscribed = true;
  // The switch is saved here and put back by Unsubscribe: if it was on, a Disabled window turns it
  // off and later on again. The window that had input must therefore unsubscribe first, or its own
  // setting would be saved.
  _wasMultiTouch = Input::MultiTouchEnabled();
  if (MultiTouch() != MirelUiMultiTouch::Ignore)
    Input::SetMultiTouchEnabled(MultiTouch() == MirelUiMultiTouch::Enabled);
}

void IWindowController::Unsubscribe() {
  if (!_isSubscribed) return;
  StopInput();
  _isSubscribed = false;
  if (MultiTouch() != MirelUiMultiTouch::Ignore) Input::SetMultiTouchEnabled(_wasMultiTouch);
}

void IWindowController::Show(bool playAnimation, Action onComplete) {
  if (_isShown) {
    if (onComplete) onComplete();
    AfterShow();
    return;
  }
  // Set before ShowWindow, so a Show made from inside the completion takes the short way above.
  _isShown = true;
  _orientationChanges =
      _manager->OrientationChanged.Connect(Guarded(this, &IWindowController::FollowOrientation));
  if (_localization) {
    _languageChanges =
        _localization->LocalizationChanged.Connect(Guarded(this, &IWindowController::ApplyLocalization));
  }
  // The completion may run inside this call and unload the window, hence the check of _unloaded
  // afterwards.
  ShowWindow(playAnimation, OrNothing(std::move(onComplete)));
  // The screen may have turned, or taken a new shape, while the window was hidden.
  if (!_unloaded && (_orientation != _manager->Orientation() || _screenSize != Screen::Size()))
    FollowOrientation(_manager->Orientation());
}

void IWindowController::Hide(bool beforePopup, bool playAnimation, Action onComplete) {
  Action done = Guarded(this, [this, onComplete = OrNothing(std::move(onComplete))] {
    AfterHide();
    onComplete();
  });
  // Under a popup, or when already hidden, only AfterHide and the completion run; the window stays
  // shown or hidden as it was.
  if (beforePopup || !_isShown) return done();
  _isShown = false;
  _languageChanges.Disconnect();
  _orientationChanges.Disconnect();
  HideWindow(playAnimation, std::move(done));
}

void IWindowController::Unload() {
  // The flag is set first, so an Unload called again from OnUnload returns at once.
  if (std::exchange(_unloaded, true)) return;
  _languageChanges.Disconnect();
  _orientationChanges.Disconnect();
  OnUnload();
  DestroyWindow();
}

void IWindowController::ApplyLocalization(const std::string& /*languageCode*/) {
  if (_localization) GetView()->SetLocalScale({_localization->IsArabic() ? -1 : 1, 1, 1});
}

void IWindowController::ApplyCurrentLanguage() {
  if (_localization) ApplyLocalization(_localization->GetLanguageCode());
}

void IWindowController::FollowOrientation(MirelScreenOrientation orientation) {
  // Both values are recorded before the turn, because TurnWindow may swap views and call Show,
  // which would otherwise see the old ones and turn the window again.
  _orientation = _manager->Orientation();
  _screenSize = Screen::Size();
  TurnWindow(orientation);
}

}  // namespace plumbay
