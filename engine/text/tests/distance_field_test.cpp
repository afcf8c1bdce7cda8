/*
 * Checks distance fields made from real glyphs: a straight stem against distances computed from
 * its ink box, then places that must hold nothing.
 */
#include "engine/text/atlas/distance_field.h"

#include <gtest/gtest.h>

#include "engine/text/tests/shipped_faces.h"

namespace plumbay {
namespace {

TEST(DistanceField, HoldsTheTrueDistanceAcrossAStem) {
  const auto face = ShippedFace("Inter-Bold.otf");
  const GlyphId bar = face->GlyphOf(U'I');
  const Rect ink = face->InkOf(bar);
  const DistanceField field = MakeDistanceField(*face, bar);

  ASSERT_GT(field.Width, 2 * DistanceField::Spread);
  for (int x = 0; x < field.Width; ++x) {
    const float centre = field.Left + x + 0.5f;
    // Distance to the nearer side of the stem in texels, negative outside the ink.
    const float depth = std::min(centre - ink.x * DistanceField::TexelsPerEm,
                                 ink.Max().x * DistanceField::TexelsPerEm - centre);
    // The edge maps to 127.5, a full Spread inside to 255 and a full Spread outside to 0.
    const float expected = 127.5f * (1 + std::clamp(depth / DistanceField::Spread, -1.0f, 1.0f));
    EXPECT_NEAR(field.Texels[field.Height / 2 * field.Width + x], expected, 1) << x;
  }
}

TEST(DistanceField, LeavesCountersAndBlanksEmpty) {
  const auto face = ShippedFace("Inter-Regular.otf");
  const DistanceField ring = MakeDistanceField(*face, face->GlyphOf(U'O'));
  // The middle of the ring is at least a Spread from its ink.
  EXPECT_EQ(ring.Texels[ring.Height / 2 * ring.Width + ring.Width / 2], 0);
  EXPECT_TRUE(MakeDistanceField(*face, face->GlyphOf(U' ')).Texels.empty());
}

}  // namespace
}  // namespace plumbay
