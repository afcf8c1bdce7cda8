// The awards bridge: tells the awards module which month cups the player holds and how far each month has
// come, all months after every catalogue update and migration, one month after every progress change. It
// speaks to the awards module only through the narrow interface below, and without one it does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace plumbay {

class DailyChallengeDataController;
class DailyChallengeMonthData;
class DailyChallengeResourceManager;

// A month cup as the awards module records it: an award of the challenge kind.
struct DailyChallengeAwardClaim {
  uint32_t AwardId = 0;
  // The month is complete.
  bool IsSyncRequired = false;

  bool operator==(const DailyChallengeAwardClaim&) const = default;
};

struct DailyChallengeAwardValue {
  uint32_t AwardId = 0;
  // Completed days, or the month's length once it is complete.
  int CurrentValue = 0;
  int RequiredValue = 0;

  bool operator==(const DailyChallengeAwardValue&) const = default;
};

// What the bridge calls on the awards module.
class IDailyChallengeAwards : public virtual Tracked {
 public:
  virtual void ClaimAwards(const std::vector<DailyChallengeAwardClaim>& claims, bool saveAwardsData) = 0;
  virtual void SetChallengeAwardsValues(const std::vector<DailyChallengeAwardValue>& values) = 0;
  virtual void ClaimAward(const DailyChallengeAwardClaim& claim) = 0;
  virtual void SetChallengeAwardValues(const DailyChallengeAwardValue& value) = 0;

  // The player asked the awards screen to retry the challenge cups.
  Event<> ShowChallengesAwardsRetry;
};

class DailyChallengeAwardsManager : public virtual Tracked {
 public:
  // `awards` may be missing: a configuration without the awards module.
  DailyChallengeAwardsManager(std::shared_ptr<IDailyChallengeAwards> awards,
                              std::shared_ptr<DailyChallengeDataController> dataController,
                              std::shared_ptr<DailyChallengeResourceManager> resourceManager);

  void Initialize();

  // Both are what the events call.
  void PushAllMonths();
  void PushMonth(const std::shared_ptr<DailyChallengeMonthData>& month, DateTime date);

 private:
  std::shared_ptr<IDailyChallengeAwards> _awards;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
};

}  // namespace plumbay
