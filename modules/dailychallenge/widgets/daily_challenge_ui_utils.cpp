/*
 * Turns a rectangle into two viewport corners, and such corners back into a position and size on a
 * root canvas, so that together they can carry it between canvases of different sizes.
 */
#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"

#include <glm/common.hpp>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/rect_transform.h"

namespace plumbay::DailyChallengeUiUtils {

std::array<Vector2, 2> GetRectCorners(const RectTransform& rect, const Camera* camera, bool isArabic) {
  std::array<Vector2, 2> corners;
  if (camera != nullptr) {
    const std::array<Vector3, 4> world = rect.WorldCorners();
    constexpr int LowerLeft = 0, UpperRight = 2;
    corners = {Vector2(camera->WorldToViewportPoint(world[LowerLeft])),
               Vector2(camera->WorldToViewportPoint(world[UpperRight]))};
  } else {
    // A canvas's world units need not be pixels: the screen's own mapping knows.
    const Rect bounds = ScreenSpace::BoundsOf(rect);
    corners = {bounds.Min() / Screen::Size(), bounds.Max() / Screen::Size()};
  }
  if (isArabic) {
    for (Vector2& corner : corners) corner.x = 1 - corner.x;
  }
  return corners;
}

RectPlacement SetRectByCorners(const std::array<Vector2, 2>& corners, const RectTransform& rootCanvas) {
  const Vector2 size = rootCanvas.Size();
  // The position is measured from the canvas centre. On a canvas 1000 wide, x corners 0.1 and 0.3
  // give position -300 and width 200; mirrored to 0.9 and 0.7 they give 300 and, through abs,
  // still 200.
  return {.AnchoredPosition = size * (corners[0] + corners[1]) / 2.0F - size / 2.0F,
          .SizeDelta = glm::abs(size * (corners[1] - corners[0]))};
}

}  // namespace plumbay::DailyChallengeUiUtils
