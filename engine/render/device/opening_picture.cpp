#include "engine/render/device/opening_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/device/surfaces.h"

namespace plumbay {
namespace {

using Bytes3 = std::array<int, 3>;

Bytes3 BytesOf(const Color& color) {
  const auto byte = [](float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b)};
}

// At `share` of the way up, between the end colours' bytes, as a rasterizer interpolates them.
Bytes3 ColorAt(const Bytes3& bottom, const Bytes3& top, float share) {
  Bytes3 color{};
  for (size_t channel = 0; channel < color.size(); ++channel) {
    const float value = static_cast<float>(bottom[channel]) +
                        static_cast<float>(top[channel] - bottom[channel]) * std::clamp(share, 0.0f, 1.0f);
    color[channel] = static_cast<int>(std::lround(value));
  }
  return color;
}

// Rows [first, end) from the bottom, across the whole width.
void PaintBand(int first, int end, int width, const Bytes3& color) {
  if (end <= first) return;
  SetScissor({0, first, width, end - first});
  ClearSurface(GL_COLOR_BUFFER_BIT, Color::FromBytes(color[0], color[1], color[2]));
}

}  // namespace

void PaintOpening(const OpeningPicture& picture, GLuint framebuffer, Vector2Int size,
                  const PixelRect& place) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glEnable(GL_SCISSOR_TEST);
  const Bytes3 bottom = BytesOf(picture.Bottom), top = BytesOf(picture.Top);
  const int pictureBottom = size.y - place.Y - place.Height;
  const auto colorOfRow = [&](int row) {
    return ColorAt(bottom, top,
                   (static_cast<float>(row - pictureBottom) + 0.5f) / static_cast<float>(place.Height));
  };
  int bandStart = 0;
  Bytes3 bandColor = colorOfRow(0);
  for (int row = 1; row < size.y; ++row) {
    const Bytes3 color = colorOfRow(row);
    if (color == bandColor) continue;
    PaintBand(bandStart, row, size.x, bandColor);
    bandStart = row;
    bandColor = color;
  }
  PaintBand(bandStart, size.y, size.x, bandColor);
}

}  // namespace plumbay
