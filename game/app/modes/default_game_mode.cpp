/*
 * Carries the end of a level to the services that keep count of it. The default mode's handlers
 * tell the subscriber, count the level, end its save and feed the tournament, and lean on the base
 * ones for the total and the rating controller. The provider makes the strategies and owns the
 * event that a win raises.
 */
#include "game/app/modes/default_game_mode.h"

#include "game/app/modes/hexley_app_state_sender.h"
#include "game/data/level/game_data.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/features/tournaments/tournaments_wrapper.h"
#include "game/screens/menu/main_menu_window_controller.h"
#include "game/screens/win/win_screen_buttons.h"
#include "game/screens/win/win_screen_controller.h"
#include "modules/core/context/project_context.h"
#include "modules/rateus/rate_us_controller.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

// Both services are looked up here, so they must be bound before a provider is asked for a
// strategy; the project context initializes the mode controller last for that.
BaseGameModeStrategy::BaseGameModeStrategy()
    : _gameProfileManager(ProjectContext::GetInstance<GameProfileManager>()),
      _rateUsController(ProjectContext::GetInstance<RateUsController>()) {}

void BaseGameModeStrategy::OnLevelCompleted(GameDataBase& /*gameData*/) {
  _gameProfileManager->SetTotalFinishedLevels(_gameProfileManager->TotalFinishedLevels() + 1);
  _rateUsController->Controller()->RegisterEvent(RateEventType::Success);
}

void BaseGameModeStrategy::OnLevelFailed(GameDataBase& /*gameData*/) {
  _rateUsController->Controller()->RegisterEvent(RateEventType::Failure);
}

void BaseGameModeStrategy::OpenWinScreen(WindowsManager& windowsManager, const LevelResult& result) {
  windowsManager.Open<WinScreenController>(WinScreenSettings(Mode(), result));
}

WinScreenConfig BaseGameModeStrategy::GetWinScreenConfig(WinnerType winner) const {
  return {ButtonsConfigProviderWinScreen(winner).GetButtonsConfig()};
}

void BaseGameModeStrategy::OpenMainScreen(WindowsManager& windowsManager) {
  windowsManager.Open<MainMenuWindowController>();
}

void DefaultGameModeStrategy::OnLevelCompleted(GameDataBase& gameData) {
  // Subscribers run before the counters move: with 7 common and 9 total levels finished they still
  // read 7 and 9, and the method leaves 8 and 10.
  _levelCompleted();
  _gameProfileManager->SetCommonFinishedLevels(_gameProfileManager->CommonFinishedLevels() + 1);
  ProjectContext::GetInstance<HexleyAppStateSender>()->LevelCompleted();
  // A won level's score is a game of the tournament, once the tournaments are plugged in.
  if (const auto tournaments = ProjectContext::TryGetInstance<TournamentsWrapper>())
    tournaments->Facade()->OnLevelCompleted(gameData.Scores);
  BaseGameModeStrategy::OnLevelCompleted(gameData);
}

void DefaultGameModeStrategy::OnLevelFailed(GameDataBase& gameData) {
  BaseGameModeStrategy::OnLevelFailed(gameData);
  ProjectContext::GetInstance<HexleyAppStateSender>()->LevelCompleted();
}

void DefaultGameModeStrategy::OnGameScreenBackClick(GameDataBase& /*gameData*/) {
  ProjectContext::GetInstance<HexleyAppStateSender>()->Back();
}

std::shared_ptr<IGameModeStrategy> DefaultGameModeProvider::ProvideMode() {
  // The callback raises the provider's own event, so a subscriber stays connected when a later
  // strategy replaces this one.
  return std::make_shared<DefaultGameModeStrategy>(Guarded(this, [this] { LevelComplete(); }));
}

}  // namespace plumbay
