#include "modules/dailychallenge/ui/daily_challenge_result_screens.h"

#include <gmock/gmock.h>

#include <limits>

namespace plumbay {
namespace {

TEST(DailyChallengeResultScreensTest, TheLoseScreensPercentIsFlooredAndKeptWithinAHundred) {
  const std::pair<float, int> cases[] = {{0.996F, 99}, {0.5F, 50},
                                         {1.2F, 100},  {1.0F, 100},
                                         {-0.3F, 0},   {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& [progress, percent] : cases)
    EXPECT_EQ(DailyChallengeGameResultScreen::PercentOf(progress), percent) << progress;
}

}  // namespace
}  // namespace plumbay
