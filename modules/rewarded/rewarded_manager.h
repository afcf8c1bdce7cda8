// Gives a reward for a watched advert. The game asks by key and hears every step through one callback, which
// ends with FinallyDone or Error:
//
//   manager->GetReward("game_hint", [](RewardedState state, int count, auto*, auto*) { ... });
//
// There is one offer at a time: a new one takes the place of the last. Main thread only.
#pragma once

#include <memory>
#include <set>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "modules/core/context/module_context.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/rewarded/rewarded_settings.h"
#include "modules/rewarded/rewarded_ui_adapter.h"
#include "modules/wrappers/ads/ads_manager.h"

namespace plumbay {

class IConfigController;

enum class RewardedState {
  SceneLoaded,  // Never reported, like SceneUnloaded.
  PopupShown,
  ShownAd,
  CompletedAd,
  ClosedAd,
  ClosedPopup,
  SceneUnloaded,
  FinallyDone,
  Error,
};
constexpr auto NamesOf(RewardedState) {
  return NamesInOrder<RewardedState>("SceneLoaded", "PopupShown", "ShownAd", "CompletedAd", "ClosedAd",
                                     "ClosedPopup", "SceneUnloaded", "FinallyDone", "Error");
}

// Why a reward came without an advert.
struct RewardedAdditionalData {
  bool IsFreeKey = false;
  bool IsFreeAfter = false;  // The attempts ran out.
};

// The count and the additional data come only with CompletedAd, the fallback data only with Error.
using RewardCallback =
    std::function<void(RewardedState, int count, const IFallbackData*, const RewardedAdditionalData*)>;

struct RewardedManagerSetup {
  std::shared_ptr<AdsManager> Ads;
  std::shared_ptr<IConfigController> ConfigController;
  std::shared_ptr<IRewardedUiAdapter> UiAdapter;
};

namespace rewarded {

enum class OpenReason { no_ads, show_popup };
enum class SoundPlacement { click };

enum class AnalyticsShowReason { no_ads, no_internet, success };
constexpr auto NamesOf(AnalyticsShowReason) {
  return NamesInOrder<AnalyticsShowReason>("no_ads", "no_internet", "success");
}

enum class AnalyticsPopup { icon_based, text_based, no_ads, no_popup, custom };
constexpr auto NamesOf(AnalyticsPopup) {
  return NamesInOrder<AnalyticsPopup>("icon_based", "text_based", "no_ads", "no_popup", "custom");
}

enum class AnalyticsAction { close, action, custom_button };
constexpr auto NamesOf(AnalyticsAction) {
  return NamesInOrder<AnalyticsAction>("close", "action", "custom_button");
}

}  // namespace rewarded

namespace RewardedLocalizationKeys {
inline constexpr std::string_view NoAdsTitle = "noads_title";
inline constexpr std::string_view TryAgainButton = "noads_tryagain_button";
inline constexpr std::string_view CancelButton = "noads_cancel_button";
inline constexpr std::string_view LoadingAdButton = "noads_loadingad_button";
inline constexpr std::string_view RewardsCountMask = "rewarded_rewards_count_mask";
}  // namespace RewardedLocalizationKeys

class RewardedManager : public virtual Tracked {
 public:
  using AdListener = std::function<void(AdState)>;

  // Also binds the manager in RewardedManagerContext, which refuses a second one.
  void Init(RewardedManagerSetup setup, Ref<RewardedManagerSettings> settings);
  void SetSettings(Ref<RewardedManagerSettings> settings) { _settings = std::move(settings); }
  // A free key is granted without an advert.
  void SetFreeStatus(const std::string& rewardKey, bool isFree);

  // A count of 0 or less means the item's own. The sorting values are for the popup's canvas.
  void GetReward(std::string_view rewardKey, RewardCallback callback, bool overrideSorting = false,
                 int sortingOrder = 0);
  void GetReward(std::string_view rewardKey, int countRewards, RewardCallback callback,
                 bool overrideSorting = false, int sortingOrder = 0);
  void GetReward(std::string_view rewardKey, int countRewards, std::string countRewardFormatted,
                 RewardCallback callback, bool overrideSorting = false, int sortingOrder = 0);
  // Ends the offer and closes its popup. The caller hears nothing more.
  void Abort();

  Event<> OnAborted;
  Event<rewarded::SoundPlacement> SoundRequested;

  // The rest is for the popup and its parts.

  const RewardedItem& Item() const { return _rewardedItem; }
  rewarded::OpenReason Reason() const { return _reason; }
  int CountRewards() const { return _countRewards; }
  // Empty unless the caller formatted the amount itself.
  const std::string& CountRewardsFormatted() const { return _countRewardsFormatted; }
  bool IsFree() const { return _isFree; }
  int WaitSeconds() const { return _settings->WaitSeconds; }
  static bool IsReachable();
  bool IsRewardedReady() const { return _setup.Ads->IsRewardedReady(_rewardedItem.Placement); }
  // Whether the no-adverts popup tries again without being asked.
  bool NeedForceAttempt() const;

  void ShowReward(bool fromPopup, AdListener onCallback, bool overrideSorting, int sortingOrder);
  void ShowBySpecial(AdListener onCallback);

  // Marks the reward granted, and says so.
  void InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial);
  void InvokeFinallyDone();
  void InvokePopupShown() const { Report(RewardedState::PopupShown); }
  void InvokePopupClosed() const { Report(RewardedState::ClosedPopup); }

  void SendAnalyticsPopupOpen();
  void SendAnalyticsPopupAction(rewarded::AnalyticsAction action);

  // All ready for display, also from right to left.
  static std::string GetTextLocalized(std::string_view key);
  static std::string GetTextLocalized(std::string_view key, const FormatArgument& argument);
  static std::string GetTextFixed(const std::string& text);
  static bool IsArabic();

 private:
  void OpenPopup(rewarded::OpenReason reason);
  void OnAdStateChanged(AdState state);
  void OnNoAds();
  void OnAdCompleted();
  void OnAdClosed();
  void ForceComplete();
  void TellPopup(AdState state) const;
  void Report(RewardedState state, int count = 0, const IFallbackData* fallback = nullptr,
              const RewardedAdditionalData* additional = nullptr) const;
  void SendAnalyticsPopupStatus() const;

  RewardedManagerSetup _setup;
  Ref<RewardedManagerSettings> _settings;
  std::set<std::string, std::less<>> _freeToGet;

  RewardedItem _rewardedItem;
  RewardCallback _callback;
  rewarded::OpenReason _reason = rewarded::OpenReason::no_ads;
  int _countRewards = 0;
  std::string _countRewardsFormatted;
  bool _isFree = false;
  bool _isAborted = false;
  bool _isAccepted = false;
  bool _isSpecial = false;
  bool _overrideSorting = false;
  int _sortingOrder = 0;

  bool _isOpenedFromPopup = false;
  AdListener _onAdCallback;
  Connection _adStates;  // Held while an advert of ours is pending.

  rewarded::AnalyticsPopup _lastPopup = rewarded::AnalyticsPopup::icon_based;
  rewarded::AnalyticsShowReason _lastReason = rewarded::AnalyticsShowReason::no_ads;
  int _tries = 0;     // At showing an advert.
  int _attempts = 0;  // Presses in the popup.
};

// Where the popup, which a window manager makes, finds the module's services.
using RewardedManagerContext = ModuleContext<RewardedManager>;

namespace SceneExtensions {
bool IsSceneExists(std::string_view sceneName);
}

}  // namespace plumbay
