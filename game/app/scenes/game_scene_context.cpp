/*
 * Builds the game scene in a fixed order: cameras, window manager, the features' extra windows,
 * then the game window and the controller that plays the level in it. Leaving the scene undoes
 * this from the controller backwards.
 */
#include "game/app/scenes/game_scene_context.h"

#include "game/app/scenes/configurable_scene_settings.h"
#include "game/board/tutorial/tutorial.h"
#include "game/screens/game/game_window_controller.h"
#include "game/screens/notices/unsaved_progress_notice.h"

namespace plumbay {

void GameSceneContext::Describe(TypeBuilder<GameSceneContext>& type) {
  type.Base<WindowSceneContext>().Field("scene", &GameSceneContext::_scene);
}

void GameSceneContext::InitContainer() {
  Bind(_scene.Cameras);
  StartWindows();
  // Before the first window opens, so that a feature's windows are already in the catalogue.
  ProjectContext::GetInstance<ConfigurableSceneSettingsController>()->AddSceneSettings(ProjectScenes::Game,
                                                                                       *_windowsManager);
  FollowOpenedWindows();
  _gameController = std::make_unique<GameController>(_scene, _windowsManager->Open<GameWindowController>(),
                                                     _windowsManager);
  // Bound by reference only: the unique_ptr keeps ownership, and OnDestroyed ends it.
  Bind(Ref(_gameController.get()));
  // The windows go a frame before the scene does.
  SceneHelper::OnLoadStarting().Add(_gameController.get(), &GameController::Stop);
  // A new player's first screen is the tutorial's level.
  UnsavedProgressNotice::ShowOnce(*_windowsManager);
}

void GameSceneContext::OnDestroyed() {
  // Goes before the base class cleans up, as it was built on that class's window manager.
  _gameController.reset();
  WindowSceneContext::OnDestroyed();
}

}  // namespace plumbay
