/*
 * Runs one offer from request to final report. GetReward stores the offer, then either opens the
 * popup through the game's adapter or goes straight to ShowReward. Advert states come back through
 * OnAdStateChanged, which tells the popup's listener first and the caller second. Free keys and
 * special rewards skip the advert but pass through the same completion and closing steps. When the
 * offer runs in a popup, the manager leaves FinallyDone to it. All steps share the fields of the
 * current offer, so a new GetReward overwrites them.
 */
#include "modules/rewarded/rewarded_manager.h"

#include <algorithm>

#include "engine/assets/scenes.h"
#include "engine/net/reachability.h"
#include "engine/ui/rect_transform.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/config/config_controller.h"

namespace plumbay {

using namespace rewarded;

namespace {

constexpr std::string_view ImmediateShowAttemptKey = "immediate_cash_attempt";

// The order fixes the values 0, 1 and 2, so a new state belongs at the end; anywhere else it would
// shift the meaning of the others in the analytics.
enum class GrantState { NotGranted, Granted, GrantedBySpecial };  // Sent as numbers.

// One custom part outweighs the graphic flag: a graphic popup with its own cancel button counts as
// custom.
AnalyticsPopup PopupTypeOf(const RewardedItem& item) {
  if (item.IsCustomContent || item.IsCustomAdButton || item.IsCustomCancelButton)
    return AnalyticsPopup::custom;
  return item.IsGraphicPopup ? AnalyticsPopup::icon_based : AnalyticsPopup::text_based;
}

std::string TextOf(std::string_view key) {
  const auto localization = LocalizationControllerBase::Instance();
  return localization ? localization->GetValueByKey(key) : "";
}

}  // namespace

// Free keys set earlier are forgotten, so SetFreeStatus has to come after this.
void RewardedManager::Init(RewardedManagerSetup setup, Ref<RewardedManagerSettings> settings) {
  RewardedManagerContext::Bind(Ref(this));
  _setup = std::move(setup);
  _settings = std::move(settings);
  _freeToGet.clear();
}

// Takes effect from the next GetReward, because the running offer keeps the answer it looked up at
// its start.
void RewardedManager::SetFreeStatus(const std::string& rewardKey, bool isFree) {
  if (isFree) {
    _freeToGet.insert(rewardKey);
  } else {
    _freeToGet.erase(rewardKey);
  }
}

void RewardedManager::GetReward(std::string_view rewardKey, RewardCallback callback, bool overrideSorting,
                                int sortingOrder) {
  GetReward(rewardKey, 0, std::move(callback), overrideSorting, sortingOrder);
}

void RewardedManager::GetReward(std::string_view rewardKey, int countRewards, RewardCallback callback,
                                bool overrideSorting, int sortingOrder) {
  GetReward(rewardKey, countRewards, "", std::move(callback), overrideSorting, sortingOrder);
}

void RewardedManager::GetReward(std::string_view rewardKey, int countRewards,
                                std::string countRewardFormatted, RewardCallback callback,
                                bool overrideSorting, int sortingOrder) {
  // Without clearing the abort flag, every advert state after an earlier Abort would be ignored.
  // The callback is stored before the lookup so that an unknown key is reported to the new caller.
  _isAborted = _isAccepted = _isSpecial = false;
  _callback = std::move(callback);

  const RewardedItem* item = _settings->GetItemByKey(rewardKey);
  if (!item) {
    // Lives on the stack, so the caller may use the fallback data only while its callback runs.
    const MessageFallbackData error(Format("[Rewarded] reward key \"{0}\" not exist in settings", rewardKey));
    Report(RewardedState::Error, 0, &error);
    return;
  }
  // Copied, so that a later SetSettings does not change or invalidate the offer under way.
  _rewardedItem = *item;
  // With 5 in the item, a request for 3 gives 3, and a request for 0 gives 5.
  _countRewards = countRewards > 0 ? countRewards : item->CountRewards;
  _countRewardsFormatted = std::move(countRewardFormatted);
  _isFree = _freeToGet.contains(rewardKey);
  _overrideSorting = overrideSorting;
  _sortingOrder = sortingOrder;

  if (item->ShowPopup) {
    OpenPopup(OpenReason::show_popup);
  } else {
    // No popup will send the opening event that normally sets these two, so the status event gets
    // its values here. The coming attempt is the first.
    _lastPopup = AnalyticsPopup::no_popup;
    _tries = 1;
    ShowReward(/*fromPopup=*/false, nullptr, overrideSorting, sortingOrder);
  }
}

// Everything is cleared before the event goes out, so listeners that close the popup and report it
// no longer reach the caller. The flag stops advert states that still come in.
void RewardedManager::Abort() {
  _isAborted = true;
  _callback = nullptr;
  _onAdCallback = nullptr;
  _adStates.Disconnect();
  OnAborted();
}

bool RewardedManager::IsReachable() { return Reachability::HasNetwork(); }

// Only the exact value 1 turns this on; a missing key reads as 0.
bool RewardedManager::NeedForceAttempt() const {
  return _setup.ConfigController->GetConfigValue(ImmediateShowAttemptKey, 0) == 1;
}

void RewardedManager::OpenPopup(OpenReason reason) {
  _reason = reason;
  // The actions capture the adapter and not the manager, so a popup can still close itself if the
  // manager has gone or been given another setup.
  const std::shared_ptr<IRewardedUiAdapter> ui = _setup.UiAdapter;
  ui->OpenPopup({
      .CloseAction = [ui] { ui->PopupClose(); },
      .BackAction = [ui] { ui->PopupBack(); },
      .OverrideSorting = _overrideSorting,
      .SortingOrder = _sortingOrder,
      .IsTitleEnabled = _rewardedItem.IsTitleEnabled,
      .ClickCrossAction = [ui] { ui->PopupCrossClick(); },
      .MaskTargetGetter = [ui] { return ui->GetMaskTarget(); },
  });
}

void RewardedManager::ShowReward(bool fromPopup, AdListener onCallback, bool overrideSorting,
                                 int sortingOrder) {
  _onAdCallback = std::move(onCallback);
  _isAccepted = _isSpecial = false;
  _isOpenedFromPopup = fromPopup;
  _overrideSorting = overrideSorting;
  _sortingOrder = sortingOrder;
  // Completion and closing both run before this returns, and the advert service is not asked at
  // all.
  if (_isFree) return ForceComplete();

  // Connected before the request so that a state raised during the call is not lost. A refused
  // request takes the same path as the noads state.
  _adStates = _setup.Ads->RewardedStateChanged.Connect([this](AdState state) { OnAdStateChanged(state); });
  if (!_setup.Ads->ShowRewardedVideo(_rewardedItem.Placement)) OnAdStateChanged(AdState::noads);
}

// Sets the popup flag itself, since it does not pass through ShowReward. Without the flag the
// listener would hear nothing, and OnAdClosed would report FinallyDone on its own.
void RewardedManager::ShowBySpecial(AdListener onCallback) {
  _isSpecial = _isOpenedFromPopup = true;
  _onAdCallback = std::move(onCallback);
  ForceComplete();
}

void RewardedManager::OnAdStateChanged(AdState state) {
  if (_isAborted) return;
  switch (state) {
    case AdState::noads:
      return OnNoAds();
    case AdState::shown:
      TellPopup(state);
      return Report(RewardedState::ShownAd);
    case AdState::completed:
      return OnAdCompleted();
    case AdState::closed:
      return OnAdClosed();
    default:
      return;
  }
}

void RewardedManager::OnNoAds() {
  // Disconnected first, because the calls below may start a new attempt, whose fresh connection
  // must not be cut.
  _adStates.Disconnect();
  if (_isOpenedFromPopup) {
    TellPopup(AdState::noads);
  } else if (_rewardedItem.FreeAfter == 1) {
    // The direct attempt was the one failure that a FreeAfter of 1 allows, so the caller hears
    // CompletedAd and then FinallyDone, with no ClosedAd between. A FreeAfter of 0, 3 or NeverFree
    // opens the popup instead.
    InvokeCompleted(/*isFreeKey=*/false, /*isFreeAfter=*/true, /*isSpecial=*/false);
    InvokeFinallyDone();
  } else {
    OpenPopup(OpenReason::no_ads);
  }
}

void RewardedManager::OnAdCompleted() {
  TellPopup(AdState::completed);
  InvokeCompleted(_isFree, /*isFreeAfter=*/false, _isSpecial);
}

void RewardedManager::OnAdClosed() {
  // Comes before the report, since the caller may ask for the next reward from within its callback
  // and so make a new connection.
  _adStates.Disconnect();
  Report(RewardedState::ClosedAd);
  if (_isOpenedFromPopup) {
    TellPopup(AdState::closed);
  } else {
    InvokeFinallyDone();
  }
}

// The caller sees the steps of a watched advert, only without ShownAd.
void RewardedManager::ForceComplete() {
  OnAdCompleted();
  OnAdClosed();
}

void RewardedManager::InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial) {
  // Set before the analytics call, which reads it to tell a grant from a refusal.
  _isAccepted = true;
  SendAnalyticsPopupStatus();
  const RewardedAdditionalData why{isFreeKey, isFreeAfter};
  Report(RewardedState::CompletedAd, isSpecial ? _rewardedItem.SpecialCountReward : _countRewards, nullptr,
         &why);
}

