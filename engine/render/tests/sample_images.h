// Small picture files of one colour.
#pragma once

#include <SDL_image.h>

#include "engine/render/image_file.h"

namespace plumbay {

// The same values as the bytes in SampleBitmap, so change both together.
inline constexpr Color SampleColor = Color::FromBytes(200, 40, 120);

inline Bitmap SampleBitmap() {
  Bitmap bitmap{16, 8};
  for (int i = 0; i < bitmap.Width * bitmap.Height; ++i)
    bitmap.Rgba.insert(bitmap.Rgba.end(), {200, 40, 120, 255});
  return bitmap;
}

inline Bytes SamplePng() { return EncodePng(SampleBitmap()); }

inline Bytes SampleJpeg() {
  Bitmap bitmap = SampleBitmap();
  // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Rgba.data(), bitmap.Width, bitmap.Height,
                                                            32, bitmap.Width * 4, SDL_PIXELFORMAT_RGBA32);
  Bytes file(4096);
  SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  // The 0 leaves the stream open, because its position afterwards gives the length to which the
  // fixed buffer is cut.
  IMG_SaveJPG_RW(surface, stream, 0, 95);
  file.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return file;
}

}  // namespace plumbay
