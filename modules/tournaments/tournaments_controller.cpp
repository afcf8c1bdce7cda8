/*
 * Wires the tournaments module together and forwards the host's calls to its parts. The
 * initialization data refuses missing services up front, so Initialize can use the required ones
 * unchecked. Initialize builds the parts, connects their callbacks to the controller's own events
 * and starts the back end last. Later parts take earlier ones as arguments, so the order of
 * construction matters. The forwarding methods of an instance test for a missing part, so they can
 * be called before Initialize.
 */
#include "modules/tournaments/tournaments_controller.h"

#include <stdexcept>

#include "engine/platform/application.h"
#include "modules/core/context/module_context.h"
#include "modules/localization/localization_controller.h"
#include "modules/tournaments/protocol/wire_names.h"
#include "modules/tournaments/ui/leaderboards/player_entry_view.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/config/config_controller.h"
#include "modules/wrappers/help_desk/help_desk.h"

namespace plumbay {
namespace {

using TournamentsContext = ModuleContext<TournamentsController>;

// Hands the service back if it is there, else throws with the parameter's name as the whole
// message.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name) {
  if (!service) throw std::invalid_argument(name);
  return service;
}

}  // namespace

// The pointers are assigned in the body because an initializer list would run in the order the
// members are declared, which differs from the order of the checks: AbController is declared after
// RequestsProvider but checked before it. With both dataProvider and zendesk null, the exception
// says dataProvider.
TournamentsInitializationData::TournamentsInitializationData(
    std::shared_ptr<ITournamentsAppStateSender> appStateSender,
    std::shared_ptr<ITournamentsUiAdapter> uiAdapter,
    std::shared_ptr<ITournamentsSoundsAdapter> soundsAdapter,
    std::shared_ptr<ITournamentsProgressCollection> progressCollection,
    std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<IWebRequestProvider> requestsProvider,
    bool enabledAutorotation, std::shared_ptr<IMirelAbController> abController,
    std::shared_ptr<IJsonProvider> jsonProvider,
    std::shared_ptr<plumbay::ResourcesProvider> resourcesProvider,
    std::shared_ptr<IAwardsService> awardsManager, std::shared_ptr<IMirelAppController> appController,
    std::shared_ptr<IConfigController> configController, std::shared_ptr<IMirelHelpDesk> zendesk,
    std::shared_ptr<IPlayerAvatarController> avatarController,
    std::shared_ptr<ITournamentsUiController> uiController, bool isNeedRoundBanner)
    : EnabledAutorotation(enabledAutorotation), IsNeedRoundBanner(isNeedRoundBanner) {
  // In the order the host's developers look for them.
  AppStateSender = Required(std::move(appStateSender), "appStateSender");
  UiAdapter = Required(std::move(uiAdapter), "uiAdapter");
  AbController = Required(std::move(abController), "abController");
  SoundsAdapter = Required(std::move(soundsAdapter), "soundsAdapter");
  ProgressCollection = Required(std::move(progressCollection), "progressCollection");
  DataProvider = Required(std::move(dataProvider), "dataProvider");
  JsonProvider = Required(std::move(jsonProvider), "jsonProvider");
  RequestsProvider = Required(std::move(requestsProvider), "requestsProvider");
  ResourcesProvider = Required(std::move(resourcesProvider), "resourcesProvider");
  AwardsManager = Required(std::move(awardsManager), "awardsManager");
  AppController = Required(std::move(appController), "appController");
  ConfigController = Required(std::move(configController), "configController");
  Zendesk = Required(std::move(zendesk), "zendesk");
  // This one and the next may be null, so they skip the check and whoever uses them has to test
  // first.
  AvatarController = std::move(avatarController);
  UiController = std::move(uiController);
}

// Asks the module context on each call, so it follows whichever controller is bound at the time.
TournamentsController* TournamentsController::Instance() {
  return TournamentsContext::GetInstance<TournamentsController>().Get();
}

TournamentsController::TournamentsController() {
  // Clears an earlier binding first, so that the newest controller takes over from one that may
  // still live.
  TournamentsContext::Unbind<TournamentsController>();
  TournamentsContext::Bind<TournamentsController>(this);
}

TournamentsController::~TournamentsController() {
  // Only the bound controller unbinds itself; without the test, destroying an older one would cut
  // off the newer one that replaced it.
  if (Instance() == this) TournamentsContext::Unbind<TournamentsController>();
}

const TournamentsSettings& TournamentsController::Settings() const {
  // Static, because the method returns a reference that must stay valid after it returns.
  static const TournamentsSettings Defaults;
  return _settings ? *_settings : Defaults;
}

