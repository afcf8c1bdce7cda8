/*
 * Works out the button's state from the hint store, the network and advert readiness, and raises
 * an event only when the state or the count differs from before. Store changes, the polling and
 * the closing of an advert all lead to UpdateState.
 */
#include "game/screens/hints/hint_button_core.h"

#include "game/rules/constants.h"

namespace plumbay {
namespace {

using enum HintButtonCoreState;

constexpr std::string_view Placement = Constants::AdsPlacements::GameHintRewarded;

}  // namespace

HintButtonCore::HintButtonCore(HintButtonCoreSettings settings)
    : _settings(std::move(settings)), _currentCount(_settings.HintStorage->HintsCount()) {
  _settings.HintStorage->OnHintsCountChanged.Add(this, [this](int /*count*/) { UpdateState(); });
  _settings.HintStorage->OnIsFreeHintsChanged.Add(this, [this](bool /*isFree*/) { UpdateState(); });
  if (_currentCount < 1) {
    // At the start, an advert that has loaded already counts even offline.
    _adsReady = IsAdReady();
    _currentState = StateWithoutHints();
  }
  // Starts whatever the state is; the first tick calls UpdateState, which stops the polling if
  // nothing is awaited.
  ConfigureRoutine(true);
}

void HintButtonCore::UpdateState() {
  const int count = _settings.HintStorage->HintsCount();
  const HintButtonCoreState state = count > 0 ? Counted : StateWithoutHints();
  const bool isNewCount = count > 0 && std::exchange(_currentCount, count) != count;
  ConfigureRoutine(state == Zero || state == NoInternet);
  // One event at most: going from 0 to 3 hints raises StateChanged alone, and from 3 to 2
  // CountChanged alone.
  if (std::exchange(_currentState, state) != state) {
    StateChanged(state);
  } else if (isNewCount) {
    CountChanged(count);
  }
}

HintButtonCoreState HintButtonCore::StateWithoutHints() {
  if (_adsReady) return Ads;
  if (!_settings.IsNetworkOnFunc()) return NoInternet;
  _adsReady = IsAdReady();
  return _adsReady ? Ads : Zero;
}

bool HintButtonCore::IsAdReady() const { return _settings.Ads->IsRewardedReady(Placement); }

void HintButtonCore::HintUsed() {
  _settings.HintStorage->SetHintsCount(_settings.HintStorage->HintsCount() - 1);
  UpdateState();
}

bool HintButtonCore::UseAds() {
  if (_adStates || !IsAdReady()) return false;
  // Connected before the advert is shown, so that no state raised during the call is missed. The
  // held connection also refuses a second advert.
  _adStates =
      _settings.Ads->RewardedStateChanged.Connect([this](AdState state) { OnRewardedStateChanged(state); });
  if (_settings.Ads->ShowRewardedVideo(Placement)) return true;
  // A failed start is treated as a close, so RewardCompleted(false) is raised before this returns.
  OnRewardedStateChanged(AdState::closed);
  return false;
}

void HintButtonCore::OnRewardedStateChanged(AdState state) {
  // Completion is only remembered here; the hint is granted on closing.
  if (state == AdState::completed) _isRewardComplete = true;
  if (state != AdState::closed) return;

  _adStates.Disconnect();
  _adsReady = false;
  const bool isEarned = std::exchange(_isRewardComplete, false);
  if (isEarned) _settings.HintStorage->SetHintsCount(_settings.HintStorage->HintsCount() + 1);
  UpdateState();
  RewardCompleted(isEarned);
}

void HintButtonCore::ConfigureRoutine(bool isNeed) {
  const Ref<Behaviour>& host = _settings.RoutineObject;
  if (!isNeed) {
    _polling.Stop();
  } else if (!_polling.IsRunning() && host && host->Owner().IsActiveInHierarchy()) {
    _polling.StartOn(*host, RoutineUpdate());
  }
}

Routine HintButtonCore::RoutineUpdate() {
  while (true) {
    co_await Seconds(PeriodToUpdateSeconds);
    UpdateState();
  }
}

}  // namespace plumbay
