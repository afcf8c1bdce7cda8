/*
 * Builds one level out of the scene's parts, runs it, and picks the ending that suits the mode and
 * the winner. The constructor creates scores, field, dealer and player mode in that order, since
 * the later ones are handed the earlier, and then leaves the start to a routine. When the player
 * mode reports the game finished, GameOver stops play and puts an ending into the same _routine
 * that held the start, so Stop can cut off either of them. Turns of the screen are handled apart,
 * in _refit, and are ignored once _isOver is set.
 */
#include "game/board/game_controller.h"

#include "game/board/board_picture.h"
#include "game/board/field/scores_manager.h"
#include "game/board/tutorial/tutorial.h"
#include "game/board/view/hud_controller.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/services/ads/rewarded_offers.h"
#include "game/services/modes/game_modes.h"
#include "modules/core/context/project_context.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

void GameSceneParts::Describe(TypeBuilder<GameSceneParts>& type) {
  type.Field("cameras", &GameSceneParts::Cameras)
      .Field("field", &GameSceneParts::Field)
      .Field("hud", &GameSceneParts::Hud)
      .Field("playerHand", &GameSceneParts::PlayerHand)
      .Field("botHand", &GameSceneParts::BotHand)
      .Field("stackBuilder", &GameSceneParts::StackBuilder)
      .Field("draggingContainer", &GameSceneParts::DraggingContainer)
      .Field("tutorialHand", &GameSceneParts::TutorialHand);
}

// The parameters are moved from, so _layout is built from the members. That works because _scene
// and _window are declared before _layout in the class, and members are initialised in order of
// declaration.
GameController::GameController(GameSceneParts scene, Ref<IGameWindow> window, Ref<WindowsManager> windows)
    : _scene(std::move(scene)),
      _window(std::move(window)),
      _windowsManager(std::move(windows)),
      _settings(ProjectContext::GetInstance<SettingsWrapper>()),
      _gameData(ProjectContext::GetInstance<IGameModeController>()->GameData()),
      _layout(_window, _scene.Field, _scene.Cameras) {
  const std::shared_ptr<const LevelConfig> level = _settings->GetLevelConfigById(_gameData->LevelId);
  _scores = std::make_shared<ScoresManager>(_settings->GameSettings()->PointsPerTile,
                                            level->GetTarget(_settings->PlayerMode()), _gameData);
  _field = std::make_unique<GameFieldController>(_scene.Field, _scores, _gameData, *level);
  _window->Initialize(_scores, Guarded(this, &GameController::Stop), _scene.Hud);
  _scene.Field->CreateGameField(*_scene.StackBuilder, _gameData->FieldState, _settings->PlayerMode());
  // The dealer needs the field's analyzer, and CreatePlayerMode needs the dealer and, through
  // CreateHuman, the tutorial. Swapping these two calls would dereference a null _dealer.
  CreateDealer();
  CreatePlayerMode();
  // Both handlers are in place before BeginPlay calls StartGame, so a result or a move cannot come
  // before its listener.
  _playerModeController->GameFinished.Add(this, &GameController::GameOver);
  _playerModeController->MoveFinished.Add(this, &GameController::UpdateStats);
  // Near enough for the frames before play begins.
  _layout.SetupGameField(_gameData->RotationAngle);
  _routine = RoutineManager::StartCor(BeginPlay());
}

// Defined here because the header only forward-declares TutorialController, and a unique_ptr needs
// the complete type to delete it.
GameController::~GameController() = default;

void GameController::CreateDealer() {
  const std::shared_ptr<GameProfileManager> profile = ProjectContext::GetInstance<GameProfileManager>();
  // The tutorial's script fits the first level's board alone; a feature's level is played as it is, and the
  // tutorial waits for the ordinary game.
  const bool isOrdinaryGame =
      ProjectContext::GetInstance<IGameModeController>()->ActualGameMode() == GameMode::Default;
  // An unfinished tutorial in a mode other than Default takes this branch too. _tutorial then
  // stays null, so HasTutorial returns false and CreateHuman guides nobody.
  if (profile->IsTutorialCompleted() || !isOrdinaryGame) {
    _dealer = TileStackGeneratorProvider::GetTileStackGenerator(*_settings, _field->Analyzer());
  } else {
    // The tutorial has to exist before the dealer, whose constructor takes its TutorialFinished.
    _tutorial = std::make_unique<TutorialController>(
        profile, _scene.Field, _scene.Hud, _scene.Cameras,
        Instantiate(_scene.TutorialHand.Load(), &_windowsManager->Owner()));
    _dealer = std::make_unique<TileStackGeneratorManager>(_tutorial->TutorialFinished, _field->Analyzer());
  }
  _dealer->Initialize(_settings, _scores, _gameData->LevelId);
}

