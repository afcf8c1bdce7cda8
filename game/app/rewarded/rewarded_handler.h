// The rewarded-offer module, plugged into the game.
#pragma once

#include "game/services/ads/rewarded_offers.h"
#include "modules/core/context/service.h"
#include "modules/rewarded/rewarded_manager.h"

namespace plumbay {

// Splits the work between two services: RewardedWrapper owns the configured manager, and
// RewardedHandler puts requests to it and turns the states it reports into two callbacks, one for
// the reward and one for the end. The handler's fields describe the single offer that may be in
// progress.
class IGameModeController;
class IMirelUtils;
class PlumbayAdsManager;

// Sets the module up. Hints and further moves are free while rewarded adverts are off.
class RewardedWrapper : public virtual Tracked {
 public:
  RewardedWrapper(std::shared_ptr<PlumbayAdsManager> ads, Ref<RewardedManagerSettings> settings,
                  std::shared_ptr<IConfigController> config);

  RewardedManager Manager;

 private:
  void OnAdsStateChanged();

  std::shared_ptr<PlumbayAdsManager> _adsManager;
};

class RewardedHandler : public IRewardedHandler, public virtual Tracked {
 public:
  RewardedHandler(Service<RewardedWrapper> wrapper, Service<IMirelUtils> utils,
                  Service<IGameModeController> modes)
      : _rewardedWrapper(std::move(wrapper)),
        _mirelUtils(std::move(utils)),
        _gameModeController(std::move(modes)) {}

  void ShowRewarded(const std::string& rewardKey, Action finallyDone, Action onRewardGained) override;
  // Lets the next request through without running the callbacks of the offer in progress.
  void ResetRewardedState() override { _isRewardedInProgress = false; }

 private:
  void RewardedModuleCallback(RewardedState state);
  void Finish(bool isEarned);

  Service<RewardedWrapper> _rewardedWrapper;
  Service<IMirelUtils> _mirelUtils;
  Service<IGameModeController> _gameModeController;
  bool _isRewardedInProgress = false;
  // Bridges two separate reports: set at CompletedAd, read at FinallyDone.
  bool _isRewardApplied = false;
  // Held from ShowRewarded until Finish, which empties both; either may be null.
  Action _finallyDone, _onRewardGained;
};

}  // namespace plumbay
