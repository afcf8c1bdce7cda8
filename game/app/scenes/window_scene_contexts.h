// The contexts of the scenes that have a window manager.
#pragma once

#include "game/services/scenes/scene_helper.h"
#include "modules/core/context/scene_context.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

class WindowSceneContext : public SceneContext {
 public:
  static void Describe(TypeBuilder<WindowSceneContext>& type);

 protected:
  // Initialises and binds the manager, and has it unloaded before the next scene loads.
  void StartWindows();
  // From now on the native side hears of each window that opens, and the status bar follows its wishes.
  void FollowOpenedWindows();

  Ref<WindowsManager> _windowsManager;

 private:
  void OnOpenWindow(IWindowController& window);
};

class BootstrapSceneContext : public WindowSceneContext {
 protected:
  void InitContainer() override;
};

class MenuSceneContext : public WindowSceneContext {
 protected:
  void InitContainer() override;

 private:
  // The scene counts as the current one only once it has loaded, and a link opens only on the menu's.
  void OfferDeeplinkOnceLoaded(ProjectScenes scene);
  void OnMenuWindowOpened(IWindowController& window);
};

}  // namespace plumbay
