/*
 * Links the award keys used in an event's sequence to the external ids the awards module knows.
 * The constructor copies the list and requests thumbnails, GetAwardAsReward turns a key into a
 * Medal, and ApplyIfExists later claims by the id stored in that Medal.
 */
#include "modules/liveops/event/event_awards_manager.h"

#include <algorithm>

#include "engine/base/format.h"
#include "modules/liveops/analytics/live_ops_analytics.h"

namespace plumbay {

LiveOpsEventAwardsManager::LiveOpsEventAwardsManager(
    const std::optional<LiveOpsCustomAwardMeta>& customAwards, int eventId,
    std::shared_ptr<ILiveOpsAwards> awards)
    : _items(customAwards ? customAwards->awards : std::vector<LiveOpsCustomAwardItemMeta>{}),
      _eventId(eventId),
      _awards(std::move(awards)) {
  if (!_awards) return;
  for (const LiveOpsCustomAwardItemMeta& item : _items) _awards->CacheThumbnail(item.external_id);
}

std::vector<std::uint32_t> LiveOpsEventAwardsManager::GetAwards() const {
  std::vector<std::uint32_t> ids;
  for (const LiveOpsCustomAwardItemMeta& item : _items) ids.push_back(item.external_id);
  return ids;
}

// With an item of value 3 and external_id 70, a reward of value 3 becomes a Medal with Id 70 and
// Data 3. An empty result must be handled by the caller.
std::optional<LiveOpsRewardItem_v3> LiveOpsEventAwardsManager::GetAwardAsReward(
    const LiveOpsSequenceReward& reward) const {
  const auto item = std::ranges::find(_items, reward.value, &LiveOpsCustomAwardItemMeta::value);
  if (item == _items.end()) {
    LiveOpsAnalytics::LiveOpsHandledException(
        Format("reward is missing in the config. event id: {0}, award value: {1}", _eventId, reward.value));
    return std::nullopt;
  }
  return LiveOpsRewardItem_v3{item->external_id, LiveOpsRewardType::Medal, reward.value};
}

void LiveOpsEventAwardsManager::ApplyIfExists(const std::vector<LiveOpsRewardItem_v3>& rewards) const {
  if (!_awards) return;
  for (const LiveOpsRewardItem_v3& reward : rewards) {
    // Other reward types are passed over here; their Id is no award id.
    if (reward.Type == LiveOpsRewardType::Medal) _awards->ClaimEventAward(reward.Id);
  }
}

}  // namespace plumbay
