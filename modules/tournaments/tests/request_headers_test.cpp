/*
 * Checks the headers sent with a tournament request: their names, order and values, and the
 * signature over the request. It also covers the helpers that join group names, accept a state
 * sent by the server and read whole numbers from header text. Build is called without any object
 * and gets the salt as an argument, so the same input gives the same hash on each run. Absent
 * input shows up as an absent header, not as an empty one, and much of the checking here is about
 * that difference.
 */
#include "modules/tournaments/protocol/request_headers.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

// The empty group list means X-Mirel-Ab is absent unless a test brings its own identity.
const AppIdentity App{"100100", "1.1.0", {}};

std::vector<std::string> Names(const HttpHeaders& headers) {
  std::vector<std::string> names;
  for (const auto& [name, value] : headers) names.push_back(name);
  return names;
}

TEST(TournamentRequestHeaders, SignatureCoversStateBodyTokenSaltAndAppId) {
  HeadersInfo info{.authToken = "tok1", .lastState = "S1", .reason = RequestReason::click};
  const HttpHeaders headers = RequestHeaders::Build(info, App, R"({"timezone":2})", "ABCDEFGHIJKLMN");
  // A literal digest, not a call to GetHash, so a change in what is signed or in what order fails
  // here even if Build and GetHash change together.
  EXPECT_EQ(headers.Find("X-Mirel-Hash"), "a4c62f9d9987ad5fe9e932bfc2bb4602aec13a1eeb6a96a00710ff48f5a737f4");
  EXPECT_EQ(headers.Find("X-Mirel-State"), "S1");
  EXPECT_EQ(headers.Find("X-Mirel-Action"), "click");
  EXPECT_EQ(headers.Find("user-agent"), "100100/1.1.0");
}

TEST(TournamentRequestHeaders, OrderAndWhatIsLeftOut) {
  const HeadersInfo bare{.authToken = "tok1"};
  // An empty string still counts as a body, so Content-Type and the hash are present; only nullopt
  // leaves them out.
  EXPECT_EQ(Names(RequestHeaders::Build(bare, App, "", "salt")),
            (std::vector<std::string>{"X-Mirel-Vuid", "X-Mirel-Vaid", "X-Mirel-Version", "user-agent",
                                      "connection", "keep-alive", "Content-Type", "X-Mirel-Hash"}));
  // The missing state is signed as an empty string, just like the empty body.
  EXPECT_EQ(RequestHeaders::Build(bare, App, "", "salt").Find("X-Mirel-Hash"),
            RequestHeaders::GetHash("", "", "tok1", "salt", "100100"));
  // A GET carries neither body type nor signature.
  EXPECT_FALSE(RequestHeaders::Build(bare, App, std::nullopt, "salt").Find("X-Mirel-Hash"));

  const HeadersInfo full{"tok1", "S", RequestReason::upgrade, "t7", 502, "Bad request id7"};
  const AppIdentity grouped{"100100", "1.1.0", {"a", "b"}};
  EXPECT_EQ(
      Names(RequestHeaders::Build(full, grouped, "{}", "salt")),
      (std::vector<std::string>{"X-Mirel-Vuid", "X-Mirel-Vaid", "X-Mirel-Version", "user-agent", "connection",
                                "keep-alive", "X-Mirel-Ab", "X-Mirel-State", "X-Mirel-Action",
                                "X-Mirel-Tournament", "X-Mirel-Last-Error", "Content-Type", "X-Mirel-Hash"}));
  EXPECT_EQ(RequestHeaders::Build(full, grouped, "{}", "salt").Find("X-Mirel-Last-Error"),
            "502,Bad request id7");
  EXPECT_EQ(RequestHeaders::Build(full, grouped, "{}", "salt").Find("X-Mirel-Ab"), "a,b");
}

TEST(TournamentRequestHeaders, LastErrorTable) {
  // Only a positive code produces the header: 0 and -1 give nothing even with a message. An absent
  // or empty message leaves the bare number without a trailing comma.
  struct Case {
    int code;
    std::optional<std::string> message;
    std::optional<std::string> header;
  } cases[] = {{0, "x", std::nullopt},
               {-1, "x", std::nullopt},
               {404, std::nullopt, "404"},
               {404, "", "404"},
               {504, "gone", "504,gone"}};
  for (const Case& c : cases) {
    const HeadersInfo info{.lastErrorCode = c.code, .lastErrorMessage = c.message};
    EXPECT_EQ(RequestHeaders::Build(info, App, "", "s").Find("X-Mirel-Last-Error"), c.header) << c.code;
  }
}

TEST(TournamentRequestHeaders, GroupNamesThatCannotTravelAreDropped) {
  // A name with a quote, a line break or no text is dropped whole instead of escaped, so five
  // names shrink to "a,e".
  EXPECT_EQ(RequestHeaders::CreateAbGroupsData({"a", "b\"c", "", "d\n", "e"}), "a,e");
  EXPECT_EQ(RequestHeaders::CreateAbGroupsData({}), "");
}

TEST(TournamentRequestHeaders, ServerStateIsKeptOnlyWhenItCanBeEchoed) {
  // An empty result has two causes that only the flag tells apart: no state was sent, or the one
  // sent was refused.
  struct Case {
    std::optional<std::string> sent;
    std::string kept;
    bool refused;
  } cases[] = {{"S1", "S1", false},
               {std::nullopt, "", false},
               {"a\"b", "", true},
               {"caf\xc3\xa9", "", true},
               {"x(y)", "", true}};
  for (const Case& c : cases) {
    HttpHeaders headers;
    if (c.sent) headers.Set("x-mirel-state", *c.sent);
    bool refused = false;
    EXPECT_EQ(RequestHeaders::AcceptServerState(headers, refused), c.kept);
    EXPECT_EQ(refused, c.refused);
  }
}

TEST(TournamentRequestHeaders, NumbersInHeaders) {
  // The whole text must be a number in range: "12a" is not read as 12, and twenty nines give
  // nothing instead of wrapping or being clamped, while INT64_MAX itself still passes.
  struct Case {
    std::string text;
    std::optional<int64_t> number;
  } cases[] = {{"1700000000", 1700000000},
               {"-5", -5},
               {"", std::nullopt},
               {"12a", std::nullopt},
               {"1.5", std::nullopt},
               {"99999999999999999999", std::nullopt},
               {"9223372036854775807", INT64_MAX}};
  for (const Case& c : cases) {
    EXPECT_EQ(RequestHeaders::RetrieveLongHeader(HttpHeaders{{"X-Mirel-Time", c.text}}, "X-Mirel-Time"),
              c.number)
        << c.text;
  }
}

}  // namespace
}  // namespace plumbay
