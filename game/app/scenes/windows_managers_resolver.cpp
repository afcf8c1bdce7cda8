/*
 * Keeps the last screen id given to the native side and repeats it on each return to the
 * foreground. Initialize must come before any report, which goes through _mirelUtils.
 */
#include "game/app/scenes/windows_managers_resolver.h"

#include "engine/input/input.h"

namespace plumbay {

void WindowsManagersResolver::Initialize(Service<IMirelUtils> utils, IMirelAppController& app) {
  _mirelUtils = std::move(utils);
  app.AppStateChanged.Add(this, &WindowsManagersResolver::OnAppStateChanged);
}

void WindowsManagersResolver::SetActiveScreenToModule(std::string screenId) {
  _mirelUtils->SetActiveScreenToModule(screenId, /*toLowerCase=*/true);
  _lastRegisteredScreenId = std::move(screenId);
}

void WindowsManagersResolver::OnOpenWindow(const WindowsManager& windowsManager) {
  // Replaces the earlier manager's listener even when this manager has none; OnUpdate then ignores
  // the key.
  _actualBackButtonListener = windowsManager.GetComponent<TemplateBackButtonListener>();
}

void WindowsManagersResolver::OnUpdate() {
  if (_actualBackButtonListener && Input::WasBackKeyPressed()) _actualBackButtonListener->BackClick();
}

void WindowsManagersResolver::OnAppStateChanged(MirelAppState state) {
  if (state == MirelAppState::foreground) SetActiveScreenToModule(_lastRegisteredScreenId);
}

}  // namespace plumbay
