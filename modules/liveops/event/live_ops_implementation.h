// What an event's kind adds to it: its levels, their results, the completion, the win condition and the
// rewards due. Both kinds are stage-based; the map opens its levels one by one, the postcard all at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/liveops/config/live_ops_sequence.h"
#include "modules/liveops/data/live_ops_progress.h"
#include "modules/liveops/event/packages_validation_manager.h"

namespace plumbay {

class ILiveOpsProgressCollection;

class ILiveOpsImplementation {
 public:
  virtual ~ILiveOpsImplementation() = default;
  // The written-out name of its levels record.
  virtual std::string_view ProgressType() const = 0;
  virtual int CompletePercent() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual LevelPackCheck TryValidateLevelPack(int segment) = 0;
  virtual void Initialize(const LiveOpsSequence& sequence) = 0;
  // Nothing when no reward falls due at that count.
  virtual std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards() = 0;
  virtual std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards(int completeLevels) = 0;
  virtual bool IsLastChance() const = 0;
  virtual bool CheckWinCondition() const = 0;
  // True when the event's record still has to be stored.
  virtual bool SetLevelProgress(std::string_view levelId, float progress) = 0;
  virtual bool OnMerge(const ILiveOpsProgressCollection& syncCollection, bool syncLevelsInProgress) = 0;
};

}  // namespace plumbay
