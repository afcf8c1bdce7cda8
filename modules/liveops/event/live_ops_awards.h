// Events joined to the awards module's manager. The game may build no manager (no awards configuration), and
// one may go away later; either way a call finds none and does nothing, and a picture asked for fails.
#pragma once

#include <memory>

#include "modules/awards/awards_manager.h"
#include "modules/liveops/integration/live_ops_event_host.h"

namespace plumbay {

class LiveOpsAwards : public ILiveOpsAwards {
 public:
  // Null without a manager, so that events skip caching and claiming.
  static std::shared_ptr<ILiveOpsAwards> Create(Ref<awards::AwardsManager> manager);

  explicit LiveOpsAwards(Ref<awards::AwardsManager> manager) : _manager(std::move(manager)) {}

  void CacheThumbnail(std::uint32_t awardId) override;
  void ClaimEventAward(std::uint32_t awardId) override;
  void ProvideThumbnail(std::uint32_t awardId, std::function<void(Ref<Sprite>)> done,
                        std::function<void()> failed) override;
  void ReleaseThumbnail(const Ref<Sprite>& sprite) override;

 private:
  Ref<awards::AwardsManager> _manager;
};

}  // namespace plumbay
