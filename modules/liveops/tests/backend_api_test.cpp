/*
 * Runs the backend API against a service on a loopback server and checks what reaches its
 * callbacks. Config and Cdns each send one request, run the network until it is quiet and fold
 * whichever callback came into one string, which the tests compare. The tests set the service's
 * answer before they ask.
 */
#include <gmock/gmock.h>

#include "modules/backend/engine_web_request_provider.h"
#include "modules/liveops/backend/live_ops_backend_api.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/live_ops_service.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class BackendApiTest : public EngineTest {
 protected:
  // As the settings come: no time limit for the service's requests.
  BackendApiTest() {
    // The 100100 given here is what the service later sees in the x-mirel-vaid header.
    api.Initialize([] { return 100100; }, 0, 180, provider);
  }

  // The configuration request's outcome: the events' ids, "not modified", or the failure's code.
  std::string Config(const std::string& hash) {
    // Stays unset until a callback runs, so a request that is never answered shows up as "<no
    // answer>" and not as an empty result. The callbacks hold it by reference, so the network has
    // to be run before this method returns.
    std::optional<std::string> outcome;
    api.RequestConfig(
        service.Link() + std::string(LiveOpsService::ConfigPath) + "?banner_type=standard", hash, "1.1.0",
        [&](const IFallbackData& failure) { outcome = "failure " + std::to_string(failure.Code()); },
        [&](std::shared_ptr<LiveOpsConfig> config, const std::string& etag) {
          // A null configuration is no failure: it stands for "not modified", and the hash comes
          // with it.
          if (!config) {
            outcome = "not modified " + etag;
            return;
          }
          outcome = "events";
          // Entries are dereferenced unchecked, so null ones must be gone by the time the callback
          // gets the list.
          for (const auto& entry : *config->content) outcome->append(" " + std::to_string(entry->id));
          outcome->append(" hash " + etag);
        });
    EXPECT_TRUE(RunNetworkUntilQuiet());
    return outcome.value_or("<no answer>");
  }

  std::string Cdns() {
    std::optional<std::string> outcome;
    api.RequestCdn(
        service.Link() + std::string(LiveOpsService::CoordPath), "",
        [&](const IFallbackData& failure) {
          // Failures that carry the server's own code and message are told from the rest by their
          // type; the rest become "exception".
          const auto* server = dynamic_cast<const ServerFallbackData*>(&failure);
          outcome = server ? std::to_string(server->ServerCode) + " " + server->Message : "exception";
        },
        [&](std::optional<std::vector<std::string>> urls, const std::string& /*hash*/) {
          outcome = urls ? Join(*urls, ",") : "not modified";
        });
    EXPECT_TRUE(RunNetworkUntilQuiet());
    return outcome.value_or("<no answer>");
  }

  // The order matters: the service refers to the server, and members are destroyed in reverse, so
  // the API and its provider go before the service and the server they talk to.
  LoopbackServer server;
  LiveOpsService service{server};
  std::shared_ptr<EngineWebRequestProvider> provider = std::make_shared<EngineWebRequestProvider>();
  LiveOpsSubControllerBackendApi api;
};

TEST_F(BackendApiTest, AFreshInstallAsksWithItsHeadersAndSendsNoSavedHash) {
  // The null between 5 and 6 must be dropped without failing the whole answer.
  service.SetConfig(R"({"content": [{"id": 5}, null, {"id": 6}]})", "h1");
  EXPECT_EQ(Config(""), "events 5 6 hash h1");
  EXPECT_EQ(Config("h1"), "events 5 6 hash h1");
  const auto requests = service.Requests(LiveOpsService::ConfigPath);
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].Target, "/liveops/api/v1/event?banner_type=standard");
  EXPECT_EQ(requests[0].Headers.Find("x-mirel-vaid"), "100100");
  EXPECT_EQ(requests[0].Headers.Find("x-mirel-module-version"), "3.0.5");
  EXPECT_EQ(requests[0].Headers.Find("x-mirel-version"), "1.1.0");
  EXPECT_EQ(requests[0].Headers.Find("etag"), "new");
  EXPECT_EQ(requests[1].Headers.Find("etag"), std::nullopt);
  EXPECT_EQ(api.OpenRequestCount(), 0U);
}

TEST_F(BackendApiTest, AnAnswerWithoutADocumentIsAFailure) {
  // An empty body, a JSON null, null content and broken JSON all give 10003, while an empty list
  // is a valid answer with no events, hence "events" with no ids before the hash.
  const struct {
    const char* body;
    std::string outcome;
  } cases[] = {
      {"", "failure 10003"},
      {"null", "failure 10003"},
      {R"({"content": null})", "failure 10003"},
      {"{", "failure 10003"},
      {R"({"content": []})", "events hash h"},
  };
  for (const auto& test : cases) {
    service.SetConfig(test.body, "h");
    EXPECT_EQ(Config("h"), test.outcome) << test.body;
  }
  // Status 304 takes the success path and hands back the hash the caller sent, "saved"; status 500
  // is a failure with a code of its own, 10005.
  service.FailWithStatus(LiveOpsService::ConfigPath, 304);
  EXPECT_EQ(Config("saved"), "not modified saved");
  service.FailWithStatus(LiveOpsService::ConfigPath, 500);
  EXPECT_EQ(Config("saved"), "failure 10005");
}

TEST_F(BackendApiTest, ACdnListAnswerMustHoldAList) {
  service.SetCdns({"http://a", "http://b"}, "c1");
  EXPECT_EQ(Cdns(), "http://a,http://b");
  EXPECT_EQ(service.Requests(LiveOpsService::CoordPath)[0].Headers.Find("keep-alive"), "timeout=0, max=1000");
  // Both answers come with status 200, so the failure is read from the body: the errors are joined
  // by a line break into "a\nb", and a success without a result gets the same code, 1001, with its
  // own message.
  service.Then(LiveOpsService::CoordPath, {200, R"({"success": false, "errors": ["a", "b"]})"});
  EXPECT_EQ(Cdns(), "1001 a\nb");
  service.Then(LiveOpsService::CoordPath, {200, R"({"success": true})"});
  EXPECT_EQ(Cdns(), "1001 result is null");
  service.Then(LiveOpsService::CoordPath, {200, "not json"});
  EXPECT_EQ(Cdns(), "exception");
}

TEST_F(BackendApiTest, DisposeAbortsWhatIsOpen) {
  // Both requests are left without an answer, so they are still open when Dispose is called.
  service.Fail(LiveOpsService::ConfigPath, Failure::Silent, 2);
  int answers = 0;
  for (int i = 0; i < 2; ++i) {
    api.RequestConfig(
        service.Link() + std::string(LiveOpsService::ConfigPath), "", "1",
        [&](const IFallbackData&) { ++answers; },
        [&](std::shared_ptr<LiveOpsConfig>, const std::string&) { ++answers; });
  }
  EXPECT_EQ(api.OpenRequestCount(), 2U);
  api.Dispose();
  EXPECT_EQ(api.OpenRequestCount(), 0U);
  service.Release();
  // Half a second more gives a late callback the time to arrive; the count must still be 0, for
  // failures as well as successes.
  RunFor(0.5);
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace plumbay
