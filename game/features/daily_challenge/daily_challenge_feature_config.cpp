#include "game/features/daily_challenge/daily_challenge_feature_config.h"

#include "engine/base/type_table.h"

namespace plumbay {

void DailyChallengeFeatureConfig::Describe(TypeBuilder<DailyChallengeFeatureConfig>& type) {
  type.Base<Asset>();
}

}  // namespace plumbay
