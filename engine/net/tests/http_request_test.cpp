/*
 * Runs real requests against servers on the loopback interface and checks both sides: the response
 * the caller gets and the requests the server saw. Most tests set up answers by path and go
 * through Fetch, which waits for the callback and hands back the response. Those that look at an
 * exchange half way, or abort it, hold an HttpRequest themselves and run the network until the
 * state they need is reached.
 */
#include "engine/net/http_request.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "tests/http_support/certificate_authority.h"
#include "tests/http_support/loopback_server.h"
#include "tests/http_support/network_frames.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

// The test framework makes a new fixture for each test, so answers and recorded requests do not
// carry over from one to the next.
class HttpRequestTest : public EngineTest {
 protected:
  static HttpResponse Fetch(HttpOptions options) {
    int calls = 0;
    const HttpRequest request(std::move(options), [&] { ++calls; });
    // Holds for requests that are answered at once as well: their callback is posted, not run in
    // the constructor.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(RunNetworkUntil([&] { return calls == 1; }));
    return request.Response();
  }

  LoopbackServer _server;
};

TEST_F(HttpRequestTest, SendsEachMethodWithItsHeadersAndBody) {
  _server.Serve("/a", {.Body = "answer", .Headers = {{"ETag", "t1"}}});
  // Three bytes with a null in the middle. If the body were measured as a C string, the server
  // would see just "a".
  const std::string binary("a\0b", 3);
  // The empty post matters by itself: it has to arrive as a post with no body instead of waiting
  // for data.
  const std::tuple<HttpMethod, std::string, std::string> cases[] = {
      {HttpMethod::Get, "GET", ""},     {HttpMethod::Post, "POST", binary}, {HttpMethod::Post, "POST", ""},
      {HttpMethod::Put, "PUT", binary}, {HttpMethod::Delete, "DELETE", ""}, {HttpMethod::Head, "HEAD", ""}};
  for (const auto& [method, verb, body] : cases) {
    SCOPED_TRACE(verb);
    const HttpResponse response = Fetch(
        {.Method = method, .Url = _server.Url("/a"), .Headers = {{"x-name", "v"}}, .Body = ToBytes(body)});
    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(response.Text(), method == HttpMethod::Head ? "" : "answer");
    // Served as "ETag" and asked for as "etag", since names are compared ignoring case.
    EXPECT_EQ(response.Headers.Find("etag"), "t1");
    const ServedRequest seen = _server.Requests("/a").back();
    EXPECT_EQ(seen.Method, verb);
    EXPECT_EQ(seen.Body, body);
    EXPECT_EQ(seen.Headers.Find("x-name"), "v");
  }
}

TEST_F(HttpRequestTest, TellsErrorStatusesFromBrokenExchanges) {
  // One answer for each of the three fetches below, in this order. The last has a good status but
  // breaks off inside its body.
  _server.ServeInTurn("/a",
                      {{.Status = 304}, {404, "gone"}, {.Body = "abcdef", .Trouble = Fault::CutHalfway}});
  EXPECT_TRUE(Fetch({.Url = _server.Url("/a")}).Succeeded());

  const HttpResponse missing = Fetch({.Url = _server.Url("/a")});
  // Both must be false: a 404 is a failure, yet the exchange itself went well, so its status and
  // body stay readable.
  EXPECT_FALSE(missing.Succeeded() || missing.IsNetworkError);
  EXPECT_EQ(missing.Code, 404);
  EXPECT_EQ(missing.Text(), "gone");

  // The status had arrived, but a body that is cut short still counts as a broken exchange.
  EXPECT_TRUE(Fetch({.Url = _server.Url("/a")}).IsNetworkError);
}

