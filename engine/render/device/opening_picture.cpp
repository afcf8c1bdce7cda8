#include "engine/render/device/opening_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace plumbay {
namespace {

constexpr size_t BytesPerPixel = 4;

uint8_t ByteOf(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// At `share` of the way up, between the end colours' bytes, as a rasterizer interpolates them.
std::array<uint8_t, BytesPerPixel> ColorAt(const OpeningPicture& picture, float share) {
  const auto channel = [&](float bottom, float top) {
    const float from = ByteOf(bottom), to = ByteOf(top);
    return static_cast<uint8_t>(std::lround(from + (to - from) * share));
  };
  return {channel(picture.Bottom.r, picture.Top.r), channel(picture.Bottom.g, picture.Top.g),
          channel(picture.Bottom.b, picture.Top.b), 255};
}

// The picture's row `row` from the top, of `height`.
std::array<uint8_t, BytesPerPixel> RowColor(const OpeningPicture& picture, int row, int height) {
  return ColorAt(picture, 1 - (static_cast<float>(row) + 0.5f) / static_cast<float>(height));
}

}  // namespace

void PaintOpening(const OpeningPicture& picture, const FlatSurface& surface) {
  const Vector2Int size = surface.Size;
  const size_t rowBytes = static_cast<size_t>(size.x) * BytesPerPixel;
  std::vector<uint8_t> pixels(rowBytes * size.y);
  for (int row = 0; row < size.y; ++row) {
    const auto color = RowColor(picture, row, size.y);
    uint8_t* const start = pixels.data() + row * rowBytes;
    for (size_t at = 0; at < rowBytes; at += BytesPerPixel)
      std::memcpy(start + at, color.data(), BytesPerPixel);
  }
  glBindTexture(GL_TEXTURE_2D, surface.Pixels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void ClearToOpening(const OpeningPicture& picture, GLuint framebuffer, Vector2Int size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glEnable(GL_SCISSOR_TEST);
  const auto colorFromBottom = [&](int row) { return RowColor(picture, size.y - 1 - row, size.y); };
  // Rows [start, row) have the colour `color`.
  auto color = colorFromBottom(0);
  for (int start = 0, row = 1; row <= size.y; ++row) {
    const auto next = row < size.y ? colorFromBottom(row) : color;
    if (row < size.y && next == color) continue;
    SetScissor({0, start, size.x, row - start});
    ClearSurface(GL_COLOR_BUFFER_BIT, Color::FromBytes(color[0], color[1], color[2]));
    start = row;
    color = next;
  }
}

}  // namespace plumbay