// Prepares the hands, registers them with the layout, and then creates the mode with its sides. A
// bot gets the same field and dragging container as a human and differs only in the hand it plays
// from.
void GameController::CreatePlayerMode() {
  const PlayerModeController::Table table{*_field, *_dealer, _window, _gameData};
  const auto botWith = [this](const Ref<HandView>& hand) {
    return std::make_unique<BotPlayerController>(*_field, hand, _scene.DraggingContainer);
  };
  _scene.PlayerHand->Initialize(_scene.StackBuilder, _gameData->PlayerHand);
  _layout.RegisterMovableView(MovableViewType::PlayerHand, _scene.PlayerHand);

  if (_settings->PlayerMode() == PlayerModeType::Multiplayer) {
    const Ref<BotHandView> botHand = Instantiate(_scene.BotHand.Load());
    // Multiplayer mode must come with GameDataMultiplayer: the cast is to a reference, so other
    // data throws std::bad_cast.
    botHand->Initialize(_scene.StackBuilder, dynamic_cast<GameDataMultiplayer&>(*_gameData).BotHand);
    _layout.RegisterMovableView(MovableViewType::BotHand, botHand);
    _playerModeController =
        std::make_unique<MultiPlayerModeController>(table, CreateHuman(), botWith(botHand), _settings);
  } else {
    // In SingleBot the bot plays from the player's own hand. CreateHuman is not called then, so no
    // input controller listens to that hand.
    const bool isBot = _settings->PlayerMode() == PlayerModeType::SingleBot;
    _playerModeController = std::make_unique<SinglePlayerModeController>(
        table, isBot ? botWith(_scene.PlayerHand) : CreateHuman());
  }
}

std::unique_ptr<PlayerController> GameController::CreateHuman() {
  auto human = std::make_unique<InputPlayerController>(*_field, _scene.PlayerHand, _scene.DraggingContainer,
                                                       _scene.Hud, _scene.Cameras);
  // Works only because CreateDealer has already decided whether there is a tutorial.
  if (_tutorial) _tutorial->Guide(*human);
  return human;
}

// While the finger moves, the layout just follows it; the angle is written to the game data once,
// when the drag ends.
void GameController::SubscribeRotation() {
  _scene.Hud->FieldDragged.Add(&_layout, &GameLayoutController::FollowRotation);
  _scene.Hud->FieldDragFinished.Add(this, [this](int yaw) {
    _gameData->SetFieldRotationAngle(yaw);
    _layout.RotateFieldTo(yaw);
  });
  _windowsManager->OrientationChanged.Add(this, [this](MirelScreenOrientation) {
    // Two turns of the screen in quick succession leave one refit pending, the later one.
    _refit.Stop();
    _refit = RoutineManager::StartCor(RefitNextFrame());
  });
}

// Runs once per level. Stop may end it during the waits, in which case the rotation handlers are
// never added and StartGame is never called.
Routine GameController::BeginPlay() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  ProjectContext::GetInstance<IRewardedHandler>()->ResetRewardedState();
  _window->UpdateBannerHeight();
  // Repeats the constructor's placement, now with the window laid out and the banner height
  // updated.
  _layout.SetupGameField(_gameData->RotationAngle);
  _scene.Hud->Initialize(_gameData->RotationAngle);
  SubscribeRotation();
  _playerModeController->StartGame();
}

// The window's safe area follows a turn of the screen only at the end of the frame.
Routine GameController::RefitNextFrame() {
  co_await NextFrame();
  co_await EndOfFrame();
  // Stop does not unsubscribe from OrientationChanged, so a turn of the screen can still lead here
  // during an ending. The check keeps the board's layout and the tutorial as they were.
  if (_isOver) co_return;
  _layout.Refit();
  if (_tutorial) _tutorial->Refresh();
}

// Runs after each finished move, so a board found clear after two different moves counts twice.
void GameController::UpdateStats() const {
  if (_field->Analyzer()->CheckIsFieldClear()) _gameData->IncreaseClearFieldCount();
}

