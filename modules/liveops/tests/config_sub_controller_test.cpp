/*
 * Runs the configuration sub-controller against a loopback HTTP server and a preferences-backed
 * store. A test scripts the server's answer, asks for a configuration and pumps the network; the
 * fixture's callback turns each delivered document into a report, and the expectations compare
 * those reports with the requests the server received. Store, backend and group provider outlive
 * the controller, so rebuilding only the controller plays a second launch over the same saved
 * data. The URL builder has a plain test of its own, without the fixture.
 */
#include "modules/liveops/backend/config_sub_controller.h"

#include <gmock/gmock.h>

#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/liveops/backend/url_builder.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/live_ops_service.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

// Gives the same answer for whichever test name is asked. While Group is unset there is no group,
// and the request then carries no "ab" parameter.
struct FixedGroup : IMirelAbProvider {
  std::optional<std::string> GetGroup(std::string_view /*testName*/) const override { return Group; }
  std::optional<std::string> Group;
};

struct Report {
  std::vector<int> ids;
  bool isFromCache;
  bool isChanged;
  bool operator==(const Report&) const = default;
};
// Found by GoogleTest through argument-dependent lookup. It prints the number of ids, not the ids,
// so two unequal reports can look alike in a failure message.
void PrintTo(const Report& report, std::ostream* out) {
  *out << report.ids.size() << " events, cache " << report.isFromCache << ", changed " << report.isChanged;
}

class ConfigSubControllerTest : public NativeServicesTest {
 protected:
  ConfigSubControllerTest() {
    backend->Initialize([] { return 100100; }, 0, 180, std::make_shared<EngineWebRequestProvider>());
    Start();
  }

  // Replaces the controller but leaves reports as they are, so a test that calls it again clears
  // them itself.
  void Start() {
    config = std::make_unique<LiveOpsSubControllerConfig>();
    config->Initialize(store, ab, backend, service.Link() + std::string(LiveOpsService::ConfigPath),
                       [this](const LiveOpsConfig& document, bool isFromCache, bool isChanged) {
                         Report report{{}, isFromCache, isChanged};
                         // Dereferences the list, so it counts on each reported document having
                         // one, even the empty document reported when nothing is saved.
                         for (const auto& entry : *document.content) report.ids.push_back(entry->id);
                         reports.push_back(report);
                       });
  }

  // An ASSERT in a helper ends only the helper; the test goes on after a failure here.
  void Answer() { ASSERT_TRUE(RunNetworkUntilQuiet()); }

  // Declared before service, which is built on it.
  LoopbackServer server;
  LiveOpsService service{server};
  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  std::shared_ptr<FixedGroup> ab = std::make_shared<FixedGroup>();
  std::shared_ptr<LiveOpsSubControllerBackendApi> backend =
      std::make_shared<LiveOpsSubControllerBackendApi>();
  std::unique_ptr<LiveOpsSubControllerConfig> config;
  std::vector<Report> reports;
};

TEST(UrlBuilder, AddsSetParametersAndEscapesValues) {
  EXPECT_EQ(UrlBuilder("http://h/e")
                .AddParameter("cached", "17")
                .AddParameter("ab", "A")
                .AddParameter("banner_type", "B")
                .Url(),
            "http://h/e?cached=17&ab=A&banner_type=B");
  // An empty value drops the whole parameter, so "ab" becomes the first one and gets the question
  // mark. In the value, & becomes %26, = becomes %3D and the space %20.
  EXPECT_EQ(UrlBuilder("http://h/e").AddParameter("cached", "").AddParameter("ab", "x&y=1 z").Url(),
            "http://h/e?ab=x%26y%3D1%20z");
  EXPECT_EQ(UrlBuilder("http://h/e").AddParameter("", "v").Url(), "http://h/e");
}

