/*
 * Builds the game's services and joins them to one another. InitContainer sets up the device,
 * binds the native services and asks to be called back for some of them; the callbacks then build
 * the rest in phases. The utils' phase opens the local storage, the app controller's builds
 * localization, profiles, windows, sound and rewards, and the A/B phase adds the features, fonts
 * and rating and selects the default mode. Services travel through the container, or through a
 * field where a later step needs them. A step relies on what earlier ones have bound or set.
 */
#include "game/app/plumbay_project_context.h"

#include "engine/base/files.h"
#include "engine/base/threads.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "game/app/adapters/hexley_help_desk_wrapper.h"
#include "game/app/adapters/popup_adapters.h"
#include "game/app/deeplinks/deeplink_handler.h"
#include "game/app/feature_build.h"
#include "game/app/modes/default_game_mode.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/app/modes/hexley_app_state_sender.h"
#include "game/app/rewarded/rewarded_handler.h"
#include "game/app/scenes/configurable_scene_settings.h"
#include "game/app/scenes/windows_managers_resolver.h"
#include "game/data/level/game_data_manager.h"
#include "game/data/migration/migration_manager.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/data/profiles/user_profile_manager.h"
#include "game/data/settings/features_controller.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/data/settings/zor_controller.h"
#include "game/features/awards/awards_adapter_challenges.h"
#include "game/features/awards/awards_feature_config.h"
#include "game/features/daily_challenge/daily_challenge_feature_config.h"
#include "game/features/live_ops/live_ops_feature_config.h"
#include "game/features/tournaments/tournaments_feature_config.h"
#include "game/screens/notices/unopened_link_notice.h"
#include "game/screens/win/widgets/win_screen_widgets_provider.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/analytics/hexley_analytics.h"
#include "game/services/sound/sound_manager.h"
#include "modules/backend/server_settings.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/frame/main_thread_dispatcher.h"
#include "modules/core/json/json_provider.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/local_data_storage/local_storage.h"
#include "modules/localization/culture/culture_info_config.h"
#include "modules/localization/files/language_detector.h"
#include "modules/localization/files/localization_files.h"
#include "modules/localization/fonts/fonts_controller.h"
#include "modules/localization/localization_listener.h"
#include "modules/localization/providers/localization_text_file_provider.h"
#include "modules/networkclient/v_network.h"
#include "modules/rateus/rate_us_controller.h"
#include "modules/soundengine/playback_controller.h"
#include "modules/soundengine/sound_settings.h"
#include "modules/themes/settings/themes_catalog.h"
#include "modules/themes/theme_manager.h"
#include "modules/ulvas/requests_headers_provider.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/config/mirel_config.h"
#include "modules/wrappers/crash_reports/crash_reporter.h"
#include "modules/wrappers/help_desk/help_desk.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {
namespace {

using std::make_shared;

constexpr int FramesPerSecond = 60;
constexpr int ConcurrentRequests = 7;
// The starting point for a phone's flags, and the state that OnQuit leaves behind.
constexpr Autorotation NoAutorotation{false, false, false, false};

void ConfigureDevice() {
  Input::SetMultiTouchEnabled(false);
  Application::SetTargetFrameRate(FramesPerSecond);
  // A tablet may turn freely and leaves here, so the portrait lock below is for other devices
  // only.
  if (ScreenUtils::IsTablet()) return Screen::SetOrientation(ScreenOrientation::AutoRotation);

  Screen::SetOrientation(ScreenOrientation::Portrait);
  Autorotation uprightOnly = NoAutorotation;
  uprightOnly.ToPortrait = true;
  Screen::SetAutorotation(uprightOnly);
}

}  // namespace

