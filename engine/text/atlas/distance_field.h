// A glyph as a picture of its distance to the outline, which draws sharply at any size. Distances are taken
// straight from the outline and only near each edge: that is exact, and quick enough to do on first use.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/font_face.h"

namespace plumbay {

struct DistanceField {
  static constexpr int TexelsPerEm = 64;
  static constexpr int Spread = 6;  // Texels from the outline (value 127.5) to 0 outside and to 255 inside.

  int Left = 0;  // Texels from the glyph's origin.
  int Bottom = 0;
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Texels;  // Top row first; none for a glyph without ink.
};

DistanceField MakeDistanceField(const FontFace& face, GlyphId glyph);

}  // namespace plumbay
