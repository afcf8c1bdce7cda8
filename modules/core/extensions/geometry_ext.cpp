#include "modules/core/extensions/geometry_ext.h"

namespace plumbay {
namespace {

constexpr float Gap = 0.0085f;
constexpr float DirectionTolerance = 1e-5f;

}  // namespace

bool ContainsXY(const Bounds& bounds, Vector3 point) { return IntersectsXY(bounds, {point, point}); }

bool IntersectsXY(const Bounds& bounds1, const Bounds& bounds2, Vector3 addPosition) {
  const Vector3 min = bounds2.min + addPosition;
  const Vector3 max = bounds2.max + addPosition;
  return bounds1.min.x <= max.x && bounds1.max.x >= min.x && bounds1.min.y <= max.y && bounds1.max.y >= min.y;
}

Vector3 AllowableDistanceXY(const Bounds& bounds1, const Bounds& bounds2, Vector3 addPosition,
                            Vector2 direction) {
  Vector3 distance{0};
  for (const int axis : {0, 1}) {
    Vector2 unit{0};
    unit[axis] = 1;
    if (glm::distance(direction, unit) < DirectionTolerance &&
        bounds1.min[axis] <= addPosition[axis] + bounds2.max[axis]) {
      distance[axis] = bounds1.min[axis] - Gap - bounds2.max[axis];
    } else if (glm::distance(direction, -unit) < DirectionTolerance &&
               bounds1.max[axis] >= addPosition[axis] + bounds2.min[axis]) {
      distance[axis] = bounds1.max[axis] + Gap - bounds2.min[axis];
    }
  }
  return distance;
}

}  // namespace plumbay
