/*
 * Packs glyph distance fields into a square texture page and builds the textured quads that draw a
 * laid-out text. MakeMesh first gets the glyphs onto one page, starting a new page when the
 * current one is full, and only then reads the slots, so a mesh never mixes pages. The first
 * figure met in a face also starts a job that makes the face's other figures. Jobs share only
 * _fieldsAhead with the atlas, under its lock; pages, slots and shelves belong to the calling
 * thread.
 */
#include "engine/text/atlas/glyph_atlas.h"

#include <algorithm>
#include <string_view>

namespace plumbay {
namespace {

constexpr int LargestPageSide = 4096;
constexpr int GrownPageSide = 1024;  // Where pages stop growing, unless a text needs more.
// A stored value goes from one half at the outline to 0 or 1 over Spread texels, which is 1/12 for
// each texel.
constexpr float FieldChangePerTexel = 0.5f / DistanceField::Spread;
constexpr int ShelfStep = 8;  // Glyphs of nearly one height share a shelf.

constexpr std::u32string_view Figures = U"0123456789";

}  // namespace

GlyphAtlas::~GlyphAtlas() {
  for (const Job& job : _jobs) job.RequestStop();
}

void GlyphAtlas::WaitForFiguresAhead() const {
  for (const Job& job : _jobs) job.Wait();
}

TextMesh GlyphAtlas::MakeMesh(const TextLayout& layout, const Color& color) {
  if (layout.Glyphs.empty()) return {};
  // Only a text that no empty page holds gets a larger one; beyond the largest, its last glyphs are left out.
  for (int side = _nextPageSide; !TryAddAll(layout.Glyphs) && side <= LargestPageSide; side *= 2)
    BeginPage(side);

  const Vector4 shape(0, FieldChangePerTexel, 0, 0);
  TextMesh mesh{_page};
  mesh.Quads.reserve(4 * layout.Glyphs.size());
  for (const PlacedGlyph& glyph : layout.Glyphs) {
    const auto found = _slots.find({glyph.Face->Id(), glyph.Glyph});
    // A glyph without ink has an empty slot, and one that found no room has none.
    if (found == _slots.end() || found->second.Texels.IsEmpty()) continue;
    const auto& [quad, texels] = found->second;
    const Color32 tint = ToColor32(glyph.Tint.Over(color));
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
      const Vector2 position = glyph.Origin + (quad.Min() + corner * quad.Size()) * layout.FontSize;
      // The quad's y goes up while the page's rows go down, hence 1 - corner.y. Dividing both axes
      // by the width relies on pages being square.
      const Vector2 texel(texels.X + corner.x * texels.Width, texels.Y + (1 - corner.y) * texels.Height);
      mesh.Quads.push_back({Vector3(position, 0), tint, texel / static_cast<float>(_page->Width()), shape});
    }
  }
  return mesh;
}

void GlyphAtlas::BeginPage(int side) {
  _page = std::make_shared<Texture>(side, side, TextureFormat::Alpha8);
  // A page of 256 makes the next at least 512. One of 4096 raises it to no more than 1024, so a
  // single huge text does not make later pages huge.
  _nextPageSide = std::max(_nextPageSide, std::min(2 * side, GrownPageSide));
  // Slots and shelves describe places on the old page, so they must go with it.
  _slots.clear();
  _shelves.clear();
}

bool GlyphAtlas::TryAddAll(std::span<const PlacedGlyph> glyphs) {
  // Stops at the first glyph that does not fit. Without a page it fails at once, which makes
  // MakeMesh begin one.
  return _page && std::ranges::all_of(glyphs, [this](const PlacedGlyph& glyph) { return TryAdd(glyph); });
}

bool GlyphAtlas::TryAdd(const PlacedGlyph& glyph) {
  const std::pair key(glyph.Face->Id(), glyph.Glyph);
  if (_slots.contains(key)) return true;

  const DistanceField field = FieldOf(glyph);
  Slot slot;
  if (!field.Texels.empty()) {
    const std::optional<PixelRect> place = Allocate(field.Width, field.Height);
    if (!place) return false;
    _page->SetPixels(*place, field.Texels);
    constexpr float Ems = 1.0f / DistanceField::TexelsPerEm;
    slot = {{field.Left * Ems, field.Bottom * Ems, field.Width * Ems, field.Height * Ems}, *place};
  }
  // Blank glyphs are recorded too, so that their outline is not examined again for this page.
  _slots.emplace(key, slot);
  return true;
}

DistanceField GlyphAtlas::FieldOf(const PlacedGlyph& glyph) {
  const GlyphKey key(glyph.Face->Id(), glyph.Glyph);
  {
    const std::scoped_lock lock(_fieldsAhead->Lock);
    // Takes only what is ready and does not wait. If a job is still busy with this glyph, it is
    // made here as well.
    if (auto made = _fieldsAhead->Ready.extract(key)) return std::move(made.mapped());
  }
  // Started first, so that a worker can make the other figures while this thread makes its own.
  MakeFiguresAhead(glyph);
  return MakeDistanceField(*glyph.Face, glyph.Glyph);
}

void GlyphAtlas::MakeFiguresAhead(const PlacedGlyph& glyph) {
  const FontFace& face = *glyph.Face;
  const auto isFigure = [&](char32_t figure) { return face.GlyphOf(figure) == glyph.Glyph; };
  // Glyph 0 stands for a character the face lacks, so it must not pass for a figure.
  if (glyph.Glyph == 0 || std::ranges::none_of(Figures, isFigure)) return;
  // The job needs shared ownership to keep the face alive. This is tested before the insert, so a
  // face that cannot be shared is not marked as done.
  std::shared_ptr<const FontFace> kept = face.weak_from_this().lock();
  if (!kept || !_facesWithFiguresAhead.insert(face.Id()).second) return;

  std::vector<GlyphId> others;
  for (const char32_t figure : Figures) {
    const GlyphId other = face.GlyphOf(figure);
    if (other != 0 && other != glyph.Glyph && !_slots.contains({face.Id(), other})) others.push_back(other);
  }
  std::erase_if(_jobs, [](const Job& job) { return !job.IsRunning(); });
  _jobs.push_back(Workers::Run(
      [kept = std::move(kept), others = std::move(others), fields = _fieldsAhead](std::stop_token stop) {
        for (const GlyphId other : others) {
          if (stop.stop_requested()) return;
          DistanceField field = MakeDistanceField(*kept, other);
          // Locked only once the field is made, so that FieldOf is not held up by the slow part.
          const std::scoped_lock lock(fields->Lock);
          fields->Ready.emplace(GlyphKey(kept->Id(), other), std::move(field));
        }
      }));
}

// Fields fade to nothing at their own edges, so they need no gap between them.
std::optional<PixelRect> GlyphAtlas::Allocate(int width, int height) {
  const int side = _page->Width();
  // Rounded up to a multiple of 8, so heights from 41 to 48 all go on shelves of 48.
  const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
  // A shelf's Width is the part already filled, which is also where its next glyph goes.
  auto shelf = std::ranges::find_if(_shelves, [&](const PixelRect& taken) {
    return taken.Height == shelfHeight && taken.Width + width <= side;
  });
  if (shelf == _shelves.end()) {
    // Shelves are only appended, so the last one marks where free space begins.
    const int top = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
    if (top + shelfHeight > side || width > side) return std::nullopt;
    shelf = _shelves.insert(shelf, {0, top, 0, shelfHeight});
  }
  const PixelRect place{shelf->Width, shelf->Y, width, height};
  shelf->Width += width;
  return place;
}

}  // namespace plumbay
