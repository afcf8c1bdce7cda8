#include "modules/liveops/register_types.h"

#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/config/live_ops_sequence.h"
#include "modules/liveops/data/live_ops_progress.h"

namespace plumbay {

void RegisterLiveOpsTypes() {
  RegisterTypes<LiveOpsConfig, LiveOpsEventConfig, LiveOpsSequence, LiveOpsEventProgress, MapProgress,
                LiveOpsPostcardLevelsProgress, LiveOpsCommonProgress>();
}

}  // namespace plumbay