TEST_F(HttpRequestTest, TimesOutByTheGameClockUnlessTheLimitIsZero) {
  _server.Serve("/a", {.Trouble = Fault::Silent});
  // Two requests to the same silent server, one with a limit and one without, so that the time
  // which ends the first is shown to leave the second waiting.
  const HttpRequest limited({.Url = _server.Url("/a"), .TimeoutSeconds = 20});
  const HttpRequest patient({.Url = _server.Url("/a")});
  RunFor(19.9);
  // At 19.9 of 20 seconds the limit must not have struck yet.
  EXPECT_FALSE(limited.IsDone());
  ASSERT_TRUE(RunNetworkUntil([&] { return limited.IsDone(); }));
  EXPECT_EQ(limited.Response().Error, "Request timeout");
  // No status line ever came, so there is no code to report.
  EXPECT_EQ(limited.Response().Code, 0);

  _server.Release();
  ASSERT_TRUE(RunNetworkUntil([&] { return patient.IsDone(); }));
  EXPECT_EQ(patient.Response().Code, 200);
}

TEST_F(HttpRequestTest, ProgressRisesWithAndWithoutALength) {
  for (const bool announced : {true, false}) {
    _server.Serve("/a", {200, std::string(1000, 'x'), {}, Fault::StallHalfway, announced});
    const HttpRequest request({.Url = _server.Url("/a")});
    // Half of the 1000 bytes. The progress is stored before the count, so once 500 is seen the
    // progress belongs to it.
    ASSERT_TRUE(RunNetworkUntil([&] { return request.DownloadedBytes() == 500; }));
    // With a length, 500 / 1000 gives 0.5. Without one, 500 / (500 + 262144) gives about 0.002,
    // which is above 0 and far below a half.
    EXPECT_GT(request.DownloadProgress(), announced ? 0.49f : 0);
    EXPECT_LE(request.DownloadProgress(), 0.5f);
  }
}

TEST_F(HttpRequestTest, LeavesAFileOnlyAfterSuccess) {
  const auto file = Folder() / "new/file";
  // These serve the three requests that get as far as the server. The refused one in between uses
  // up none, since its file cannot be opened and it ends before its exchange starts.
  _server.ServeInTurn("/a",
                      {{200, "whole"}, {500, "oops"}, {.Body = "abcdef", .Trouble = Fault::StallHalfway}});
  const HttpOptions options{.Url = _server.Url("/a"), .DownloadPath = file};
  Fetch(options);
  EXPECT_EQ(ReadTextFile(file), "whole");
  // Asks for a file inside what is itself a file, so opening it must fail.
  const HttpResponse refused = Fetch({.Url = _server.Url("/a"), .DownloadPath = file / "below a file"});
  EXPECT_TRUE(refused.IsNetworkError);
  EXPECT_EQ(refused.Error, "Cannot write the download's file: Not a directory") << "the system's reason";
  Fetch(options);
  // The path held "whole" from the first download; the failed one wrote to the same path and then
  // removed it.
  EXPECT_FALSE(exists(file));

  HttpRequest aborted(options, [] { ADD_FAILURE() << "An aborted request called back"; });
  // Waits until part of the body has come, so that the abort meets a file already being written.
  ASSERT_TRUE(RunNetworkUntil([&] { return aborted.DownloadedBytes() > 0; }));
  aborted.Abort();
  // Checked with no frame in between: the file must be gone when Abort returns.
  EXPECT_FALSE(exists(file));
  // Lets the aborted transfer come to its end, so that a callback made by mistake would still be
  // noticed.
  EXPECT_TRUE(RunNetworkUntilQuiet());
}

