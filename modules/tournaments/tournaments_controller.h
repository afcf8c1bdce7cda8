// The module's facade: the host builds one, hands it its services once, and reaches the module through it;
// the module's own screen components find it through Instance. Sub-controllers are made and wired in a
// fixed order, the event controller before the back end starts, so that the first log-in already reaches it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "modules/tournaments/backend/app_info_provider.h"
#include "modules/tournaments/backend/backend_controller.h"
#include "modules/tournaments/controllers/awards_controller.h"
#include "modules/tournaments/controllers/deep_link_controller.h"
#include "modules/tournaments/controllers/event_controller.h"
#include "modules/tournaments/resources/resource_manager.h"
#include "modules/tournaments/settings/tournaments_settings.h"
#include "modules/tournaments/storage/migration_controller.h"

namespace plumbay {

class IConfigController;
class IMirelHelpDesk;
class IJsonProvider;
class IMirelAbController;
class IMirelAppController;
class IPlayerAvatarController;
class PlayerEntryFontsProvider;
class ResourcesProvider;

struct TournamentsInitializationData {
  // Throws std::invalid_argument naming the first missing service.
  TournamentsInitializationData(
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
      std::shared_ptr<ITournamentsUiController> uiController, bool isNeedRoundBanner = false);

  std::shared_ptr<ITournamentsAppStateSender> AppStateSender;
  std::shared_ptr<ITournamentsUiAdapter> UiAdapter;
  std::shared_ptr<ITournamentsSoundsAdapter> SoundsAdapter;
  std::shared_ptr<ITournamentsProgressCollection> ProgressCollection;
  std::shared_ptr<IDataProvider> DataProvider;
  std::shared_ptr<IWebRequestProvider> RequestsProvider;
  bool EnabledAutorotation = false;
  std::shared_ptr<IMirelAbController> AbController;
  std::shared_ptr<IJsonProvider> JsonProvider;
  std::shared_ptr<plumbay::ResourcesProvider> ResourcesProvider;
  std::shared_ptr<IAwardsService> AwardsManager;
  std::shared_ptr<IMirelAppController> AppController;
  std::shared_ptr<IConfigController> ConfigController;
  // The help centre the screens open.
  std::shared_ptr<IMirelHelpDesk> Zendesk;
  // May be null: board rows then show no avatar.
  std::shared_ptr<IPlayerAvatarController> AvatarController;
  // The screens' controller, until the module builds its own. Without one the module runs without screens:
  // deep links are refused, no pop-up is asked for, and a final result waits for its end pop-ups.
  std::shared_ptr<ITournamentsUiController> UiController;
  bool IsNeedRoundBanner = false;
};

class TournamentsController : public Tracked {
 public:
  // The last one built; none before.
  static TournamentsController* Instance();

  TournamentsController();
  ~TournamentsController() override;

  // Only the first call counts. `resources` serves the event controller the tournament bundles; without it
  // they are downloaded from the asset service and loaded by the module's own loader.
  void Initialize(const TournamentsInitializationData& data, const TournamentsSettings& settings,
                  std::shared_ptr<ITournamentResources> resources = nullptr);
  static void MigrateToTournamentsModule(const TournamentsMigrationData& migrationData,
                                         const TournamentsInitializationData& data);

  bool IsEnabled() const { return _enabled; }
  const std::optional<TournamentsInitializationData>& Data() const { return _data; }
  // Those handed to Initialize while they live; else the defaults.
  const TournamentsSettings& Settings() const;
  void IsBannerActive(bool isActive);
  bool OpenTournamentsScreenFromDeeplink(std::string_view deeplink);
  void TryShowPendingPopUp();
  std::shared_ptr<TournamentEvent> CurrentTournament() const;

  const std::shared_ptr<TimeStampController>& TimeStamps() const { return _time; }
  const std::shared_ptr<AppInfoProvider>& AppInfo() const { return _appInfo; }
  const std::shared_ptr<TournamentsBackendController>& BackendController() const { return _backend; }
  const std::shared_ptr<TournamentsEventController>& EventController() const { return _events; }
  const std::shared_ptr<TournamentsAwardsController>& AwardsController() const { return _awards; }
  // The module's own bundle loader; none when the host handed in another.
  const std::shared_ptr<TournamentsResourceLoader>& ResourceLoader() const { return _resourceLoader; }
  // The current bundle, its texts and the time-left texts; none before Initialize or with another loader.
  const std::shared_ptr<TournamentsBundleDataController>& BundleData() const { return _bundleData; }
  // The fonts of every board row, the screens' and the win-screen widget's; none before Initialize.
  const std::shared_ptr<PlayerEntryFontsProvider>& FontsProvider() const { return _fontsProvider; }

  Event<const AwardEvent&> ApplyReward;
  Event<> UserChanged;
  Event<> TournamentUpdated;
  Event<const std::string&> OnBecameTournamentParticipant;
  Event<const std::string&, int> OnTournamentFinished;

 private:
  std::shared_ptr<ITournamentResources> CreateResourceLoader(const TournamentsInitializationData& data);

  bool _enabled = false;
  std::optional<TournamentsInitializationData> _data;
  Ref<const TournamentsSettings> _settings;
  std::shared_ptr<AppInfoProvider> _appInfo;
  std::shared_ptr<TournamentsStatsEventsController> _stats;
  std::shared_ptr<TimeStampController> _time;
  std::shared_ptr<TournamentsAwardsController> _awards;
  std::unique_ptr<TournamentsDeepLinkController> _deepLinks;
  std::shared_ptr<TournamentsBackendController> _backend;
  std::shared_ptr<TournamentsEventController> _events;
  std::shared_ptr<TournamentsBundleDataController> _bundleData;
  std::shared_ptr<TournamentsResourceLoader> _resourceLoader;
  std::shared_ptr<PlayerEntryFontsProvider> _fontsProvider;
};

}  // namespace plumbay
