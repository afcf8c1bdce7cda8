#include "modules/dailychallenge/ui/daily_challenge_result_screens.h"

#include <gmock/gmock.h>

#include <limits>

namespace plumbay {
namespace {

using Screen = DailyChallengeGameResultScreen;

TEST(DailyChallengeResultScreensTest, TheLoseScreensPercentIsFlooredAndKeptWithinAHundred) {
  const std::pair<float, int> cases[] = {{0.996F, 99}, {0.5F, 50},
                                         {1.2F, 100},  {1.0F, 100},
                                         {-0.3F, 0},   {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& [progress, percent] : cases) EXPECT_EQ(Screen::PercentOf(progress), percent) << progress;
}

// A column of 1000 points in a viewport of 600: each gradient shows what lies beyond its edge, and fades out
// over the last hundred points before that end.
TEST(DailyChallengeResultScreensTest, TheEdgeGradientsShowOnlyWhereMoreOfTheColumnLies) {
  struct Case {
    float Position, Top, Bottom;
  };
  const Case cases[] = {{1, 0, 1}, {0, 1, 0}, {0.95F, 0.5F, 1}, {0.05F, 1, 0.5F}, {0.5F, 1, 1}};
  for (const Case& c : cases) {
    const std::optional<std::array<float, 2>> alpha =
        Screen::CalculateScrollGradientsAlpha(1000, 600, c.Position);
    ASSERT_TRUE(alpha) << c.Position;
    EXPECT_NEAR((*alpha)[0], c.Top, 1e-4) << c.Position;
    EXPECT_NEAR((*alpha)[1], c.Bottom, 1e-4) << c.Position;
  }
  EXPECT_FALSE(Screen::CalculateScrollGradientsAlpha(600, 600, 0.5F)) << "a column that fits does not scroll";
  EXPECT_FALSE(Screen::CalculateScrollGradientsAlpha(0, 600, 1));
}

TEST(DailyChallengeResultScreensTest, TheRaysFadeOverOneUnitOfTheStarsWayEitherUpOrDown) {
  const std::pair<float, float> cases[] = {{0, 1}, {0.25F, 0.75F}, {-0.25F, 0.75F}, {1, 0}, {-3, 0}};
  for (const auto& [moved, alpha] : cases)
    EXPECT_NEAR(Screen::CalculateRaysAlpha(2, 2 + moved), alpha, 1e-5) << moved;
}

// A frame 3 units high, under a top at 10: whole until its bottom comes within 3 units of the top, never
// smaller than 0.4.
TEST(DailyChallengeResultScreensTest, TheStarShrinksAsItPassesUnderTheColumnsTop) {
  const std::pair<float, float> cases[] = {{5, 1}, {7, 1}, {7.5F, 0.5F}, {7.8F, 0.4F}, {12, 0.4F}};
  for (const auto& [bottom, scale] : cases)
    EXPECT_NEAR(Screen::CalculateLevelPreviewScale(10, bottom, 3), scale, 1e-5) << bottom;
}

}  // namespace
}  // namespace plumbay
