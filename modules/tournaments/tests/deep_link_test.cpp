/*
 * Checks how a text is recognised as a link and then split into a scheme, an allowed target and
 * query parameters, with malformed, repeated and very long input among the cases.
 */
#include "modules/tournaments/util/deep_link.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

// The targets a link may name; one outside this list, such as liveops, makes the parser return
// nothing.
const std::vector<std::string> Targets{"tournaments", "universal"};

TEST(TournamentDeepLink, WhatCountsAsALink) {
  struct Case {
    std::string text;
    bool link;
  } cases[] = {{"plumbay://tournaments", true},
               {"https://example.org/x", false},
               {"hts://tournaments", false},
               {"stuff://x", true},
               {"plumbay://", false},
               {"plumbay://\nx", false},
               {"see https://x then game://y", true},
               {"https:// game://y", true},
               {"a:://x", false},
               {"", false},
               {"no link", false}};
  for (const Case& c : cases) EXPECT_EQ(BaseDeepLink::IsDeepLink(c.text), c.link) << c.text;
}

TEST(TournamentDeepLink, AVeryLongLinkIsReadWhole) {
  // Long enough to overflow the stack of a matcher that recurses for each character.
  const std::string letters(200'000, 'x');
  EXPECT_FALSE(BaseDeepLink::IsDeepLink("https://" + letters));
  const auto link = BaseDeepLink::ParseDeepLink("game://tournaments?x=" + letters, Targets);
  ASSERT_TRUE(link);
  std::optional<std::string> value;
  EXPECT_TRUE(link->TryGetParameter("x", value));
  EXPECT_EQ(value, letters);
}

TEST(TournamentDeepLink, ParsesTargetAndParameters) {
  // Mixed case comes back in lower case. The keys a and b are both present without a value, "=c"
  // has no key and is dropped, and the second d is ignored. ToString therefore writes three
  // parameters, with an equals sign even after the empty ones.
  const auto link = BaseDeepLink::ParseDeepLink("Plumbay://TOURNAMENTS?a&b=&=c&d=1&d=2", Targets);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->UrlScheme(), "plumbay");
  EXPECT_EQ(link->Target(), "tournaments");
  std::optional<std::string> value;
  EXPECT_TRUE(link->TryGetParameter("a", value));
  EXPECT_FALSE(value);
  EXPECT_TRUE(link->TryGetParameter("b", value));
  EXPECT_FALSE(value);
  // A repeated key keeps its first value.
  EXPECT_TRUE(link->TryGetParameter("d", value));
  EXPECT_EQ(value, "1");
  EXPECT_FALSE(link->TryGetParameter("c", value));
  EXPECT_EQ(link->ToString(), "plumbay://tournaments?a=&b=&d=1");
}

TEST(TournamentDeepLink, RefusedLinks) {
  // Refused in turn for an unlisted target, for question marks before the target, and for a web
  // scheme although its target is listed.
  for (const char* text : {"plumbay://liveops", "plumbay?://tournaments", "plu?mbay://tournaments",
                           "plumbay:/?/tournaments", "https://tournaments"}) {
    EXPECT_FALSE(BaseDeepLink::ParseDeepLink(text, Targets)) << text;
  }
  // The query is optional: a listed target alone is a full link with no parameters.
  const auto bare = BaseDeepLink::ParseDeepLink("plumbay://universal", Targets);
  ASSERT_TRUE(bare);
  std::optional<std::string> value;
  EXPECT_FALSE(bare->TryGetParameter("a", value));
}

}  // namespace
}  // namespace plumbay
