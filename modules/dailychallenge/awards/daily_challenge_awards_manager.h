// The awards bridge: tells the awards module which month cups the player holds and how far each month has
// come, all months after every catalogue update and migration, one month after every progress change. A
// configuration without the awards module gives it no manager, and then it does nothing.
#pragma once

#include <memory>

#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace plumbay::awards {
class AwardsManager;
}  // namespace plumbay::awards

namespace plumbay {

class DailyChallengeDataController;
class DailyChallengeMonthData;
class DailyChallengeResourceManager;

class DailyChallengeAwardsManager : public virtual Tracked {
 public:
  // `awards` may be missing.
  DailyChallengeAwardsManager(std::shared_ptr<awards::AwardsManager> awards,
                              std::shared_ptr<DailyChallengeDataController> dataController,
                              std::shared_ptr<DailyChallengeResourceManager> resourceManager);

  void Initialize();

  // Both are what the events call.
  void PushAllMonths();
  void PushMonth(const std::shared_ptr<DailyChallengeMonthData>& month, DateTime date);

 private:
  std::shared_ptr<awards::AwardsManager> _awards;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
};

}  // namespace plumbay
