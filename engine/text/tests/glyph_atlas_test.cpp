#include "engine/text/atlas/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/text/tests/shipped_faces.h"

namespace plumbay {
namespace {

TextLayout LayoutOf(const FontFace& face, std::u32string_view characters) {
  TextLayout layout{.FontSize = 1};
  for (const char32_t character : characters) layout.Glyphs.push_back({&face, face.GlyphOf(character)});
  return layout;
}

// The texels under a glyph's quad, top row first.
std::vector<uint8_t> TexelsUnder(const TextMesh& mesh, size_t glyph) {
  const int side = mesh.Page->Width();
  const Vector2 min = mesh.Quads[4 * glyph + 1].Uv * static_cast<float>(side);
  const Vector2 max = mesh.Quads[4 * glyph + 3].Uv * static_cast<float>(side);
  std::vector<uint8_t> texels;
  for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y) {
    for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x)
      texels.push_back(mesh.Page->Pixels()[(static_cast<size_t>(y) * side) + x]);
  }
  return texels;
}

// The figures that follow the first are those a worker made meanwhile; each must be its own glyph's field.
TEST(GlyphAtlas, FiguresMadeAheadAreThoseMadeAtOnce) {
  const auto face = ShippedFace("Inter-Bold.otf");
  GlyphAtlas atlas(256);
  atlas.MakeMesh(LayoutOf(*face, U"7"), Color::White());
  atlas.WaitForFiguresAhead();

  const std::u32string_view figures = U"0123456789";
  const TextMesh mesh = atlas.MakeMesh(LayoutOf(*face, figures), Color::White());
  ASSERT_EQ(mesh.Quads.size(), 4 * figures.size());
  for (size_t i = 0; i < figures.size(); ++i) {
    EXPECT_EQ(TexelsUnder(mesh, i), MakeDistanceField(*face, face->GlyphOf(figures[i])).Texels)
        << static_cast<char>(figures[i]);
  }
}

// A page of 64 texels holds one capital; each page after a full one is twice as large as the one before.
TEST(GlyphAtlas, APageAfterAFullOneIsLarger) {
  const auto face = ShippedFace("Inter-Regular.otf");
  GlyphAtlas atlas(64);
  const TextMesh first = atlas.MakeMesh(LayoutOf(*face, U"H"), Color::White());
  const TextMesh second = atlas.MakeMesh(LayoutOf(*face, U"M"), Color::White());
  const TextMesh third = atlas.MakeMesh(LayoutOf(*face, U"MH"), Color::White());
  EXPECT_EQ(first.Page->Width(), 64);
  EXPECT_EQ(second.Page->Width(), 128);
  EXPECT_EQ(third.Page, second.Page);
  EXPECT_EQ(TexelsUnder(third, 1), MakeDistanceField(*face, face->GlyphOf(U'H')).Texels);
}

}  // namespace
}  // namespace plumbay
