/*
 * Drives the backend API against a loopback server and checks three requests: the list of CDN
 * addresses, the month catalogue and the server's date. The fixture scripts the server's replies,
 * sends a request through a helper that runs the network until a callback fires, and hands back
 * what the callback received. The tests then compare that outcome with the headers the server saw
 * and with the analytics events that were recorded. Events pile up across requests, so loops call
 * Forget before each case.
 */
#include <gmock/gmock.h>

#include "engine/net/http_request.h"
#include "modules/core/json/json_provider.h"
#include "modules/dailychallenge/backend/daily_challenge_backend_api.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/daily_challenge_service.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sent with the requests as the app's version: it comes back as "test-app/1.1.0" in the user agent
// and as 1.1.0 in x-mirel-app-version. The module version in the headers, 2.7.3, does not come
// from here.
constexpr std::string_view Version = "1.1.0";

// Groups that are known, or that cannot be read yet.
class FixedGroups : public VInitializeBase, public IMirelAbController {
 public:
  explicit FixedGroups(std::optional<std::vector<std::string>> groups) : _groups(std::move(groups)) {}
  std::optional<std::string> GetGroup(std::string_view /*testName*/) const override { return std::nullopt; }
  std::vector<std::string> ActualGroups() const override {
    // An empty optional makes the read throw instead of returning an empty list, so the request
    // code has to cope with the exception.
    if (!_groups) throw std::runtime_error("no groups yet");
    return *_groups;
  }

 private:
  void OnInitialize() override { SetInitialized(); }

  std::optional<std::vector<std::string>> _groups;
};

class ContentService : public NativeServicesTest {
 protected:
  ContentService() {
    // Has to run before the API is built, because the constructor call below takes the App and Ab
    // services.
    StartServices();
    _service.SetCdns({"https://cdn-a.test/packs", "https://cdn-b.test"}, "cdn-1");
    _service.SetServerMonth(5, 2024);
    _api = std::make_unique<DailyChallengeBackendApi>(DailyChallengeSettingsValues{.AppId = 77},
                                                      std::make_shared<LibraryJsonProvider>(), Services().App,
                                                      Services().Ab);
  }

  DailyChallengeBackendApi& Api() { return *_api; }

  // Joins the messages of the recorded dc_error events in order, each closed by ";". One string
  // comparison thus checks their number, order and text, and an empty result means no such event
  // was sent.
  std::string Messages() {
    std::string messages;
    for (const AnalyticsEvent& event : Native().Events("dc_error"))
      messages += event.Parameter("message") + ";";
    return messages;
  }

  // The defaults matter: a success leaves both codes at 0, and Urls stays empty after a failure as
  // well as after an unchanged reply, so a test tells the two apart by FailureCode or Hash.
  struct CdnOutcome {
    std::optional<std::vector<std::string>> Urls;
    std::string Hash;
    int FailureCode = 0;
    std::string FailureMessage;
    int ServerCode = 0;
  };

  // Turns the two-callback request into a plain call. The callbacks write into locals by
  // reference, so the network must run until one of them has set done before the outcome is
  // returned.
  CdnOutcome RequestCdn(const std::string& previousHash) {
    CdnOutcome outcome;
    bool done = false;
    Api().RequestCdn(
        _service.Link(), previousHash, std::string(Version),
        [&](const IFallbackData& failure) {
          outcome.FailureCode = failure.Code();
          // Only a ServerFallbackData has a message and a server code. For another kind of failure
          // the code alone is kept, and the other two fields stay at their defaults.
          if (const auto* server = dynamic_cast<const ServerFallbackData*>(&failure)) {
            outcome.FailureMessage = server->Message;
            outcome.ServerCode = server->ServerCode;
          }
          done = true;
        },
        [&](std::optional<std::vector<std::string>> urls, std::string hash) {
          outcome.Urls = std::move(urls);
          outcome.Hash = std::move(hash);
          done = true;
        });
    EXPECT_TRUE(RunNetworkUntil([&] { return done; }));
    return outcome;
  }

  struct ContentOutcome {
    std::optional<std::vector<DailyChallengeContent>> Content;
    std::string Hash;
    std::optional<ServerFallbackData> Failure;
  };

