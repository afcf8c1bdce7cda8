/*
 * Compares where a finished drag began and ended, and raises `Swiped` once if it passes both
 * tests, with the sign mirrored for right-to-left pages.
 */
#include "modules/dailychallenge/ui/daily_challenge_month_swipe.h"

#include <cmath>

#include "engine/base/type_table.h"
#include "engine/platform/screen.h"

namespace plumbay {

void DailyChallengeMonthSwipe::Describe(TypeBuilder<DailyChallengeMonthSwipe>& type) {
  type.Base<Behaviour>();
}

void DailyChallengeMonthSwipe::OnEndDrag(const PointerEvent& event) {
  const Vector2 moved = event.Position - event.PressPosition;
  // On a screen 1000 wide, 79 sideways is ignored.
  if (std::abs(moved.x) < MinDistance * static_cast<float>(Screen::Width()) ||
      std::abs(moved.x) < std::abs(moved.y))
    return;
  const int towardsLater = moved.x < 0 ? 1 : -1;
  Swiped(IsRightToLeft ? -towardsLater : towardsLater);
}

}  // namespace plumbay
