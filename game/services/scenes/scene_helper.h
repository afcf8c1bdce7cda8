// The game's four scenes, and the one way to move between them.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/event.h"

namespace plumbay {

// The value is the scene's index, and the name its name.
enum class ProjectScenes { Gdpr, Bootstrap, Game, Menu };
constexpr auto NamesOf(ProjectScenes) {
  return NamesInOrder<ProjectScenes>("Gdpr", "Bootstrap", "Game", "Menu");
}

namespace SceneHelper {

// `completed` replaces that of a load which is still pending.
void LoadScene(ProjectScenes scene, Action completed = nullptr);
void LoadSceneAsync(ProjectScenes scene, Action completed = nullptr);

ProjectScenes CurrentScene();
ProjectScenes PreviousScene();
// Gdpr for an unknown name.
ProjectScenes GetScene(std::string_view name);

// A load has been asked for. The current scene unloads its windows on this.
Event<>& OnLoadStarting();
Event<ProjectScenes>& OnSceneLoadedEvent();

}  // namespace SceneHelper
}  // namespace plumbay
