/*
 * Converts colours between float channels and bytes.
 */
#include "engine/render/vertex.h"

#include <cmath>

namespace plumbay {
namespace {

uint8_t ToByte(float channel) {
  // NaN also fails this test and gives 0. A channel of 0.5 gives 127.5, which rounds to 128.
  return channel > 0 ? static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)) : 0;
}

}  // namespace

Color32 ToColor32(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Color32 color) { return Color::FromBytes(color.R, color.G, color.B, color.A); }

}  // namespace plumbay
