/*
 * Ties the awards settings to their key in the asset's data, after Asset's own fields.
 */
#include "game/features/awards/awards_feature_config.h"

#include "engine/base/type_table.h"

namespace plumbay {

void AwardsFeatureConfig::Describe(TypeBuilder<AwardsFeatureConfig>& type) {
  type.Base<Asset>().Field("awardsManagerSettings", &AwardsFeatureConfig::_awardsManagerSettings);
}

}  // namespace plumbay
