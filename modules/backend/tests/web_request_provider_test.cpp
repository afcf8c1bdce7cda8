/*
 * Runs the provider against a loopback server and checks what the server received and what the
 * callbacks were told. Tests collect answers in _answers, and OnlyAnswer lets the network settle,
 * then takes the single answer out. The cases cover compression, size bounds, failures, both
 * watchdog limits, header checks, aborts and clashing ids.
 */
#include "modules/backend/engine_web_request_provider.h"
#include "modules/backend/header_validator.h"
#include "modules/core/compression/gzip_utils.h"
#include "tests/http_support/loopback_server.h"
#include "tests/http_support/network_frames.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::Each;
using testing::HasSubstr;

class WebRequestProviderTest : public EngineTest {
 protected:
  IWebRequestProvider::Callback Collect() {
    return [this](const WebRequestResponse& response) { _answers.push_back(response); };
  }

  WebRequestResponse OnlyAnswer() {
    EXPECT_TRUE(RunNetworkUntilQuiet());
    EXPECT_EQ(_answers.size(), 1u);
    // Leaves the list empty, so the next request in the same test is counted from zero.
    return std::exchange(_answers, {}).at(0);
  }

  // Declared before _url, whose initializer asks it for the address.
  LoopbackServer _server;
  const std::string _url = _server.Url("/a");
  EngineWebRequestProvider _provider{/*useGzipCompression=*/true};
  std::vector<WebRequestResponse> _answers;
};

TEST_F(WebRequestProviderTest, CompressesBodiesAndUnpacksOnlyRealGzip) {
  const HttpHeaders gzip = {{"Content-Encoding", "gzip"}};
  // The second answer claims gzip but holds plain text, which must come through unchanged.
  _server.ServeInTurn(
      "/a", {{200, std::string(AsText(GZipUtils::Compress(AsBytes("packed")))), gzip}, {200, "plain", gzip}});
  // The caller's own Content-Encoding is there to be replaced by "gzip" when the body is packed.
  _provider.Post(_url, 0, {{"Content-Encoding", "none"}}, ToBytes("sent"), Collect());
  EXPECT_EQ(OnlyAnswer().GetText(), "packed");
  _provider.Get(_url, 0, {}, Collect());
  EXPECT_EQ(OnlyAnswer().GetText(), "plain");
  _provider.Put(_url, 0, {}, ToBytes("raw"), Collect(), {.UseGzipCompression = false});
  OnlyAnswer();

  const auto seen = _server.Requests("/a");
  EXPECT_EQ(seen[0].Body, "sent");
  EXPECT_EQ(seen[0].Headers.Find("Content-Encoding"), "gzip");
  // A Get has no body, so Prepare leaves its headers alone even though the provider compresses by
  // default.
  EXPECT_FALSE(seen[1].Headers.Find("Accept-Encoding"));
  EXPECT_FALSE(seen[2].Headers.Find("Content-Encoding"));
}

// A small answer that unpacks to much more than its bound fails as one that came too large.
TEST_F(WebRequestProviderTest, UnpacksAnAnswerOnlyWithinItsBound) {
  // Eight MiB of zeros pack to far less than 1 MiB, so the first bound is passed while unpacking,
  // not on the way.
  const Bytes packed = GZipUtils::Compress(Bytes(8 << 20));
  _server.Serve("/a", {200, std::string(AsText(packed)), {{"Content-Encoding", "gzip"}}});
  _provider.Get(_url, 0, {}, Collect(), {.MaxBodyBytes = 1 << 20});
  const WebRequestResponse refused = OnlyAnswer();
  EXPECT_FALSE(refused.Success);
  EXPECT_EQ(refused.Error, HttpRequest::TooLargeError);
  EXPECT_TRUE(refused.Bytes.empty());
  EXPECT_EQ(refused.GetHeader("responseCode"), "200");
  // A bound equal to the unpacked size still lets the answer through.
  _provider.Get(_url, 0, {}, Collect(), {.MaxBodyBytes = 8 << 20});
  const WebRequestResponse unpacked = OnlyAnswer();
  EXPECT_TRUE(unpacked.Success);
  EXPECT_EQ(unpacked.Bytes.size(), size_t{8} << 20);
}

TEST_F(WebRequestProviderTest, AFailureCarriesItsCodeInTheHeaders) {
  _server.ServeInTurn("/a", {{503, "busy"}, {.Trouble = Fault::Silent}});
  _provider.Delete(_url, 0, {}, Collect());
  const WebRequestResponse refused = OnlyAnswer();
  EXPECT_FALSE(refused.Success || refused.ClientTimedOut);
  EXPECT_EQ(refused.GetHeader("responseCode"), "503");
  EXPECT_EQ(refused.GetText(), "busy");

  // The 3 is the limit for the whole exchange, and no watchdog limit is set. This time-out
  // therefore comes from the request itself and carries the code header, here "0".
  _provider.Head(_url, 3, {}, Collect());
  RunFor(3);
  const WebRequestResponse late = OnlyAnswer();
  EXPECT_TRUE(late.ClientTimedOut);
  EXPECT_EQ(late.Error, "Request timeout");
  EXPECT_EQ(late.GetHeader("responseCode"), "0");
}

