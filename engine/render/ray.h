// Rays, the ground plane that they are cast against, and the masks that choose layers.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"

namespace plumbay {

// Bit n stands for layer n.
using LayerMask = int32_t;
constexpr LayerMask AllLayers = -1;

constexpr bool HasLayer(LayerMask mask, int layer) {
  return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) >> layer & 1) != 0;
}

struct Ray {
  Vector3 Origin{0};
  Vector3 Direction{0, 0, 1};  // Of length 1.

  Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

struct Plane {
  Vector3 Normal{0, 1, 0};
  Vector3 Point{0};

  // The distance along the ray; nothing if the plane is behind it or parallel to it.
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace plumbay