  // Works like RequestCdn, but can use another API object, for tests that need different settings
  // or groups. The month range is fixed at 2_2024 to 6_2024, and the expected headers and event of
  // the catalogue test depend on it.
  ContentOutcome RequestContent(const std::string& hash, DailyChallengeBackendApi* api = nullptr) {
    ContentOutcome outcome;
    bool done = false;
    (api != nullptr ? *api : Api())
        .RequestContent(
            _service.Link(), hash, std::string(Version), "2_2024", "6_2024",
            [&](const IFallbackData& failure) {
              if (const auto* server = dynamic_cast<const ServerFallbackData*>(&failure))
                outcome.Failure = *server;
              done = true;
            },
            [&](std::optional<std::vector<DailyChallengeContent>> content, std::string tag) {
              outcome.Content = std::move(content);
              outcome.Hash = std::move(tag);
              done = true;
            });
    EXPECT_TRUE(RunNetworkUntil([&] { return done; }));
    return outcome;
  }

  // The order of these members matters: the service is built on the server, and the API, declared
  // last, is destroyed first, while both still exist.
  LoopbackServer _server;
  DailyChallengeService _service{_server};
  std::unique_ptr<DailyChallengeBackendApi> _api;
};

// An empty previous hash sends no If-None-Match. Once the tag "cdn-1" is sent and still matches,
// the list arrives as nullopt, which means "keep what you have" and must not be confused with an
// empty list. The tag is handed back in both cases.
TEST_F(ContentService, TheCdnListComesWithItsTagOrNotAtAllWhenUnchanged) {
  CdnOutcome fresh = RequestCdn("");
  EXPECT_THAT(fresh.Urls.value(), ElementsAre("https://cdn-a.test/packs", "https://cdn-b.test"));
  EXPECT_EQ(fresh.Hash, "cdn-1");
  const ServedRequest request = _service.Requests(DailyChallengeService::CoordPath).back();
  EXPECT_EQ(request.Headers.Find("user-agent"), "test-app/1.1.0");
  EXPECT_EQ(request.Headers.Find("keep-alive"), "timeout=0, max=1000");
  EXPECT_EQ(request.Headers.Find("If-None-Match"), std::nullopt);

  CdnOutcome unchanged = RequestCdn("cdn-1");
  EXPECT_EQ(unchanged.Urls, std::nullopt);
  EXPECT_EQ(unchanged.Hash, "cdn-1");
}

TEST_F(ContentService, ACdnReplyWithoutAListIsAnErrorOfItsOwn) {
  struct Case {
    std::string body;
    int failureCode;
    std::string message, analytics;
  };
  // An empty list is a valid answer, while a missing one is failure 10005. Several server errors
  // are joined by a line break. The analytics text holds just the start of a long body: after "8:"
  // come the first 30 of the 36 characters of the success:false reply. Broken JSON has its own
  // code, 10003, and prefix "7:".
  const std::vector<Case> cases = {
      {R"({"content":{"cdn":[]}})", 0, "", ""},
      {R"({"success":false,"errors":["a","b"]})", 10005, "a\nb",
       "8:{\"success\":false,\"errors\":[\"a\""
       ";"},
      {"{}", 10005, "result is null", "8:{};"},
      {"null", 10005, "result is null", "8:null;"},
      {"[1,", 10003, "", "7:JsonError::[1,;"},
  };
  for (const Case& c : cases) {
    Native().Forget();
    Reply reply{200, c.body};
    // The bad replies carry a tag too, so the body alone decides whether the request fails.
    reply.Headers.Set("x-mirel-etag", "cdn-2");
    _service.Then(DailyChallengeService::CoordPath, reply);
    const CdnOutcome outcome = RequestCdn("");
    EXPECT_EQ(outcome.FailureCode, c.failureCode) << c.body;
    EXPECT_EQ(outcome.FailureMessage, c.message) << c.body;
    EXPECT_EQ(Messages(), c.analytics) << c.body;
    if (c.failureCode == 0) {
      EXPECT_THAT(outcome.Urls.value(), IsEmpty());
    }
    // These replies have HTTP status 200, so 1001 marks an answer that arrived but was refused for
    // its content.
    if (c.failureCode == 10005) {
      EXPECT_EQ(outcome.ServerCode, 1001);
    }
  }
  // With an HTTP error the failure code is still 10005, but ServerCode now holds the status, 503
  // instead of 1001. Code that must tell the two apart has to look at ServerCode.
  _service.FailWithStatus(DailyChallengeService::CoordPath, 503, 6);
  const CdnOutcome failed = RequestCdn("");
  EXPECT_EQ(failed.FailureCode, 10005);
  EXPECT_EQ(failed.ServerCode, 503);
}

