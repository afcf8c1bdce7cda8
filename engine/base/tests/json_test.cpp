#include "engine/base/json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace plumbay {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(JsonTest, ReadsDocumentsAsTheLibraryDoesWithMembersInTheirOrder) {
  const Json document = ParseJson(R"(// A comment.
    {"z": 1, "a": [true, null, {"y": 2.5, "x": "t"}], "z": {"again": -3}, "m": 18446744073709551615})");
  EXPECT_EQ(document.dump(),
            R"({"z":{"again":-3},"a":[true,null,{"y":2.5,"x":"t"}],"m":18446744073709551615})");
  EXPECT_EQ(ParseJson("[]"), Json::array());
  EXPECT_EQ(ParseJson(" 7 "), Json(7));

  const std::pair<std::string, const char*> refused[] = {
      {"{", "parse error"},
      {R"({"a": 1} x)", "parse error"},
      {R"({"a" 1})", "parse error"},
      {std::string(130, '[') + std::string(130, ']'), "nested too deeply"},
      {std::string(10'000, '{'), "parse error"},  // A member name must follow.
  };
  for (const auto& [text, message] : refused) {
    EXPECT_THAT([&] { ParseJson(text); }, ThrowsMessage<JsonError>(HasSubstr(message))) << text.substr(0, 20);
  }
  EXPECT_NO_THROW(ParseJson(std::string(129, '[') + std::string(129, ']')));
}

// The numbers below a million, shuffled.
std::string Key(int i) { return fmt::format("member-{:08}", std::int64_t{i} * 7919 % 1'000'000); }

// Read by searching the members one by one, as the library does for an ordered object, 300,000 members
// took over five minutes; these would take hours, far beyond the test's time limit.
TEST(JsonTest, AMillionMembersAreReadAndMergedInOrder) {
  constexpr int Count = 1'000'000;
  std::string text = "{";
  for (int i = 0; i < Count; ++i) text += fmt::format(R"({}"{}":{})", i == 0 ? "" : ",", Key(i), i);
  text += "}";

  Json merged = ParseJson(R"({"first": 0, "member-00007919": "replaced"})");
  MergeJsonObject(merged, ParseJson(text));
  const auto& members = merged.get_ref<const Json::object_t&>();
  ASSERT_EQ(members.size(), Count + 1U);
  auto member = members.begin();
  EXPECT_EQ(member->first, "first");
  ++member;
  EXPECT_EQ(member->first, "member-00007919");
  EXPECT_EQ(member->second, 1);
  ++member;
  for (int i = 0; i < Count; ++i) {
    if (i == 1) continue;  // Where the first object had it.
    ASSERT_EQ(member->first, Key(i));
    ASSERT_EQ(member->second, i);
    ++member;
  }
  EXPECT_THROW(MergeJsonObject(merged, Json::array()), JsonError);
}

}  // namespace
}  // namespace plumbay