// Reached from the window's back action and from GameOver. It can therefore run twice: if the
// player leaves during an ending, the second call stops that ending.
void GameController::Stop() {
  _isOver = true;
  _routine.Stop();
  _playerModeController->FinishGame();
  _scene.Hud->FieldDragged.Clear();
  _scene.Hud->FieldDragFinished.Clear();
}

void GameController::GameOver(WinnerType winner) {
  // Must precede the assignment to _routine below, because Stop halts whatever _routine holds and
  // would end the new ending at once.
  Stop();
  const PlayerModeType mode = _settings->PlayerMode();
  // A draw in SinglePlayer counts as a loss. SingleBot is never a loss here: even with Opponent as
  // the winner it goes on to WinAlone.
  const bool isLostAlone = mode == PlayerModeType::SinglePlayer && winner != WinnerType::Player;
  _routine = RoutineManager::StartCor(mode == PlayerModeType::Multiplayer ? EndAgainstBot(winner)
                                      : isLostAlone                       ? LoseAlone()
                                                                          : WinAlone());
}

Routine GameController::WinAlone() {
  constexpr double SleepBeforeAnimationsTime = 0.5, SleepBeforeGoalTime = 0.1;
  _window->FinishGame(WinnerType::Player);
  // The picture is made first, while the 3D cameras are still on; CoverBoard switches them off
  // later.
  const Ref<IBoardPicture> picture =
      MakeWinScreenField(_scene, _layout, *_window, _windowsManager->Rectangle().Size());
  co_await Seconds(SleepBeforeAnimationsTime);
  // Not awaited: the fade starts after 0.5 seconds, and the goal window follows 0.1 seconds later,
  // whether or not the fade has ended.
  _window->PlayProgressBarFadeAnimation();
  co_await Seconds(SleepBeforeGoalTime);
  co_await _window->ShowGoalAchievedWindow();
  co_await SwapBoardFor(picture);
  // The goal window stays up until the picture has faded in.
  _window->HideGoalAchievedWindow();
  _window->ShowWinAnimationSingle(picture, WinnerType::Player);
}

Routine GameController::LoseAlone() {
  // Reports Opponent for a draw as well, since GameOver sends both results here.
  _window->FinishGame(WinnerType::Opponent);
  const Ref<IBoardPicture> picture =
      MakeWinScreenField(_scene, _layout, *_window, _windowsManager->Rectangle().Size());
  co_await RunOutOfMoves();
  co_await SwapBoardFor(picture);
  _window->ShowWinAnimationSingle(picture, WinnerType::Opponent);
}

// Has no picture of the board: after the prelude the board is covered in white and the multiplayer
// win screen takes over.
Routine GameController::EndAgainstBot(WinnerType winner) {
  _window->FinishGame(winner);
  Routine prelude =
      winner == WinnerType::Draw ? RunOutOfMoves() : _window->PlayProgressBarWinAnimation(winner);
  co_await prelude;
  co_await CoverBoard();
  _window->ShowWinScreenMulti(winner);
}

Routine GameController::RunOutOfMoves() {
  constexpr double SleepBeforeAnimationsTime = 0.3, SleepBeforeFieldFadeTime = 1;
  co_await Seconds(SleepBeforeAnimationsTime);
  co_await _window->ShowNoMoreMovesPopup();
  co_await Seconds(SleepBeforeFieldFadeTime);
  _window->HideNoMoreMovesPopup();
  _playerModeController->PlayHideStacksAnimation();
  // The call starts hiding the board's stacks and returns how long that takes. The animation
  // started on the line before runs alongside, and its own length is not waited for.
  co_await Seconds(_scene.Field->HideStacksAndGetDuration());
}

Routine GameController::CoverBoard() {
  // Between the board's camera and the interface's.
  _scene.Cameras->CameraDragging().SetDepth(1);
  co_await _window->PlayWhiteFadeIn();
  // Comes after the awaited fade, so the board does not vanish before the white covers it.
  _scene.Cameras->Disable3dCameras();
}

// The picture is taken by value so that the coroutine's frame keeps its own reference across the
// waits. It is scaled while the screen is white, before it fades in.
Routine GameController::SwapBoardFor(Ref<IBoardPicture> picture) {
  co_await CoverBoard();
  picture->ScaleToFitScreen();
  co_await picture->PlayFadeInAnimation();
}

}  // namespace plumbay