// The strings are the names by which a context template gives its values, so they must change
// together with the templates. The optional ones are for the feature build's template, and another
// may go without them.
void PlumbayProjectContext::Describe(TypeBuilder<PlumbayProjectContext>& type) {
  type.Base<ProjectContext>()
      .Field("localStorageConfig", &PlumbayProjectContext::_localStorageConfig)
      .Field("serverSettings", &PlumbayProjectContext::_serverSettings)
      .Field("ulvasServerLink", &PlumbayProjectContext::_ulvasServerLink)
      .Field("ulvasProdUrl", &PlumbayProjectContext::_ulvasProdUrl)
      .Field("localizationFontFiles", &PlumbayProjectContext::_localizationFontFiles)
      .Field("cultureInfoConfig", &PlumbayProjectContext::_cultureInfoConfig)
      .Field("fontsControllerSettings", &PlumbayProjectContext::_fontsControllerSettings)
      .Field("rateUsDefaultConfig", &PlumbayProjectContext::_rateUsDefaultConfig)
      .Field("rateUsFontsSettings", &PlumbayProjectContext::_rateUsFontsSettings)
      .Field("rewardedManagerSettings", &PlumbayProjectContext::_rewardedManagerSettings)
      .Field("soundEngineSettings", &PlumbayProjectContext::_soundEngineSettings)
      .Field("themesCatalog", &PlumbayProjectContext::_themesCatalog)
      .OptionalField("featureConfig", &PlumbayProjectContext::_featureConfig)
      .OptionalField("dcFeatureConfig", &PlumbayProjectContext::_dcFeatureConfig)
      .OptionalField("liveOpsFeatureConfig", &PlumbayProjectContext::_liveOpsFeatureConfig)
      .OptionalField("tournamentsFeatureConfig", &PlumbayProjectContext::_tournamentsFeatureConfig)
      .OptionalField("featureDeeplinks", &PlumbayProjectContext::_featureDeeplinks);
}

void PlumbayProjectContext::InitContainer() {
  ConfigureDevice();
  CreateNativeServices();
  Bind<HexleyHelpDeskWrapper>();
  // Asked for before the container starts, so each phase runs ahead of the services that wait for the same.
  AddCallback<IMirelAppController>(Guarded(this, [this](auto&&) { OnMirelAppControllerInitialize(); }));
  // This phase binds the LocalStorage that the app controller's phase takes in CreateData, so the
  // utils have to be ready before that phase runs.
  AddCallback<IMirelUtils>(Guarded(this, [this](auto&&) { OnIMirelUtilsInitialized(); }));
  AddCallback<IMirelAbController>(Guarded(this, [this](auto&&) { OnAllAbTestsStarted(); }));
}

void PlumbayProjectContext::OnQuit() { Screen::SetAutorotation(NoAutorotation); }

// BindWithImplementation makes a service known by its interface and by its own class.
// CreateRewarded depends on the second, as it asks for PlumbayAdsManager, while the mode
// controller asks for IAdsManager.
void PlumbayProjectContext::CreateNativeServices() {
  BindWithImplementation<IMirelAppController>(make_shared<MirelAppController>());
  BindWithImplementation<IMirelAbController>(make_shared<MirelAbController>());
  BindWithImplementation<IConfigController>(make_shared<MirelConfig>());
  BindWithImplementation<IMirelUtils>(make_shared<MirelUtils>());
  BindWithImplementation<IAdsManager>(make_shared<PlumbayAdsManager>());
  BindWithImplementation<IMirelHelpDesk>(make_shared<MirelHelpDesk>());
}

void PlumbayProjectContext::OnIMirelUtilsInitialized() {
  const std::shared_ptr<IMirelUtils> utils = GetInstance<IMirelUtils>();
  utils->SetStatusBar(StatusBarStyle::Dark);
  utils->ShowStatusBar();
  const auto storage = make_shared<LocalStorage>(*_localStorageConfig, utils);
  Bind(storage);
  // Every module keeps its progress there, which must outlive a kill as the saves do.
  Preferences::KeepIn(storage->CreatePreferencesKeeper(Preferences::FilePath()));
  // What the modules had kept and not yet told when the last run ended.
  TovanikAnalytics::TellUntold();
}

// The order follows what the steps take from each other. CreateDataProviders sets the data
// provider that CreateThemeManager hands on, and CreateData binds the user profile that
// BindScreenAutoLock and ConfigureSoundEngine read. CreateLocalization also sets the language
// detector that CreateRateUs needs a phase later. CreateRewarded comes after the mode controller
// is bound, since it passes that to the handler.
void PlumbayProjectContext::OnMirelAppControllerInitialize() {
  Owner().AddComponent<MirelCrashReporter>();
  Owner().AddComponent<MainThreadDispatcher>();
  ConnectAnalytics();  // Before the migration, which may have faults to report.
  ServerSettings::Init(_serverSettings);
  CreateLocalization();
  CreateDataProviders();
  CreateData();
  BindScreenAutoLock();
  CreateThemeManager();
  // Bound without a strategy, so that others can hold it already. OnAllAbTestsStarted initializes
  // it, and until then no call that goes to the strategy may be made.
  BindWithImplementation<IGameModeController>(make_shared<GameModeController>());
  Bind(make_shared<WinScreenWidgetsProvider>());
  // Without the feature deep-link flag the handler gets an empty list, so no feature controller is
  // offered a link.
  Bind(make_shared<DeeplinkHandler>(_featureDeeplinks ? FeatureDeeplinkControllers()
                                                      : std::vector<std::shared_ptr<IDeeplinkController>>{}));
  CreateZorController();
  CreateWindowServices();
  ConfigureSoundEngine();
  AnswerNativeRequests();
  CreateRewarded();
}

