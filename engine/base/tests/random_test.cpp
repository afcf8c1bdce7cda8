/*
 * Checks the bounds of integer ranges, and that seeding the shared source fixes what generators
 * made without a seed produce.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace plumbay {
namespace {

TEST(RandomTest, IntegerRangesAreHalfOpen) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
  EXPECT_EQ(random.Range(5, 5), 5);
  // The width of this range, 4,294,967,295, does not fit in an int.
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, SeedingTheSharedSourceRepeatsEveryGeneratorMadeFromIt) {
  SharedRandom::Seed(7);
  const uint64_t first = Random().NextBits();
  EXPECT_NE(Random().NextBits(), first);
  SharedRandom::Seed(7);
  EXPECT_EQ(Random().NextBits(), first);
}

}  // namespace
}  // namespace plumbay
