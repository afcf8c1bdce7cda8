// Tells when a drag on its object begins and ends. The calendar compares the pager's position at the two, so
// that a swipe of any length turns one month.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace plumbay {

class DailyChallengeDragListener : public Behaviour, public IDragHandler {
 public:
  static void Describe(TypeBuilder<DailyChallengeDragListener>& type);

  void OnBeginDrag(const PointerEvent& /*event*/) override { DragStarted(); }
  void OnEndDrag(const PointerEvent& /*event*/) override { DragEnded(); }

  Event<> DragStarted;
  Event<> DragEnded;
};

}  // namespace plumbay
