#include "tests/module_servers/scripted_service.h"

#include "tests/http_support/certificate_authority.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/tests/service_test.h"

namespace plumbay {
namespace {

class ScriptedServiceTest : public ServiceTest {
 protected:
  ScriptedServiceTest() {
    _cdn.Put("/file", ToBytes(File));
    _cdn.Put("/second", ToBytes(File));
  }

  // Ten bytes, so that half the body is exactly "01234".
  static constexpr std::string_view File = "0123456789";
  CdnService _cdn{_server};
};

TEST_F(ScriptedServiceTest, RecordsEveryRequestInTheOrderItCame) {
  Get(_cdn.Url("/file?v=2"), {{"x-mirel-vaid", "7"}});
  // Nothing was put at this path, so it answers 404, and yet it must appear in the history.
  Post(_cdn.Url("/other"), "body");

  const std::vector<ReceivedRequest> history = _cdn.History();
  ASSERT_EQ(history.size(), 2);
  EXPECT_EQ(history[0].Path, "/file");
  EXPECT_EQ(history[0].Request.Method, "GET");
  EXPECT_EQ(history[0].Request.Target, "/cdn/file?v=2");
  EXPECT_EQ(history[0].Request.Headers.Find("x-mirel-vaid"), "7");
  EXPECT_EQ(history[1].Path, "/other");
  EXPECT_EQ(history[1].Request.Method, "POST");
  EXPECT_EQ(history[1].Request.Body, "body");
  // Counted under "/file" although it was asked with "?v=2", because the recorded path leaves the
  // query out.
  EXPECT_EQ(_cdn.Requests("/file").size(), 1);
}

TEST_F(ScriptedServiceTest, ScriptedAnswersComeFirstInTurnThenTheUsualOne) {
  _cdn.Then("/file", {.Status = 200, .Body = "scripted"});
  _cdn.FailWithStatus("/file", 503, 2);
  // A path with no usual answer can be scripted too; once the step is used up it is back to 404.
  _cdn.Then("/missing", {.Status = 200, .Body = "once"});

  const std::pair<int64_t, std::string> expected[] = {
      {200, "scripted"}, {503, ""}, {503, ""}, {200, "0123456789"}};
  for (const auto& [code, body] : expected) {
    const HttpResponse response = Get(_cdn.Url("/file"));
    EXPECT_EQ(response.Code, code);
    EXPECT_EQ(response.Text(), body);
  }
  EXPECT_EQ(Get(_cdn.Url("/missing")).Text(), "once");
  EXPECT_EQ(Get(_cdn.Url("/missing")).Code, 404);

  _cdn.FailWithStatus("/file", 500);
  // Drops the 500 before a request could use it, so the next one gets the file.
  _cdn.ClearScript();
  EXPECT_EQ(Get(_cdn.Url("/file")).Code, 200);
}

TEST_F(ScriptedServiceTest, EachFailureReachesTheClientAsItWouldFromAFailingServer) {
  struct Case {
    Failure failure;
    int64_t code;
    std::string body;
    bool isNetworkError;
  };
  // Silent and StallHalfway are absent because they would not finish without a release. A hang-up
  // leaves code 0, as no status ever arrived, while a cut body keeps its 200 and first 5 bytes and
  // is still a network error.
  const Case cases[] = {
      {Failure::Garbage, 200, std::string(ScriptedService::GarbageBody), false},
      {Failure::EmptyBody, 200, "", false},
      {Failure::NullJson, 200, "null", false},
      {Failure::Slow, 200, std::string(File), false},
      {Failure::CutHalfway, 200, "01234", true},
      {Failure::HangUp, 0, "", true},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(static_cast<int>(expected.failure));
    _cdn.Fail("/file", expected.failure);
    const HttpResponse response = Get(_cdn.Url("/file"));
    EXPECT_EQ(response.Code, expected.code);
    EXPECT_EQ(response.Text(), expected.body);
    EXPECT_EQ(response.IsNetworkError, expected.isNetworkError);
  }
  // Each failure was used up by its one request, so the file comes whole again.
  EXPECT_EQ(Get(_cdn.Url("/file")).Text(), File);
}

TEST_F(ScriptedServiceTest, BreaksTheConnectionOverHttpsAsWell) {
  const CertificateAuthority authority(Folder().Path());
  LoopbackServer secure(authority.Issue("server"));
  // Declared after its server and so destroyed before it, as the service's destructor still calls
  // the server.
  CdnService cdn(secure);
  cdn.Put("/file", ToBytes(File));
  cdn.Fail("/file", Failure::HangUp);
  cdn.Fail("/file", Failure::CutHalfway);
  const std::pair<int64_t, std::string> expected[] = {{0, ""}, {200, "01234"}, {200, std::string(File)}};
  for (const auto& [code, body] : expected) {
    // The certificate comes from the test's own authority, so the client has to be told to trust
    // it.
    const HttpResponse response =
        Fetch({.Url = cdn.Url("/file"), .TrustedAuthorities = authority.CertificateFile()});
    EXPECT_EQ(response.Code, code);
    EXPECT_EQ(response.Text(), body);
  }
}

TEST_F(ScriptedServiceTest, SilenceAndStallsLastUntilTheServerIsReleased) {
  // On two paths, since two requests at once may arrive in either order.
  _cdn.Fail("/file", Failure::Silent);
  _cdn.Fail("/second", Failure::StallHalfway);
  // The two requests are open at once; nothing here waits for the first before the second starts.
  const HttpRequest silent({.Url = _cdn.Url("/file")});
  const HttpRequest stalled({.Url = _cdn.Url("/second")});
  ASSERT_TRUE(RunNetworkUntil([&] { return stalled.DownloadedBytes() == File.size() / 2; }));
  // Lets the network run on after the first 5 bytes, to show that neither request moves without a
  // release.
  RunFor(1);
  EXPECT_FALSE(silent.IsDone() || stalled.IsDone());
  EXPECT_EQ(stalled.DownloadedBytes(), File.size() / 2);

  _cdn.Release();
  ASSERT_TRUE(RunNetworkUntil([&] { return silent.IsDone() && stalled.IsDone(); }));
  // The silent step sets no status or body of its own, so once released it arrives as an empty
  // 200.
  EXPECT_EQ(silent.Response().Code, 200);
  EXPECT_EQ(silent.Response().Text(), "");
  EXPECT_EQ(stalled.Response().Text(), File);
}

TEST_F(ScriptedServiceTest, AServiceThatIsGoneAnswers404) {
  auto other = std::make_unique<CdnService>(_server, "/other");
  other->Put("/file", ToBytes("x"));
  const std::string url = other->Url("/file");
  EXPECT_EQ(Get(url).Code, 200);
  // The destructor gives the prefix back, after which the server itself answers 404 there.
  other.reset();
  EXPECT_EQ(Get(url).Code, 404);
}

}  // namespace
}  // namespace plumbay
