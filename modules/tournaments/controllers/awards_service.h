// The part of the awards module that tournaments use: claiming the trophies won and lending their
// pictures. The module's controllers speak to this narrow face, so that their tests can play any answer; in
// the game it is the awards manager itself, behind AwardsManagerService.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "modules/awards/award_records.h"

namespace plumbay {

class Sprite;

namespace awards {
class AwardsManager;
}  // namespace awards

using awards::AwardEvent;
using awards::AwardEventState;
using awards::AwardEventType;
using awards::AwardResourceType;
using awards::AwardState;
using awards::AwardType;
using awards::ClaimAwardModel;

class IAwardsService {
 public:
  using SpriteCallback = std::function<void(Ref<Sprite>)>;

  virtual ~IAwardsService() = default;
  virtual void ClaimAward(const ClaimAwardModel& model) = 0;
  virtual bool ClaimAwards(const std::vector<ClaimAwardModel>& models, bool save) = 0;
  // Exactly one of the two runs.
  virtual void ProvideSprite(uint32_t awardId, AwardResourceType type, SpriteCallback done,
                             std::function<void()> failed) = 0;
  virtual void ReleaseSprite(const Ref<Sprite>& sprite) = 0;
  virtual void CacheSprite(uint32_t awardId, AwardResourceType type) = 0;
};

// Passes every call on to the awards manager; once the manager is gone, claims are dropped and pictures fail.
class AwardsManagerService : public IAwardsService {
 public:
  explicit AwardsManagerService(Ref<awards::AwardsManager> manager) : _manager(std::move(manager)) {}

  void ClaimAward(const ClaimAwardModel& model) override;
  bool ClaimAwards(const std::vector<ClaimAwardModel>& models, bool save) override;
  void ProvideSprite(uint32_t awardId, AwardResourceType type, SpriteCallback done,
                     std::function<void()> failed) override;
  void ReleaseSprite(const Ref<Sprite>& sprite) override;
  void CacheSprite(uint32_t awardId, AwardResourceType type) override;

 private:
  Ref<awards::AwardsManager> _manager;
};

}  // namespace plumbay
