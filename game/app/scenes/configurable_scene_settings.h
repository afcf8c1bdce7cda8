// Lets a feature add its own catalogue of windows to a scene's window manager.
#pragma once

#include <map>

#include "game/services/scenes/scene_helper.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

class ISceneSettingsProvider {
 public:
  virtual ~ISceneSettingsProvider() = default;
  // May be empty.
  virtual Ref<UiSceneSettingsBase> Provide() = 0;
};

class ConfigurableSceneSettingsController {
 public:
  // A scene's first provider wins.
  void RegisterSceneSettingsProvider(ProjectScenes scene, std::shared_ptr<ISceneSettingsProvider> provider) {
    _providers.emplace(scene, std::move(provider));
  }

  void AddSceneSettings(ProjectScenes scene, IWindowsManager& windowsManager) const {
    if (!_providers.contains(scene)) return;
    if (const auto catalogue = _providers.at(scene)->Provide()) windowsManager.AddUiSceneSettings(catalogue);
  }

 private:
  std::map<ProjectScenes, std::shared_ptr<ISceneSettingsProvider>> _providers;
};

}  // namespace plumbay