// Whether the length is announced or not, in memory or into a file: at its bound an answer is whole, past it
// the exchange ends without the rest, and leaves no file.
TEST_F(HttpRequestTest, TakesNoMoreOfAnAnswerThanItsBound) {
  constexpr uint64_t Bound = 64 << 10;
  const std::string block(1024, 'x');
  const auto file = Folder() / "download";
  for (const bool announced : {true, false}) {
    for (const bool toFile : {false, true}) {
      SCOPED_TRACE(testing::Message() << "announced " << announced << ", to a file " << toFile);
      const HttpOptions options{
          .Url = _server.Url("/a"), .MaxBodyBytes = Bound, .DownloadPath = toFile ? file : ""};
      // 65536 / 1024 = 64 copies, which is exactly the bound and must still be accepted.
      _server.Serve("/a", {.Body = block, .AnnouncesLength = announced, .Copies = Bound / block.size()});
      EXPECT_TRUE(Fetch(options).Succeeded());
      EXPECT_EQ(exists(file), toFile);
      // Cleared away, so that the check further down speaks of the second request alone.
      std::filesystem::remove(file);

      // A hundred megabytes, of which the server sends no more than the client reads.
      _server.Serve("/a", {.Body = block, .AnnouncesLength = announced, .Copies = 100 << 10});
      const HttpResponse refused = Fetch(options);
      EXPECT_EQ(refused.Error, HttpRequest::TooLargeError);
      // The piece that crosses the bound is dropped whole, so what is kept can be less than the
      // bound but not more.
      EXPECT_LE(refused.Body.size(), Bound);
      EXPECT_FALSE(exists(file));
    }
  }
  // One byte more than the 4 MiB that apply when the options name no bound.
  _server.Serve("/a", {.Body = std::string((4 << 20) + 1, 'x')});
  EXPECT_EQ(Fetch({.Url = _server.Url("/a")}).Error, HttpRequest::TooLargeError) << "a JSON answer's bound";
  // Curl has a bound of its own for headers and reports this as a lack of memory, which the
  // transfer has to put into clearer words.
  _server.Serve("/a", {.Headers = {{"x-padding", std::string(8 << 20, 'h')}}});
  EXPECT_EQ(Fetch({.Url = _server.Url("/a")}).Error, HttpRequest::HeadersTooLargeError);
}

TEST_F(HttpRequestTest, NeverDownloadsThroughALink) {
  const auto letter = Folder() / "letter";
  // WriteFile returns an error, so false means that it worked.
  ASSERT_FALSE(WriteFile(letter, AsBytes("the user's")));
  std::filesystem::create_symlink(letter, Folder() / "download");
  _server.Serve("/a", {200, "there"});
  // The path is a link to the letter. The request has to fail, and the letter must be neither
  // overwritten nor emptied.
  EXPECT_TRUE(Fetch({.Url = _server.Url("/a"), .DownloadPath = Folder() / "download"}).IsNetworkError);
  EXPECT_EQ(ReadTextFile(letter), "the user's");
}

TEST_F(HttpRequestTest, ReachesOnlyWhatItWasAllowedTo) {
  const std::string file = Folder() / "secret";
  ASSERT_FALSE(WriteFile(file, AsBytes("local")));
  _server.Serve("/a", {200, "there"});
  _server.Serve("/web", {.Status = 302, .Headers = {{"Location", _server.Url("/a")}}});
  // The request to this path does reach the server; it is the step from there to the local file
  // that must fail.
  _server.Serve("/file", {.Status = 302, .Headers = {{"Location", "file://" + file}}});

  // In turn: a redirection to a file, a file address, a bare path, and a web address without its
  // scheme. Local files are not allowed here, so the last three fail before any exchange.
  for (const std::string& url :
       {_server.Url("/file"), "file://" + file, file, Replace(_server.Url("/a"), "http://", "")}) {
    EXPECT_TRUE(Fetch({.Url = url}).IsNetworkError) << url;
  }
  // The line break in the value would start a second header, "c", so the request is refused whole.
  EXPECT_TRUE(Fetch({.Url = _server.Url("/a"), .Headers = {{"a", "b\r\nc: d"}}}).IsNetworkError);
  // Neither the address without a scheme nor the request with the bad header may have been sent.
  // Checked before the redirection below, which does ask for this path.
  EXPECT_THAT(_server.Requests("/a"), testing::IsEmpty());

  const HttpResponse followed = Fetch({.Url = _server.Url("/web")});
  EXPECT_EQ(followed.Text(), "there");
  // The headers are those of the last answer, with none left over from the redirection.
  EXPECT_FALSE(followed.Headers.Find("Location"));
  // Read without running a frame, since a local file is in the response when the constructor
  // returns.
  EXPECT_EQ(HttpRequest({.Url = "file://" + file, .AllowLocalFile = true}).Response().Text(), "local");
}

