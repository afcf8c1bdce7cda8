/*
 * Fetches the tutorial, reward and finish popup assets of one event's resource pack, with the
 * asset type alone telling the three requests apart.
 */
#include "modules/liveops/event/event_resources_manager.h"

#include "modules/liveops/ui/popups/finish_popup.h"
#include "modules/liveops/ui/popups/reward_popup.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"

namespace plumbay {

LiveOpsEventResourcesManager::LiveOpsEventResourcesManager(
    std::shared_ptr<const LiveOpsResourceManager> resourceManager, const LiveOpsEventConfig& config)
    : _resourceManager(std::move(resourceManager)) {
  // The id is copied, so the configuration need not outlive this object. Without a pack the id
  // stays unset and Load returns null before asking the resource manager.
  if (config.resource_pack) _resourcePackId = config.resource_pack->id;
}

Ref<LiveOpsTutorialPages> LiveOpsEventResourcesManager::GetTutorialPages() const {
  return Load<LiveOpsTutorialPages>();
}

Ref<LiveOpsRewardPopupPagesScriptable> LiveOpsEventResourcesManager::GetRewardsPopupSettings() const {
  return Load<LiveOpsRewardPopupPagesScriptable>();
}

Ref<LiveOpsFinishPopupItemsScriptable> LiveOpsEventResourcesManager::GetFinishPopupSettings() const {
  return Load<LiveOpsFinishPopupItemsScriptable>();
}

}  // namespace plumbay
