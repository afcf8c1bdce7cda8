// Two faces for a HintButtonCore. Each raises HintRequested, and its owner answers with HintUseCallback.
#pragma once

#include "engine/tween/tween.h"
#include "game/screens/hints/hint_button_core.h"

namespace plumbay {

class Button;
class CanvasGroup;
class Image;
class Text;

enum class HintButtonAnalyticsState { Active, HintsCounted, HintsAds, NoAds, NoInternet };

struct HintButtonSettings {
  std::shared_ptr<AdsManager> Ads;
  std::shared_ptr<IHintStorage> HintStorage;
  std::function<bool()> CanUseNowFunc;
  std::function<bool()> IsNetworkOn;
};

class HintButtonBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<HintButtonBase>& type);

  virtual void Init(const HintButtonSettings& settings);
  // Ends the pending request, if there is one.
  void HintUseCallback(bool isUsed);
  HintButtonAnalyticsState AnalyticsState() const;

  Event<> HintRequested;

 protected:
  virtual void OnHintButtonClicked();
  virtual void OnRequestStarted() {}
  virtual void OnRequestEnded() {}
  virtual void OnHintEarned() {}
  void RequestHint();
  bool IsHintRequested() const { return _hintRequested; }

 private:
  void OnEnabled() override;
  void OnDestroyed() override { _core.reset(); }
  void OnRewardCompleted(bool isSuccessful);
  void ShowState(HintButtonCoreState state);
  std::string CounterText(HintButtonCoreState state) const;
  void ShowHintAnimation(const std::string& count);

  Ref<Button> _hintButton;
  Ref<Image> _countIcon, _mainIcon, _hintImageNoWifi;
  Ref<Text> _countText;
  Ref<Text> _animationCountText;  // Hangs below the counter, to roll in after it.

  std::unique_ptr<HintButtonCore> _core;
  std::function<bool()> _canUseNowFunc;
  HintButtonCoreState _currentCoreState = HintButtonCoreState::Free;  // On display.
  bool _adsStarted = false;
  bool _hintRequested = false;
  Tween _rolling;
};

// A hint that an advert has earned is asked for at once.
class HintButtonSimple : public HintButtonBase {
 private:
  void OnHintEarned() override { RequestHint(); }
};

// Stays selected, with a tooltip, until the hint is used or a second click cancels it.
class HintButtonSelectable : public HintButtonBase {
 public:
  static void Describe(TypeBuilder<HintButtonSelectable>& type);

  void Init(const HintButtonSettings& settings) override;

  Event<> HintClosed;

 private:
  void OnHintButtonClicked() override;
  void OnRequestStarted() override;
  void OnRequestEnded() override;
  void ShowSelected(bool isSelected) const;
  void HideTooltip();

  Ref<Button> _hintCloseTooltipButton;
  Ref<CanvasGroup> _hintTooltip;
  Ref<SceneObject> _hintCircle, _hintCounterCross, _counterInactive;
  Tween _tooltipFade;
  RoutineHandle _tooltipTimeout;
};

}  // namespace plumbay
