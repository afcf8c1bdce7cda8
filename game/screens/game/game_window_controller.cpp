/*
 * Runs the game screen around a level: buttons and back key, play time, banner, interstitials, and
 * the reports at the level's end. OnInit takes the level's data and starts the clock, and
 * Initialize supplies the scores, the back action and the board. A level ends through Back or
 * FinishGame, and both set _isOver, which keeps the buttons and the back key off from then on. An
 * interstitial is a detour: ShowInterOnProgress locks the screen, and OnInterstitialChanged
 * unlocks it and calls the waiting action.
 */
#include "game/screens/game/game_window_controller.h"

#include "engine/base/threads.h"
#include "engine/platform/preferences.h"
#include "game/data/level/game_data.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/data/settings/features_controller.h"
#include "game/rules/constants.h"
#include "game/screens/game/scores/animated_score.h"
#include "game/screens/settings/settings_window_controller.h"
#include "game/screens/win/win_screen_field.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/analytics/hexley_analytics.h"
#include "game/services/modes/game_modes.h"
#include "game/services/scenes/scene_helper.h"
#include "game/services/sound/sound_manager.h"
#include "modules/core/context/project_context.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/local_data_storage/local_storage.h"
#include "modules/localization/localization_controller.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/config/config_controller.h"
#include "modules/wrappers/help_desk/help_desk.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {
namespace {

using namespace Constants::InterstitialOnProgress;
using local_storage::WriteTogether;

// None where no storage is bound, as in tests of the screens alone.
std::optional<WriteTogether::Hold> HoldWritesTogether() {
  const Service<LocalStorage> storage = ProjectContext::GetInstance<LocalStorage>();
  if (!storage) return std::nullopt;
  return storage->HoldTogether();
}

}  // namespace

GameWindowController::GameWindowController()
    : _mirelAppController(MirelAppController::GetInstance()),
      _adsManager(ProjectContext::GetInstance<PlumbayAdsManager>()),
      _gameModeController(ProjectContext::GetInstance<IGameModeController>()),
      _soundManager(ProjectContext::GetInstance<SoundManager>()),
      _localizationController(ProjectContext::GetInstance<ILocalizationController>()),
      _gameProfileManager(ProjectContext::GetInstance<GameProfileManager>()),
      _helpDesk(ProjectContext::GetInstance<MirelHelpDesk>()) {}

void GameWindowController::OnInit() {
  _gameData = _gameModeController->GameData();
  _gameModeController->OnLevelStarted(*_gameData);
  _timer.Tick.Add(this, &GameWindowController::OnTimerTick);
  _timer.Start();
}

// The scores manager must be set before FinishGame or ShowGoalAchievedWindow asks it for the
// target. An empty onBack is allowed.
void GameWindowController::Initialize(std::shared_ptr<IScoresManager> scoresManager, Action onBack,
                                      Ref<IBoardControls> board) {
  _scoresManager = std::move(scoresManager);
  _onBack = std::move(onBack);
  _board = std::move(board);
  _view->Initialize(*_localizationController, _scoresManager,
                    ProjectContext::GetInstance<FeaturesController>()->PlayerModeType());
}

