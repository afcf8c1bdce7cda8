#include "game/features/daily_challenge/daily_challenge_game_mode.h"

#include <stdexcept>

#include "game/app/modes/game_mode_controller.h"
#include "game/data/level/game_data.h"
#include "game/features/daily_challenge/daily_challenge_app_state_sender.h"
#include "game/features/daily_challenge/daily_challenge_facade.h"
#include "game/features/daily_challenge/daily_challenge_level_preview_provider.h"
#include "game/screens/win/widgets/win_screen_widgets_provider.h"
#include "game/screens/win/win_screen_field.h"
#include "modules/core/context/project_context.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/ui/daily_challenge_result_screens.h"
#include "modules/rateus/rate_us_controller.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

using DailyChallengeAnalytics::PlayClickSource;
using DailyChallengeAnalytics::ShowCalendarPlacement;

DailyChallengeGameModeStrategy::DailyChallengeGameModeStrategy(std::shared_ptr<IDailyChallengeFacade> facade)
    : _facade(std::move(facade)) {}

namespace {

// The mode exists only once the plug-in has its real facade.
template <class T>
T& Required(const std::shared_ptr<T>& service) {
  if (!service) throw std::logic_error("The daily challenge has not been initialised");
  return *service;
}

}  // namespace

DailyChallengeAppStateSender& DailyChallengeGameModeStrategy::Sender() const {
  return Required(_facade->DailyChallengeAppStateSender());
}

DailyChallengeController& DailyChallengeGameModeStrategy::Controller() const {
  return Required(_facade->DailyChallengeController());
}

void DailyChallengeGameModeStrategy::OnLevelStarted(GameDataBase& gameData) {
  DailyChallengeAppStateSender& sender = Sender();
  // The sender keeps where the level was asked for: the banner, the calendar or a result screen.
  sender.OnLevelStarted(sender.CurrentDate, gameData.LevelProgress, sender.PlayClickSource);
}

void DailyChallengeGameModeStrategy::OnLevelCompleted(GameDataBase& gameData) {
  DailyChallengeAppStateSender& sender = Sender();
  sender.OnLevelCompleted(sender.CurrentDate, gameData.LevelProgress);
  BaseGameModeStrategy::OnLevelCompleted(gameData);
}

void DailyChallengeGameModeStrategy::OnLevelFailed(GameDataBase& gameData) {
  DailyChallengeAppStateSender& sender = Sender();
  sender.OnLevelFailed(sender.CurrentDate, gameData.LevelProgress);
  BaseGameModeStrategy::OnLevelFailed(gameData);
}

void DailyChallengeGameModeStrategy::OnGameScreenBackClick(GameDataBase& gameData) {
  _isBackFromGameScreen = true;
  DailyChallengeAppStateSender& sender = Sender();
  sender.OnLevelProgressChanged(sender.CurrentDate, gameData.LevelProgress);
}

// The game ends every level through here; a daily level that was not won takes the lose screen's way, so that
// its progress is kept and not counted as a win.
void DailyChallengeGameModeStrategy::OpenWinScreen(WindowsManager& windowsManager,
                                                   const LevelResult& result) {
  // The daily screens, won or lost, show no picture of the board.
  if (result.Field) result.Field->Owner().SetActive(false);
  if (result.Winner != WinnerType::Player) {
    if (const auto level = ProjectContext::GetInstance<IGameModeController>()->GameData())
      OpenLoseScreen(windowsManager, *level);
    return;
  }
  _isBackFromGameScreen = false;
  DailyChallengeAppStateSender& sender = Sender();
  sender.OnLevelProgressChanged(sender.CurrentDate, 1.0F);
  if (Controller().UseCustomImageForDays()) {
    OpenImageWinScreen(windowsManager, sender.CurrentDate);
  } else {
    DailyChallengeGameResultScreenSettings settings;
    settings.Month = sender.CurrentDate;
    settings.OnOpenDailyChallengeCalendar = OpenCalendarWindow();
    settings.Widgets = ResultScreenWidgets();
    ShowPendingPopUpsAfter(*_pendingPopUps, windowsManager.Open<DailyChallengeWinScreen>(settings));
  }
  // Asked at once, not after the picture.
  _rateUsController->ShowRateDialog(GetPlacement());
}

