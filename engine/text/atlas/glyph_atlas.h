// The glyphs in use, of all fonts and sizes, on one texture, so that neighbouring texts draw as one batch.
// A full page is never repacked: a new one is begun, and the old lives as long as some text still shows it.
// The first page is small, since a new player's first scenes show a few dozen glyphs; each page after it is
// twice as large as the one before, up to a side that holds those of several screens.
// A field costs about a millisecond, and a score or a counter that shows one figure of a face soon shows the
// others, each in a frame of its own: so the first figure of a face has a worker make the other nine. A glyph
// whose field is not ready yet is made at once, as before, so that no frame waits for the worker.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <vector>

#include "engine/base/threads.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"
#include "engine/text/atlas/distance_field.h"
#include "engine/text/layout/text_layout.h"

namespace plumbay {

struct TextMesh {
  std::shared_ptr<Texture> Page;
  std::vector<Vertex> Quads;  // Four vertices a glyph.
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int firstPageSide = 512) : _nextPageSide(firstPageSide) {}
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  TextMesh MakeMesh(const TextLayout& layout, const Color& color);

  // Until the workers that make figures ahead are done; for tests.
  void WaitForFiguresAhead() const;

 private:
  using GlyphKey = std::pair<uint32_t, GlyphId>;  // The face's id, then the glyph.

  // Fields made by a worker, until the atlas takes them.
  struct FieldsAhead {
    std::mutex Lock;
    std::map<GlyphKey, DistanceField> Ready;
  };

  struct Slot {
    Rect Quad;  // In ems from the glyph's origin; empty for a glyph without ink.
    PixelRect Texels;
  };

  void BeginPage(int side);
  bool TryAddAll(std::span<const PlacedGlyph> glyphs);
  bool TryAdd(const PlacedGlyph& glyph);
  std::optional<PixelRect> Allocate(int width, int height);
  DistanceField FieldOf(const PlacedGlyph& glyph);
  void MakeFiguresAhead(const PlacedGlyph& glyph);

  int _nextPageSide;
  std::shared_ptr<Texture> _page;
  std::map<GlyphKey, Slot> _slots;
  std::vector<PixelRect> _shelves;  // The part of each row of glyphs that is taken.
  std::shared_ptr<FieldsAhead> _fieldsAhead = std::make_shared<FieldsAhead>();
  std::set<uint32_t> _facesWithFiguresAhead;
  std::vector<Job> _jobs;
};

}  // namespace plumbay
