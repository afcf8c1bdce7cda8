#include "game/features/live_ops/live_ops_feature_config.h"

#include "engine/base/type_table.h"

namespace plumbay {

void LiveOpsFeatureConfig::Describe(TypeBuilder<LiveOpsFeatureConfig>& type) { type.Base<Asset>(); }

}  // namespace plumbay
