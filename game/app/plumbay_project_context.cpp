#include "game/app/plumbay_project_context.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "game/app/adapters/hexley_help_desk_wrapper.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/app/modes/hexley_app_state_sender.h"
#include "game/data/level/game_data_manager.h"
#include "game/data/migration/migration_manager.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/data/profiles/user_profile_manager.h"
#include "game/data/settings/features_controller.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/data/settings/zor_controller.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/analytics/hexley_analytics.h"
#include "modules/backend/server_settings.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/frame/main_thread_dispatcher.h"
#include "modules/core/json/json_provider.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/local_data_storage/local_storage.h"
#include "modules/networkclient/v_network.h"
#include "modules/wrappers/ab/ab_controller.h"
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
constexpr Autorotation NoAutorotation{false, false, false, false};

void ConfigureDevice() {
  Input::SetMultiTouchEnabled(false);
  Application::SetTargetFrameRate(FramesPerSecond);
  if (ScreenUtils::IsTablet()) return Screen::SetOrientation(ScreenOrientation::AutoRotation);

  Screen::SetOrientation(ScreenOrientation::Portrait);
  Autorotation uprightOnly = NoAutorotation;
  uprightOnly.ToPortrait = true;
  Screen::SetAutorotation(uprightOnly);
}

}  // namespace

void PlumbayProjectContext::Describe(TypeBuilder<PlumbayProjectContext>& type) {
  type.Base<ProjectContext>()
      .Field("localStorageConfig", &PlumbayProjectContext::_localStorageConfig)
      .Field("serverSettings", &PlumbayProjectContext::_serverSettings);
}

void PlumbayProjectContext::InitContainer() {
  ConfigureDevice();
  CreateNativeServices();
  Bind<HexleyHelpDeskWrapper>();
  // Asked for before the container starts, so each phase runs ahead of the services that wait for the same.
  AddCallback<IMirelAppController>(Guarded(this, [this](auto&&) { OnMirelAppControllerInitialize(); }));
  AddCallback<IMirelUtils>(Guarded(this, [this](auto&&) { OnIMirelUtilsInitialized(); }));
  AddCallback<IMirelAbController>(Guarded(this, [this](auto&&) { OnAllAbTestsStarted(); }));
}

void PlumbayProjectContext::OnQuit() { Screen::SetAutorotation(NoAutorotation); }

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
  Bind(make_shared<LocalStorage>(*_localStorageConfig, utils));
}

void PlumbayProjectContext::OnMirelAppControllerInitialize() {
  Owner().AddComponent<MirelCrashReporter>();
  Owner().AddComponent<MainThreadDispatcher>();
  ConnectAnalytics();  // Before the migration, which may have faults to report.
  ServerSettings::Init(_serverSettings);
  CreateDataProviders();
  CreateData();
  BindScreenAutoLock();
  BindWithImplementation<IGameModeController>(make_shared<GameModeController>());
  CreateZorController();
  AnswerNativeRequests();
}

void PlumbayProjectContext::CreateDataProviders() {
  _jsonProvider = make_shared<LibraryJsonProvider>();
  _dataProvider = make_shared<PreferencesDataProvider>(_jsonProvider);
}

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
  _screenAutoLock.SetState(userProfile->IsAutolock());
}

void PlumbayProjectContext::CreateZorController() {
  _zorController = make_shared<ZorController>();
  StartRoutine(_zorController->PrepareSettingsZor());
  Bind(make_shared<SettingsWrapper>(_zorController));
}

void PlumbayProjectContext::ConnectAnalytics() {
  GameHandledExceptions::Reported().Add(this, HexleyAnalytics::SendGameHandledException);
  GameDataBase::HandDrawn().Add(this, HexleyAnalytics::SendDrawHandEvent);
}

void PlumbayProjectContext::AnswerNativeRequests() {
  const auto app = GetInstance<IMirelAppController>();
  app->RemoveUserData.Add(this, [](const Action& done) {
    GetInstance<UserProfileManager>()->ClearAllUserData();
    done();
  });
  // The help desk's wrapper answers too, so the help centre is asked for twice.
  app->ContactSupport.Add(this, [] { GetInstance<IMirelHelpDesk>()->ShowHelpCenter(/*themeId=*/0); });
}

void PlumbayProjectContext::OnAllAbTestsStarted() {
  _network = make_shared<VNetwork>(ConcurrentRequests);
  CreateFeatures();
  CreateAppStateSender();
}

void PlumbayProjectContext::CreateFeatures() {
  const auto features = make_shared<FeaturesController>(GetInstance<IConfigController>());
  Bind(features);
  GetInstance<SettingsWrapper>()->Initialize(features);
}

void PlumbayProjectContext::CreateAppStateSender() {
  auto saves = ChooseGameDataManager(*GetInstance<LocalStorage>(), GetInstance<GameProfileManager>(),
                                     *GetInstance<FeaturesController>());
  BindWithImplementation<IAppStateSender>(
      make_shared<HexleyAppStateSender>(GetInstance<GameModeController>(), std::move(saves)));
}

}  // namespace plumbay
