/*
 * Keeps one global history of scene changes. A load first stores its callback and raises the
 * starting event, then asks the engine for the scene; when the engine reports a scene loaded, the
 * history shifts current to previous, runs the callback and tells the listeners.
 */
#include "game/services/scenes/scene_helper.h"

#include <utility>

#include "engine/assets/scenes.h"
#include "engine/base/global.h"

namespace plumbay::SceneHelper {
namespace {

struct SceneHistory : virtual Tracked {
  SceneHistory() { Scenes::Loaded().Add(this, &SceneHistory::OnSceneLoaded); }

  void OnSceneLoaded(int /*index*/) {
    Previous = std::exchange(Current, GetScene(Scenes::CurrentName()));
    // Taken out before it runs, so that a callback which starts another load can store its own
    // without it being wiped.
    if (const Action completed = std::exchange(OnComplete, nullptr)) completed();
    Loaded(Current);
  }

  ProjectScenes Current = GetScene(Scenes::CurrentName());
  ProjectScenes Previous = ProjectScenes::Gdpr;
  Action OnComplete;
  Event<> LoadStarting;
  Event<ProjectScenes> Loaded;
};

void StartLoadScene(Action completed) {
  // Replaced even by null, so a callback left from a pending load cannot run for this one.
  Global<SceneHistory>().OnComplete = std::move(completed);
  OnLoadStarting()();
}

}  // namespace

void LoadScene(ProjectScenes scene, Action completed) {
  StartLoadScene(std::move(completed));
  Scenes::Load(static_cast<int>(scene));
}

void LoadSceneAsync(ProjectScenes scene, Action completed) {
  StartLoadScene(std::move(completed));
  Scenes::LoadAsync(static_cast<int>(scene));
}

ProjectScenes CurrentScene() { return Global<SceneHistory>().Current; }
ProjectScenes PreviousScene() { return Global<SceneHistory>().Previous; }
ProjectScenes GetScene(std::string_view name) {
  return ParseEnum<ProjectScenes>(name).value_or(ProjectScenes::Gdpr);
}

Event<>& OnLoadStarting() { return Global<SceneHistory>().LoadStarting; }
Event<ProjectScenes>& OnSceneLoadedEvent() { return Global<SceneHistory>().Loaded; }

}  // namespace plumbay::SceneHelper
