/*
 * Shrinks images on the CPU by averaging blocks of pixels over and over. SmallerLevels and
 * ShrunkImage both repeat HalvedImage, which returns only bytes, so each keeps its own running
 * size by the same halving rule. ShrunkImage premultiplies first and divides the opacity out at
 * the end, while SmallerLevels averages the bytes as they come.
 */
#include "engine/render/device/mip_levels.h"

#include <algorithm>
#include <cmath>

namespace plumbay {

void Premultiply(Bytes& rgba) {
  // The size must be a multiple of four, since the loop ends only on meeting the end exactly.
  for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
  }
}

Bytes HalvedImage(ByteSpan pixels, Vector2Int size, int channels) {
  const Vector2Int half = glm::max(size / 2, 1);
  Bytes halved(static_cast<size_t>(half.x) * half.y * channels);
  const auto at = [&](int x, int y) {
    return pixels.data() + (static_cast<size_t>(y) * size.x + x) * channels;
  };
  uint8_t* out = halved.data();
  for (int y = 0; y < half.y; ++y) {
    // The clamp matters only for a side of 1, whose single row or column is then read twice.
    const int top = 2 * y, bottom = std::min(top + 1, size.y - 1);
    for (int x = 0; x < half.x; ++x) {
      const int left = 2 * x, right = std::min(left + 1, size.x - 1);
      const uint8_t *a = at(left, top), *b = at(right, top), *c = at(left, bottom), *d = at(right, bottom);
      for (int channel = 0; channel < channels; ++channel)
        *out++ = static_cast<uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
    }
  }
  return halved;
}

std::vector<Bytes> SmallerLevels(ByteSpan base, Vector2Int size, int channels, int firstKept) {
  std::vector<Bytes> kept;
  Bytes leftOut;
  ByteSpan above = base;
  for (int index = 1; size != Vector2Int(1); ++index) {
    Bytes level = HalvedImage(above, size, channels);
    size = glm::max(size / 2, 1);
    // The level above may lie in leftOut, so it is replaced only once the new level is made. With
    // an 8 × 2 base and firstKept 2, the 4 × 1 level is left out and 2 × 1 and 1 × 1 are returned.
    Bytes& held = index >= firstKept ? kept.emplace_back(std::move(level)) : (leftOut = std::move(level));
    above = held;
  }
  return kept;
}

Bitmap ShrunkImage(Bitmap bitmap, int longest) {
  // An image that fits skips the lossy round trip below: 200 at opacity 128 becomes 100 and comes
  // back as 199. A longest below 1 would never end the halving, as sides stop at 1.
  if (std::max(bitmap.Width, bitmap.Height) <= longest) return bitmap;
  for (size_t pixel = 0; pixel < bitmap.Rgba.size(); pixel += 4) {
    uint8_t* color = &bitmap.Rgba[pixel];
    for (int channel = 0; channel < 3; ++channel)
      color[channel] = static_cast<uint8_t>((color[channel] * color[3] + 127) / 255);
  }
  while (std::max(bitmap.Width, bitmap.Height) > longest) {
    bitmap.Rgba = HalvedImage(bitmap.Rgba, {bitmap.Width, bitmap.Height}, 4);
    bitmap.Width = std::max(bitmap.Width / 2, 1);
    bitmap.Height = std::max(bitmap.Height / 2, 1);
  }
  for (size_t pixel = 0; pixel < bitmap.Rgba.size(); pixel += 4) {
    uint8_t* color = &bitmap.Rgba[pixel];
    if (color[3] == 0) continue;
    for (int channel = 0; channel < 3; ++channel)
      color[channel] = static_cast<uint8_t>(std::min(255, (color[channel] * 255 + color[3] / 2) / color[3]));
  }
  return bitmap;
}

int UnsampledLevels(float pixelsPerPoint) {
  // Written as a negation so that NaN gives 0 too.
  if (!(pixelsPerPoint > 0 && pixelsPerPoint < 1)) return 0;
  // At 0.25 this is ceil(-0.4 - 0.5 + 2) = 2, so levels 0 and 1 go unsampled.
  return std::max(0, static_cast<int>(std::ceil(MipmapBias - 0.5f - std::log2(pixelsPerPoint))));
}

}  // namespace plumbay
