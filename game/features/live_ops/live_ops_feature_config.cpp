/*
 * Maps the configuration's three templates to the field names under which the asset's data holds
 * them. Each is optional, so data that leaves one out can still be read.
 */
#include "game/features/live_ops/live_ops_feature_config.h"

#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

void LiveOpsFeatureConfig::Describe(TypeBuilder<LiveOpsFeatureConfig>& type) {
  using Self = LiveOpsFeatureConfig;
  type.Base<Asset>()
      .OptionalField("liveOpsWindowsManagerTemplate", &Self::_liveOpsWindowsManagerTemplate)
      .OptionalField("liveOpsControllerTemplate", &Self::_liveOpsControllerTemplate)
      .OptionalField("liveOpsBanner", &Self::_liveOpsBanner);
}

}  // namespace plumbay