void TournamentsController::Initialize(const TournamentsInitializationData& data,
                                       const TournamentsSettings& settings,
                                       std::shared_ptr<ITournamentResources> resources) {
  // A repeated call leaves the first services, settings and wiring as they are; its arguments are
  // ignored.
  if (_enabled) return;
  _enabled = true;
  // A copy, which shares ownership of the host's services for as long as the controller lives.
  _data = data;
  // Only a reference is kept, so the host has to keep the settings object alive for as long as its
  // values are to apply.
  _settings = Ref<const TournamentsSettings>(&settings);
  // Comes before the loader and the back end, which both need it. The test groups and the
  // next-update value are passed as functions, so they can be asked for afresh, while the version
  // and the fonts are read once, here.
  _appInfo = std::make_shared<AppInfoProvider>(AppInfoProvider::Sources{
      data.AppController->Vaid(), Application::Version(),
      [ab = data.AbController] { return ab->ActualGroups(); },
      [config = data.ConfigController] { return config->TryGetValue<int>(WireNames::NextUpdateConfigKey); },
      settings.MediumFont, settings.DefaultFont, settings.UseSwipeForLeaderboards,
      settings.DefaultBundleDataName});
  _fontsProvider = std::make_shared<PlayerEntryFontsProvider>(settings);
  _stats = std::make_shared<TournamentsStatsEventsController>();
  _time = std::make_shared<TimeStampController>();
  _awards = std::make_shared<TournamentsAwardsController>(data.AwardsManager);
  _deepLinks = std::make_unique<TournamentsDeepLinkController>(data.UiController);
  // With resources from the host this step is skipped, and _bundleData and _resourceLoader stay
  // null.
  if (!resources) resources = CreateResourceLoader(data);
  _backend = std::make_shared<TournamentsBackendController>(
      TournamentsBackendController::Dependencies{data.AppStateSender,
                                                 data.DataProvider,
                                                 data.ProgressCollection,
                                                 data.RequestsProvider,
                                                 _appInfo,
                                                 settings.GetServerSettings(),
                                                 _time,
                                                 data.AppController,
                                                 {},
                                                 {}});
  // Takes the back end, awards, statistics and time controllers made above, so it has to follow
  // them.
  _events = std::make_shared<TournamentsEventController>(
      TournamentsEventController::Dependencies{_backend, std::move(resources), data.UiController, _awards,
                                               data.AppStateSender, data.ProgressCollection, _stats, _time});

  // The callbacks of the parts do no more than raise this controller's events, so listeners can
  // subscribe here without knowing the parts.
  _stats->Initialize(
      Guarded(this, [this](const std::string& id) { OnBecameTournamentParticipant(id); }),
      Guarded(this, [this](const std::string& id, int rank) { OnTournamentFinished(id, rank); }));
  _awards->Initialize(Guarded(this, [this](const AwardEvent& award) { ApplyReward(award); }));
  _events->Initialize(Guarded(this, [this] { TournamentUpdated(); }),
                      Guarded(this, [this] { UserChanged(); }));
  _backend->Initialize();
}

// Reads the version and the default bundle name from _appInfo, so Initialize must have set that
// first.
std::shared_ptr<ITournamentResources> TournamentsController::CreateResourceLoader(
    const TournamentsInitializationData& data) {
  // Made before the loader, which is given it. The windows manager is passed as a function, so
  // nothing is fetched from the adapter at this point.
  _bundleData = std::make_shared<TournamentsBundleDataController>(
      std::make_shared<TournamentsLocalizationController>(LocalizationControllerBase::Instance()),
      [ui = data.UiAdapter] { return ui->GetWindowsManager(); });
  _resourceLoader = std::make_shared<TournamentsResourceLoader>(
      std::make_shared<TournamentsResourceManager>(data.DataProvider, data.ResourcesProvider,
                                                   _appInfo->AppVersion()),
      _appInfo->DefaultBundleDataName(), _bundleData);
  return _resourceLoader;
}

// Static, so it works without a controller; both stores are passed as raw pointers and stay owned
// by the data.
void TournamentsController::MigrateToTournamentsModule(const TournamentsMigrationData& migrationData,
                                                       const TournamentsInitializationData& data) {
  TournamentsMigrationController::MigrateToTournamentsModule(&migrationData, data.DataProvider.get(),
                                                             data.ProgressCollection.get());
}

// Before Initialize the flag is dropped, not remembered.
void TournamentsController::IsBannerActive(bool isActive) {
  if (_events) _events->IsBannerActive = isActive;
}

// False before Initialize, and also when the deep link controller turns the link down.
bool TournamentsController::OpenTournamentsScreenFromDeeplink(std::string_view deeplink) {
  return _deepLinks && _deepLinks->OpenTournamentsScreenFromDeeplink(deeplink);
}

// _data is filled in the same call that sets _enabled, so testing _enabled is enough before
// reading it.
void TournamentsController::TryShowPendingPopUp() {
  if (_enabled && _data->UiController) _data->UiController->TryShowPendingPopUp();
}

std::shared_ptr<TournamentEvent> TournamentsController::CurrentTournament() const {
  return _events ? _events->CurrentTournament() : nullptr;
}

}  // namespace plumbay