TEST_F(ContentService, TheCatalogueRequestSaysWhoAsksAndKeepsOnlyUsableEntries) {
  // Eight entries go in and two come out. Each of the six between them has one defect: month 13, a
  // dash for the underscore, an empty version, an empty path, a version with path steps, or a
  // version with a zero byte. That last one is built with an explicit length, since a plain
  // literal would end at the zero.
  _service.SetMonths({{"3_2024", "packs/3_2024.zor", "2024-03-01T10:20:30Z", 12},
                      {"13_2024", "p", "v", 1},
                      {"3-2024", "p", "v", 1},
                      {"4_2024", "p", "", 1},
                      {"5_2024", "", "v", 1},
                      {"4_2024", "p", "../../outside", 1},
                      {"6_2024", "p", std::string("v\0x", 3), 1},
                      {"2_2024", "packs/2", "v2", 0}},
                     "cat-1");
  const ContentOutcome outcome = RequestContent("");
  ASSERT_TRUE(outcome.Content);
  EXPECT_THAT(*outcome.Content,
              ElementsAre(DailyChallengeContent{"3_2024", "packs/3_2024.zor", "2024-03-01T10:20:30Z", 12},
                          DailyChallengeContent{"2_2024", "packs/2", "v2", 0}));
  EXPECT_EQ(outcome.Hash, "cat-1");
  // There are seven messages for six dropped entries, because award_id=0 is reported although its
  // entry, 2_2024, is kept. The zero byte does not show in the report: "v\0x" is told as "vx". The
  // messages follow the order of the entries.
  EXPECT_EQ(Messages(),
            "5:month=13;5:date=3-2024;5:updated_at=;5:dc_path=;5:updated_at=../../outside;5:updated_at=vx;"
            "5:award_id=0;");
  // The event writes months year first and padded to two digits, so the requested "2_2024" becomes
  // "2024_02".
  EXPECT_THAT(
      Native().EventParameters("dc_download_catalog_finish"),
      ElementsAre(R"({"from":"2024_02","to":"2024_06","success":1,"error":"","module_ver":"2.7.3"})"));

  const HttpHeaders headers = _service.Requests(DailyChallengeService::ContentPath).back().Headers;
  std::vector<std::string> names;
  for (const auto& [name, value] : headers) {
    if (name.starts_with("x-mirel") || name == "user-agent") names.push_back(name + "=" + value);
  }
  // A superset check, so further x-mirel headers do not break the test. The 77 is the AppId given
  // in the fixture's constructor.
  EXPECT_THAT(names,
              testing::IsSupersetOf({"x-mirel-from=2_2024", "x-mirel-to=6_2024", "x-mirel-status=published",
                                     "x-mirel-platform=android", "x-mirel-vaid=77", "x-mirel-vuid=test-user",
                                     "x-mirel-app-version=1.1.0", "x-mirel-module-version=2.7.3",
                                     "x-mirel-screen-resolution=1080x2340", "user-agent=test-app/1.1.0"}));

  Native().Forget();
  const ContentOutcome unchanged = RequestContent("cat-1");
  EXPECT_EQ(unchanged.Content, std::nullopt);
  EXPECT_EQ(unchanged.Hash, "cat-1");
  // An unchanged catalogue counts as a successful download in analytics, even though no content is
  // delivered.
  EXPECT_EQ(Native().Events("dc_download_catalog_finish").at(0).Parameter("success"), "1");
}

