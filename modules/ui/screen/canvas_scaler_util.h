// Beside a CanvasScaler: makes one canvas unit one density-independent point of the device.
#pragma once

#include "engine/scene/behaviour.h"

namespace plumbay {

class CanvasScalerUtil : public Behaviour {
 public:
  // A native scale of 0 leaves the scaler as it is.
  void ApplyReferenceResolution();
  void ApplyDynamicReferenceResolution(float scaleFactor);

 private:
  void OnCreated() override { ApplyReferenceResolution(); }
};

}  // namespace plumbay