void GameWindowController::OnShow(bool playAnimation, Action onComplete) {
  _helpDesk->RequestUnreadMessagesCount();
  _view->SetUnreadMessageCount(_helpDesk->MessagesCount());
  _helpDesk->UpdateMessagesCount.Add(this, &GameWindowController::OnUnreadMessagesChanged);
  // Back writes this value into the game data again before it reports, so a quit is told with the
  // progress known here unless FinishGame has replaced it.
  _actualProgress = _gameData->LevelProgress;
  // The back key does nothing from here until OnSubscribe or RefreshEscape sets another action.
  _manager->SetOnEscape([] {});
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void GameWindowController::OnHide(bool playAnimation, Action onComplete) {
  _helpDesk->UpdateMessagesCount.Remove(this, &GameWindowController::OnUnreadMessagesChanged);
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void GameWindowController::OnSubscribe() {
  _mirelAppController->EngineFocusChanged.Add(this, &GameWindowController::OnEngineFocusChanged);
  // The counterpart of SaveCurrentInterDelay in OnUnsubscribe. The focus handler uses the same
  // pair when the app loses and regains focus.
  _adsManager->ResetInterstitialTimer();
  _manager->SetOnEscape(EscapeAction());
  // The level may have ended under another window.
  if (!_isOver) {
    _view->SubscribeButtons(Guarded(this, &GameWindowController::Back),
                            Guarded(this, &GameWindowController::Settings));
  }
  ProjectContext::GetInstance<IMirelUtils>()->ShowStatusBar();
  ShowBanner();
  if (_board) _board->SetDraggingCameraEnabled(true);
}

void GameWindowController::OnUnsubscribe() {
  _mirelAppController->EngineFocusChanged.Remove(this, &GameWindowController::OnEngineFocusChanged);
  _adsManager->SaveCurrentInterDelay();
  if (_manager) _manager->SetOnEscape(nullptr);
  if (_view) _view->UnsubscribeButtons();
  _adsManager->HideBanner();
  if (_board) _board->SetDraggingCameraEnabled(false);
}

// Never empty: without an action the manager would close this window, its only one.
Action GameWindowController::EscapeAction() {
  // During the interlude before an interstitial the key is swallowed too, as leaving then would
  // cut off the action that waits for its end.
  if (_isOver || _isAnimationForInterStarted) return [] {};
  return Guarded(this, &GameWindowController::Back);
}

// Under another window the back key is that window's.
void GameWindowController::RefreshEscape() {
  if (IsSubscribed()) _manager->SetOnEscape(EscapeAction());
}

void GameWindowController::Back() {
  // Set first, because EscapeAction reads it below and must no longer offer Back.
  _isOver = true;
  if (_onBack) _onBack();
  _soundManager->PlayButtonClick();
  _timer.Stop();
  Unsubscribe();
  // Unsubscribing has cleared the escape action, so the one that does nothing has to be set after
  // it.
  _manager->SetOnEscape(EscapeAction());
  _view->PlayHide([] { SceneHelper::LoadSceneAsync(ProjectScenes::Menu); });

  // Both reports below read the progress from the game data, so it is put in place before them.
  _gameData->LevelProgress = _actualProgress;
  HexleyAnalytics::SendGameQuitEvent(*_gameData);
  _gameModeController->OnGameScreenBackClick(*_gameData);
}

void GameWindowController::Settings() {
  _soundManager->PlayButtonClick();
  HexleyAnalytics::SendSettingsShowEvent(GScreenName::game_screen);
  OpenSettingsWindow(*_manager, GScreenName::game_screen);
}

void GameWindowController::OnTimerTick(float /*time*/) {
  // Adds the timer's period and not the time passed in. Both counters grow alike here and stop
  // with the timer, in Back and in FinishGame.
  _gameData->LevelTime1STotal += _timer.TickPeriod();
  _gameData->LevelTime1SPerHand += _timer.TickPeriod();
}

void GameWindowController::OnEngineFocusChanged(bool hasFocus) {
  // For the analytics, losing focus is a quit and regaining it a start. IsSave is set before the
  // event is sent, so that the start goes out marked as a resumed level.
  if (hasFocus) {
    _adsManager->ResetInterstitialTimer();
    _gameData->IsSave = true;
    HexleyAnalytics::SendGameStartEvent("", *_gameData);
  } else {
    _adsManager->SaveCurrentInterDelay();
    HexleyAnalytics::SendGameQuitEvent(*_gameData);
  }
}

void GameWindowController::OnUnreadMessagesChanged(int count) {
  if (_view) _view->SetUnreadMessageCount(count);
}

Rect GameWindowController::GetViewRect(MovableViewType type) {
  switch (type) {
    case MovableViewType::GameField:
      return _view->GetFieldRect();
    case MovableViewType::PlayerHand:
      return _view->GetHandRect();
    case MovableViewType::BotHand:
      return _view->GetBotHandRect();
  }
  // Reached just for a value outside the enumeration, and yields an empty rectangle.
  return {};
}

void GameWindowController::UpdateBannerHeight() {
  if (!_view) return;
  // On a phone the banner's place comes from the view's layout and is handed over before the
  // height is asked for. On a tablet no rectangle is passed.
  if (!ScreenUtils::IsTablet()) {
    _adsManager->SetBannerNormalizedRect(_view->GetAdsBannerNormalizedRect(), /*force=*/false);
  }
  _view->UpdateBannerHeight(_adsManager->GetBannerHeight());
}

void GameWindowController::ShowBanner() {
  _adsManager->ShowBanner(MirelBannerPosition::bottom, Constants::AdsPlacements::GameScreenBanner);
}

// Three gates in a row, and the first that refuses decides the reason: the configuration switch,
// the number of levels started, and the ads manager's own check, which gets the same string to
// fill.
bool GameWindowController::IsReadyToShowInterOnProgress(std::string& reason) {
  const auto config = ProjectContext::GetInstance<IConfigController>();
  if (config->GetConfigValue(AdsInterstitialOnProgressEnabledKey,
                             AdsInterstitialOnProgressEnabledDefaultValue) != 1) {
    reason = "disabled";
    return false;
  }
  // The minimum itself is still refused: with a minimum of 3, the third started level gets no
  // interstitial and the fourth can.
  if (_gameProfileManager->TotalStartedLevels() <=
      config->GetConfigValue(AdsInterstitialMinSolvedKey, AdsInterstitialMinSolvedDefaultValue)) {
    reason = "condition";
    return false;
  }
  return _adsManager->IsReadyToShowInterOnProgress(reason);
}

void GameWindowController::ShowInterNotReady() {
  _adsManager->ShowInterNotReady(GameOnProgressIsReadyFalseInterstitial);
}

// Needs a board. The action is kept until OnInterstitialChanged sees the advertisement closed, and
// HUD, board and back key stay locked until then.
void GameWindowController::ShowInterOnProgress(Action onDone) {
  _onInterstitialClosed = std::move(onDone);
  _isAnimationForInterStarted = true;
  _view->SetHudEnabled(false);
  _board->SetInterstitialLock(true);
  // Has to follow the flag above, which EscapeAction reads.
  RefreshEscape();
  _view->ShowGameInterAnimation(Guarded(this, &GameWindowController::OnInterludeFinished));
}

void GameWindowController::OnInterludeFinished() {
  _adsManager->HideBanner();
  // When nothing can be shown, no closing event will come, so the closed state is passed on by
  // hand. Otherwise the screen would stay locked and the waiting action would never run.
  if (!_adsManager->ShowInterstitial(GameOnProgressInterstitial))
    return OnInterstitialChanged(AdState::closed);
  _adsManager->InterstitialStateChanged.Add(this, &GameWindowController::OnInterstitialChanged);
}

void GameWindowController::OnInterstitialChanged(AdState state) {
  // Other states, such as the opening of the advertisement, change nothing here.
  if (state != AdState::closed || !_view) return;
  _adsManager->InterstitialStateChanged.Remove(this, &GameWindowController::OnInterstitialChanged);
  _isAnimationForInterStarted = false;
  // Under another window the banner stays hidden, and OnSubscribe brings it back when this window
  // returns.
  if (IsSubscribed()) ShowBanner();
  _view->SetHudEnabled(true);
  _board->SetInterstitialLock(false);
  RefreshEscape();
  // The member is emptied before the call, so the action may itself start another interstitial
  // without having its new action wiped.
  if (const Action done = std::exchange(_onInterstitialClosed, nullptr)) done();
}

void GameWindowController::FinishGame(WinnerType winner) {
  // Comes before RefreshEscape, which reads it, and also keeps OnSubscribe from connecting the
  // buttons again if the level ends under another window.
  _isOver = true;
  RefreshEscape();
  _view->UnsubscribeButtons();
  _soundManager->PlayButtonClick();
  _timer.Stop();

  // Beyond the target it is more than 1.
  _actualProgress = static_cast<float>(_gameData->Scores) / static_cast<float>(_scoresManager->TargetScore());
  // A score of 120 against a target of 100 is stored as 1.2. It is kept in _actualProgress as
  // well, so a later Back does not put the old value back.
  _gameData->LevelProgress = _actualProgress;
  // The result goes into the profile and the modules' records, a daily day or a tournament game among them,
  // and is on disk before any event of it goes out: a process ended in between would leave the analytics
  // telling of a win that the next start has forgotten. The writes go on on their workers. The profile,
  // which holds the win, the preferences, which hold what the modules made of it, and the removal of the
  // level's save land as one: a kill leaves the level to resume as it was, or the win counted by the game
  // and its module alike. The profile is written once, with all that the level's end changed.
  const std::optional<WriteTogether::Hold> together = HoldWritesTogether();
  // Must precede the mode controller's call below, whose changes to the profile are meant to go
  // into the single write.
  _gameProfileManager->HoldWrites();
  // Declared after the joint hold and so destroyed before it, which leaves that hold in force
  // while this one ends. The profile service is captured by value, so the function does not depend
  // on this window.
  const TovanikAnalytics::KeptFirst kept([profile = _gameProfileManager](const Action& ended) {
    Preferences::SaveInBackground(ended);
    profile->EndWriteHold(ended);
  });
  // Any winner but the player counts as a failed level. The module is told before the finish event
  // is sent, so the event describes a result that is already recorded.
  if (winner == WinnerType::Player) {
    _gameModeController->OnLevelCompleted(*_gameData);
  } else {
    _gameModeController->OnLevelFailed(*_gameData);
  }
  HexleyAnalytics::SendGameFinishEvent(*_gameData, winner);
  // Belongs in this scope, while both holds are still alive.
  _gameProfileManager->AddGameScore(_gameData->Scores);
}

// Gives the board's screenshot the place of the real board. The result is a WinScreenField behind
// the interface, which ShowWinAnimationSingle relies on when it casts it back.
Ref<IBoardPicture> GameWindowController::CreateBoardPicture(const Rect& rect,
                                                            std::shared_ptr<RenderTexture> texture) {
  const Ref<WinScreenField> picture = _view->CreateBoardPicture();
  picture->SetToTargetRect(rect);
  picture->SetScreenshotTexture(std::move(texture));
  return picture;
}

// The banner is hidden from the view's callback and not at the call.
void GameWindowController::PlayProgressBarFadeAnimation() {
  _view->PlayProgressBarFadeAnimation(Guarded(this, [this] { _adsManager->HideBanner(); }));
}

Routine GameWindowController::ShowGoalAchievedWindow() {
  // Shows the target and not the score reached, formatted for the player's language here because
  // the window takes finished text.
  return _view->ShowGoalAchievedWindow(
      FormatScore(*_localizationController->NumberFormatter(), _scoresManager->TargetScore()));
}

void GameWindowController::ShowWinAnimationSingle(Ref<IBoardPicture> picture, WinnerType winner) {
  OpenWinScreen(picture.As<WinScreenField>(), PlayerModeType::SinglePlayer, winner);
}

void GameWindowController::ShowWinScreenMulti(WinnerType winner) {
  // A multiplayer game has no board picture to hand over, so the field is null.
  OpenWinScreen(nullptr, PlayerModeType::Multiplayer, winner);
}

void GameWindowController::OpenWinScreen(Ref<WinScreenField> field, PlayerModeType mode, WinnerType winner) {
  // The mode decides which win screen opens. It receives the scores manager as a shared pointer,
  // so the scores can outlast this window.
  _gameModeController->OpenWinScreen(*_manager.As<WindowsManager>(),
                                     {_scoresManager, std::move(field), mode, winner});
}

}  // namespace plumbay
