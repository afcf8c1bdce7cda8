// Boxes seen from the front, and vectors compared axis by axis.
#pragma once

#include <cmath>

#include "engine/base/math.h"

namespace plumbay {

// These ignore z, and edges count as inside. `addPosition` moves the second box.
bool ContainsXY(const Bounds& bounds, Vector3 point);
bool IntersectsXY(const Bounds& bounds1, const Bounds& bounds2, Vector3 addPosition = Vector3(0));

// How far `bounds2` may move along a unit axis before it all but touches `bounds1`. Zero when the move does
// not reach it. The other axis is not looked at.
Vector3 AllowableDistanceXY(const Bounds& bounds1, const Bounds& bounds2, Vector3 addPosition,
                            Vector2 direction);

// A difference of exactly `epsilon` is too much.
inline bool EqualsX(Vector3 a, Vector3 b, float epsilon) { return std::abs(a.x - b.x) < epsilon; }
inline bool EqualsY(Vector3 a, Vector3 b, float epsilon) { return std::abs(a.y - b.y) < epsilon; }
inline bool EqualsZ(Vector3 a, Vector3 b, float epsilon) { return std::abs(a.z - b.z) < epsilon; }
inline bool EqualsXY(Vector2 a, Vector2 b, float epsilon) {
  return std::abs(a.x - b.x) < epsilon && std::abs(a.y - b.y) < epsilon;
}
inline bool EqualsXYZ(Vector3 a, Vector3 b, float epsilon) {
  return EqualsXY(a, b, epsilon) && EqualsZ(a, b, epsilon);
}

}  // namespace plumbay
