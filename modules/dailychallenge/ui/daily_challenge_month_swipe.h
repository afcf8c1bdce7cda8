// Turns a horizontal drag across the month page into one step to the month before or after: a drag to the
// right goes back, one to the left goes on. Shorter drags, and mostly vertical ones, do nothing.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace plumbay {

class DailyChallengeMonthSwipe : public Behaviour, public IDragHandler {
 public:
  static constexpr float MinDistance = 0.08F;  // A share of the screen's width.

  static void Describe(TypeBuilder<DailyChallengeMonthSwipe>& type);

  void OnEndDrag(const PointerEvent& event) override;

  // -1 for the month before, +1 for the month after, in the reading direction of the page.
  Event<int> Swiped;
  bool IsRightToLeft = false;
};

}  // namespace plumbay
