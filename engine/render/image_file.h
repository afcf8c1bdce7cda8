// PNG and JPEG files to pixels, and pixels to PNG.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/files.h"
#include "engine/render/vertex.h"

namespace plumbay {

// Rows from the top, four bytes a pixel.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  Bytes Rgba;

  // Throws std::out_of_range outside the bitmap.
  Color32 At(int x, int y) const;
};

// Throws std::runtime_error, saying why, for anything but a whole PNG or JPEG file of a texture's size.
Bitmap DecodeImage(ByteSpan file);
// The picture's width and height from the file's headers alone, with the checks of DecodeImage that need no
// decoding.
Vector2Int ReadImageSize(ByteSpan file);
Bytes EncodePng(const Bitmap& bitmap);
// Throws std::system_error if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace plumbay