// Two groups are joined with a comma into "dc_b,speed_a". When reading them throws, the header is
// left out and the catalogue is still fetched, so unreadable groups must not fail the request.
TEST_F(ContentService, TheCatalogueRequestNamesTheAbGroupsWhenTheyCanBeRead) {
  _service.SetMonths({}, "");
  const struct {
    std::optional<std::vector<std::string>> Groups;
    std::optional<std::string> Header;
  } cases[] = {{std::vector<std::string>{"dc_b", "speed_a"}, "dc_b,speed_a"}, {std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    DailyChallengeBackendApi api(DailyChallengeSettingsValues{}, std::make_shared<LibraryJsonProvider>(),
                                 Services().App, std::make_shared<FixedGroups>(c.Groups));
    EXPECT_TRUE(RequestContent("", &api).Content);
    EXPECT_EQ(_service.Requests(DailyChallengeService::ContentPath).back().Headers.Find("x-mirel-ab"),
              c.Header);
  }
}

// The same entry is sent to both APIs. With UseLocalZor it survives, giving a size of 1; with the
// fixture's settings it is dropped and the list is empty, though still a success.
TEST_F(ContentService, AnEmptyPackPathIsAllowedOnlyWithLocalPacks) {
  _service.SetMonths({{"5_2024", "", "v", 1}}, "");
  DailyChallengeBackendApi local(DailyChallengeSettingsValues{.UseLocalZor = true},
                                 std::make_shared<LibraryJsonProvider>(), Services().App, Services().Ab);
  EXPECT_EQ(RequestContent("", &local).Content.value().size(), 1U);
  EXPECT_THAT(RequestContent("").Content.value(), IsEmpty());
}

TEST_F(ContentService, ACatalogueWithoutAnyAnswerReportsATimeout) {
  _service.Fail(DailyChallengeService::ContentPath, Failure::HangUp, 6);
  const ContentOutcome outcome = RequestContent("");
  ASSERT_TRUE(outcome.Failure);
  // No HTTP reply came, so there is no status to pass on and the code is 0. The event words this
  // as "timeout", although the server closed the connection.
  EXPECT_EQ(outcome.Failure->ServerCode, 0);
  EXPECT_EQ(outcome.Failure->Url, _service.Link() + "/api/v1/dc-content");
  EXPECT_EQ(Native().Events("dc_download_catalog_finish").at(0).Parameter("error"), "timeout");
}

// Each is told as a failed download of the request, in its own words; the content request's event stays as
// it was.
TEST_F(ContentService, AnAnswerThatCannotBeTakenIsReportedForEachRequest) {
  // 1 << 20 is 1,048,576 bytes, and 200 copies make a body of 209,715,200. The header case below
  // uses 8 << 20, or 8,388,608 characters, in a single header.
  const std::string megabyte(1 << 20, 'x');
  const struct {
    const char* Name;
    Reply Answer;
    std::string_view Message;
  } answers[] = {
      {"200 MB", {.Body = megabyte, .Copies = 200}, HttpRequest::TooLargeError},
      {"8 MiB header",
       {.Headers = {{"x-padding", std::string(8 << 20, 'h')}}},
       HttpRequest::HeadersTooLargeError},
  };
  for (const auto& answer : answers) {
    for (const std::string_view path : {DailyChallengeService::CoordPath, DailyChallengeService::ContentPath,
                                        DailyChallengeService::DatePath}) {
      SCOPED_TRACE(std::string(answer.Name) + " " + std::string(path));
      Native().Forget();
      _service.Then(path, answer.Answer);
      if (path == DailyChallengeService::CoordPath) {
        EXPECT_FALSE(RequestCdn("").Urls);
      } else if (path == DailyChallengeService::ContentPath) {
        EXPECT_TRUE(RequestContent("").Failure);
      } else {
        bool done = false;
        // This request has one callback for success and failure alike, so the wait shows just that
        // it ended; the report checked below shows how.
        Api().RequestServerTime(_service.Link(), std::string(Version), [&](auto) { done = true; });
        ASSERT_TRUE(RunNetworkUntil([&] { return done; }));
      }
      const auto reports = Native().Events("game_handled_exception");
      // Exactly one report is expected per request. The check is an ASSERT because the lines below
      // index the first element.
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0].Parameter("module"), "dailychallenge");
      // The source is the path without its leading slash, "api/v1/dc-content" for the catalogue,
      // while the object below is the full address.
      EXPECT_EQ(reports[0].Parameter("source"), path.substr(1));
      EXPECT_EQ(reports[0].Parameter("reason"), "download_error");
      EXPECT_EQ(reports[0].Parameter("object"), _service.Link() + std::string(path));
      EXPECT_EQ(reports[0].Parameter("message"), answer.Message);
    }
  }
}

// The catalogue's request names the player; a server that sends it elsewhere gets it there without them.
TEST_F(ContentService, ARedirectionToAnotherHostCarriesNoneOfThePlayersIds) {
  LoopbackServer elsewhere;
  elsewhere.Serve("/list", {200, "[]"});
  _service.Then(DailyChallengeService::ContentPath,
                {.Status = 302, .Headers = {{"Location", elsewhere.Url("/list")}}});
  // A bare "[]" is a valid, empty catalogue, so this also shows that the redirect was followed to
  // its end.
  EXPECT_THAT(RequestContent("").Content.value(), IsEmpty());
  ASSERT_EQ(elsewhere.Requests("/list").size(), 1u);
  const HttpHeaders seen = elsewhere.Requests("/list").front().Headers;
  for (const char* name : {"x-mirel-vuid", "x-mirel-vaid", "user-agent", "x-mirel-ab"})
    EXPECT_EQ(seen.Find(name), std::nullopt) << name;
  // The first server did receive the player's id. Without this check, the test would also pass if
  // the id were never sent at all.
  EXPECT_EQ(_service.Requests(DailyChallengeService::ContentPath).back().Headers.Find("x-mirel-vuid"),
            "test-user");
}

