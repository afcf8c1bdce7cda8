/*
 * Carries a rewarded offer from the request to its end. The wrapper sets up the manager and keeps
 * its free offers in step with the adverts; the handler lets one offer through at a time, follows
 * the states that the manager reports, and then runs the caller's callbacks. The reward is noted
 * when the advert completes but given only at the end.
 */
#include "game/app/rewarded/rewarded_handler.h"

#include "game/app/adapters/popup_adapters.h"
#include "game/rules/constants.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/analytics/hexley_analytics.h"
#include "game/services/modes/game_modes.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

RewardedWrapper::RewardedWrapper(std::shared_ptr<PlumbayAdsManager> ads,
                                 Ref<RewardedManagerSettings> settings,
                                 std::shared_ptr<IConfigController> config)
    : _adsManager(std::move(ads)) {
  Manager.Init({_adsManager, std::move(config), std::make_shared<RewardedUiAdapter>()}, std::move(settings));
  // Sets the starting state, since the subscription below hears only of changes from now on.
  OnAdsStateChanged();
  // The event's own flag is ignored: what counts is IsRewardedEnable, which is read anew each
  // time.
  _adsManager->AdsEnabledChanged.Add(this, [this](bool /*hasAds*/) { OnAdsStateChanged(); });
}

void RewardedWrapper::OnAdsStateChanged() {
  for (const char* key :
       {Constants::AdsPlacements::GameHintRewarded, Constants::AdsPlacements::GameOverRewarded})
    Manager.SetFreeStatus(key, !_adsManager->IsRewardedEnable());
}

void RewardedHandler::ShowRewarded(const std::string& rewardKey, Action finallyDone, Action onRewardGained) {
  if (_isRewardedInProgress) {
    // A refused request still ends for its caller, who may be waiting on finallyDone; it gets no
    // reward, and the offer in progress keeps its own callbacks.
    if (finallyDone) finallyDone();
    return;
  }
  HexleyAnalytics::SendRewardedEvent(*_gameModeController->GameData());
  // Cleared for each offer, or one that was closed early would inherit the reward of the last.
  _isRewardApplied = false;
  _isRewardedInProgress = true;
  _finallyDone = std::move(finallyDone);
  _onRewardGained = std::move(onRewardGained);
  _rewardedWrapper->Manager.GetReward(
      rewardKey,
      Guarded(this, [this](RewardedState state, int, auto*, auto*) { RewardedModuleCallback(state); }));
}

void RewardedHandler::RewardedModuleCallback(RewardedState state) {
  switch (state) {
    case RewardedState::ShownAd:
      return _mirelUtils->HideStatusBar();
    case RewardedState::CompletedAd:
      _isRewardApplied = true;
      return;
    case RewardedState::ClosedAd:
      return _mirelUtils->ShowStatusBar();
    case RewardedState::FinallyDone:
      return Finish(_isRewardApplied);
    case RewardedState::Error:
      // An error gives no reward, even if CompletedAd came before it.
      return Finish(false);
    default:
      return;
  }
}

void RewardedHandler::Finish(bool isEarned) {
  _isRewardedInProgress = false;
  // The guard is down and both callbacks are moved out before either runs, so a callback may start
  // another offer without being refused or having its new callbacks wiped.
  const Action onRewardGained = std::exchange(_onRewardGained, nullptr),
               finallyDone = std::exchange(_finallyDone, nullptr);
  // CompletedAd then FinallyDone runs the reward and then finallyDone; FinallyDone alone runs just
  // the latter.
  if (isEarned && onRewardGained) onRewardGained();
  if (finallyDone) finallyDone();
}

}  // namespace plumbay
