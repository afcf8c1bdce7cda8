/*
 * Passes award requests on to the awards manager, asking for pictures as thumbnails and claiming
 * under the event type. Each method tests the reference for itself, so a call without a manager
 * ends there.
 */
#include "modules/liveops/event/live_ops_awards.h"

namespace plumbay {

std::shared_ptr<ILiveOpsAwards> LiveOpsAwards::Create(Ref<awards::AwardsManager> manager) {
  if (!manager) return nullptr;
  return std::make_shared<LiveOpsAwards>(std::move(manager));
}

void LiveOpsAwards::CacheThumbnail(std::uint32_t awardId) {
  if (_manager) _manager->CacheSprite(awardId, awards::AwardResourceType::Thumbnail);
}

void LiveOpsAwards::ClaimEventAward(std::uint32_t awardId) {
  if (_manager) _manager->ClaimAward(awards::ClaimAwardModel(awardId, awards::AwardType::Event, true));
}

// Without a manager the failure is told at once, inside this call, so the caller must be ready for
// it before this returns.
void LiveOpsAwards::ProvideThumbnail(std::uint32_t awardId, std::function<void(Ref<Sprite>)> done,
                                     std::function<void()> failed) {
  if (!_manager) {
    if (failed) failed();
    return;
  }
  _manager->ProvideSprite(awardId, awards::AwardResourceType::Thumbnail, std::move(done), std::move(failed));
}

void LiveOpsAwards::ReleaseThumbnail(const Ref<Sprite>& sprite) {
  if (_manager) _manager->ReleaseSprite(sprite);
}

}  // namespace plumbay