TEST_F(ContentService, TheServerMonthIsDeliveredOnlyWhenItNamesAMonth) {
  struct Case {
    std::string body;
    std::optional<int> month;
    std::string analytics;
  };
  // Month 0 and the years 0 and 10000 are refused without a dc_error event, and so is an empty
  // body. Only broken JSON is reported, with the body before the error name, the reverse of the
  // CDN request's order.
  for (const Case& c :
       {Case{R"({"month":12,"year":2024})", 12, ""}, Case{R"({"month":0,"year":2024})", {}, ""},
        Case{R"({"month":3,"year":0})", {}, ""}, Case{R"({"month":3,"year":10000})", {}, ""},
        Case{"[oops", {}, "1:[oops::JsonError;"}, Case{"", {}, ""}}) {
    Native().Forget();
    _service.Then(DailyChallengeService::DatePath, Reply{200, c.body});
    bool done = false;
    std::optional<ServerTime> received;
    Api().RequestServerTime(_service.Link(), std::string(Version), [&](std::optional<ServerTime> time) {
      received = time;
      done = true;
    });
    ASSERT_TRUE(RunNetworkUntil([&] { return done; }));
    // The callback runs even when the date is unusable, but then with nullopt, so a caller waiting
    // for it is not left hanging.
    EXPECT_EQ(received ? std::optional<int>(received->month) : std::nullopt, c.month) << c.body;
    EXPECT_EQ(Messages(), c.analytics) << c.body;
  }
}

TEST_F(ContentService, DisposingAbortsWhatIsUnderWayAndNoCallbackFollows) {
  _service.Fail(DailyChallengeService::CoordPath, Failure::Silent);
  bool called = false;
  Api().RequestCdn(
      _service.Link(), "", std::string(Version), [&](const IFallbackData&) { called = true; },
      [&](auto, auto) { called = true; });
  // Gives the request time to get under way before Dispose. The server is released only
  // afterwards, so a late answer would have its chance to reach a callback before the network
  // falls quiet.
  RunFor(0.5);
  Api().Dispose();
  _service.Release();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_FALSE(called);
}

TEST(ContentRecords, CatalogueEntriesSortByYearThenByMonthAsText) {
  std::vector<DailyChallengeContent> contents = {
      {"1_2024"}, {"10_2024"}, {"9_2024"}, {"12_2023"}, {"2_2024"}};
  SortContents(contents);
  std::vector<std::string> dates;
  for (const auto& content : contents) dates.push_back(content.date);
  // Both keys run downwards: 2024 comes before 2023, and within a year the months compare as text,
  // not as numbers. "9" is greater than "2", "2" than "10", and "10" than its own prefix "1", so
  // October lands between February and January.
  EXPECT_THAT(dates, ElementsAre("9_2024", "2_2024", "10_2024", "1_2024", "12_2023"));
}

TEST(ContentRecords, APackPathIsJoinedToItsBaseAndNeverReplacesIt) {
  struct Case {
    std::string base, path, url;
  };
  // Exactly one slash ends up between the parts, whichever side brought one. All leading slashes
  // of the path go, so "//elsewhere.test/x" cannot name a new host, and a full address is merely
  // appended as text below the base.
  for (const Case& c :
       {Case{"https://cdn.test/packs", "3_2024.zor", "https://cdn.test/packs/3_2024.zor"},
        Case{"https://cdn.test/packs/", "/3_2024.zor", "https://cdn.test/packs/3_2024.zor"},
        Case{"https://cdn.test", "https://elsewhere.test/x", "https://cdn.test/https://elsewhere.test/x"},
        Case{"https://cdn.test", "//elsewhere.test/x", "https://cdn.test/elsewhere.test/x"}}) {
    EXPECT_EQ(DailyChallengeBackendApi::JoinUrl(c.base, c.path), c.url);
  }
}

}  // namespace
}  // namespace plumbay
