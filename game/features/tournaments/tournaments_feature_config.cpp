#include "game/features/tournaments/tournaments_feature_config.h"

#include "engine/base/type_table.h"

namespace plumbay {

void TournamentsFeatureConfig::Describe(TypeBuilder<TournamentsFeatureConfig>& type) { type.Base<Asset>(); }

}  // namespace plumbay
