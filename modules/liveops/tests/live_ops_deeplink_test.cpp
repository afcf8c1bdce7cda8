/*
 * Checks how link text becomes a LiveOpsDeeplink and back, using literal inputs and no fixture or
 * shared state, so the tests can run in any order. Parse yields an optional holding scheme, target
 * and optional query parameters, and the typed readers then report success by return value and
 * deliver the result through a reference argument. Validation, query splitting and the text form
 * are also exercised directly.
 */
#include "modules/liveops/deeplink/live_ops_deeplink.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

TEST(LiveOpsDeeplinkTest, AWebSchemeAloneIsNoLinkOfOurs) {
  struct Case {
    const char* text;
    bool valid;
  };
  for (const auto& [text, valid] : std::initializer_list<Case>{{"https://site.org/liveops", false},
                                                               {"http://x", false},
                                                               {"game://x", true},
                                                               {"https://site.org/?next=game://x", true},
                                                               {"game://", false},
                                                               {"://liveops", false},
                                                               {"", false}}) {
    EXPECT_EQ(LiveOpsDeeplink::IsValid(text), valid) << text;
  }
}

TEST(LiveOpsDeeplinkTest, ALinkIsLowerCasedAndSplitIntoSchemeTargetAndQuery) {
  const auto link = LiveOpsDeeplink::Parse("Game://LiveOps?EventId=42");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->UrlScheme, "game");
  EXPECT_EQ(link->Target, "liveops");
  EXPECT_TRUE(link->IsLiveOpsLink());
  int id = -1;
  EXPECT_TRUE(link->IsEventIdParameter(id));
  EXPECT_EQ(id, 42);
  // Starts at a value other than the expected one, to prove that a failed read overwrites the
  // argument with any.
  LiveOpsDeeplinkType type = LiveOpsDeeplinkType::universal;
  EXPECT_FALSE(link->IsEventTypeParameter(type));
  EXPECT_EQ(type, LiveOpsDeeplinkType::any);

  // A web link that carries one of ours keeps the web scheme and target.
  const auto web = LiveOpsDeeplink::Parse("https://site.org?next=game://x");
  ASSERT_TRUE(web);
  EXPECT_EQ(web->UrlScheme, "https");
  EXPECT_EQ(web->Target, "site.org");
  EXPECT_FALSE(web->IsLiveOpsLink());

  const auto plain = LiveOpsDeeplink::Parse("game://universal");
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->IsLiveOpsLink());
  EXPECT_FALSE(plain->Parameters);
  EXPECT_FALSE(LiveOpsDeeplink::Parse("http://liveops"));
}

TEST(LiveOpsDeeplinkTest, QueryItemsFollowTheirRulesAndTheFirstOfARepeatedKeyWins) {
  // Items split at the first '=', so "a=b=c" gives a the value "b=c". "=5" is dropped, yet the gap
  // in "&&" stays as an empty key without a value. The later a=other and flag=1 change nothing.
  const auto parameters = LiveOpsDeeplink::GetDeeplinkParameters("=5&flag&a=b=c&empty=&&a=other&flag=1");
  ASSERT_TRUE(parameters);
  // Copying into a vector makes the comparison cover order as well as content.
  std::vector<std::pair<std::string, std::optional<std::string>>> items(parameters->begin(),
                                                                        parameters->end());
  const std::vector<std::pair<std::string, std::optional<std::string>>> expected{
      {"flag", std::nullopt}, {"a", "b=c"}, {"empty", std::nullopt}, {"", std::nullopt}};
  EXPECT_EQ(items, expected);
  EXPECT_FALSE(LiveOpsDeeplink::GetDeeplinkParameters(""));

  std::optional<std::string> value = "stale";
  const LiveOpsDeeplink none{.UrlScheme = "game", .Target = "liveops", .Parameters = std::nullopt};
  EXPECT_FALSE(none.IsParameter("a", value));
  EXPECT_FALSE(value);
}

TEST(LiveOpsDeeplinkTest, EventTypesReadByNameOrNumber) {
  struct Case {
    const char* text;
    bool read;
    LiveOpsDeeplinkType type;
  };
  // Numbers convert straight to the enum value, so 2 reads as universal and 7 is kept as 7.
  for (const auto& [text, read, type] :
       std::initializer_list<Case>{{"game://liveops?eventtype=Themed", true, LiveOpsDeeplinkType::themed},
                                   {"game://liveops?eventtype=2", true, LiveOpsDeeplinkType::universal},
                                   {"game://liveops?eventtype=7", true, static_cast<LiveOpsDeeplinkType>(7)},
                                   {"game://liveops?eventtype=best", false, LiveOpsDeeplinkType::any},
                                   {"game://liveops?eventtype", false, LiveOpsDeeplinkType::any}}) {
    const auto link = LiveOpsDeeplink::Parse(text);
    // A failed assert leaves the whole test, skipping later rows, which keeps the dereference
    // below from touching an empty optional.
    ASSERT_TRUE(link) << text;
    LiveOpsDeeplinkType parsed{};
    EXPECT_EQ(link->IsEventTypeParameter(parsed), read) << text;
    EXPECT_EQ(parsed, type) << text;
  }
}

TEST(LiveOpsDeeplinkTest, AQuestionMarkBeforeTheSchemeSeparatorGivesNoLiveOpsLink) {
  // These still parse, but the early '?' yields no parameters.
  for (const char* text : {"game?x://liveops", "a?b:x game://liveops", "g:?/game://liveops"}) {
    const auto link = LiveOpsDeeplink::Parse(text);
    ASSERT_TRUE(link) << text;
    EXPECT_FALSE(link->IsLiveOpsLink()) << text;
    EXPECT_FALSE(link->Parameters) << text;
  }
}

TEST(LiveOpsDeeplinkTest, TheTextFormKeepsTheQueryOrder) {
  const auto link = LiveOpsDeeplink::Parse("Game://LiveOps?EventId=7&X=1&flag");
  ASSERT_TRUE(link);
  // A key without a value is written with a trailing '='.
  EXPECT_EQ(link->ToString(), "game://liveops?eventid=7&x=1&flag=");
}

}  // namespace
}  // namespace plumbay
