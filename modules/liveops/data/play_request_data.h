// What the module hands the game to start one of an event's levels. The pressed button travels along so that
// the game's transition can start from it; the screens report when it moves.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace plumbay {

struct PlayRequestData {
  std::int32_t LevelPackId = 0;
  std::string LevelId;
  std::int32_t LevelNum = 0;
  std::int32_t Difficulty = 0;
  float LevelProgress = 0;
  Ref<SceneObject> PlayButton;
  Event<> TransformUpdated;

  void InvokeTransformUpdated() { TransformUpdated(); }
};

}  // namespace plumbay
