/*
 * Brings up the bootstrap and menu scenes, each of which starts its window manager before it opens
 * a first screen through it. In the menu, each window that opens is then passed to the resolver
 * and applied to the status bar. The deeplink is tried later, on the first scene-loaded event.
 */
#include "game/app/scenes/window_scene_contexts.h"

#include "game/app/deeplinks/deeplink_handler.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/app/scenes/menu_feature_banners.h"
#include "game/app/scenes/windows_managers_resolver.h"
#include "game/rules/constants.h"
#include "game/screens/notices/unsaved_progress_notice.h"
#include "game/screens/splash/splash_window_controller.h"
#include "game/services/scenes/scene_helper.h"

namespace plumbay {

void WindowSceneContext::Describe(TypeBuilder<WindowSceneContext>& type) {
  type.Base<SceneContext>().Field("windowsManager", &WindowSceneContext::_windowsManager);
}

void WindowSceneContext::StartWindows() {
  _windowsManager->Initialize(ProjectContext::GetInstance<ILocalizationListener>());
  Bind(_windowsManager);
  SceneHelper::OnLoadStarting().Add(_windowsManager.Get(), &WindowsManager::Unload);
}

void WindowSceneContext::FollowOpenedWindows() {
  _windowsManager->OpenWindow.Add(this, &WindowSceneContext::OnOpenWindow);
}

void WindowSceneContext::OnOpenWindow(IWindowController& window) {
  const auto resolver = ProjectContext::GetInstance<WindowsManagersResolver>();
  resolver->SetActiveScreenToModule(window.ScreenId());
  resolver->OnOpenWindow(*_windowsManager);

  const auto utils = ProjectContext::GetInstance<IMirelUtils>();
  // Set before the bar is shown below, so that it does not come up with the previous window's
  // setting.
  if (window.IsStatusBar() && utils->StatusBar() != window.StatusBar())
    utils->SetStatusBar(window.StatusBar());
  if (window.IsStatusBar() == utils->IsStatusBarShowLastInvoke()) return;
  window.IsStatusBar() ? utils->ShowStatusBar() : utils->HideStatusBar();
}

void BootstrapSceneContext::InitContainer() {
  StartWindows();
  // This scene does not call FollowOpenedWindows, so the splash's id has to be reported by hand.
  ProjectContext::GetInstance<WindowsManagersResolver>()->SetActiveScreenToModule(
      Constants::ScreenId::Splash);
  _windowsManager->Open<SplashWindowController>();
}

void MenuSceneContext::InitContainer() {
  StartWindows();
  FollowOpenedWindows();
  // Both subscriptions to OpenWindow must precede OpenMainScreen, or the main screen would open
  // without its id report, its status bar and its banners.
  _windowsManager->OpenWindow.Add(this, &MenuSceneContext::OnMenuWindowOpened);
  ProjectContext::GetInstance<GameModeController>()->OpenMainScreen(*_windowsManager);
  SceneHelper::OnSceneLoadedEvent().Add(this, &MenuSceneContext::OfferDeeplinkOnceLoaded);
  UnsavedProgressNotice::ShowOnce(*_windowsManager);
}

void MenuSceneContext::OnMenuWindowOpened(IWindowController& window) {
  if (window.ScreenId() == Constants::ScreenId::MainScreen) PlaceFeatureBanners(window, *_windowsManager);
}

void MenuSceneContext::OfferDeeplinkOnceLoaded(ProjectScenes /*scene*/) {
  // Removed on the first call, so that later scene loads do not try the link again.
  SceneHelper::OnSceneLoadedEvent().Remove(this, &MenuSceneContext::OfferDeeplinkOnceLoaded);
  ProjectContext::GetInstance<DeeplinkHandler>()->TryOpenScreenFromNativeDeeplink();
}

}  // namespace plumbay
