// Rays, the ground plane that they are cast against, and the masks that choose layers.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/type_table.h"

namespace plumbay {

// Bit n stands for layer n. A template lists the layers, as in [0, 5], or gives the bits as one number.
enum LayerMask : int32_t { AllLayers = -1, NoLayers = 0 };

constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : NoLayers; }
constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(int32_t{a} | int32_t{b}); }
constexpr bool HasLayer(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }

template <>
struct Codec<LayerMask> {
  static void Read(const JsonReader& in, LayerMask& mask);
  static void Write(LayerMask mask, const JsonWriter& out) { out.Integer(mask); }
};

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
