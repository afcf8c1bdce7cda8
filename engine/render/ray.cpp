/*
 * Reads layer masks from JSON and finds where a ray meets a plane, from either side of it.
 */
#include "engine/render/ray.h"

namespace plumbay {

void Codec<LayerMask>::Read(const JsonReader& in, LayerMask& mask) {
  mask = in.IsArray() ? NoLayers : static_cast<LayerMask>(in.Integer(INT32_MIN, INT32_MAX));
  if (!in.IsArray()) return;
  // Gathers one bit per entry in a mask that starts empty: [0, 5] gives 1 | 32 = 33.
  for (size_t i = 0; i < in.Size(); ++i) mask = mask | MaskOf(static_cast<int>(in.At(i).Integer(0, 31)));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = glm::dot(ray.Direction, Normal);
  if (Approximately(approach, 0)) return std::nullopt;
  const float distance = glm::dot(Point - ray.Origin, Normal) / approach;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace plumbay
