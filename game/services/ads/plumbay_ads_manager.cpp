/*
 * Joins the advert switch in the user's profile to the kinds of advert in the base manager, and
 * paces the interstitial shown during a level. A change of the switch passes through
 * OnAdsStatusChanged, which sets each kind and then tells the listeners.
 */
#include "game/services/ads/plumbay_ads_manager.h"

#include "game/data/profiles/user_profile_manager.h"
#include "game/rules/constants.h"
#include "modules/core/context/project_context.h"
#include "modules/wrappers/config/config_controller.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

namespace OnProgress = Constants::InterstitialOnProgress;

bool PlumbayAdsManager::IsAdsEnabled() const {
  return ProjectContext::GetInstance<UserProfileManager>()->IsAdsEnabled();
}

void PlumbayAdsManager::SetAdsEnabled(bool isEnabled) {
  ProjectContext::GetInstance<UserProfileManager>()->SetAdsEnabled(isEnabled);
  OnAdsStatusChanged(isEnabled);
}

bool PlumbayAdsManager::ShowInterstitial(std::string_view placement) {
  if (!AdsManager::ShowInterstitial(placement)) return false;
  ResetInterstitialTimer();
  ResetCurrentInterDelay();
  return true;
}

// The checks run in this order and the first that fails names the reason. The result is read from
// the text, so every failing reason must be non-empty.
bool PlumbayAdsManager::IsReadyToShowInterOnProgress(std::string& reason) const {
  if (!IsAdsEnabled()) {
    reason = "ads_disabled";
  } else if (!IsInterstitialEnable()) {
    reason = "attempts";
  } else if (!IsInterOnProgressDelayReady()) {
    reason = "delay";
  } else {
    reason = IsInterstitialReady(OnProgress::GameOnProgressInterstitial) ? "" : InterIsNotReadyReason;
  }
  return reason.empty();
}

bool PlumbayAdsManager::IsInterOnProgressDelayReady() const {
  return CurrentInterstitialDelay() >=
         ProjectContext::GetInstance<IConfigController>()->GetConfigValue(
             OnProgress::AdsInterstitialOnProgressDelayKey, OnProgress::AdsInterstitialOnProgressDelay);
}

// With 40 seconds saved and the clock restarted 25 seconds ago this gives 65. Once
// SaveCurrentInterDelay has stored the 65, the clock must be restarted before the next reading, or
// the 25 seconds count twice.
double PlumbayAdsManager::CurrentInterstitialDelay() const {
  return _interstitialDelaySaved + (Clock::UtcNow() - _lastShowInterstitial).TotalSeconds();
}

void PlumbayAdsManager::Dependencies(DependencyList& list) const {
  AdsManager::Dependencies(list);
  list.Add<UserProfileManager, IMirelUtils, IConfigController>();
}

void PlumbayAdsManager::OnInitialized() {
  AdsManager::OnInitialized();
  SetAdsEnabled(true);
  SetSafeAreaBannerEnabled(true);
  OnAdsStatusChanged(IsAdsEnabled());
}

void PlumbayAdsManager::OnAdsStatusChanged(bool isEnabled) {
  // Before initialization the kinds are left alone, but the event is still raised.
  if (IsInitialized()) {
    SetBannerEnable(isEnabled);
    SetInterstitialEnable(isEnabled);
    SetRewardedEnable(isEnabled);
    SetCrossPromoEnable(isEnabled);
  }
  AdsEnabledChanged(isEnabled);
}

}  // namespace plumbay
