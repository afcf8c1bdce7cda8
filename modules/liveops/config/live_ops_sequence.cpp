#include "modules/liveops/config/live_ops_sequence.h"

#include <unordered_set>

#include "engine/base/format.h"

namespace plumbay {

void LiveOpsSequenceLevel::Describe(TypeBuilder<LiveOpsSequenceLevel>& type) {
  type.Field("S", &LiveOpsSequenceLevel::S)
      .Field("D", &LiveOpsSequenceLevel::D)
      .Field("Id", &LiveOpsSequenceLevel::Id);
}

void LiveOpsSequenceReward::Describe(TypeBuilder<LiveOpsSequenceReward>& type) {
  type.Field("type", &LiveOpsSequenceReward::type)
      .Field("level", &LiveOpsSequenceReward::level)
      .Field("value", &LiveOpsSequenceReward::value);
}

void LiveOpsSequence::Describe(TypeBuilder<LiveOpsSequence>& type) {
  type.Field("Levels", &LiveOpsSequence::Levels).Field("Rewards", &LiveOpsSequence::Rewards);
}

std::string LiveOpsSequence::ResourceName(int segment) {
  return segment <= 0 ? std::string(Name) : Format("{0}_{1}", std::string(Name), segment);
}

bool ValidateSequenceData(const LiveOpsSequence* sequence) {
  if (!sequence || !sequence->Levels || !sequence->Rewards) return false;
  if (sequence->Levels->empty() || sequence->Rewards->empty()) return false;
  std::int32_t stage = 0;
  std::unordered_set<std::string_view> ids;
  for (const LiveOpsSequenceLevel& level : *sequence->Levels) {
    // The first level opens stage 0; each next one stays in its stage or opens the following one.
    if (level.S != stage && level.S != stage + 1) return false;
    if (&level == &sequence->Levels->front() && level.S != 0) return false;
    stage = level.S;
    if (level.Id.empty() || !ids.insert(level.Id).second) return false;
  }
  return true;
}

}  // namespace plumbay
