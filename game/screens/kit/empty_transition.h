#pragma once

#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

// Ends at once, and leaves both windows as they are.
class EmptyTransition : public IWindowTransition {
 public:
  void Transition(SceneObject& /*oldWindow*/, SceneObject& /*newWindow*/, Action onComplete) override {
    if (onComplete) onComplete();
  }
};

}  // namespace plumbay
