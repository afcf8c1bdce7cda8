// Keeps a canvas that outlives scenes in front of each scene's main camera.
#pragma once

#include "engine/scene/behaviour.h"

namespace plumbay {

class SetupMainCameraToCanvas : public Behaviour {
 private:
  void OnCreated() override;
};

}  // namespace plumbay
