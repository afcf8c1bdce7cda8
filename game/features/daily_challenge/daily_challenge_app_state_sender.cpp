/*
 * Carries a request from the daily-challenge module into the game and the results back. A
 * requested day is turned into a level title, the title is checked against the settings, and the
 * game mode controller is asked to start it; success closes the module's windows, failure opens a
 * popup. CloseDailyUI is the shared signal for leaving the module, and this class answers it too,
 * by restoring the status bar. The last request's date, progress and source stay in public fields,
 * which must be set before StartLevel reads them.
 */
#include "game/features/daily_challenge/daily_challenge_app_state_sender.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/app/scenes/menu_tab_bar.h"
#include "game/data/level/feature_game_data.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/data/profiles/user_profile_manager.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/screens/menu/main_menu_window_controller.h"
#include "game/services/scenes/scene_helper.h"
#include "game/services/sound/sound_manager.h"
#include "modules/core/context/project_context.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/resources/daily_challenge_popups.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/windows/loading_screen.h"
#include "modules/ui_elements/windows/mirel_popup.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/help_desk/help_desk.h"

namespace plumbay {
namespace {

constexpr int HelpCenterTheme = 0;

// Asked for at each use, so that no manager is held across scene loads.
Service<WindowsManager> SceneWindows() { return ProjectContext::GetInstance<WindowsManager>(); }

}  // namespace

DailyChallengeAppStateSender::DailyChallengeAppStateSender(
    std::shared_ptr<IMirelUtils> utils, std::shared_ptr<IMirelAppController> app,
    std::shared_ptr<IMirelHelpDesk> helpDesk, const std::shared_ptr<GameModeController>& gameModeController,
    std::shared_ptr<UserProfileManager> userProfile,
    const std::shared_ptr<DailyChallengeController>& controller)
    : _mirelUtils(std::move(utils)),
      _mirelAppController(std::move(app)),
      _mirelHelpDesk(std::move(helpDesk)),
      _gameModeController(gameModeController),
      _userProfileManager(std::move(userProfile)),
      _controller(controller),
      _soundManager(ProjectContext::GetInstance<SoundManager>()) {
  // Before the module's own handler, which closes its windows.
  CloseDailyUI.Add(this, &DailyChallengeAppStateSender::OnDailyUIClosed);
}

std::string DailyChallengeAppStateSender::TitlesAssetName(DateTime date) {
  return Format("dc{0:D2}_{1}", date.Month(), date.Year());
}

// Expects an array of objects with a "key" and a "value", both strings. Day and month are padded
// in the key: 5 March 2024 is looked up as "05.03.2024". The first match wins, and malformed
// entries are passed over without spoiling the rest.
std::optional<std::string> DailyChallengeAppStateSender::FindTitle(std::string_view titles, DateTime date) {
  const std::string key = Format("{0:D2}.{1:D2}.{2}", date.Day(), date.Month(), date.Year());
  // With exceptions off, bad text yields a discarded value instead of a throw.
  const nlohmann::json list = nlohmann::json::parse(titles, nullptr, /*allow_exceptions=*/false);
  if (list.is_discarded()) {
    Log::Error(Format("The level titles of {0} do not parse", TitlesAssetName(date)));
    return std::nullopt;
  }
  if (!list.is_array()) return std::nullopt;
  for (const nlohmann::json& entry : list) {
    if (!entry.is_object()) continue;
    const auto found = entry.find("key");
    const auto value = entry.find("value");
    // The order matters: an iterator at the end must not be dereferenced, and get<std::string>()
    // throws on a value of another type.
    if (found == entry.end() || value == entry.end() || !found->is_string() || !value->is_string()) continue;
    if (found->get<std::string>() == key) return value->get<std::string>();
  }
  return std::nullopt;
}

// Not padded, unlike the list's keys: 5 March 2024 gives "Dc level 5.3.2024". The result is used
// as a level id like any listed title, so it starts a level only if the settings have one of that
// name.
std::string DailyChallengeAppStateSender::FallbackTitle(DateTime date) {
  return Format("Dc level {0}.{1}.{2}", date.Day(), date.Month(), date.Year());
}

int DailyChallengeAppStateSender::SessionNumber() const { return _mirelAppController->SessionNumber(); }

bool DailyChallengeAppStateSender::IsSound() const { return _userProfileManager->IsSound(); }

// Finished levels plus one: after 12 the answer is "13". Without a profile manager it is empty.
std::string DailyChallengeAppStateSender::UserLevel() const {
  const Service<GameProfileManager> profile = ProjectContext::GetInstance<GameProfileManager>();
  return profile ? std::to_string(profile->TotalFinishedLevels() + 1) : "";
}

// The request is recorded first, because StartLevel takes the progress and the source from these
// fields. They keep the new values even if the start fails. Once the controller is gone, nothing
// is started or reported.
void DailyChallengeAppStateSender::RequestLevelStart(DateTime date, float progress,
                                                     DailyChallengeAnalytics::PlayClickSource source,
                                                     bool /*isLocal*/) {
  PlayClickSource = source;
  CurrentDate = date;
  CurrentProgress = progress;
  const std::shared_ptr<DailyChallengeController> controller = _controller.lock();
  if (!controller) return;
  const std::string titles = controller->GetResourceString(date, TitlesAssetName(date)).value_or("");
  const std::string title = FindTitle(titles, date).value_or(FallbackTitle(CurrentDate));
  // The module's windows stay while the game could not take over.
  if (StartLevel(title)) {
    CloseDailyUI();
  } else {
    ReportUnplayableDay(*controller, date);
  }
}

// As for a month pack that fails: over the module's windows while they show, else over the game's screens.
void DailyChallengeAppStateSender::ReportUnplayableDay(const DailyChallengeController& controller,
                                                       DateTime date) {
  const Ref<plumbay::WindowsManager>& module = controller.WindowsManager();
  const Ref<IWindowsManager> windows =
      module && module->GetTop() ? Ref<IWindowsManager>(module) : Ref<IWindowsManager>(SceneWindows().Get());
  if (!windows) return;
  const DailyChallengeMirelPopupData popup = DailyChallengeMirelPopupDataProvider::GetSmthWrongPopupData();
  RequestLevelStartError(date, popup, MessageFallbackData("the day names no board"), windows);
  DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
}

// Checks the level before touching the game mode, so an unknown title changes nothing. _levelId is
// set only after the game accepts the start; a refused day leaves the previous id in place.
bool DailyChallengeAppStateSender::StartLevel(const std::string& levelId) {
  const Service<SettingsWrapper> settings = ProjectContext::GetInstance<SettingsWrapper>();
  // The settings report a level they lack themselves.
  if (!settings->GetLevelConfigById(levelId)) return false;
  // Against the bot the board keeps the bot's hand and score in the record too.
  DailyChallengeGameData level(settings->PlayerMode() == PlayerModeType::Multiplayer
                                   ? std::make_shared<GameDataMultiplayer>()
                                   : std::make_shared<GameDataBase>());
  level.LevelTitle = levelId;
  level.GameDataBase->LevelProgress = CurrentProgress;
  level.GameDataBase->LevelId = levelId;
  level.GameDataBase->IsSave = false;
  const std::shared_ptr<GameModeController> modes = _gameModeController.lock();
  if (!modes) return false;
  // The daily mode has to be current before the start is requested. If the request is refused, the
  // mode goes to Default below, so that the daily mode does not outlast it.
  modes->TryUpdateGameMode(GameMode::DailyChallenge);
  if (modes->RequestGameStart(level.GameDataBase, NameOf(PlayClickSource))) {
    _levelId = levelId;
    return true;
  }
  modes->TryUpdateGameMode(GameMode::Default);
  return false;
}

// Shows the caller's popup with its button handlers replaced; the copy is needed because the data
// arrives const. AppPopupStateChanged(true) is raised before opening, and each handler raises
// false, so listeners see the popup both come and go.
void DailyChallengeAppStateSender::RequestLevelStartError(DateTime /*date*/, const MirelPopupData& popupData,
                                                          const IFallbackData& /*fallbackData*/,
                                                          const Ref<IWindowsManager>& windowsManager) {
  if (!windowsManager) return;
  AppPopupStateChanged(true);
  MirelPopupData popup = popupData;
  popup.Button1Data.ButtonClick = Guarded(this, [this, windowsManager] {
    _soundManager->PlayButtonClick();
    // Closed first: going back clears the back key's handler, which the window beneath sets again as it
    // takes input.
    if (windowsManager) windowsManager->Back();
    AppPopupStateChanged(false);
  });
  // The module's popups leave the back key to their first button, so it too reports the popup closed.
  popup.BackButtonClick = popup.Button1Data.ButtonClick;
  if (popup.Button2Data) {
    popup.Button2Data->ButtonClick = Guarded(this, [this] {
      _soundManager->PlayButtonClick();
      AppPopupStateChanged(false);
      _mirelHelpDesk->ShowHelpCenter(HelpCenterTheme);
    });
  }
  windowsManager->Open<MirelPopupController>(popup, /*isPopup=*/true);
}

// The style is applied even when the bar is then hidden.
void DailyChallengeAppStateSender::SetStatusBarState(StatusBarStyle style, bool isEnable) {
  _mirelUtils->SetStatusBar(style);
  isEnable ? _mirelUtils->ShowStatusBar() : _mirelUtils->HideStatusBar();
}

void DailyChallengeAppStateSender::OnTabBarClick(TabBarButtonType type) {
  // Other tabs return before anything is closed.
  if (type != TabBarButtonType::Main && type != TabBarButtonType::Statistic && type != TabBarButtonType::Me)
    return;
  CloseDailyUI();
  // Read before OpenMenu, which may begin a scene load and so change the answer.
  const bool wasOnTheMenu = SceneHelper::CurrentScene() == ProjectScenes::Menu;
  OpenMenu();
  if (type != TabBarButtonType::Me) return;
  // From another scene the hub waits for the menu, which comes later.
  if (wasOnTheMenu) {
    OpenMeWindow(*SceneWindows());
  } else {
    SceneHelper::OnSceneLoadedEvent().Add(this, &DailyChallengeAppStateSender::OpenMeOnceOnTheMenu);
  }
}

// Waits for one scene only. It unsubscribes before looking at the scene, so if something other
// than the menu loads first, the hub is not opened later by surprise.
void DailyChallengeAppStateSender::OpenMeOnceOnTheMenu(ProjectScenes scene) {
  SceneHelper::OnSceneLoadedEvent().Remove(this, &DailyChallengeAppStateSender::OpenMeOnceOnTheMenu);
  if (scene == ProjectScenes::Menu) OpenMeWindow(*SceneWindows());
}

void DailyChallengeAppStateSender::OnBackEscape() {
  CloseDailyUI();
  OpenMenu();
}

// The game's own buttons win; only an empty list is replaced by the menu and daily-challenge pair.
std::vector<TabBarButtonType> DailyChallengeAppStateSender::GetTabBarButtons() const {
  std::vector<TabBarButtonType> buttons = GameTabBarButtons();
  if (buttons.empty()) return {TabBarButtonType::Main, TabBarButtonType::DailyChallenge};
  return buttons;
}

// Closes the windows of the game's manager; the module's are closed through CloseDailyUI.
void DailyChallengeAppStateSender::CloseProjectUI() { SceneWindows()->CloseAll(); }

void DailyChallengeAppStateSender::ShowLoadingScreen(Action onLoadingScreenClosed) {
  SceneWindows()->Open<LoadingScreen>(onLoadingScreenClosed);
}

void DailyChallengeAppStateSender::CloseLoadingScreen() {
  SceneWindows()->Close<LoadingScreen>(/*withOpenPrevious=*/true);
}

// This and the three methods below hand their arguments to the event's subscribers as given.
// CurrentDate and CurrentProgress are not updated by them.
void DailyChallengeAppStateSender::OnLevelStarted(DateTime date, float progress,
                                                  DailyChallengeAnalytics::PlayClickSource source) {
  LevelStarted(date, progress, source);
}

void DailyChallengeAppStateSender::OnLevelProgressChanged(DateTime date, float progress) {
  LevelProgressChanged(date, progress);
}

void DailyChallengeAppStateSender::OnLevelCompleted(DateTime date, float progress) {
  LevelComplete(date, progress);
}

void DailyChallengeAppStateSender::OnLevelFailed(DateTime date, float progress) {
  LevelFailed(date, progress);
}

// Runs on each CloseDailyUI, whether a level started, a tab was tapped or the player went back,
// and replaces whatever SetStatusBarState last set.
void DailyChallengeAppStateSender::OnDailyUIClosed() {
  _mirelUtils->SetStatusBar(StatusBarStyle::Dark);
  _mirelUtils->ShowStatusBar();
}

// From another scene this only begins the load and returns before the menu is there, so work that
// needs the menu must wait for the scene-loaded event. On the menu scene its window is opened
// directly, without a reload.
void DailyChallengeAppStateSender::OpenMenu() {
  if (SceneHelper::CurrentScene() != ProjectScenes::Menu) {
    SceneHelper::LoadSceneAsync(ProjectScenes::Menu);
  } else {
    SceneWindows()->Open<MainMenuWindowController>();
  }
}

}  // namespace plumbay
