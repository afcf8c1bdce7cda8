/*
 * Checks how a server answer is judged, in three steps of growing strictness. ReadSingleResponse
 * parses the text and throws JsonError on broken JSON or a wrong type; IsValid then judges the
 * values of a parsed tournament; BuildResponseData also weighs the answer against the one stored
 * before and returns null to refuse it. The answers are spliced together from text fragments, so a
 * row shows only the members that matter to it.
 */
#include "modules/tournaments/protocol/single_response.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "modules/tournaments/protocol/response_builder.h"

namespace plumbay {
namespace {

constexpr const char* Info =
    R"({"name":"Spring","ulvas":"b1","is_silent":false,"start_time":100,"end_time":200,)"
    R"("trophies":[{"award":"7","type":"total_score","medal":"gold","max_place":1}]})";

// The extra text goes in before the closing brace and must bring its own leading comma: with
// ,"scores":[] the result is {"uuid":"t1","timezone":2,"scores":[]}.
std::string Tournament(std::string_view uuid, std::string_view extra = "") {
  return std::string(R"({"uuid":")") + std::string(uuid) + R"(","timezone":2)" + std::string(extra) + "}";
}

std::string Described(std::string_view uuid) { return Tournament(uuid, std::string(R"(,"info":)") + Info); }

// Supplies the username and application that a first answer needs; members follow the same
// leading-comma rule.
std::string Answer(std::string_view members) {
  return std::string(R"({"username":"ann","application":{"has_max_score":true})") + std::string(members) +
         "}";
}

// A null stored answer means there was none before, so the strict rules for a first answer apply.
std::shared_ptr<BackendSingleResponse> First(const std::string& text) {
  return SingleResponseBuilder::BuildResponseData(text, nullptr);
}

TEST(TournamentValidity, TournamentTable) {
  // Absent and null scores are fine but an empty list is not. The end must lie after the start, so
  // 5 to 5 fails and 5 to 6 passes. Trophies may be an empty list but may not be missing, and one
  // bad entry spoils the whole tournament.
  struct Case {
    std::string extra;
    bool valid;
  } cases[] = {
      {"", true},
      {R"(,"scores":[])", false},
      {R"(,"scores":null)", true},
      {R"(,"scores":[{"u":"a","p":false}])", false},
      {R"(,"scores":[{"u":"a","p":true},null])", false},
      {R"(,"scores":[{"u":"","p":true}])", false},
      {R"(,"scores":[{"u":"a","p":true,"ts":-1}])", false},
      {R"(,"scores":[{"u":"a","p":true,"ms":5,"ts":9}])", true},
      {R"(,"info":{"name":"x","start_time":5,"end_time":5,"trophies":[]})", false},
      {R"(,"info":{"name":"x","start_time":5,"end_time":6})", false},
      {R"(,"info":{"name":"x","start_time":5,"end_time":6,"trophies":[]})", true},
      {R"(,"info":{"name":"x","start_time":5,"end_time":6,"trophies":[null]})", false},
      {R"(,"info":{"name":"x","start_time":5,"end_time":6,"trophies":[{"award":" ","type":"max_score","medal":"gold","max_place":1}]})",
       false},
      {R"(,"info":{"name":"x","start_time":5,"end_time":6,"trophies":[{"award":"1","type":"max_score","medal":"tin","max_place":1}]})",
       false},
  };
  for (const Case& c : cases) {
    // Reading succeeds even for the invalid rows: wrong values are left to IsValid, while wrong
    // types already throw.
    const auto response = ReadSingleResponse(Answer(R"(,"tournament":)" + Tournament("t1", c.extra)));
    EXPECT_EQ(response.tournament->IsValid(), c.valid) << c.extra;
  }
  for (const int zone : {13, -13}) {
    // No username or application here: reading alone does not demand them, only the builder does.
    const std::string text = R"({"tournament":{"uuid":"t","timezone":)" + std::to_string(zone) + "}}";
    EXPECT_FALSE(ReadSingleResponse(text).tournament->IsValid()) << zone;
  }
}

TEST(TournamentValidity, WrongTypesAndOverflowRefuseTheAnswer) {
  // Nothing is converted to fit: a quoted "2" is not a number and 1.5 is not cut to 1. The value
  // 18446744073709551615 would become -1 if forced into a signed 64-bit integer, so it is refused.
  for (const char* text :
       {R"({"username":5})", R"({"tournament":[]})", R"({"tournament":{"uuid":"t","timezone":"2"}})",
        R"({"tournament":{"uuid":"t","games_left":1.5}})",
        R"({"tournament":{"uuid":"t","games_left":18446744073709551615}})", R"([1])", R"({"username":)",
        ""}) {
    EXPECT_THROW(ReadSingleResponse(text), JsonError) << text;
  }
  EXPECT_EQ(ReadSingleResponse(R"({"tournament":{"uuid":"t","games_left":9223372036854775807}})")
                .tournament->games_left,
            INT64_MAX);
}

TEST(TournamentValidity, UnclaimableAchievementsAreLeftOutAndTheRestKept) {
  // Of the four entries only "b" survives: the first is null, and the claim times of "a" and "c"
  // lie at the far ends of the 64-bit range. A bad achievement costs only itself, unlike a bad
  // score or trophy.
  const auto response = ReadSingleResponse(
      R"({"tournament":{"uuid":"t","achievements":[null,)"
      R"({"trophy":"a","award":"1","type":"total_score","medal":"gold","claimed_at":9223372036854775807},)"
      R"({"trophy":"b","award":"2","type":"max_score","medal":"silver","claimed_at":1700000000},)"
      R"({"trophy":"c","award":"3","type":"max_score","medal":"silver","claimed_at":-9223372036854775807}]}})");
  ASSERT_EQ(response.tournament->achievements->size(), 1u);
  const AchievementResponse& kept = response.tournament->achievements->front();
  EXPECT_EQ(kept.trophy, "b");
  EXPECT_TRUE(kept.IsValid());
  EXPECT_EQ(ClaimDate(kept)->ToUnixSeconds(), 1700000000);
}

TEST(TournamentValidity, FirstAnswerMustDescribeItsTournaments) {
  // An answer without any tournament is complete. Once a tournament or a result is present it must
  // bring its info, since there is no stored answer to take it from.
  EXPECT_TRUE(First(Answer("")));
  EXPECT_TRUE(First(Answer(R"(,"tournament":)" + Described("t1"))));
  EXPECT_FALSE(First(Answer(R"(,"tournament":)" + Tournament("t1"))));
  EXPECT_FALSE(First(Answer(R"(,"tournament_result":)" + Tournament("t1"))));
  EXPECT_FALSE(First(R"({"username":"ann"})"));
  EXPECT_FALSE(First(R"({"username":"","application":{}})"));
  EXPECT_FALSE(First("not json"));
}

TEST(TournamentValidity, FollowUpRules) {
  const auto stored = First(Answer(R"(,"tournament":)" + Described("t1")));
  ASSERT_TRUE(stored);
  // An earlier answer that held no tournament. This differs from null: the follow-up rules apply,
  // so username and application may be missing.
  const BackendSingleResponse nothing;
  // While t1 is stored, t1 may come back without info, and t2 may replace it only if the same
  // answer brings the result of t1 and describes t2. A result for the unknown t9 is refused, but
  // one with status not.found passes whatever is stored.
  struct Case {
    const BackendSingleResponse* stored;
    std::string text;
    bool accepted;
  } cases[] = {
      {stored.get(), R"({"username":"ann"})", true},
      {stored.get(), R"({"tournament":)" + Tournament("t1") + "}", true},
      {stored.get(), R"({"tournament":)" + Described("t2") + "}", false},
      {stored.get(),
       R"({"tournament_result":)" + Tournament("t1") + R"(,"tournament":)" + Described("t2") + "}", true},
      {stored.get(), R"({"tournament_result":)" + Tournament("t9") + "}", false},
      {stored.get(), R"({"tournament_result":{"uuid":"zz","status":"not.found"}})", true},
      {&nothing, R"({"tournament_result":{"uuid":"zz","status":"not.found"}})", true},
      // Without a kept tournament of that uuid nobody can supply the description that downloads read.
      {&nothing, R"({"tournament":)" + Tournament("t1") + "}", false},
      {stored.get(),
       R"({"tournament_result":)" + Tournament("t1") + R"(,"tournament":)" + Tournament("t2") + "}", false},
      {&nothing, R"({"tournament":)" + Described("t1") + "}", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SingleResponseBuilder::BuildResponseData(c.text, c.stored) != nullptr, c.accepted) << c.text;
  }
}

TEST(TournamentValidity, WritingKeepsWhatReadingGives) {
  const std::string text =
      Answer(R"(,"tournament":)" +
             Tournament("t1", std::string(R"(,"info":)") + Info +
                                  R"(,"scores":[{"u":"a","p":true,"ms":1,"mt":2,"ts":3,"tt":4}])"));
  const BackendSingleResponse read = ReadSingleResponse(text);
  // The written text is compared with its own second round, not with the input, whose layout may
  // differ. The award check below guards against data lost equally in both rounds.
  const std::string written = WriteSingleResponse(read);
  EXPECT_EQ(WriteSingleResponse(ReadSingleResponse(written)), written);
  EXPECT_EQ(ParseJson(written)["tournament"]["info"]["trophies"][0]["award"], "7");
  // An absent member is left out, not written as null.
  EXPECT_FALSE(ParseJson(written).contains("tournament_result"));
}

}  // namespace
}  // namespace plumbay