void RewardedManager::InvokeFinallyDone() {
  // A granted offer has already sent its status in InvokeCompleted; this covers one that ends
  // without a reward.
  if (!_isAccepted) SendAnalyticsPopupStatus();
  Report(RewardedState::FinallyDone);
}

// This and Report call a copy, because the listener may abort the offer or start another.
void RewardedManager::TellPopup(AdState state) const {
  if (const AdListener listener = _onAdCallback; listener && _isOpenedFromPopup) listener(state);
}

void RewardedManager::Report(RewardedState state, int count, const IFallbackData* fallback,
                             const RewardedAdditionalData* additional) const {
  if (const RewardCallback callback = _callback) callback(state, count, fallback, additional);
}

void RewardedManager::SendAnalyticsPopupOpen() {
  const bool isNoAds = _reason == OpenReason::no_ads;
  const bool isReady = IsRewardedReady();
  // A popup opened for lack of adverts follows a direct attempt that failed, which counts as the
  // first try.
  _tries = isNoAds ? 1 : 0;
  _attempts = 0;
  _lastPopup = isNoAds ? AnalyticsPopup::no_ads : PopupTypeOf(_rewardedItem);
  // An advert that has become ready in the meantime does not turn a no-adverts popup into a
  // success. The reason is kept for the action events that follow.
  if (isReady && !isNoAds) {
    _lastReason = AnalyticsShowReason::success;
  } else {
    _lastReason = IsReachable() ? AnalyticsShowReason::no_ads : AnalyticsShowReason::no_internet;
  }
  TovanikAnalytics::Create("rewarded_popup_open")
      .AddParam("reason", _lastReason)
      .AddParam("placement", _rewardedItem.Placement)
      .AddParam("is_ready", isReady ? 1 : 0)
      .AddParam("type", _lastPopup)
      .Send();
}

