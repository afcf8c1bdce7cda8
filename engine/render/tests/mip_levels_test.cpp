#include "engine/render/device/mip_levels.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

TEST(MipLevelsTest, EachPixelIsTheRoundedMeanOfTheFourItCovers) {
  // Two channels, 4 × 2: the left square averages 10, 20, 30, 41 to 25.25 and the second channel to 1.5.
  const Bytes image = {10, 1, 20, 1, 0, 0, 255, 255,  //
                       30, 2, 41, 2, 0, 0, 255, 253};
  EXPECT_EQ(HalvedImage(image, {4, 2}, 2), (Bytes{25, 2, 128, 127}));
}

TEST(MipLevelsTest, OddSidesLoseTheirLastRowOrColumnAndNoSideFallsBelowOne) {
  struct Case {
    Vector2Int Size;
    Bytes Image, Halved;
  };
  const Case cases[] = {
      {{3, 3}, {0, 4, 99, 8, 12, 99, 99, 99, 99}, {6}},
      {{1, 4}, {0, 2, 10, 30}, {1, 20}},
      {{4, 1}, {0, 2, 10, 30}, {1, 20}},
      {{1, 1}, {77}, {77}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(HalvedImage(test.Image, test.Size, 1), test.Halved) << test.Size.x << " × " << test.Size.y;
  }
}

TEST(MipLevelsTest, AShrunkImageKeepsTheColourOfAnEdgeAndNoSideLongerThanAsked) {
  // One opaque orange pixel among three transparent black ones: a quarter as opaque, and as orange.
  const Bitmap edge = ShrunkImage({2, 2, {255, 128, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, 1);
  EXPECT_EQ(edge.Width, 1);
  EXPECT_EQ(edge.Height, 1);
  EXPECT_EQ(edge.Rgba, (Bytes{255, 128, 0, 64}));

  const Bitmap wide = ShrunkImage({512, 128, Bytes(512 * 128 * 4, 200)}, 128);
  EXPECT_EQ(wide.Width, 128);
  EXPECT_EQ(wide.Height, 32);
  EXPECT_EQ(wide.Rgba, Bytes(128 * 32 * 4, 200));
  EXPECT_EQ(ShrunkImage({100, 3, Bytes(100 * 3 * 4, 9)}, 128).Rgba.size(), 100u * 3 * 4) << "Small enough";
}

// With the bias, level 0 is sampled down to 2^-0.9 pixels a texel, level 1 to 2^-1.9.
TEST(MipLevelsTest, LevelsAreLeftOutOnlyWhereNoTexelCanCoverMoreThanTheirShare) {
  const std::pair<float, int> cases[] = {{2, 0},     {1, 0},     {0.7f, 0},  {0.54f, 0},
                                         {0.53f, 1}, {0.35f, 1}, {0.27f, 1}, {0.26f, 2},
                                         {0.1f, 3},  {0, 0},     {-1, 0}};
  for (const auto& [pixelsPerPoint, levels] : cases)
    EXPECT_EQ(UnsampledLevels(pixelsPerPoint), levels) << pixelsPerPoint;
}

}  // namespace
}  // namespace plumbay
