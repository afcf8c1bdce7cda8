// The awards service as the module's tests see it: claims and cached pictures are noted, and the one
// picture it may be given is what every award looks like.
#pragma once

#include <vector>

#include "modules/tournaments/controllers/awards_service.h"

namespace plumbay {

struct RecordingAwards : IAwardsService {
  void ClaimAward(const ClaimAwardModel& model) override { claimed.push_back(model.AwardId()); }
  bool ClaimAwards(const std::vector<ClaimAwardModel>&, bool) override { return true; }
  void ProvideSprite(uint32_t, AwardResourceType, SpriteCallback done, std::function<void()>) override {
    if (picture) done(picture);
  }
  void ReleaseSprite(const Ref<Sprite>&) override {}
  void CacheSprite(uint32_t id, AwardResourceType) override { cached.push_back(id); }
  std::vector<uint32_t> claimed, cached;
  Ref<Sprite> picture;
};

}  // namespace plumbay
