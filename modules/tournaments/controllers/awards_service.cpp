/*
 * Forwards the tournaments' award calls to the awards manager and gives each a defined outcome
 * when there is none.
 */
#include "modules/tournaments/controllers/awards_service.h"

#include "modules/awards/awards_manager.h"

namespace plumbay {

void AwardsManagerService::ClaimAward(const ClaimAwardModel& model) {
  if (_manager) _manager->ClaimAward(model);
}

bool AwardsManagerService::ClaimAwards(const std::vector<ClaimAwardModel>& models, bool save) {
  // False also when the manager itself returns false; the two cases look the same to the caller.
  return _manager && _manager->ClaimAwards(models, save);
}

void AwardsManagerService::ProvideSprite(uint32_t awardId, AwardResourceType type, SpriteCallback done,
                                         std::function<void()> failed) {
  // Returning here matters: the callbacks have been moved away, and failure must not be reported
  // twice.
  if (_manager) return _manager->ProvideSprite(awardId, type, std::move(done), std::move(failed));
  // Runs inside the call, so a caller that counts answers still gets one.
  if (failed) failed();
}

void AwardsManagerService::ReleaseSprite(const Ref<Sprite>& sprite) {
  if (_manager) _manager->ReleaseSprite(sprite);
}

void AwardsManagerService::CacheSprite(uint32_t awardId, AwardResourceType type) {
  if (_manager) _manager->CacheSprite(awardId, type);
}

}  // namespace plumbay
