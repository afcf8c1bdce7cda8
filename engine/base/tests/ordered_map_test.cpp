/*
 * Checks a map that iterates in the order in which its keys were first set and finds them by hash.
 * Changing a value leaves its key in place, while a key removed and set again goes to the end.
 * Hash and equality can be replaced, which one test uses to ignore case and another to count
 * comparisons.
 */
#include "engine/base/ordered_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMapTest, KeysKeepTheirFirstPlaceThroughChangesAndRemovals) {
  OrderedMap<std::string, int> map = {{"c", 1}, {"a", 2}, {"c", 3}};
  // Set tells whether the key is new: true for "b", false for "a", which only changes its value.
  EXPECT_TRUE(map.Set("b", 4));
  EXPECT_FALSE(map.Set(std::string_view("a"), 5));
  // A missing key starts at 0, so this leaves 6.
  map["d"] += 6;
  EXPECT_THAT(map, ElementsAre(Pair("c", 3), Pair("a", 5), Pair("b", 4), Pair("d", 6)));

  EXPECT_TRUE(map.Erase("a"));
  EXPECT_FALSE(map.Erase("a"));
  // Those behind the removed key are still found where they now stand.
  ASSERT_NE(map.Find("d"), nullptr);
  *map.Find("d") = 7;
  map.Set("a", 8);
  EXPECT_THAT(map, ElementsAre(Pair("c", 3), Pair("b", 4), Pair("d", 7), Pair("a", 8)));
  EXPECT_FALSE(map.Contains("e"));
  EXPECT_EQ(std::as_const(map).Find("e"), nullptr);

  EXPECT_NE(map, (OrderedMap<std::string, int>{{"b", 4}, {"c", 3}, {"d", 7}, {"a", 8}})) << "order counts";
  map.Clear();
  EXPECT_TRUE(map.empty());
  EXPECT_FALSE(map.Contains("c"));
}

TEST(OrderedMapTest, AMapMayCompareItsKeysIgnoringCase) {
  OrderedMap<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual> fields;
  fields.Set("Content-Type", "text/plain");
  fields.Set("ETag", "1");
  // The value is replaced, but the key keeps its first spelling.
  fields.Set("content-TYPE", "application/json");
  EXPECT_THAT(fields, ElementsAre(Pair("Content-Type", "application/json"), Pair("ETag", "1")));
  EXPECT_EQ(*fields.Find("etag"), "1");
}

// The count is static because the test never holds the instance that the map compares with.
struct CountingEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    ++comparisons;
    return a == b;
  }
  static inline std::size_t comparisons = 0;
};

// Keys searched one by one would take some 10^10 comparisons here.
TEST(OrderedMapTest, FillingAndSearchingTakeAFewComparisonsAKey) {
  constexpr int Count = 200'000;
  OrderedMap<std::string, int, TextHash, CountingEqual> map;
  // 7919 and 200,000 share no factor, so the remainders run through every number below Count
  // exactly once: distinct keys, out of numeric order.
  for (int i = 0; i < Count; ++i) map.Set(std::to_string(std::int64_t{i} * 7919 % Count), i);
  int position = 0;
  for (const auto& [key, value] : map) {
    ASSERT_EQ(key, std::to_string(std::int64_t{position} * 7919 % Count));
    ASSERT_EQ(*map.Find(key), position++);
  }
  EXPECT_EQ(position, Count);
  // The limit covers one Set and one Find for each key, so about two comparisons for each call.
  EXPECT_LT(CountingEqual::comparisons, 4U * Count);
}

}  // namespace
}  // namespace plumbay
