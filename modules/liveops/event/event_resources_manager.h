// The resource pack's popup assets as the screens ask for them while the event is current. Each asks the pack
// anew; an asset that is not there comes back empty.
#pragma once

#include <memory>
#include <optional>

#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/resources/resource_manager.h"

namespace plumbay {

class LiveOpsFinishPopupItemsScriptable;
class LiveOpsRewardPopupPagesScriptable;
class LiveOpsTutorialPages;

class LiveOpsEventResourcesManager {
 public:
  LiveOpsEventResourcesManager(std::shared_ptr<const LiveOpsResourceManager> resourceManager,
                               const LiveOpsEventConfig& config);

  Ref<LiveOpsTutorialPages> GetTutorialPages() const;
  Ref<LiveOpsRewardPopupPagesScriptable> GetRewardsPopupSettings() const;
  Ref<LiveOpsFinishPopupItemsScriptable> GetFinishPopupSettings() const;
  static void Unload(const Object& asset) { LiveOps::AssetBundlesResourceManager::UnloadAsset(asset); }

 private:
  template <class T>
  Ref<T> Load() const {
    if (!_resourceManager || !_resourcePackId) return nullptr;
    return _resourceManager->LoadResource<T>(*_resourcePackId, LiveOpsResourceType::ResourcePack);
  }

  std::shared_ptr<const LiveOpsResourceManager> _resourceManager;
  std::optional<int> _resourcePackId;
};

}  // namespace plumbay
