// The game's adverts: one switch for all kinds, and the pacing of the interstitial that interrupts a level.
// The pacing clock counts only time spent playing, so the screens stop and restart it.
#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "modules/wrappers/ads/ads_manager.h"

namespace plumbay {

class PlumbayAdsManager : public AdsManager {
 public:
  static constexpr std::string_view InterIsNotReadyReason = "no_fill";

  // Kept in the user's profile.
  bool IsAdsEnabled() const;
  void SetAdsEnabled(bool isEnabled);

  // One that is shown restarts the pacing.
  bool ShowInterstitial(std::string_view placement) override;
  // Lets the native side count an advert that it could not supply. Leaves the pacing alone.
  bool ShowInterNotReady(std::string_view placement) { return AdsManager::ShowInterstitial(placement); }

  // `reason` becomes "ads_disabled", "attempts", "delay" or "no_fill"; empty when it is ready.
  bool IsReadyToShowInterOnProgress(std::string& reason) const;
  bool IsInterOnProgressDelayReady() const;

  // Seconds: those saved, plus those since the clock was restarted.
  double CurrentInterstitialDelay() const;
  void ResetInterstitialTimer() { _lastShowInterstitial = Clock::UtcNow(); }
  void SaveCurrentInterDelay() { _interstitialDelaySaved = CurrentInterstitialDelay(); }
  void ResetCurrentInterDelay() { _interstitialDelaySaved = 0; }

  void Dependencies(DependencyList& list) const override;

  Event<bool> AdsEnabledChanged;

 protected:
  void OnInitialized() override;

 private:
  void OnAdsStatusChanged(bool isEnabled);

  DateTime _lastShowInterstitial;
  double _interstitialDelaySaved = 0;
};

}  // namespace plumbay
