/*
 * Connects the tournaments module to the game's windows, levels, sounds and stored data. A pop-up
 * request goes to TournamentsUiAdapter, which passes it to the controller if the top window allows
 * it, or else raises one waiting flag. TournamentsAppStateSender forwards ShowPendingPopUp to that
 * adapter for another try. Progress records go through one data provider, each under a key built
 * from its tournament's id. The adapter's Init must run first, since without a controller no
 * pop-up can show.
 */
#include "game/features/tournaments/tournaments_adapters.h"

#include "engine/assets/scenes.h"
#include "engine/base/json.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/screens/win/win_screen_controller.h"
#include "game/services/modes/app_state_sender.h"
#include "game/services/sound/sound_manager.h"
#include "modules/core/context/project_context.h"
#include "modules/core/data/data_provider.h"
#include "modules/tournaments/storage/stored_record.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/calibration/calibration_screen.h"
#include "modules/tournaments/ui/leaderboards/leaderboards_screen.h"
#include "modules/tournaments/ui/popups/tutorial_pop_up.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {
namespace {

constexpr std::string_view MenuScene = "Menu";
constexpr std::string_view GameScene = "Game";
// Compared with ScreenId() as exact text, so a window renamed without this copy would no longer
// let a pop-up through.
constexpr std::string_view MainScreen = "main_screen";
constexpr std::string_view WinScreen = "win_screen";
// Part of the stored key: changing it would leave existing progress records unfound.
constexpr std::string_view ProgressTypeName = "TournamentsEventProgress";

}  // namespace

void TournamentsUiAdapter::Init(TournamentsController* controller) {
  _tournamentsController = controller;
  _mirelUtils = ProjectContext::TryGetInstance<IMirelUtils>();
  // The event belongs to the class, not to one manager, so the subscription is not tied to the
  // scene in which Init runs.
  WindowsManager::WindowClosedStatic().Add(this, &TournamentsUiAdapter::OnWindowClosed);
}

IWindowsManager* TournamentsUiAdapter::GetWindowsManager() {
  const Service<WindowsManager> windows = ProjectContext::TryGetInstance<WindowsManager>();
  return windows ? windows.Get() : nullptr;
}

// Null when there is no manager, no top window, or a top window that is not shown. Callers take
// each of these as a no.
Ref<IWindowController> TournamentsUiAdapter::ShownTop() {
  IWindowsManager* windows = GetWindowsManager();
  const Ref<IWindowController> top = windows ? windows->GetTop() : nullptr;
  return top && top->IsShown() ? top : nullptr;
}

void TournamentsUiAdapter::RequestShowPopUp() {
  // Cleared before the controller is called, so a request raised during that call is not wiped
  // afterwards.
  _isShowRequest = false;
  if (CanShowPopUpOnMenuScene()) {
    if (_tournamentsController) _tournamentsController->TryShowPendingPopUp();
    return;
  }
  // Only the flag is set. _popUpType keeps its earlier value, and the retry passes that on.
  _isShowRequest = true;
}

void TournamentsUiAdapter::ShowPendingPopUp() {
  if (!_isShowRequest) return;
  OnShowPopUpRequested(_popUpType);
}

// Without a current tournament the request is dropped, not kept. For example, a request made
// during a level sets the flag; once the win screen is on top and agrees, ShowPendingPopUp comes
// back here, the controller is called and the flag stays false.
void TournamentsUiAdapter::OnShowPopUpRequested(PopUpType type) {
  _isShowRequest = false;
  if (!_tournamentsController || !_tournamentsController->CurrentTournament()) return;
  if (CanShowPopUpOnMenuScene() || CanShowPopUpOnGameScene()) {
    _tournamentsController->TryShowPendingPopUp();
    return;
  }
  _isShowRequest = true;
  _popUpType = type;
}

bool TournamentsUiAdapter::CanShowPopUpOnMenuScene() {
  if (Scenes::CurrentName() != MenuScene) return false;
  const Ref<IWindowController> top = ShownTop();
  return top && top->ScreenId() == MainScreen;
}

bool TournamentsUiAdapter::CanShowPopUpOnGameScene() {
  if (Scenes::CurrentName() != GameScene) return false;
  const Ref<IWindowController> top = ShownTop();
  if (!top || top->ScreenId() != WinScreen) return false;
  // The matching id is not enough: the cast may still give null, and the win screen itself has the
  // last word.
  const Ref<WinScreenController> win = top.As<WinScreenController>();
  return win && win->CanShowPopUp();
}