// The text provider is initialized before the controller built on it is. That one controller is
// bound under two types, since CreateFontsController and CreateRateUs look it up as
// LocalizationControllerBase.
void PlumbayProjectContext::CreateLocalization() {
  _languageDetector = make_shared<LanguageDetector>(GetInstance<IMirelUtils>());
  const auto files = make_shared<LocalizationTextFileProvider>(_languageDetector, *_localizationFontFiles,
                                                               _cultureInfoConfig);
  files->Initialize();
  const auto controller = make_shared<LocalizationController>(files);
  controller->Initialize();
  Bind<ILocalizationController>(controller);
  Bind<LocalizationControllerBase>(controller);
  Bind<ILocalizationListener>(make_shared<LocalizationListener>(controller));
}

void PlumbayProjectContext::CreateThemeManager() {
  _themeManager = make_shared<ThemeManager>();
  _themeManager->Init(_dataProvider, _themesCatalog);
}

void PlumbayProjectContext::CreateWindowServices() {
  const auto resolver = Owner().AddComponent<WindowsManagersResolver>();
  resolver->Initialize(GetInstance<IMirelUtils>(), *GetInstance<IMirelAppController>());
  Bind(resolver);
  Bind(make_shared<ConfigurableSceneSettingsController>());
  // The event is static, not one manager's, so this one subscription reports the screen id of
  // windows opened in whichever manager.
  WindowsManager::OpenWindowStatic().Add(this, [](IWindowController& window, WindowsManager&) {
    HexleyAnalytics::OnOpenWindow(window.ScreenId());
  });
  UnopenedLinkNotice::Listen();
}

void PlumbayProjectContext::ConfigureSoundEngine() {
  PlaybackController::AddSettings(_soundEngineSettings);
  const auto sounds = make_shared<SoundManager>();
  Bind(sounds);
  // The flag is turned round: a profile with sound on gives mute off.
  sounds->Init(/*isSoundMute=*/!GetInstance<UserProfileManager>()->IsSound());
}

void PlumbayProjectContext::CreateRewarded() {
  // Bound before the handler is made, which gets this wrapper from the container.
  Bind(make_shared<RewardedWrapper>(GetInstance<PlumbayAdsManager>(), _rewardedManagerSettings,
                                    GetInstance<IConfigController>()));
  BindWithImplementation<IRewardedHandler>(make_shared<RewardedHandler>(
      GetInstance<RewardedWrapper>(), GetInstance<IMirelUtils>(), GetInstance<IGameModeController>()));
}

void PlumbayProjectContext::CreateDataProviders() {
  _jsonProvider = make_shared<LibraryJsonProvider>();
  _dataProvider = make_shared<PreferencesDataProvider>(_jsonProvider);
}

// Migration is handed both profiles, so it runs once they exist and the user profile is
// initialized, yet before later steps read them: BindScreenAutoLock and ConfigureSoundEngine then
// start from the migrated values.
void PlumbayProjectContext::CreateData() {
  const auto storage = GetInstance<LocalStorage>();
  const auto userProfile = make_shared<UserProfileManager>(*storage, GetInstance<IMirelAppController>());
  const auto gameProfile = make_shared<GameProfileManager>(*storage);
  userProfile->Initialize();
  Bind(userProfile);
  Bind(gameProfile);
  MigrationManager(storage, userProfile, gameProfile).Migrate();
}

void PlumbayProjectContext::BindScreenAutoLock() {
  const auto userProfile = GetInstance<UserProfileManager>();
  userProfile->IsAutolockChanged.Add(&_screenAutoLock, &ScreenAutoLockAdapter::SetState);
  // The event tells of changes only, so the present value has to be set by hand once; without this
  // the stored choice would wait for the next change.
  _screenAutoLock.SetState(userProfile->IsAutolock());
}

// The wrapper is bound at once, but it gets the features only in CreateFeatures, after the A/B
// phase.
void PlumbayProjectContext::CreateZorController() {
  _zorController = make_shared<ZorController>();
  StartRoutine(_zorController->PrepareSettingsZor());
  Bind(make_shared<SettingsWrapper>(_zorController));
}

