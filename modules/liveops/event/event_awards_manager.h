// An event's custom awards: the sequence names them by a key, the awards module by an external id. Without an
// awards module (a game with no awards configuration) the rewards are still handed out, but nothing is cached
// or claimed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/data/live_ops_progress.h"
#include "modules/liveops/integration/live_ops_event_host.h"

namespace plumbay {

class LiveOpsEventAwardsManager {
 public:
  // Starts caching every award's thumbnail, in list order.
  LiveOpsEventAwardsManager(const std::optional<LiveOpsCustomAwardMeta>& customAwards, int eventId,
                            std::shared_ptr<ILiveOpsAwards> awards);

  std::vector<std::uint32_t> GetAwards() const;
  // The first award of the reward's key as a Medal; nothing, reported, when the configuration lacks it.
  std::optional<LiveOpsRewardItem_v3> GetAwardAsReward(const LiveOpsSequenceReward& reward) const;
  // Claims every Medal, in order.
  void ApplyIfExists(const std::vector<LiveOpsRewardItem_v3>& rewards) const;

 private:
  std::vector<LiveOpsCustomAwardItemMeta> _items;
  int _eventId;
  std::shared_ptr<ILiveOpsAwards> _awards;
};

}  // namespace plumbay
