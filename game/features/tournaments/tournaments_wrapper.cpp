/*
 * Builds the tournaments feature out of the game's services. OnInitStart creates the adapters and
 * initialises the controller with them, CreateFacade then wraps the controller and the sender made
 * there, and OnInitFinish registers the facade with the win screen. The steps depend on that
 * order, because _appStateSender is null until OnInitStart has run.
 */
#include "game/features/tournaments/tournaments_wrapper.h"

#include "game/features/tournaments/tournaments_adapters.h"
#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/tournaments/controllers/awards_service.h"
#include "modules/tournaments/settings/tournaments_settings.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"

namespace plumbay {

TournamentsWrapper::TournamentsWrapper(Ref<TournamentsFeatureConfig> config)
    : FeatureWrapperBase(std::move(config), std::make_shared<DummyTournamentsFacade>()) {}

// Defined here, where TournamentsSettings is a complete type, because the unique_ptr member has to
// be able to delete it.
TournamentsWrapper::~TournamentsWrapper() = default;

std::shared_ptr<TournamentsController> TournamentsWrapper::CreateController(
    const TournamentsDependencies& /*dependencies*/) {
  // Only constructed here; Initialize follows in OnInitStart, once the adapters exist.
  return std::make_shared<TournamentsController>();
}

void TournamentsWrapper::OnInitStart(const TournamentsDependencies& dependencies) {
  const auto uiAdapter = std::make_shared<TournamentsUiAdapter>();
  _appStateSender = std::make_shared<TournamentsAppStateSender>();
  _appStateSender->UiAdapter = uiAdapter;
  // The adapter keeps this plain pointer without owning the controller, so Controller must already
  // be set and must outlive the adapter's use of it.
  uiAdapter->Init(Controller.get());
  _appStateSender->Init(*dependencies.AppController);

  const TournamentsInitializationData data =
      CreateInitializationData(uiAdapter, dependencies, /*avatarController=*/nullptr);
  // Held as a member rather than a local, so the defaults live on after Initialize returns. They
  // are created only when the asset names no settings.
  if (!FeatureConfig->Settings()) _defaultSettings = std::make_unique<TournamentsSettings>();
  Controller->Initialize(data, FeatureConfig->Settings() ? *FeatureConfig->Settings() : *_defaultSettings);
}

TournamentsInitializationData TournamentsWrapper::CreateInitializationData(
    const std::shared_ptr<TournamentsUiAdapter>& uiAdapter, const TournamentsDependencies& dependencies,
    std::shared_ptr<IPlayerAvatarController> avatarController) {
  // The arguments are positional, so their order must follow the constructor. The data provider
  // goes in twice, once wrapped as the progress collection and once bare, and both work on the
  // same store. A missing awards manager becomes a null service instead of a wrapper around
  // nothing.
  return TournamentsInitializationData(
      _appStateSender, uiAdapter, std::make_shared<TournamentsSoundsAdapter>(dependencies.Sound),
      std::make_shared<TournamentsProgressCollection>(dependencies.DataProvider), dependencies.DataProvider,
      std::make_shared<EngineWebRequestProvider>(/*useGzipCompression=*/true), ScreenUtils::IsTablet(),
      dependencies.AbController, dependencies.JsonProvider, dependencies.ResourcesProvider,
      dependencies.AwardsManager ? std::make_shared<AwardsManagerService>(dependencies.AwardsManager)
                                 : nullptr,
      dependencies.AppController, dependencies.ConfigController, dependencies.Zendesk,
      std::move(avatarController),
      // The module's screens, from the current tournament's bundle, in the windows manager of the scene.
      std::make_shared<TournamentsUiController>(Ref<TournamentsController>(Controller.get()),
                                                TournamentsUiOptions{}));
}

std::shared_ptr<ITournamentsFacade> TournamentsWrapper::CreateFacade(
    const TournamentsDependencies& /*dependencies*/) {
  return std::make_shared<TournamentsFacade>(FeatureConfig, Controller, _appStateSender);
}

void TournamentsWrapper::OnInitFinish(const TournamentsDependencies& dependencies) {
  // The widgets provider is optional; without it the facade still works but is not offered as a
  // win-screen widget.
  if (dependencies.WidgetsProvider) {
    dependencies.WidgetsProvider->Register(WinScreenWidgetType::Tournaments,
                                           Service<IWidgetProvider>(Facade()));
  }
}

}  // namespace plumbay
