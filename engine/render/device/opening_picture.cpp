#include "engine/render/device/opening_picture.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace plumbay {
namespace {

constexpr size_t BytesPerPixel = 4;
// Of the strip that is copied across a window: narrow enough to be made in a moment, and wide enough to be
// copied in few steps.
constexpr int StripWidth = 32;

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

// The picture's rows from the top, in red, green, blue and alpha or, with `isBlueFirst`, blue, green, red
// and alpha.
std::vector<uint8_t> OpeningRows(const OpeningPicture& picture, Vector2Int size, bool isBlueFirst) {
  const size_t rowBytes = static_cast<size_t>(size.x) * BytesPerPixel;
  std::vector<uint8_t> pixels(rowBytes * size.y);
  for (int row = 0; row < size.y; ++row) {
    auto color = RowColor(picture, row, size.y);
    if (isBlueFirst) std::swap(color[0], color[2]);
    uint8_t* const start = pixels.data() + row * rowBytes;
    for (size_t at = 0; at < rowBytes; at += BytesPerPixel)
      std::memcpy(start + at, color.data(), BytesPerPixel);
  }
  return pixels;
}

}  // namespace

void PaintOpening(const OpeningPicture& picture, const FlatSurface& surface) {
  const Vector2Int size = surface.Size;
  const std::vector<uint8_t> pixels = OpeningRows(picture, size, false);
  glBindTexture(GL_TEXTURE_2D, surface.Pixels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void CopyOpening(const OpeningPicture& picture, GLuint framebuffer, Vector2Int size, bool isBlueFirst) {
  // Every row is of one colour, so a strip of the picture is copied across it side by side.
  const Vector2Int strip(std::min(size.x, StripWidth), size.y);
  const GLenum format = isBlueFirst ? GL_BGRA_EXT : GL_RGBA;
  const GlTexture pixels;
  glBindTexture(GL_TEXTURE_2D, pixels);
  glTexImage2D(GL_TEXTURE_2D, 0, isBlueFirst ? GL_BGRA_EXT : GL_RGBA8, strip.x, strip.y, 0, format,
               GL_UNSIGNED_BYTE, OpeningRows(picture, strip, isBlueFirst).data());
  const GlFramebuffer rows;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, rows);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // A scissored copy is drawn, not copied.
  glDisable(GL_SCISSOR_TEST);
  for (int left = 0; left < size.x; left += strip.x) {
    const int width = std::min(strip.x, size.x - left);
    // Upside down, since the texture's first row is the picture's top and the framebuffer's is its bottom. In
    // a software driver's memory a window's rows run from the top, as the texture's do, so this copies them
    // as they lie, where an upright copy would be drawn by a program that the driver compiles first.
    glBlitFramebuffer(0, 0, width, size.y, left, size.y, left + width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace plumbay
