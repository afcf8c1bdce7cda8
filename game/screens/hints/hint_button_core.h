// What a hint button knows: how many hints are left and, when none are, whether an advert could earn one. It
// only counts and gates; what a hint does is up to whoever owns the board.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "modules/wrappers/ads/ads_manager.h"

namespace plumbay {

class IHintStorage {
 public:
  virtual ~IHintStorage() = default;

  virtual int HintsCount() const = 0;
  virtual void SetHintsCount(int count) = 0;
  // The core pays no heed to this, so it never reaches the state Free.
  virtual bool IsFreeHints() const = 0;
  virtual void SetIsFreeHints(bool isFree) = 0;

  Event<int> OnHintsCountChanged;
  Event<bool> OnIsFreeHintsChanged;
};

enum class HintButtonCoreState { Free, Counted, Zero, Ads, NoInternet };

struct HintButtonCoreSettings {
  std::shared_ptr<AdsManager> Ads;
  std::shared_ptr<IHintStorage> HintStorage;
  Ref<Behaviour> RoutineObject;  // Runs the polling.
  std::function<bool()> IsNetworkOnFunc;
};

class HintButtonCore : public virtual Tracked {
 public:
  static constexpr double PeriodToUpdateSeconds = 1;

  explicit HintButtonCore(HintButtonCoreSettings settings);

  HintButtonCoreState CurrentState() const { return _currentState; }
  int CurrentCount() const { return _currentCount; }

  // Runs by itself when the store changes, and once a second while an advert or the network is awaited.
  void UpdateState();
  void HintUsed();
  // Whether an advert started. RewardCompleted follows when it closes.
  bool UseAds();

  Event<HintButtonCoreState> StateChanged;
  Event<int> CountChanged;  // Only within the state Counted.
  Event<bool> RewardCompleted;

 private:
  HintButtonCoreState StateWithoutHints();
  bool IsAdReady() const;
  void OnRewardedStateChanged(AdState state);
  void ConfigureRoutine(bool isNeed);
  Routine RoutineUpdate();

  HintButtonCoreSettings _settings;
  HintButtonCoreState _currentState = HintButtonCoreState::Counted;
  int _currentCount = 0;
  bool _adsReady = false;  // Believed until an advert of ours closes.
  bool _isRewardComplete = false;
  Connection _adStates;  // Held while an advert of ours is on screen.
  RoutineScope _polling;
};

}  // namespace plumbay
