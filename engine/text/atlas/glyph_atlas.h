// The glyphs in use, of all fonts and sizes, on one texture, so that neighbouring texts draw as one batch.
// A full page is never repacked: a new one is begun, and the old lives as long as some text still shows it.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/vertex.h"
#include "engine/text/layout/text_layout.h"

namespace plumbay {

struct TextMesh {
  std::shared_ptr<Texture> Page;
  std::vector<Vertex> Quads;  // Four vertices a glyph.
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSide = 1024) : _pageSide(pageSide) {}

  TextMesh MakeMesh(const TextLayout& layout, const Color& color);

 private:
  struct Slot {
    Rect Quad;  // In ems from the glyph's origin; empty for a glyph without ink.
    PixelRect Texels;
  };

  void BeginPage(int side);
  bool TryAddAll(std::span<const PlacedGlyph> glyphs);
  bool TryAdd(const PlacedGlyph& glyph);
  std::optional<PixelRect> Allocate(int width, int height);

  int _pageSide;
  std::shared_ptr<Texture> _page;
  std::map<std::pair<uint32_t, GlyphId>, Slot> _slots;
  std::vector<PixelRect> _shelves;  // The part of each row of glyphs that is taken.
};

}  // namespace plumbay