void PlumbayProjectContext::ConnectAnalytics() {
  GameHandledExceptions::Reported().Add(this, HexleyAnalytics::SendGameHandledException);
  // Met on any thread, some before the analytics are there: the files layer keeps them until now.
  SetOddFolderListener([](const std::filesystem::path& folder, const std::string& what) {
    // The folder and the text are captured by value: the parameters are references, and what they
    // refer to may be gone when the main thread runs this.
    MainThread::Post([folder, what] {
      GameHandledExceptions::Report("files", GameHandledExceptionReason::no_file, folder.string(), what);
    });
  });
  GameDataBase::HandDrawn().Add(this, HexleyAnalytics::SendDrawHandEvent);
}

void PlumbayProjectContext::AnswerNativeRequests() {
  const auto app = GetInstance<IMirelAppController>();
  app->RemoveUserData.Add(this, [](const Action& done) {
    // Clears first and calls back after, so the native side hears of the end only when the
    // clearing has returned.
    GetInstance<UserProfileManager>()->ClearAllUserData();
    done();
  });
  // The help desk's wrapper answers too, so the help centre is asked for twice.
  app->ContactSupport.Add(this, [] { GetInstance<IMirelHelpDesk>()->ShowHelpCenter(/*themeId=*/0); });
}

// The order is needed. CreateUlvas makes the resources provider that the fonts and the rating
// take, and CreateRateUs takes the fonts controller as well. CreateFeatures binds the
// FeaturesController that CreateAppStateSender passes on to choose the save manager. The mode
// controller comes last, because its Initialize makes a strategy at once, whose constructor looks
// up the RateUsController bound by then.
void PlumbayProjectContext::OnAllAbTestsStarted() {
  CreateUlvas();
  _network = make_shared<VNetwork>(ConcurrentRequests);
  CreateFontsController();
  CreateRateUs();
  CreateFeatures();
  CreateAppStateSender();
  GetInstance<GameModeController>()->Initialize(make_shared<DefaultGameModeProvider>());
}

void PlumbayProjectContext::CreateUlvas() {
  _ulvasServerLink->SetLink(_ulvasProdUrl);
  const auto headers = make_shared<DefaultRequestsHeadersProvider>(GetInstance<IMirelAppController>(),
                                                                   GetInstance<ILocalizationListener>());
  _resourcesProvider = make_shared<ResourcesProvider>(*GetInstance<IConfigController>(), _ulvasServerLink,
                                                      _jsonProvider, headers);
}

void PlumbayProjectContext::CreateFontsController() {
  const auto fonts =
      make_shared<FontsController>(GetInstance<LocalizationControllerBase>(), *_fontsControllerSettings,
                                   FontsControllerSetup{_resourcesProvider});
  fonts->Initialize();
  _fontsController = fonts;
}

void PlumbayProjectContext::CreateRateUs() {
  const auto rateUs = make_shared<RateUsController>(
      _rateUsDefaultConfig, make_shared<RateUsUIAdapter>(), _dataProvider, _jsonProvider,
      GetInstance<IConfigController>(), GetInstance<IMirelUtils>(), _resourcesProvider, _languageDetector,
      GetInstance<LocalizationControllerBase>(), _fontsController, _cultureInfoConfig, _rateUsFontsSettings);
  rateUs->Initialize();
  Bind(rateUs);
  // The inner controller is bound too, after Initialize, so that it can be asked for directly; the
  // game mode strategies reach it through the wrapper.
  Bind(rateUs->Controller());
}

void PlumbayProjectContext::CreateFeatures() {
  const auto features = make_shared<FeaturesController>(GetInstance<IConfigController>());
  Bind(features);
  GetInstance<SettingsWrapper>()->Initialize(features);
}

// The save manager is chosen with the features in view and then moved into the sender, so this
// class keeps no hold on it. Binding by implementation matters here: the default mode's strategy
// asks for HexleyAppStateSender itself, to call its LevelCompleted and Back.
void PlumbayProjectContext::CreateAppStateSender() {
  auto saves = ChooseGameDataManager(*GetInstance<LocalStorage>(), GetInstance<GameProfileManager>(),
                                     *GetInstance<FeaturesController>(),
                                     [settings = GetInstance<SettingsWrapper>()](const std::string& id) {
                                       // The lambda holds the settings itself and gives the saves
                                       // a way to look a level up by id without going to the
                                       // container.
                                       return settings->GetLevelConfigById(id);
                                     });
  BindWithImplementation<IAppStateSender>(
      make_shared<HexleyAppStateSender>(GetInstance<GameModeController>(), std::move(saves)));
}

}  // namespace plumbay
