/*
 * Puts the registration of the game features' types behind one call. The tournaments and live-ops
 * modules register their own types first, then the feature configurations and the widget provider
 * go into the type table in a single list.
 */
#include "game/features/register_types.h"

#include "engine/base/type_table.h"
#include "game/features/awards/awards_feature_config.h"
#include "game/features/daily_challenge/daily_challenge_feature_config.h"
#include "game/features/live_ops/live_ops_feature_config.h"
#include "game/features/tournaments/tournaments_feature_config.h"
#include "game/features/tournaments/widget_provider.h"
#include "modules/liveops/register_types.h"
#include "modules/tournaments/settings/server_link.h"

namespace plumbay {

void RegisterGameFeaturesTypes() {
  RegisterTournamentsTypes();
  RegisterLiveOpsTypes();
  RegisterTypes<AwardsFeatureConfig, DailyChallengeFeatureConfig, LiveOpsFeatureConfig,
                TournamentsFeatureConfig, WidgetProvider>();
}

}  // namespace plumbay
