#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"

#include <glm/common.hpp>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace plumbay::DailyChallengeUiUtils {

std::array<Vector2, 2> GetRectCorners(const RectTransform& rect, const Camera* camera, bool isArabic) {
  const std::array<Vector3, 4> world = rect.WorldCorners();
  const auto toViewport = [camera](Vector3 point) {
    return camera != nullptr ? Vector2(camera->WorldToViewportPoint(point)) : Vector2(point) / Screen::Size();
  };
  constexpr int LowerLeft = 0, UpperRight = 2;
  std::array<Vector2, 2> corners = {toViewport(world[LowerLeft]), toViewport(world[UpperRight])};
  if (isArabic) {
    for (Vector2& corner : corners) corner.x = 1 - corner.x;
  }
  return corners;
}

RectPlacement SetRectByCorners(const std::array<Vector2, 2>& corners, const RectTransform& rootCanvas) {
  const Vector2 size = rootCanvas.Size();
  return {.AnchoredPosition = size * (corners[0] + corners[1]) / 2.0F - size / 2.0F,
          .SizeDelta = glm::abs(size * (corners[1] - corners[0]))};
}

}  // namespace plumbay::DailyChallengeUiUtils
