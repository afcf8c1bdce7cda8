/*
 * Builds the daily challenge when the feature is initialised and connects it to the game. The base
 * class's Init runs CreateController, OnInitStart and CreateFacade in that order, and each step
 * relies on what the earlier ones stored: first the controller and its host object, then the
 * app-state sender. Afterwards callers reach the module through the facade, while its window
 * openings come back through WindowsManagerOnOpenWindow. The scene settings provider works apart
 * from this and answers from the current game mode.
 */
#include "game/features/daily_challenge/daily_challenge_wrapper.h"

#include "engine/base/type_table.h"
#include "engine/platform/application.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/app/scenes/windows_managers_resolver.h"
#include "game/features/daily_challenge/daily_challenge_app_state_sender.h"
#include "game/features/daily_challenge/daily_challenge_game_mode.h"
#include "game/features/daily_challenge/daily_challenge_level_preview_provider.h"
#include "game/features/daily_challenge/daily_challenge_notification_adapter.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_window.h"
#include "modules/ui_elements/tab_bar/tab_bar_controller.h"

namespace plumbay {

Ref<DailyChallengeBannerController> DailyChallengeFacade::DcBannerTemplate() const {
  return _config ? _config->DcBannerTemplate() : nullptr;
}

void DailyChallengeFacade::OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement) {
  _controller->OpenCalendar(placement, /*resetSelectedMonth=*/true);
}

void DailyChallengeFacade::OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement,
                                        DateTime date) {
  _controller->OpenCalendar(placement, date);
}

DailyChallengeWrapper::DailyChallengeWrapper(Ref<DailyChallengeFeatureConfig> config)
    : FeatureWrapperBase(std::move(config), std::make_shared<DummyDailyChallengeFacade>()) {}

DailyChallengeWrapper::~DailyChallengeWrapper() {
  // Controller stays null if Init never ran or had no configuration, so both pointers are tested
  // before unsubscribing.
  if (Controller && Controller->WindowsManager()) Controller->WindowsManager()->OpenWindow.RemoveAll(this);
}

std::shared_ptr<DailyChallengeController> DailyChallengeWrapper::CreateController(
    const DailyChallengeDependencies& /*dep*/) {
  // Made here because OnInitStart passes the host to the controller's Initialize.
  _host = SceneObject::Create("DailyChallengeController");
  _host->KeepAcrossScenes();
  return std::make_shared<DailyChallengeController>();
}

void DailyChallengeWrapper::OnInitStart(const DailyChallengeDependencies& dep) {
  // Created before Initialize, which takes it, and kept in a field because CreateFacade hands the
  // same sender to the facade.
  _appStateSender = std::make_shared<DailyChallengeAppStateSender>(dep.MirelUtils, dep.MirelAppController,
                                                                   dep.MirelHelpDesk, dep.GameModeController,
                                                                   dep.UserProfileManager, Controller);
  _windowsManagersResolver = dep.WindowsManagersResolver;
  _mirelUtils = dep.MirelUtils;
  // The wrapper keeps no pointer to the adapter, so once this method returns it lives only as long
  // as something it was handed to holds it.
  const auto notifications =
      std::make_shared<DailyChallengeNotificationAdapter>(dep.DataProvider, dep.MirelAppController);

  Controller->Initialize({
      .Settings = FeatureConfig->DcSettings(),
      .SoundSettings = FeatureConfig->DcSoundSettings(),
      .ProgressBarScriptableSettings = FeatureConfig->DcProgressBarScriptableSettings(),
      .Host = _host,
      .WindowsManagerTemplate = FeatureConfig->DcWindowsManagerTemplate(),
      .NavigationBarTemplate = FeatureConfig->DcTabBarTemplate(),
      .DataProvider = dep.DataProvider,
      .AppStateSender = _appStateSender,
      .LocalizationController = dep.LocalizationController,
      .FontsController = dep.FontsController,
      .LocalizationListener = dep.LocalizationListener,
      .NotificationAdapter = notifications,
      .JsonProvider = dep.JsonProvider,
      .MirelAppController = dep.MirelAppController,
      .MirelAbController = dep.MirelAbController,
      .AwardsManager = dep.AwardsManager,
      .EnabledAutorotation = ScreenUtils::IsTablet(),
      .Windows = std::make_shared<DailyChallengeWindows>(),
      .LevelPreviewProvider = std::make_shared<DailyChallengeLevelPreviewProvider>(),
      .AppVersion = Application::Version(),
      .PlayButtonContentSettings = FeatureConfig->PlayButtonContentSettings(),
  });
  // Asked only after the controller has received the adapter, since the module's reminders come
  // back through it.
  notifications->Initialize();
  if (const Ref<WindowsManager>& windows = Controller->WindowsManager())
    windows->OpenWindow.Add(this, &DailyChallengeWrapper::WindowsManagerOnOpenWindow);

  // The provider gets a function instead of a facade because Facade() still returns the dummy at
  // this point; CreateFacade runs after this method. Reading it at each call gives a new strategy
  // the real one.
  dep.GameModeController->RegisterGameModeProvider(
      GameMode::DailyChallenge,
      std::make_shared<DailyChallengeGameModeProvider>([self = Ref<DailyChallengeWrapper>(this)] {
        // The game mode controller can hold this function longer than the wrapper lives, hence the
        // check and the dummy as a fallback.
        return self ? self->Facade() : std::make_shared<DummyDailyChallengeFacade>();
      }));
  dep.ConfigurableSceneSettingsController->RegisterSceneSettingsProvider(
      ProjectScenes::Game,
      std::make_shared<DailyChallengeSceneSettingsProvider>(dep.GameModeController, FeatureConfig));
  // shared_from_this needs the wrapper to be owned by a shared_ptr already; otherwise it throws
  // std::bad_weak_ptr.
  if (dep.AwardsAdapterChallenges)
    dep.AwardsAdapterChallenges->InitAwardsAdapterChallenges(shared_from_this());
}

std::shared_ptr<IDailyChallengeFacade> DailyChallengeWrapper::CreateFacade(
    const DailyChallengeDependencies& /*dep*/) {
  return std::make_shared<DailyChallengeFacade>(FeatureConfig, Controller, _appStateSender);
}

void DailyChallengeWrapper::WindowsManagerOnOpenWindow(IWindowController& window) {
  if (_windowsManagersResolver) {
    // The active screen is switched to the module's before the resolver is told which manager
    // opened the window.
    _windowsManagersResolver->SetActiveScreenToModule(window.ScreenId());
    _windowsManagersResolver->OnOpenWindow(*Controller->WindowsManager());
  }
  // Runs for each opened window, with or without a resolver, so the status bar follows the latest
  // one.
  window.IsStatusBar() ? _mirelUtils->ShowStatusBar() : _mirelUtils->HideStatusBar();
}

Ref<UiSceneSettingsBase> DailyChallengeSceneSettingsProvider::Provide() {
  // The mode is read at each call, so one registration serves ordinary levels too, for which null
  // means no extra windows.
  if (_gameModeController->ActualGameMode() != GameMode::DailyChallenge) return nullptr;
  return _featureConfig->GameSceneScreens();
}

}  // namespace plumbay