// Once the game has drawn the level; a screen left meanwhile has nowhere to open.
void DailyChallengeGameModeStrategy::OpenImageWinScreen(WindowsManager& windowsManager, DateTime date) {
  if (!_previews) _previews = std::make_shared<DailyChallengeLevelPreviewProvider>();
  _previews->GetWinScreenLevelPreview(date, [pending = std::weak_ptr(_pendingPopUps),
                                             windows = Ref<WindowsManager>(&windowsManager), date,
                                             calendar = OpenCalendarWindow()](const Ref<Sprite>& sprite) {
    if (!windows) return;
    DailyChallengeImageGameResultScreenSettings settings;
    settings.Month = date;
    settings.OnOpenDailyChallengeCalendar = calendar;
    settings.ImageSprite = sprite;
    settings.Widgets = ResultScreenWidgets();
    const Ref<DailyChallengeImageWinScreen> screen = windows->Open<DailyChallengeImageWinScreen>(settings);
    if (const std::shared_ptr<RoutineScope> scope = pending.lock()) ShowPendingPopUpsAfter(*scope, screen);
  });
}

void DailyChallengeGameModeStrategy::OpenLoseScreen(WindowsManager& windowsManager, GameDataBase& gameData) {
  _isBackFromGameScreen = false;
  DailyChallengeAppStateSender& sender = Sender();
  sender.OnLevelProgressChanged(sender.CurrentDate, gameData.LevelProgress);
  DailyChallengeLoseScreenSettings settings;
  settings.Month = sender.CurrentDate;
  settings.OnOpenDailyChallengeCalendar = OpenCalendarWindow();
  settings.Widgets = ResultScreenWidgets();
  // The screen shows how far the level came.
  settings.Progress = gameData.LevelProgress;
  settings.OnRestart = [facade = _facade, progress = gameData.LevelProgress] {
    if (const auto game = facade->DailyChallengeAppStateSender())
      game->RequestLevelStart(game->CurrentDate, progress, PlayClickSource::lose_screen, /*isLocal=*/false);
  };
  ShowPendingPopUpsAfter(*_pendingPopUps, windowsManager.Open<DailyChallengeLoseScreen>(settings));
}

namespace {

// Once the screen takes input and its widgets have risen, as the game's own win screen waits for its
// animations.
Routine ShowPendingPopUpsWhenShown(Ref<DailyChallengeGameResultScreen> screen) {
  while (screen && (!screen->IsSubscribed() || screen->IsShowingWidgets())) co_await NextFrame();
  if (!screen) co_return;
  if (const auto provider = ProjectContext::GetInstance<WinScreenWidgetsProvider>())
    provider->ShowPendingPopUp(WinScreenWidgetType::Tournaments);
}

}  // namespace

void DailyChallengeGameModeStrategy::ShowPendingPopUpsAfter(RoutineScope& scope,
                                                            Ref<DailyChallengeGameResultScreen> screen) {
  if (screen) scope = RoutineManager::StartCor(ShowPendingPopUpsWhenShown(std::move(screen)));
}

// The same widgets as the game's own win screen, the tournaments card among them when it is plugged in.
std::vector<Ref<AbstractWidgetController>> DailyChallengeGameModeStrategy::ResultScreenWidgets() {
  const auto provider = ProjectContext::GetInstance<WinScreenWidgetsProvider>();
  if (!provider) return {};
  return provider->ProvideWidgetTemplates();
}

std::function<void(std::array<Vector2, 2>)> DailyChallengeGameModeStrategy::OpenCalendarWindow() const {
  return [facade = _facade](std::array<Vector2, 2> corners) {
    if (const auto controller = facade->DailyChallengeController())
      controller->OpenCalendar({corners[0], corners[1]}, ShowCalendarPlacement::win_screen);
  };
}

void DailyChallengeGameModeStrategy::OpenMainScreen(WindowsManager& windowsManager) {
  const DailyChallengeAppStateSender& sender = Sender();
  DailyChallengeController& controller = Controller();
  const ShowCalendarPlacement placement = controller.ActualPlacement;
  const bool fromBanner = sender.PlayClickSource == PlayClickSource::banner;
  // A level left with back leads to the calendar it was picked in, however that calendar was opened; one
  // started from the banner leads back to the menu.
  const bool toMenu = _isBackFromGameScreen ? fromBanner
                                            : fromBanner || placement == ShowCalendarPlacement::banner ||
                                                  placement == ShowCalendarPlacement::win_screen;
  if (toMenu) {
    BaseGameModeStrategy::OpenMainScreen(windowsManager);
  } else {
    controller.OpenCalendar(
        _isBackFromGameScreen ? ShowCalendarPlacement::game_screen : ShowCalendarPlacement::start_screen,
        /*resetSelectedMonth=*/true);
  }
  _isBackFromGameScreen = false;
  // This strategy ends here; the controller keeps it alive until the call returns.
  ProjectContext::GetInstance<GameModeController>()->TryUpdateGameMode(GameMode::Default);
}

std::shared_ptr<IGameModeStrategy> DailyChallengeGameModeProvider::ProvideMode() {
  return std::make_shared<DailyChallengeGameModeStrategy>(_facade());
}

}  // namespace plumbay
