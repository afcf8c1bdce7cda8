// The services of one scene. They can be looked up, after the project's, for as long as its object lives.
#pragma once

#include "modules/core/context/project_context.h"

namespace plumbay {

// An override of either hook calls the one here.
class SceneContext : public ComponentContextBase {
 protected:
  void OnCreated() override {
    ProjectContext::RegisterContext(InternalContext());
    Initialize();
  }

  void OnDestroyed() override {
    Unload();
    ProjectContext::UnregisterContext(InternalContext());
  }
};

}  // namespace plumbay
