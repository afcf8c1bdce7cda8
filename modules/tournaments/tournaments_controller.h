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
#include "modules/tournaments/storage/migration_controller.h"

namespace plumbay {

class IConfigController;
class IJsonProvider;
class IMirelAbController;
class IMirelAppController;
class ResourcesProvider;

// What the host's designers set; the salt signs every request and is shared with the server.
struct TournamentsSettings {
  std::string DefaultBundleDataName;
  bool UseSwipeForLeaderboards = false;
  TournamentsServerSettings Server;
  // The calibration screen's sentence, for one game left and for {0} games left.
  std::string CalibrationOneLevelLeftKey = "tournaments_calibration_description_1";
  std::string CalibrationManyLevelsLeftKey = "tournaments_calibration_description";
  int ScreenSortingOrder = -1;  // Below 0: the screens keep their canvas's own order.
  std::string BannerDescKey =
      "tournaments_banner_score";  // With the total score as {0}; empty: no score line.
};

struct TournamentsInitializationData {
  // Throws std::invalid_argument naming the first missing service.
  TournamentsInitializationData(std::shared_ptr<ITournamentsAppStateSender> appStateSender,
                                std::shared_ptr<ITournamentsUiAdapter> uiAdapter,
                                std::shared_ptr<ITournamentsSoundsAdapter> soundsAdapter,
                                std::shared_ptr<ITournamentsProgressCollection> progressCollection,
                                std::shared_ptr<IDataProvider> dataProvider,
                                std::shared_ptr<IWebRequestProvider> requestsProvider,
                                bool enabledAutorotation, std::shared_ptr<IMirelAbController> abController,
                                std::shared_ptr<IJsonProvider> jsonProvider,
                                std::shared_ptr<plumbay::ResourcesProvider> resourcesProvider,
                                std::shared_ptr<IAwardsService> awardsManager,
                                std::shared_ptr<IMirelAppController> appController,
                                std::shared_ptr<IConfigController> configController,
                                std::shared_ptr<ITournamentsUiController> uiController,
                                bool isNeedRoundBanner = false);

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
  // The screens' controller, until the module builds its own.
  std::shared_ptr<ITournamentsUiController> UiController;
  bool IsNeedRoundBanner = false;
};

class TournamentsController : public Tracked {
 public:
  // The last one built; none before.
  static TournamentsController* Instance();

  TournamentsController();
  ~TournamentsController() override;

  // Only the first call counts. `resources` serves the event controller the tournament bundles.
  void Initialize(const TournamentsInitializationData& data, const TournamentsSettings& settings,
                  std::shared_ptr<ITournamentResources> resources);
  static void MigrateToTournamentsModule(const TournamentsMigrationData& migrationData,
                                         const TournamentsInitializationData& data);

  bool IsEnabled() const { return _enabled; }
  const std::optional<TournamentsInitializationData>& Data() const { return _data; }
  const TournamentsSettings& Settings() const { return _settings; }
  void IsBannerActive(bool isActive);
  bool OpenTournamentsScreenFromDeeplink(std::string_view deeplink);
  void TryShowPendingPopUp();
  std::shared_ptr<TournamentEvent> CurrentTournament() const;

  const std::shared_ptr<TimeStampController>& TimeStamps() const { return _time; }
  const std::shared_ptr<TournamentsBackendController>& BackendController() const { return _backend; }
  const std::shared_ptr<TournamentsEventController>& EventController() const { return _events; }
  const std::shared_ptr<TournamentsAwardsController>& AwardsController() const { return _awards; }

  Event<const AwardEvent&> ApplyReward;
  Event<> UserChanged;
  Event<> TournamentUpdated;
  Event<const std::string&> OnBecameTournamentParticipant;
  Event<const std::string&, int> OnTournamentFinished;

 private:
  bool _enabled = false;
  std::optional<TournamentsInitializationData> _data;
  TournamentsSettings _settings;
  std::shared_ptr<AppInfoProvider> _appInfo;
  std::shared_ptr<TournamentsStatsEventsController> _stats;
  std::shared_ptr<TimeStampController> _time;
  std::shared_ptr<TournamentsAwardsController> _awards;
  std::unique_ptr<TournamentsDeepLinkController> _deepLinks;
  std::shared_ptr<TournamentsBackendController> _backend;
  std::shared_ptr<TournamentsEventController> _events;
};

}  // namespace plumbay
