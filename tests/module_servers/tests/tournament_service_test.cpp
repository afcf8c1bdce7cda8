#include "tests/module_servers/tournament_service.h"

#include "modules/core/compression/gzip_utils.h"
#include "tests/module_servers/tests/service_test.h"

namespace plumbay {
namespace {

constexpr std::string_view Salt = "fourteen-chars";
constexpr std::string_view Games = R"({"games":[{"time":1700000000,"score":40}]})";
constexpr int64_t ServerTime = 1700000100;

class TournamentServiceTest : public ServiceTest {
 protected:
  TournamentServiceTest() {
    _service.SetServerTime(ServerTime);
    _service.SetResponse(R"({"username":"Ann"})");
    _service.RequireSignature(std::string(Salt));
  }

  // As the module sends it: compressed, with its state and signature.
  HttpResponse PostState(std::string_view state, std::string_view body, std::string hash = "") {
    // An empty `hash` asks for the right signature; another value is sent as it is, to provoke a
    // refusal. The signature covers the body before compression.
    if (hash.empty()) hash = TournamentService::Signature(state, body, "token-9", Salt, "42");
    HttpHeaders headers{{"X-Mirel-Vuid", "token-9"},
                        {"X-Mirel-Vaid", "42"},
                        {"Content-Type", "application/json"},
                        {"Content-Encoding", "gzip"},
                        {"X-Mirel-Hash", hash}};
    // The first request has no state and leaves the header out; the service reads a missing header
    // as empty text, so both sides sign the same.
    if (!state.empty()) headers.Set("X-Mirel-State", std::string(state));
    return Fetch({.Method = HttpMethod::Post,
                  .Url = _service.Url(TournamentService::StatePath),
                  .Headers = headers,
                  .Body = body.empty() ? Bytes{} : GZipUtils::Compress(AsBytes(body))});
  }

  TournamentService _service{_server};
};

// The digests are written out because PostState and the service share one Signature function: a
// changed order of the parts would change both sides alike and go unnoticed by the other tests.
TEST_F(TournamentServiceTest, SignsTheStateTheBodyTheTokenTheSaltAndTheAppIdInThatOrder) {
  EXPECT_EQ(TournamentService::Signature("state-1", Games, "token-9", Salt, "42"),
            "0de4d802ee659c7786d74ab110ec4485c6211cc9558553f0c7692ed4d75daa84");
  EXPECT_EQ(TournamentService::Signature("", "", "token-9", Salt, "42"),
            "15187545e39c11429efbbe0bda14e5183beaba47df80561ca1440192288772c3");
}

TEST_F(TournamentServiceTest, AnswersASignedStateRequestWithTheStateAndTheProtocolHeaders) {
  // With the clock fixed at 1700000100, the next update is due at 1700003700.
  _service.SetNextUpdateAfter(3600);
  const HttpResponse first = PostState("", Games);
  EXPECT_EQ(first.Code, 200);
  EXPECT_EQ(first.Text(), R"({"username":"Ann"})");
  EXPECT_EQ(first.Headers.Find("X-Mirel-Time"), std::to_string(ServerTime));
  EXPECT_EQ(first.Headers.Find("X-Mirel-Update-Time"), std::to_string(ServerTime + 3600));
  EXPECT_EQ(first.Headers.Find("X-Mirel-State"), "state-1");

  // The server has unpacked the body by the time it is recorded, but the header still says how it
  // was sent.
  const ServedRequest seen = _service.Requests(TournamentService::StatePath).back();
  EXPECT_EQ(seen.Body, Games);
  EXPECT_EQ(seen.Headers.Find("Content-Encoding"), "gzip");

  // The next one returns the state, with no body at all.
  const HttpResponse second = PostState("state-1", "");
  EXPECT_EQ(second.Code, 200);
  // The number counts answers given; it is not worked out from the state sent in.
  EXPECT_EQ(second.Headers.Find("X-Mirel-State"), "state-2");
}

TEST_F(TournamentServiceTest, RefusesARequestWhoseSignatureDoesNotHold) {
  // Well formed and made with the right salt, but for the body "{}", so it must not hold for
  // Games.
  const std::string madeForAnotherBody = TournamentService::Signature("", "{}", "token-9", Salt, "42");
  EXPECT_EQ(PostState("", Games, madeForAnotherBody).Code, TournamentService::RefusedStatus);
  EXPECT_EQ(PostState("", Games, std::string(64, '0')).Code, TournamentService::RefusedStatus);
  // A refusal is no answer, so the count of states does not move.
  EXPECT_EQ(PostState("", Games).Headers.Find("X-Mirel-State"), "state-1");
}

TEST_F(TournamentServiceTest, GivesItsClockOnTheTimePath) {
  // Sent without a signature although the fixture requires one, since only the state path checks
  // it.
  const HttpResponse time = Get(_service.Url(TournamentService::TimePath));
  EXPECT_EQ(time.Code, 200);
  EXPECT_EQ(time.Headers.Find("X-Mirel-Time"), std::to_string(ServerTime));
  EXPECT_EQ(time.Text(), "");
  // The method is checked before the signature, so an unsigned GET gets 405 and not the refusal.
  EXPECT_EQ(Get(_service.Url(TournamentService::StatePath)).Code, 405);
}

}  // namespace
}  // namespace plumbay
