// Plugs the tournaments module into the game: the controller is built and initialised once with the game's
// services and adapters, and the facade then registers itself as the win screen's tournaments widget.
#pragma once

#include "game/features/feature_wrapper_base.h"
#include "game/features/tournaments/tournaments_facade.h"
#include "game/features/tournaments/tournaments_feature_config.h"

namespace plumbay {

class IPlayerAvatarController;
class TournamentsAppStateSender;
struct TournamentsInitializationData;
class TournamentsSettings;
class TournamentsUiAdapter;

class TournamentsWrapper : public FeatureWrapperBase<TournamentsController, TournamentsFeatureConfig,
                                                     ITournamentsFacade, TournamentsDependencies>,
                           public Tracked {
 public:
  explicit TournamentsWrapper(Ref<TournamentsFeatureConfig> config);
  ~TournamentsWrapper() override;

  const std::shared_ptr<TournamentsController>& GetController() const { return Controller; }
  const std::shared_ptr<TournamentsAppStateSender>& AppStateSender() const { return _appStateSender; }

 protected:
  std::shared_ptr<TournamentsController> CreateController(
      const TournamentsDependencies& dependencies) override;
  void OnInitStart(const TournamentsDependencies& dependencies) override;
  std::shared_ptr<ITournamentsFacade> CreateFacade(const TournamentsDependencies& dependencies) override;
  void OnInitFinish(const TournamentsDependencies& dependencies) override;

 private:
  TournamentsInitializationData CreateInitializationData(
      const std::shared_ptr<TournamentsUiAdapter>& uiAdapter, const TournamentsDependencies& dependencies,
      std::shared_ptr<IPlayerAvatarController> avatarController);

  std::shared_ptr<TournamentsAppStateSender> _appStateSender;
  std::unique_ptr<TournamentsSettings> _defaultSettings;  // For a configuration without settings.
};

}  // namespace plumbay
