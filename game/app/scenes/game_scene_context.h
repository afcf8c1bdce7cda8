#pragma once

#include "game/app/scenes/window_scene_contexts.h"
#include "game/board/game_controller.h"

namespace plumbay {

// Opens the game screen and starts the level in it.
class GameSceneContext : public WindowSceneContext {
 public:
  static void Describe(TypeBuilder<GameSceneContext>& type);

 protected:
  void InitContainer() override;
  void OnDestroyed() override;

 private:
  GameSceneParts _scene;
  std::unique_ptr<GameController> _gameController;
};

}  // namespace plumbay
