// Assembles one level from the game scene's parts, starts it, and plays its ending.
#pragma once

#include "game/board/players/player_mode_controllers.h"
#include "game/board/view/game_layout_controller.h"

namespace plumbay {

class HudController;
class TutorialController;
class TutorialHandAnimation;
class WindowsManager;

// What the scene's template provides.
struct GameSceneParts {
  Ref<CameraController> Cameras;
  Ref<GameFieldView> Field;
  Ref<HudController> Hud;
  Ref<PlayerHandView> PlayerHand;
  LazyRef<BotHandView> BotHand;
  Ref<TileStackBuilder> StackBuilder;
  Ref<SceneObject> DraggingContainer;
  LazyRef<TutorialHandAnimation> TutorialHand;

  static void Describe(TypeBuilder<GameSceneParts>& type);
};

class GameController : public virtual Tracked {
 public:
  // Builds the level of the current game mode. Play begins two frames later, when the window has been laid
  // out.
  GameController(GameSceneParts scene, Ref<IGameWindow> window, Ref<WindowsManager> windows);
  ~GameController() override;

  const GameSceneParts& Parts() const { return _scene; }
  const GameFieldController& Field() const { return *_field; }
  bool IsOver() const { return _isOver; }
  // Whether this level began under the first level's tutorial, which may have been completed since.
  bool HasTutorial() const { return _tutorial != nullptr; }

  // Ends play, and the ending if that is running.
  void Stop();

 private:
  void CreateDealer();
  void CreatePlayerMode();
  std::unique_ptr<PlayerController> CreateHuman();
  void SubscribeRotation();
  Routine BeginPlay();
  Routine RefitNextFrame();
  void UpdateStats() const;
  void GameOver(WinnerType winner);

  // The endings.
  Routine WinAlone();
  Routine LoseAlone();
  Routine EndAgainstBot(WinnerType winner);
  Routine RunOutOfMoves();
  Routine CoverBoard();
  Routine SwapBoardFor(Ref<IBoardPicture> picture);

  GameSceneParts _scene;
  Ref<IGameWindow> _window;
  Ref<WindowsManager> _windowsManager;
  std::shared_ptr<SettingsWrapper> _settings;
  std::shared_ptr<GameDataBase> _gameData;
  std::shared_ptr<IScoresManager> _scores;
  GameLayoutController _layout;
  std::unique_ptr<GameFieldController> _field;
  std::unique_ptr<TutorialController> _tutorial;
  std::unique_ptr<ITileStackGeneratorController> _dealer;
  std::unique_ptr<PlayerModeController> _playerModeController;
  RoutineScope _routine, _refit;  // The start, and later the ending; a new layout.
  bool _isOver = false;
};

}  // namespace plumbay
