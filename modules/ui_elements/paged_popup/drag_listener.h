// Beside a scroll view: tells when a drag of it starts and ends.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace plumbay {

class DragListener : public Behaviour, public IDragHandler {
 public:
  Event<> DragStarted, DragEnded;

  void OnBeginDrag(const PointerEvent& /*event*/) override { DragStarted(); }
  void OnEndDrag(const PointerEvent& /*event*/) override { DragEnded(); }
};

}  // namespace plumbay