TEST_F(ConfigSubControllerTest, TheSavedConfigurationComesFirstAndThenTheServers) {
  // The server's empty list equals the empty one already reported from the store, so the second
  // report says unchanged. The id -1 adds no "cached" parameter to the address.
  service.SetConfig(R"({"content": []})", "h0");
  config->RequestCachedConfig();
  config->RequestConfig(-1, "standard", "1.1.0");
  Answer();
  EXPECT_THAT(reports, ElementsAre(Report{{}, true, true}, Report{{}, false, false}));
  EXPECT_EQ(service.Requests(LiveOpsService::ConfigPath)[0].Target,
            "/liveops/api/v1/event?banner_type=standard");

  service.SetConfig(R"({"content": [{"id": 5, "updated_at": "a"}]})", "h1");
  // A new session repeats the request without a second RequestConfig call.
  config->OnSessionChanged();
  Answer();
  EXPECT_EQ(reports.back(), (Report{{5}, false, true}));

  // The next run: the saved configuration, then the same one again, with the hash of the first.
  reports.clear();
  ab->Group = "B&C";
  Start();
  config->RequestCachedConfig();
  // Only the duration differs from what is saved, while id and updated_at are the same. That does
  // not count as a change: the report says unchanged and the stored hash stays h1 although the
  // server now sends h2.
  service.SetConfig(R"({"content": [{"id": 5, "updated_at": "a", "duration": 9}]})", "h2");
  config->RequestConfig(5, "standard", "1.1.0");
  Answer();
  EXPECT_THAT(reports, ElementsAre(Report{{5}, true, false}, Report{{5}, false, false}));
  const auto request = service.Requests(LiveOpsService::ConfigPath).back();
  EXPECT_EQ(request.Target, "/liveops/api/v1/event?cached=5&ab=B%26C&banner_type=standard");
  EXPECT_EQ(request.Headers.Find("etag"), std::nullopt);
  EXPECT_EQ(store->GetValue<LiveOpsSubControllerConfigData>(LiveOpsSubControllerConfig::SaveKey).ConfigHash,
            "h1");
}

TEST_F(ConfigSubControllerTest, NotModifiedAndClearedConfigurations) {
  service.SetConfig(R"({"content": [{"id": 5, "updated_at": "a"}]})", "h1");
  config->RequestConfig(-1, "", "1.1.0");
  Answer();
  // A 304 has no document to deliver, so the saved one is reported again, marked as cached and
  // unchanged.
  service.FailWithStatus(LiveOpsService::ConfigPath, 304);
  config->OnSessionChanged();
  Answer();
  EXPECT_EQ(reports.back(), (Report{{5}, true, false}));

  config->ClearSavedConfig();
  // Reported at once, without the network being run. With nothing saved the result is an empty
  // list that counts as changed, and the next request sends "new" as its etag.
  config->RequestCachedConfig();
  EXPECT_EQ(reports.back(), (Report{{}, true, true}));
  config->OnSessionChanged();
  Answer();
  EXPECT_EQ(service.Requests(LiveOpsService::ConfigPath).back().Headers.Find("etag"), "new");
}

TEST_F(ConfigSubControllerTest, FailuresAreRetriedFourTimesThenWaitForASession) {
  service.SetConfig(R"({"content": [{"id": 5, "updated_at": "a"}]})", "h1");
  // Six failures cover the first request, its four retries and the one request of the later
  // session. With five, that last request would succeed and reports would not stay empty.
  service.FailWithStatus(LiveOpsService::ConfigPath, 500, 6);
  config->RequestConfig(-1, "", "1.1.0");
  Answer();
  for (const double pause : LiveOpsSubControllerConfig::TriesDelays) {
    const std::size_t before = service.Requests(LiveOpsService::ConfigPath).size();
    // Stops one second short of the delay to show that no retry comes early; the next frame
    // supplies the missing second.
    FrameLoop::RunFrame(pause - 1);
    EXPECT_EQ(service.Requests(LiveOpsService::ConfigPath).size(), before) << pause;
    FrameLoop::RunFrame(1);
    Answer();
    EXPECT_EQ(service.Requests(LiveOpsService::ConfigPath).size(), before + 1) << pause;
  }
  // An hour without a sixth request shows that the retries are used up. The error event is sent
  // once for the whole series, not once per failure.
  FrameLoop::RunFrame(3600);
  Answer();
  EXPECT_EQ(service.Requests(LiveOpsService::ConfigPath).size(), 5U);
  EXPECT_EQ(Native().Events("liveops_download_error").size(), 1U);
  EXPECT_EQ(Native().Events("liveops_download_error")[0].Parameter("reason"), "config_error");
  EXPECT_TRUE(reports.empty());

  config->OnSessionChanged();
  config->OnSessionChanged();  // In flight: no second request.
  Answer();
  EXPECT_EQ(service.Requests(LiveOpsService::ConfigPath).size(), 6U);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace plumbay
