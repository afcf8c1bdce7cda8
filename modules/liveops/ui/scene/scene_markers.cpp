/*
 * Keeps one global list of live marks, which each mark joins when created and leaves when
 * destroyed, so lookups by id need no scene search; a separate behaviour keeps its owner across
 * scene loads if its field says so.
 */
#include "modules/liveops/ui/scene/scene_markers.h"

#include "engine/base/global.h"

namespace plumbay {
namespace {

struct DetectableMarks {
  std::vector<Ref<LiveOpsDetectableComponent>> List;
};

}  // namespace

void LiveOpsDetectableComponent::Describe(TypeBuilder<LiveOpsDetectableComponent>& type) {
  type.Base<Behaviour>().Field("id", &LiveOpsDetectableComponent::_id);
}

std::vector<Ref<LiveOpsDetectableComponent>>& LiveOpsDetectableComponent::Instances() {
  return Global<DetectableMarks>().List;
}

void LiveOpsDetectableComponent::OnCreated() { Instances().emplace_back(this); }

void LiveOpsDetectableComponent::OnDestroyed() { std::erase(Instances(), Ref(this)); }

void Keeper::Describe(TypeBuilder<Keeper>& type) {
  type.Base<Behaviour>().OptionalField("keep", &Keeper::_keep);
}

void Keeper::OnCreated() {
  if (_keep) Owner().KeepAcrossScenes();
}

}  // namespace plumbay
