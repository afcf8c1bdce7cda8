/*
 * Drives a VNetwork against a local server and checks retries, order, time limits, headers and
 * failures. The queue has one place, so a second request has to wait and the order of the outcomes
 * is fixed. Model builds a request whose callbacks write each result down as a line of text, and
 * Outcomes runs the network until it is quiet and hands the lines over. The server's record of
 * requests gives the number of attempts.
 */
#include "modules/networkclient/v_network.h"

#include "engine/base/format.h"
#include "engine/net/reachability.h"
#include "tests/http_support/loopback_server.h"
#include "tests/http_support/network_frames.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using Reason = VNetworkRequestFailedReason;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The default of -1 is what a failed result carries when its reason is not the response code.
std::string Failure(Reason reason, int64_t code = -1) {
  return Format("reason {0}, code {1}", static_cast<int>(reason), code);
}

class VNetworkTest : public EngineTest {
 protected:
  VNetworkRequestModel Model(const std::string& path, int priority = 0, float timeOut = 0) {
    return {
        .Url = _server.Url(path),
        .DownloadHandlerProvider = VNetworkDownloadHandlerProviders::BufferHandlerProvider(),
        .Priority = priority,
        .TimeOutSeconds = timeOut,
        .OnSuccess =
            [this](const auto& result) {
              _outcomes.push_back(
                  Format("{0} after {1}", AsText(result.DownloadHandler->Data()), result.RetriesDone));
            },
        .OnFailed =
            [this](const auto& result) { _outcomes.push_back(Failure(result.Reason, result.ResponseCode)); }};
  }

  std::vector<std::string> Outcomes() {
    EXPECT_TRUE(RunNetworkUntilQuiet());
    // The list is emptied as it is returned, so a test can send further requests and check just
    // their results.
    return std::exchange(_outcomes, {});
  }

  LoopbackServer _server;
  VNetwork _network{1};
  std::vector<std::string> _outcomes;
};

TEST_F(VNetworkTest, RetriesFiveTimesUnlessTheRequestOrItsRedirectionIsWrong) {
  const struct {
    int Status;
    size_t Times, Attempts;
    // Five failures use up the five retries and the sixth attempt succeeds; with six failures the
    // "ok" is never reached. A 404 is tried again, while 422 and 400 end the request at the first
    // answer and report their code.
    std::string Outcome;
  } cases[] = {{500, 5, 6, "ok after 5"},
               {500, 6, 6, Failure(Reason::MaxRetryAttemptsAchieved)},
               {404, 1, 2, "ok after 1"},
               {422, 1, 1, Failure(Reason::ResponseCode, 422)},
               {400, 1, 1, Failure(Reason::ResponseCode, 400)}};
  for (const auto& c : cases) {
    const std::string path = Format("/{0}x{1}", c.Status, c.Times);
    std::vector<Reply> replies(c.Times, {c.Status, "bad"});
    replies.push_back({200, "ok"});
    _server.ServeInTurn(path, replies);
    _network.Post(Model(path));
    EXPECT_THAT(Outcomes(), ElementsAre(c.Outcome));
    EXPECT_EQ(_server.Requests(path).size(), c.Attempts);
  }

  // A redirection in circles, or one that a post may not follow, answers the same however often it is asked.
  _server.Serve("/loop", {.Status = 302, .Headers = {{"Location", _server.Url("/loop")}}});
  _network.Get(Model("/loop"));
  EXPECT_THAT(Outcomes(), ElementsAre(Failure(Reason::ResponseCode, 302)));
  EXPECT_EQ(_server.Requests("/loop").size(), 1u);
}

TEST_F(VNetworkTest, WaitingRequestsGoByPriorityNewestFirst) {
  uint64_t id = 0;
  for (const auto& [name, priority] : {std::pair{"a", 0}, {"b", 5}, {"c", 1}, {"d", 5}}) {
    _server.Serve(Format("/{0}", name), {200, name});
    EXPECT_EQ(_network.Get(Model(Format("/{0}", name), priority)), ++id);
  }
  EXPECT_EQ(_network.RequestsInProcessNow(), 1);
  // "a" takes the only place at once. Of those waiting, "b" and "d" share priority 5 and the newer
  // "d" goes first; "c" with 1 comes last.
  EXPECT_THAT(Outcomes(), ElementsAre("a after 0", "d after 0", "b after 0", "c after 0"));
}

