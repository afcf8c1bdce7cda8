// The corner of a flat shape: an image, a glyph, a sprite or a particle.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"

namespace plumbay {

// Straight alpha, a byte a channel.
struct Color32 {
  uint8_t R = 255;
  uint8_t G = 255;
  uint8_t B = 255;
  uint8_t A = 255;

  bool operator==(const Color32&) const = default;
};

Color32 ToColor32(const Color& color);
Color ToColor(Color32 color);

// Going round a quad, as shares of its size from the bottom left.
inline constexpr std::array<Vector2, 4> QuadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

struct Vertex {
  Vector3 Position{0};
  Color32 Tint;
  Vector2 Uv{0};
  Vector4 Shape{0};  // Read by some shaders; see Shader.
};

}  // namespace plumbay
