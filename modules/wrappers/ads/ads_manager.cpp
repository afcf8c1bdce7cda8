/*
 * Passes the game's ad calls to the native module and its state messages back to the game. Each
 * kind of ad has a switch that is checked before the native side is asked to show it. Messages
 * arrive in OnNativeMessage and are posted to the main thread, where the handlers update the shown
 * flags and raise the events. A successful show call runs the same handler directly.
 * Initialisation ends only when the native side reports that its SDK is ready.
 */
#include "modules/wrappers/ads/ads_manager.h"

#include <cmath>

#include "engine/base/threads.h"
#include "engine/platform/screen.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"
#include "modules/wrappers/bridge/native_message.h"
#include "modules/wrappers/bridge/wrapper_context.h"

namespace plumbay {
namespace {

template <class Result = void>
Result CallAds(const std::string& method, const NativeArguments& arguments = {}) {
  return AndroidInvoker::CallStatic<Result>(AndroidModule::Ads, method, arguments);
}

bool AskAbout(std::string_view placement, const std::string& method) {
  return CallAds<bool>(method, {std::string(placement)});
}

// Calls the native side only when the value changes; the method name is put together, as in
// "EnableBanner" or "DisableRewarded".
void Switch(bool& isEnabled, bool enable, const std::string& kind) {
  if (std::exchange(isEnabled, enable) != enable) CallAds((enable ? "Enable" : "Disable") + kind);
}

// Any state but these three leaves the flag as it was.
void TrackShown(bool& isShown, AdState state) {
  if (state == AdState::showing || state == AdState::shown) isShown = true;
  if (state == AdState::closed) isShown = false;
}

template <class State>
void PostState(std::string_view data, AdsManager* manager, void (AdsManager::*handler)(State)) {
  // A message whose state cannot be read is dropped. Otherwise the state is copied into the posted
  // call, as data is only a view.
  if (const auto state = NativeMessage::State<State>(data)) {
    MainThread::Post(std::bind_front(Guarded(manager, handler), *state));
  }
}

}  // namespace

AdsManager::AdsManager() { WrapperContext::BindWithImplementation<AdsManager>(this); }

void AdsManager::SetBannerEnable(bool enable) { Switch(_isBannerEnable, enable, "Banner"); }
void AdsManager::SetInterstitialEnable(bool enable) { Switch(_isInterstitialEnable, enable, "Interstitial"); }
void AdsManager::SetRewardedEnable(bool enable) { Switch(_isRewardedEnable, enable, "Rewarded"); }

// The native module can only be started, once.
void AdsManager::SetCrossPromoEnable(bool enable) {
  if (enable && !std::exchange(_isCrossPromoInitialized, true)) {
    AndroidInvoker::CallStatic(AndroidModule::CrossPromo, "CrossPromoInit");
  }
}

void AdsManager::SetBannerNormalizedRect(Rect rect, bool /*force*/) {
  // The height is a share of the screen: 0.1 on a screen of 2340 pixels gives 234. The rest of the
  // rectangle is not used.
  const auto pixels = static_cast<int>(std::lrint(rect.height * static_cast<float>(Screen::Height())));
  _maxBannerHeight = CallAds<int>("GetBannerHeight", {pixels});
}

int AdsManager::GetBannerHeight() const {
  // Until a rectangle has given a height above 0, the native side is asked each time.
  return _maxBannerHeight > 0 ? _maxBannerHeight : CallAds<int>("GetBannerHeight");
}

void AdsManager::ShowBanner(MirelBannerPosition position, std::string_view placement) {
  if (!_isBannerEnable) return;
  _isBannerShown = true;
  const bool atBottom = position == MirelBannerPosition::bottom;
  // Only a banner at the bottom is lifted, and rounding up keeps it clear of the margin: 33.2
  // becomes 34.
  const int inset =
      atBottom && _safeAreaBannerEnabled ? static_cast<int>(std::ceil(ScreenUtils::SafeArea().y)) : 0;
  CallAds("ShowBanner", {std::string(placement), atBottom ? "BOTTOM" : "TOP", inset});
  BannerShowHideCall(true);
}

void AdsManager::HideBanner() {
  // Looks at whether a banner was shown, not at the switch, so one can still be hidden after
  // banners are disabled. A second call does nothing.
  if (!std::exchange(_isBannerShown, false)) return;
  CallAds("HideBanner");
  BannerShowHideCall(false);
}

bool AdsManager::IsInterstitialReady(std::string_view placement) const {
  return _isInterstitialEnable && AskAbout(placement, "IsInterstitialReady");
}

bool AdsManager::IsRewardedReady(std::string_view placement) const {
  return _isRewardedEnable && AskAbout(placement, "IsRewardedCached");
}

bool AdsManager::ShowInterstitial(std::string_view placement) {
  if (!_isInterstitialEnable || !AskAbout(placement, "ShowInterstitial")) return false;
  // The state changes before the call returns, without waiting for a native message.
  OnInterstitialStateChanged(AdState::showing);
  return true;
}

bool AdsManager::ShowRewardedVideo(std::string_view placement) {
  if (!_isRewardedEnable || !AskAbout(placement, "ShowRewarded")) return false;
  OnRewardedStateChanged(AdState::showing);
  return true;
}

void AdsManager::SetLevelAttempt(int levelAttempt) { CallAds("SetLevelAttempt", {levelAttempt}); }

void AdsManager::Dependencies(DependencyList& list) const { list.Add<IMirelAppController>(); }

void AdsManager::OnInitialize() {
  // The listener is in place before the native start, so no message that follows from it is
  // missed.
  MirelDispatcher::RegisterListener(this, &AdsManager::OnNativeMessage);
  CallAds("AdsInit", {AndroidInvoker::LogSettings(Tag)});
}

void AdsManager::OnNativeMessage(std::string_view name, std::string_view data) {
  if (name == "VASdkInitialized") {
    MainThread::Post(Guarded(this, &AdsManager::OnSdkInitialized));
  } else if (name == "VAInterstitialStateChanged") {
    PostState(data, this, &AdsManager::OnInterstitialStateChanged);
  } else if (name == "VARewardedStateChanged") {
    PostState(data, this, &AdsManager::OnRewardedStateChanged);
  } else if (name == "VCrossPromoCallbackChanged") {
    PostState(data, this, &AdsManager::OnCrossPromoStateChanged);
  }
}

void AdsManager::OnSdkInitialized() {
  // A repeated message must not complete the initialisation twice.
  if (!IsInitialized()) OnInitialized();
}

void AdsManager::OnInterstitialStateChanged(AdState state) {
  // The flag is set first, so handlers of the event see it up to date.
  TrackShown(_isInterstitialShown, state);
  InterstitialStateChanged(state);
}

void AdsManager::OnRewardedStateChanged(AdState state) {
  TrackShown(_isRewardedShown, state);
  RewardedStateChanged(state);
}

}  // namespace plumbay