TEST_F(VNetworkTest, TheBudgetStartsWithTheFirstAttemptAndSpansTheRetries) {
  _server.Serve("/silent", {.Trouble = Fault::Silent});
  _server.Serve("/a", {200, "a"});
  _network.Get(Model("/silent", 0, 20.5));
  _network.Get(Model("/a", 0, 10));
  // "/a" has waited longer than its 10 s by now and still succeeds later, because its time starts
  // with its own first attempt.
  RunFor(20.4);
  EXPECT_TRUE(_outcomes.empty());
  EXPECT_THAT(Outcomes(), ElementsAre(Failure(Reason::TimeOut), "a after 0"));

  // The second attempt fails while another request waits, which then keeps the only place.
  int attempts = 0;
  auto model = Model("/missing", 0, 5);
  // The provider is called once for each attempt, so counting its calls counts the attempts.
  model.DownloadHandlerProvider = [&] {
    ++attempts;
    return std::make_shared<DownloadHandler>();
  };
  _network.Get(model);
  ASSERT_TRUE(RunNetworkUntil([&] { return attempts == 2; }));
  _network.Get(Model("/silent"));
  // The silent path was already asked once above, so its second request shows that the waiting one
  // has taken the place.
  ASSERT_TRUE(RunNetworkUntil(
      [&] { return _server.Requests("/missing").size() == 2 && _server.Requests("/silent").size() == 2; }));
  RunFor(5);
  EXPECT_THAT(_outcomes, ElementsAre(Failure(Reason::TimeOut)));
  // The 5 s ran out while the request waited for its next attempt, so it ends without making a
  // third.
  EXPECT_EQ(attempts, 2);
}

TEST_F(VNetworkTest, AnAttemptAtAServerThatGoesQuietIsGivenUpAndTriedAgain) {
  constexpr float FirstByteLimit = 0.5, StallLimit = 1;
  const auto watched = [&](const std::string& path) {
    auto model = Model(path);
    model.FirstByteDownloadedTimeOutSeconds = FirstByteLimit;
    model.DownloadedBytesChangedTimeoutSeconds = StallLimit;
    return model;
  };
  const struct {
    Fault Trouble;
    std::string Logged;
  } cases[] = {{Fault::Silent, "sent nothing for 0.5 s"},
               {Fault::StallHalfway, "sent no further byte for 1 s"}};
  for (const auto& c : cases) {
    const std::string path = Format("/quiet{0}", static_cast<int>(c.Trouble));
    _server.ServeInTurn(path, {{.Body = "abcd", .Trouble = c.Trouble}, {200, "ok"}});
    _network.Get(watched(path));
    ASSERT_TRUE(RunNetworkUntil([&] { return _server.Requests(path).size() == 1; }));
    if (c.Trouble == Fault::Silent) {
      // Just short of the limit there must be no second attempt yet.
      RunFor(FirstByteLimit - 0.1);
      EXPECT_EQ(_server.Requests(path).size(), 1u);
    }
    // The second attempt writes to a fresh handler, so nothing of the half-sent "abcd" appears in
    // the result.
    EXPECT_THAT(Outcomes(), ElementsAre("ok after 1"));
    EXPECT_EQ(_server.Requests(path).size(), 2u);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr(c.Logged)));
  }

  // A server that never answers uses up the retries.
  _server.Serve("/silent", {.Trouble = Fault::Silent});
  _network.Get(watched("/silent"));
  EXPECT_THAT(Outcomes(), ElementsAre(Failure(Reason::MaxRetryAttemptsAchieved)));
  // The first attempt and five retries make six.
  EXPECT_EQ(_server.Requests("/silent").size(), 6u);
}

TEST_F(VNetworkTest, AsksToKeepAliveUnlessToldToCloseAndSkipsBrokenHeaders) {
  _server.Serve("/a", {});
  auto model = Model("/a");
  _network.Get(model);
  // The name is matched in lower case too, and the value with a line break is left out without
  // failing the request.
  model.Headers = {{"connection", "close"}, {"x", "a\nb"}};
  _network.Get(model);
  EXPECT_EQ(Outcomes().size(), 2u);
  const auto seen = _server.Requests("/a");
  EXPECT_EQ(seen.at(0).Headers.Find("keep-alive"), "timeout=600, max=1000");
  EXPECT_FALSE(seen.at(1).Headers.Find("keep-alive"));
}

TEST_F(VNetworkTest, FailsWithoutANetworkOrAHandlerAndSurvivesAThrowingCallback) {
  _server.Serve("/a", {200, "a"});
  Reachability::Override(false);
  auto model = Model("/a");
  model.InternetCheck = true;
  // The refusal returns 0 as the id and calls OnFailed before any frame has run, as the next check
  // shows.
  EXPECT_EQ(_network.Get(model), 0u);
  EXPECT_EQ(_outcomes.size(), 1u);

  // A new model does not ask for the network check, so it is sent although the network still
  // counts as absent.
  model = Model("/a");
  model.OnSuccess = [](const auto&) { throw std::runtime_error("careless"); };
  _network.Get(model);
  model.DownloadHandlerProvider = nullptr;
  model.DownloadHandler = std::make_shared<DownloadHandler>();
  _network.Get(model);
  // The request is still waiting behind the first one, so its handler is gone by the time it is
  // needed. That it gets its turn at all shows that the exception before it did not stop the
  // queue.
  model.DownloadHandler->Dispose();
  EXPECT_THAT(Outcomes(), ElementsAre(Failure(Reason::NoInternet), Failure(Reason::DownloadHandlerDisposed)));
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

}  // namespace
}  // namespace plumbay