// Another port of the same address is another origin, as another host is.
TEST_F(HttpRequestTest, TakesTheRequestsHeadersAndBodyAlongOnlyWithinItsOrigin) {
  LoopbackServer elsewhere;
  _server.Serve("/there", {200, "here"});
  elsewhere.Serve("/there", {200, "elsewhere"});
  // The second replaces a header that curl or the system could send by itself, so it too must be
  // seen to stay behind.
  const HttpHeaders ids{{"x-mirel-vuid", "user-1"}, {"user-agent", "app-7/1.0"}};
  const struct {
    const char* Name;
    HttpMethod Method;
    int Status;
    bool IsOtherOrigin;
    std::string_view Error;  // Empty when followed.
    const char* Verb;        // As the target saw it.
  } cases[] = {
      {"302 GET, same origin", HttpMethod::Get, 302, false, "", "GET"},
      {"307 POST, same origin", HttpMethod::Post, 307, false, "", "POST"},
      {"302 POST, same origin", HttpMethod::Post, 302, false, "", "GET"},
      {"302 GET, other origin", HttpMethod::Get, 302, true, "", "GET"},
      {"307 GET, other origin", HttpMethod::Get, 307, true, "", "GET"},
      {"307 POST, other origin", HttpMethod::Post, 307, true, HttpRequest::ForeignRedirectError, nullptr},
      {"302 POST, other origin", HttpMethod::Post, 302, true, HttpRequest::ForeignRedirectError, nullptr},
      {"308 PUT, other origin", HttpMethod::Put, 308, true, HttpRequest::ForeignRedirectError, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    LoopbackServer& target = c.IsOtherOrigin ? elsewhere : _server;
    // The servers keep the requests of earlier cases, so what counts is the growth from here.
    const size_t before = target.Requests("/there").size();
    _server.Serve("/go", {.Status = c.Status, .Headers = {{"Location", target.Url("/there")}}});
    const HttpResponse response =
        Fetch({.Method = c.Method, .Url = _server.Url("/go"), .Headers = ids, .Body = ToBytes("signed")});
    EXPECT_EQ(response.Error, c.Error);
    const std::vector<ServedRequest> seen = target.Requests("/there");
    if (!c.Verb) {
      // An unchanged count shows that the other origin was never asked, not merely that its answer
      // was dropped.
      EXPECT_EQ(seen.size(), before) << "the post went on";
      // The response keeps the status of the redirection that was refused.
      EXPECT_EQ(response.Code, c.Status);
      EXPECT_TRUE(HttpRequest::IsRedirectFailure(response));
      continue;
    }
    ASSERT_EQ(seen.size(), before + 1);
    EXPECT_EQ(response.Text(), c.IsOtherOrigin ? "elsewhere" : "here");
    EXPECT_EQ(seen.back().Method, c.Verb);
    EXPECT_EQ(seen.back().Body, std::string_view(c.Verb) == "POST" ? "signed" : "");
    for (const auto& [name, value] : ids)
      EXPECT_EQ(seen.back().Headers.Find(name), c.IsOtherOrigin ? std::nullopt : std::optional(value))
          << name;
  }
}

TEST_F(HttpRequestTest, EndsARedirectLoopAtTheFirstAddressAskedAgain) {
  // The shortest loop: the first address is on the list from the start, so its first redirection
  // already ends it.
  _server.Serve("/self", {.Status = 302, .Headers = {{"Location", _server.Url("/self")}}});
  _server.Serve("/a", {.Status = 307, .Headers = {{"Location", _server.Url("/b")}}});
  // Sends the request back by a path without a host, which must be resolved before it can match
  // the full address asked at first. The body is there to show that a redirection's content does
  // not end up in the response.
  _server.Serve("/b", {.Status = 301, .Body = std::string(1000, 'x'), .Headers = {{"Location", "/a"}}});
  for (const std::string path : {"/self", "/a"}) {
    const HttpResponse response = Fetch({.Url = _server.Url(path)});
    EXPECT_EQ(response.Error, HttpRequest::RedirectLoopError) << path;
    EXPECT_TRUE(response.Body.empty());
  }
  // One request each: the loop is seen before an address is asked again, not after.
  EXPECT_EQ(_server.Requests("/self").size(), 1u);
  EXPECT_EQ(_server.Requests("/a").size(), 1u);
  EXPECT_EQ(_server.Requests("/b").size(), 1u);

  // Twelve hops, two more than are followed, so that the chain cannot end in a missing page before
  // the bound is met.
  for (int hop = 0; hop < 12; ++hop) {
    _server.Serve(fmt::format("/hop{}", hop),
                  {.Status = 302, .Headers = {{"Location", _server.Url(fmt::format("/hop{}", hop + 1))}}});
  }
  EXPECT_EQ(Fetch({.Url = _server.Url("/hop0")}).Error, HttpRequest::TooManyRedirectsError);
  // The first request and ten redirections reach hop 10; its answer would be the eleventh
  // redirection, so hop 11 is never asked.
  EXPECT_EQ(_server.Requests("/hop10").size(), 1u);
  EXPECT_TRUE(_server.Requests("/hop11").empty());
}

TEST_F(HttpRequestTest, SpeaksTlsWithAServerItTrusts) {
  // Made for this test and unknown to the system, so the exchange succeeds because
  // TrustedAuthorities names its certificate.
  const CertificateAuthority authority(Folder().Path());
  LoopbackServer server(authority.Issue("server"));
  server.Serve("/a", {200, "secure"});
  const HttpResponse response =
      Fetch({.Url = server.Url("/a"), .TrustedAuthorities = authority.CertificateFile()});
  EXPECT_EQ(response.Error, "");
  EXPECT_EQ(response.Text(), "secure");
}

TEST_F(HttpRequestTest, SendsNothingToAServerItCannotTrust) {
  const CertificateAuthority authority(Folder().Path());
  const std::filesystem::path& trusted = authority.CertificateFile();
  // Each case has one thing wrong. Where the authority is trusted, the certificate's host or dates
  // must be what fails; where the path is empty, the system's authorities are used and do not know
  // the issuer.
  const std::tuple<std::string, ServerIdentity, std::filesystem::path> cases[] = {
      {"self-signed", CertificateAuthority::SelfSigned(Folder().Path(), "self"), trusted},
      {"self-signed, system authorities", CertificateAuthority::SelfSigned(Folder().Path(), "self2"), ""},
      {"unknown authority", authority.Issue("unknown"), ""},
      {"another host", authority.Issue("elsewhere", {.Hosts = "DNS:elsewhere.test,IP:127.0.0.2"}), trusted},
      {"expired", authority.Issue("expired", {.FirstDay = -30, .LastDay = -1}), trusted},
      {"not yet valid", authority.Issue("early", {.FirstDay = 1, .LastDay = 30}), trusted},
  };
  for (const auto& [name, identity, authorities] : cases) {
    SCOPED_TRACE(name);
    // A new server for each identity, so the requests counted below belong to this case.
    LoopbackServer server(identity);
    server.Serve("/a", {200, "secure"});
    const HttpResponse response = Fetch({.Url = server.Url("/a"), .TrustedAuthorities = authorities});
    EXPECT_TRUE(response.IsNetworkError);
    EXPECT_FALSE(response.Succeeded());
    // With no status and nothing recorded by the server, the exchange must have ended in the
    // handshake, before the request with its headers was sent.
    EXPECT_EQ(response.Code, 0);
    EXPECT_EQ(response.Text(), "");
    EXPECT_THAT(server.Requests("/a"), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace plumbay
