#pragma once

#include "modules/core/context/scene_context.h"

namespace plumbay {

// The first scene. It waits for the player's answer about consent, and moves on whatever that is.
class GdprSceneContext : public SceneContext {
 protected:
  void InitContainer() override;

 private:
  Connection _consent;
};

}  // namespace plumbay