bool TournamentsUiAdapter::IsAnyTournamentWindowOpened() {
  const Ref<IWindowController> top = ShownTop();
  return top && (top.As<TournamentsLeaderboardsScreenController>() ||
                 top.As<TournamentsLeaderboardsModalScreenController>() ||
                 top.As<TournamentsCalibrationScreenController>() || top.As<TournamentsTutorialPopUpVc>());
}

void TournamentsUiAdapter::OnWindowClosed(IWindowController& controller, WindowsManager& /*windowsManager*/) {
  const std::string id = controller.ScreenId();
  // Calling an empty std::function throws, so the callback is tested along with the id.
  if ((id == LeaderboardScreenName || id == CalibrationScreenName) && OnTournamentsClose)
    OnTournamentsClose();
}

void TournamentsUiAdapter::CloseTournamentsUI() {
  if (_mirelUtils) _mirelUtils->SetStatusBar(StatusBarStyle::Dark);
  HideTournamentsUI();
}

void TournamentsAppStateSender::Init(const IMirelAppController& appController) {
  // Read once: GetAuthUserInfo gives none before this, and this same id afterwards until
  // SetAuthUserInfo replaces it.
  _authUserInfo = AuthUserInfo{"", appController.Vuid()};
}

void TournamentsAppStateSender::PlayLevelRequested(Rect /*rect*/) {
  // The default mode's own start, so that the level is saved and reported as one from the menu is; the card
  // that leads here may have been on a feature's result screen, with that feature's mode still on.
  if (const auto modes = ProjectContext::GetInstance<GameModeController>())
    modes->TryUpdateGameMode(GameMode::Default);
  const auto levels = ProjectContext::GetInstance<IAppStateSender>();
  levels->RequestLevelStart(/*isNewGame=*/!levels->IsSaveExists(), GScreenName::none);
}

// None means there is no profile manager, which is different from a profile with 0 wins.
std::optional<int> TournamentsAppStateSender::WonLevels() const {
  const auto profile = ProjectContext::TryGetInstance<GameProfileManager>();
  return profile ? std::optional(profile->CommonFinishedLevels()) : std::nullopt;
}

void TournamentsAppStateSender::ShowPendingPopUp() {
  if (UiAdapter) UiAdapter->ShowPendingPopUp();
}

void TournamentsSoundsAdapter::SoundRequested(TournamnetsSoundPlacement placement) {
  if (placement == TournamnetsSoundPlacement::click && _soundManager) _soundManager->PlayButtonClick();
}

// The id "42" gives "TournamentsEventProgressTournamentsProgress_42".
std::string TournamentsProgressCollection::KeyOf(const std::string& id) {
  return std::string(ProgressTypeName) + std::string(TournamentsProgressKey) + id;
}

std::optional<TournamentsEventProgress> TournamentsProgressCollection::GetProgress(
    const std::string& id) const {
  // There are two layers of optional here: the outer one from the storage read, the inner one from
  // the parser, which gives none for empty text. value_or folds both into a single none.
  return TournamentsStorage::ReadTextRecord(*_dataProvider, KeyOf(id),
                                            [](const std::string& text) {
                                              return text.empty() ? std::nullopt
                                                                  : std::optional(ReadEventProgress(text));
                                            })
      .value_or(std::nullopt);
}

void TournamentsProgressCollection::SetProgress(const std::string& id,
                                                const TournamentsEventProgress& progress) {
  // Replaces the record under this id but asks for no save; that is the separate SaveInBackground
  // call, which covers the provider as a whole.
  _dataProvider->SetValue(KeyOf(id), WriteEventProgress(progress));
}

void TournamentsProgressCollection::SaveInBackground(Action ended) {
  _dataProvider->SaveInBackground(std::move(ended));
}

bool TournamentsProgressCollection::DeleteProgress(const std::string& id) {
  const std::string key = KeyOf(id);
  // Checked first so that the result tells the caller whether there was a record to delete.
  if (!_dataProvider->HasKey(key)) return false;
  _dataProvider->Delete(key);
  return true;
}

}  // namespace plumbay
