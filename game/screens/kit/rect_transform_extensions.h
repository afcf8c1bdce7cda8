// One rectangle measured in another. Corners run bottom left, top left, top right, bottom right.
#pragma once

#include "engine/ui/rect_transform.h"

namespace plumbay::RectTransformExtensions {

inline std::array<Vector3, 4> GetLocalCorners(const RectTransform& rect, const RectTransform& inRect) {
  std::array<Vector3, 4> corners = rect.WorldCorners();
  for (Vector3& corner : corners) corner = inRect.Owner().InverseTransformPoint(corner);
  return corners;
}

// As shares of `inRect`, whose pivot is taken to be its centre.
inline std::array<Vector3, 4> GetLocalCornersNormalized(const RectTransform& rect,
                                                        const RectTransform& inRect) {
  std::array<Vector3, 4> corners = GetLocalCorners(rect, inRect);
  for (Vector3& corner : corners) corner = Vector3(Vector2(corner) / inRect.Size() + 0.5f, 0);
  return corners;
}

inline Vector2 GetRectTransformLocalSize(const RectTransform& rect) { return rect.Size(); }

}  // namespace plumbay::RectTransformExtensions