void RewardedManager::SendAnalyticsPopupAction(AnalyticsAction action) {
  // An advert press raises both counts, a custom button only the presses, and closing neither. The
  // counts rise before the event is built, so it includes the press it reports.
  if (action == AnalyticsAction::action) ++_tries;
  if (action != AnalyticsAction::close) ++_attempts;
  TovanikAnalytics::Create("rewarded_popup_action")
      .AddParam("action", action)
      .AddParam("attempt", _attempts)
      .AddParam("reason", _lastReason)
      .AddParam("placement", _rewardedItem.Placement)
      .AddParam("is_ready", IsRewardedReady() ? 1 : 0)
      .AddParam("type", _lastPopup)
      .Send();
}

void RewardedManager::SendAnalyticsPopupStatus() const {
  const GrantState granted = _isSpecial ? GrantState::GrantedBySpecial : GrantState::Granted;
  TovanikAnalytics::Create("rewarded_popup_status")
      .AddParam("placement", _rewardedItem.Placement)
      .AddParam("type", _lastPopup)
      .AddParam("state", static_cast<int>(_isAccepted ? granted : GrantState::NotGranted))
      .AddParam("attempt", _tries)
      .Send();
}

std::string RewardedManager::GetTextLocalized(std::string_view key) { return GetTextFixed(TextOf(key)); }

// If the pattern is missing, the bare argument is shown, so an amount of 50 still appears as 50.
// Arabic is fixed last, on the finished text with the argument in place.
std::string RewardedManager::GetTextLocalized(std::string_view key, const FormatArgument& argument) {
  const std::string pattern = TextOf(key);
  return GetTextFixed(pattern.empty() ? argument.ToString() : Format(pattern, argument));
}

std::string RewardedManager::GetTextFixed(const std::string& text) {
  if (!IsArabic()) return text;
  // The instance is not null here, because IsArabic is true only when there is one.
  return ArabicSupport::Fix(text, /*showTashkeel=*/false, LocalizationControllerBase::Instance()->UseHindu());
}

bool RewardedManager::IsArabic() {
  const auto localization = LocalizationControllerBase::Instance();
  return localization && localization->IsArabic();
}

bool SceneExtensions::IsSceneExists(std::string_view sceneName) {
  return std::ranges::count(Scenes::List(), sceneName) != 0;
}

}  // namespace plumbay