TEST_F(WebRequestProviderTest, WatchdogsTellASilentServerFromAStalledDownload) {
  const struct {
    Fault Trouble;
    float FirstByteLimit;
    double Wait;
    std::string Error;
  } cases[] = {{Fault::Silent, 5, 5, "Server connection timeout"},
               {Fault::StallHalfway, 5, 10, "Client connection timeout"},
               {Fault::Silent, 0, 10, "Client connection timeout"}};
  for (const auto& c : cases) {
    _server.Serve("/a", {.Body = "abcd", .Trouble = c.Trouble});
    const auto handle = _provider.Get(_url, 0, {}, Collect(), {c.FirstByteLimit, 10});
    // The first bytes must be in before the wait starts, otherwise the 5-second first-byte limit
    // would decide the case.
    if (c.Trouble == Fault::StallHalfway) {
      ASSERT_TRUE(RunNetworkUntil([&] { return handle->DownloadProgress() > 0; }));
    }
    // Brackets the limit: for 5 seconds there is no answer at 4.9 and there is one by 5.1.
    RunFor(c.Wait - 0.1);
    EXPECT_TRUE(_answers.empty());
    RunFor(0.2);
    ASSERT_FALSE(_answers.empty());
    const WebRequestResponse response = OnlyAnswer();
    EXPECT_EQ(response.Error, c.Error);
    EXPECT_EQ(response.Code, -1);
    EXPECT_EQ(response.ServerTimedOut, c.Error.starts_with("Server"));
    EXPECT_NE(response.ClientTimedOut, response.ServerTimedOut);
    // The caller's handle outlives the request and falls back to 0.
    EXPECT_EQ(handle->DownloadProgress(), 0);
  }
}

TEST_F(WebRequestProviderTest, AnIncorrectHeaderIsLoggedWithoutItsValue) {
  const HttpHeaders headers = {{"token", "se\"cret"}, {"fine", "yes"}};
  // The quote in the token's value stops the request, so there is no handle, yet the callback
  // still hears why.
  EXPECT_FALSE(_provider.Get(_url, 0, headers, Collect()));
  EXPECT_EQ(OnlyAnswer().Error, "Incorrect Headers");

  _provider.Get(_url, 0, headers, Collect(), {.AbortOnIncorrectHeader = false});
  OnlyAnswer();
  const ServedRequest seen = _server.Requests("/a").at(0);
  EXPECT_FALSE(seen.Headers.Find("token"));
  EXPECT_EQ(seen.Headers.Find("fine"), "yes");
  const auto logged = TakeExceptions();
  // One entry from the refused request and one from the request sent without its token.
  EXPECT_EQ(logged.size(), 2u);
  EXPECT_THAT(
      logged,
      Each(HasSubstr("Invalid header. key: 'token', value: '***', error: IncorrectSymbolsValue, url: '" +
                     _url + "'")));

  // Both parts are wrong here, and the key's error is the one reported.
  EXPECT_EQ(HeaderValidator::ValidateHeaderKeyValue(" ", "("), HeaderErrorType::EmptyKey);
  EXPECT_EQ(HeaderValidator::ValidateHeaderKeyValue("a b", ""), HeaderErrorType::IncorrectSymbolsKey);
  EXPECT_EQ(HeaderValidator::ValidateHeaderKeyValue("a", "я"), HeaderErrorType::IncorrectSymbolsValue);
  EXPECT_EQ(HeaderValidator::ValidateHeaderKeyValue("a", ""), HeaderErrorType::None);
}

TEST_F(WebRequestProviderTest, AbortedRequestsNeverAnswer) {
  // Both watchdog limits are 1 second, so a request that survived its abort would have answered
  // within the 3 seconds run below.
  _provider.Get(_url, 0, {}, Collect(), {1, 1});
  _provider.AbortAll();
  _provider.Abort(_provider.Get(_url, 0, {}, Collect(), {1, 1})->Id());
  // The temporary provider dies at the end of this statement and takes its request with it.
  EngineWebRequestProvider().Get(_url, 0, {}, Collect(), {1, 1});
  RunFor(3);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_TRUE(_answers.empty());
}

TEST_F(WebRequestProviderTest, TwoRequestsCannotShareATick) {
  struct Frozen : EngineWebRequestProvider {
    using EngineWebRequestProvider::EngineWebRequestProvider;
    // A clock that stands still gives both requests the id 1.
    int64_t ReadTicks() const override { return 1; }
  } frozen;
  // No frame runs before the next request, so this one is still registered. It also shows that a
  // null callback is accepted.
  EXPECT_TRUE(frozen.Get(_url, 0, {}, nullptr));
  EXPECT_FALSE(frozen.Get(_url, 0, {}, Collect()));
  EXPECT_EQ(OnlyAnswer().Error, "Web Request Ticks Limit");
}

}  // namespace
}  // namespace plumbay
