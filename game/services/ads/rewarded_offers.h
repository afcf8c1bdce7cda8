#pragma once

#include <string>

#include "engine/base/event.h"

namespace plumbay {

// Offers a reward for watching an advert, one offer at a time. Bound in the project's context under this
// interface.
class IRewardedHandler {
 public:
  virtual ~IRewardedHandler() = default;

  // `finallyDone` runs exactly once, however the offer ends, and at once if another is still running.
  // `onRewardGained` runs just before it if the reward was earned. Either may run before this returns.
  virtual void ShowRewarded(const std::string& rewardKey, Action finallyDone, Action onRewardGained) = 0;
  // Forgets an offer that an earlier scene left open.
  virtual void ResetRewardedState() = 0;
};

}  // namespace plumbay
