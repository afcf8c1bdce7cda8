// Banner, interstitial, rewarded and cross-promotion adverts, shown by the native side under a placement
// name. Every kind starts switched off, and is refused while it is.
#pragma once

#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "modules/core/context/initialize.h"

namespace plumbay {

enum class AdState { noads, showing, shown, cached, clicked, completed, closed, idle };
constexpr auto NamesOf(AdState) {
  return NamesInOrder<AdState>("noads", "showing", "shown", "cached", "clicked", "completed", "closed",
                               "idle");
}

enum class CrossPromoState { noAds, showing, shown, closed };
constexpr auto NamesOf(CrossPromoState) {
  return NamesInOrder<CrossPromoState>("noAds", "showing", "shown", "closed");
}

enum class MirelBannerPosition { bottom, top };

class IAdsManager : public virtual IVInitialize {
 public:
  virtual void SetBannerEnable(bool enable) = 0;
  virtual void SetInterstitialEnable(bool enable) = 0;
  virtual void SetRewardedEnable(bool enable) = 0;
  virtual void SetCrossPromoEnable(bool enable) = 0;

  // Whether a bottom banner keeps clear of the screen's bottom inset.
  virtual void SetSafeAreaBannerEnabled(bool enabled) = 0;
  // The room that a banner may take, in fractions of the screen. Only the height counts.
  virtual void SetBannerNormalizedRect(Rect rect, bool force) = 0;
  // In pixels.
  virtual int GetBannerHeight() const = 0;
  virtual void ShowBanner(MirelBannerPosition position, std::string_view placement) = 0;
  virtual void HideBanner() = 0;

  virtual bool IsInterstitialReady(std::string_view placement) const = 0;
  virtual bool IsRewardedReady(std::string_view placement) const = 0;
  // Both say whether the native side accepted; if so, `closed` follows some time later.
  virtual bool ShowInterstitial(std::string_view placement) = 0;
  virtual bool ShowRewardedVideo(std::string_view placement) = 0;

  virtual void SetLevelAttempt(int levelAttempt) = 0;
};

class AdsManager : public VInitializeBase, public IAdsManager {
 public:
  static constexpr std::string_view Tag = "[ads]";

  AdsManager();

  bool IsBannerEnable() const { return _isBannerEnable; }
  bool IsInterstitialEnable() const { return _isInterstitialEnable; }
  bool IsRewardedEnable() const { return _isRewardedEnable; }
  void SetBannerEnable(bool enable) override;
  void SetInterstitialEnable(bool enable) override;
  void SetRewardedEnable(bool enable) override;
  void SetCrossPromoEnable(bool enable) override;

  void SetSafeAreaBannerEnabled(bool enabled) override { _safeAreaBannerEnabled = enabled; }
  void SetBannerNormalizedRect(Rect rect, bool force) override;
  int GetBannerHeight() const override;
  void ShowBanner(MirelBannerPosition position, std::string_view placement) override;
  void HideBanner() override;

  bool IsInterstitialReady(std::string_view placement) const override;
  bool IsRewardedReady(std::string_view placement) const override;
  bool ShowInterstitial(std::string_view placement) override;
  bool ShowRewardedVideo(std::string_view placement) override;
  bool IsInterstitialShown() const { return _isInterstitialShown; }
  bool IsRewardedShown() const { return _isRewardedShown; }

  void SetLevelAttempt(int levelAttempt) override;

  void Dependencies(DependencyList& list) const override;

  // `showing` comes twice: when the native side accepts, and again when it reports so itself.
  Event<AdState> InterstitialStateChanged;
  Event<AdState> RewardedStateChanged;
  Event<CrossPromoState> CrossPromoStateChanged;
  Event<bool> BannerShowHideCall;

 protected:
  void OnInitialize() override;
  // The native side is ready.
  virtual void OnInitialized() { SetInitialized(); }

 private:
  void OnNativeMessage(std::string_view name, std::string_view data);
  void OnSdkInitialized();
  void OnInterstitialStateChanged(AdState state);
  void OnRewardedStateChanged(AdState state);
  void OnCrossPromoStateChanged(CrossPromoState state) { CrossPromoStateChanged(state); }

  bool _isBannerEnable = false;
  bool _isInterstitialEnable = false;
  bool _isRewardedEnable = false;
  bool _isCrossPromoInitialized = false;
  bool _safeAreaBannerEnabled = false;
  bool _isBannerShown = false;
  bool _isInterstitialShown = false;
  bool _isRewardedShown = false;
  int _maxBannerHeight = -1;
};

}  // namespace plumbay
