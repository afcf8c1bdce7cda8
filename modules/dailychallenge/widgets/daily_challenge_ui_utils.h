// Carries a rectangle from one screen to another by its corners in viewport space (0..1 on both axes), as
// the completion star flies from the win screen into the calendar and the cup into the cup window. The
// corners are given mirrored for a right-to-left layout, so that the same flight lands on the mirrored side.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace plumbay {

class Camera;
class RectTransform;

namespace DailyChallengeUiUtils {

// Lower left and upper right. Without a camera the rectangle is on an overlay canvas, whose units are the
// screen's pixels.
std::array<Vector2, 2> GetRectCorners(const RectTransform& rect, const Camera* camera, bool isArabic);

struct RectPlacement {
  Vector2 AnchoredPosition;
  Vector2 SizeDelta;
};
// For a rectangle anchored at the centre of the root canvas.
RectPlacement SetRectByCorners(const std::array<Vector2, 2>& corners, const RectTransform& rootCanvas);

}  // namespace DailyChallengeUiUtils
}  // namespace plumbay
