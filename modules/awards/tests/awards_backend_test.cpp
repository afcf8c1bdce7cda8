/*
 * Checks how AwardsBackendController turns calls for user awards, claimed posts, the catalogue and
 * migration into requests, and what its callbacks hear. BackendTest gives it a VNetwork and a
 * loopback AwardsService; GateTest gives it a ScriptedQueue, which a test answers by hand with the
 * status it wants. In both, callbacks append short texts to _heard, and Heard() hands them over
 * and empties the list. BackendTest's Heard() runs the network first, so a check of what is known
 * before that has to read _heard itself.
 */
#include "modules/awards/awards_backend.h"

#include "engine/net/reachability.h"
#include "engine/platform/application.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/awards/tests/scripted_queue.h"
#include "tests/http_support/network_frames.h"
#include "tests/localization_support/test_localization.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay::awards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reason = VNetworkRequestFailedReason;

class BackendTest : public AwardsTest {
 protected:
  BackendTest() {
    StartServices();
    _data->Initialize();
    _backend = std::make_shared<AwardsBackendController>(
        std::make_shared<VNetwork>(), Service<LocalizationControllerBase>(_localization.Controller), _data,
        Services().App, Services().Ab, _json, AwardsEndpoints{_service.ProfileLink(), _service.AwardsLink()});
  }

  void TearDown() override {
    _backend.reset();
    AwardsTest::TearDown();
  }

  // Puts a failure into one line that a list can be compared with. A 400 from the profile address
  // gives "failed 4 400" and the address; a failure over an unreadable body gives 0, -1 and
  // "not_set".
  std::string Failure(const VNetworkRequestFailedResult& result) {
    return Format("failed {0} {1} {2}", static_cast<int>(result.Reason), result.ResponseCode, result.Url);
  }

  void GetUserAwards() {
    _backend->GetUserAwards(
        [this](const auto& awards) {
          for (const auto& award : awards) _heard.push_back(Format("award {0} {1}", award->id, award->type));
        },
        [this](const auto& result) { _heard.push_back(Failure(result)); },
        [this] { _heard.push_back("not modified"); });
  }

  std::vector<std::string> Heard() {
    EXPECT_TRUE(RunNetworkUntilQuiet());
    return std::exchange(_heard, {});
  }

  // The body of a reply with one award, 7 of type "dc". The mark travels inside it as timestamp,
  // apart from the second argument of SetUserAwards, and is what the backend later sends as
  // x-mirel-from.
  static Bytes UserAwards(int64_t mark) {
    UserAwardsResponseModel reply;
    reply.awards.emplace(
        {std::make_shared<UserAwardsResponseAwardModel>(UserAwardsResponseAwardModel{7, "dc", 5})});
    reply.timestamp = mark;
    return AwardsSystemSerializer::Serialize(reply);
  }

  LoopbackServer _server;
  AwardsService _service{_server};
  TestLocalization _localization{"en"};
  std::shared_ptr<AwardsDataManager> _data = std::make_shared<AwardsDataManager>(_store, _json);
  std::shared_ptr<AwardsBackendController> _backend;
  std::vector<std::string> _heard;
};

TEST_F(BackendTest, TheUserAwardsGoBackFromTheLastMarkTheServerGave) {
  // The second argument is the mark for which the service answers "not modified". The first
  // request has no mark and gets the award; its body brings 42, the second request sends 42, and
  // no award comes back.
  _service.SetUserAwards(UserAwards(42), 42);
  GetUserAwards();
  EXPECT_THAT(Heard(), ElementsAre("award 7 dc"));
  GetUserAwards();
  EXPECT_THAT(Heard(), ElementsAre("not modified"));
  const auto requests = _service.Requests(AwardsService::ProfilePath);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Headers.Find("x-mirel-from"), std::nullopt);
  EXPECT_EQ(requests[1].Headers.Find("x-mirel-from"), "42");
  EXPECT_EQ(requests[0].Headers.Find("x-mirel-vuid"), "test-user");
  EXPECT_EQ(requests[0].Headers.Find("x-mirel-vaid"), "test-app");
  // The user agent is built from the app id, which is why it goes missing together with
  // x-mirel-vaid further down, when the id cannot be had.
  EXPECT_EQ(requests[0].Headers.Find("user-agent"), "test-app/" + Application::Version());
  EXPECT_EQ(requests[0].Headers.Find("Content-Type"), "application/octet-stream");

  // A mark of 0 is stored, and the next request asks for everything.
  _service.SetUserAwards(UserAwards(0), std::nullopt);
  // This request still carries the 42 from before. With no mark given to SetUserAwards the service
  // sends the whole list, whose timestamp is 0; the next request then leaves out x-mirel-from and
  // gets the award once more.
  GetUserAwards();
  EXPECT_THAT(Heard(), ElementsAre("award 7 dc"));
  GetUserAwards();
  EXPECT_THAT(Heard(), ElementsAre("award 7 dc"));
  EXPECT_EQ(_service.Requests(AwardsService::ProfilePath).back().Headers.Find("x-mirel-from"), std::nullopt);

  // An app id that the native side cannot give yet leaves it and the user agent out.
  Native().AnswerWith("GetMirelAppId", [](const NativeArguments&) -> NativeValue {
    throw std::runtime_error("not known yet");
  });
  GetUserAwards();
  EXPECT_THAT(Heard(), ElementsAre("award 7 dc"));
  const HttpHeaders headers = _service.Requests(AwardsService::ProfilePath).back().Headers;
  EXPECT_EQ(headers.Find("x-mirel-vaid"), std::nullopt);
  EXPECT_EQ(headers.Find("user-agent"), std::nullopt);
  EXPECT_EQ(headers.Find("x-mirel-vuid"), "test-user");
}

TEST_F(BackendTest, AnUnreadableReplyFailsAndAQueueFailureArrivesUnchanged) {
  // Scripted answers are used up in order. The first two arrive with status 200 but cannot be
  // read, so the failure is raised over the body and has neither code nor address; the 400 comes
  // from the queue and keeps both.
  _service.Then(AwardsService::ProfilePath, {200, ""});
  _service.Then(AwardsService::ProfilePath, {200, "garbage"});
  _service.FailWithStatus(AwardsService::ProfilePath, 400);
  // One after another, so that each meets its own answer of the script.
  for (int i = 0; i < 3; ++i) {
    GetUserAwards();
    EXPECT_TRUE(RunNetworkUntilQuiet());
  }
  EXPECT_THAT(Heard(), ElementsAre("failed 0 -1 not_set", "failed 0 -1 not_set",
                                   Format("failed 4 400 {0}", _service.ProfileLink())));
  EXPECT_TRUE(_backend->RequestsIsAllowedToUp);  // Failures never close the gate.
}

TEST_F(BackendTest, ARequestToAServerThatSendsNothingIsTriedAgain) {
  _service.SetUserAwards(UserAwards(42), 42);
  _service.Fail(AwardsService::ProfilePath, Failure::Silent);
  GetUserAwards();
  ASSERT_TRUE(RunNetworkUntil([&] { return _service.Requests(AwardsService::ProfilePath).size() == 1; }));
  // Stops 0.1 s short of the limit, counted from the arrival of the request. Nothing may be heard
  // yet, and _heard is read directly because Heard() would run the network on to the second
  // request.
  RunFor(AwardsRequests::FirstByteTimeoutSeconds - 0.1);
  EXPECT_THAT(_heard, IsEmpty());
  EXPECT_THAT(Heard(), ElementsAre("award 7 dc"));
  EXPECT_EQ(_service.Requests(AwardsService::ProfilePath).size(), 2u);
}

TEST_F(BackendTest, PostsGoOutOneAtATimeAndReportTheAcceptedAwards) {
  const auto post = [this](uint32_t id) {
    _backend->PostUserClaimedAwards({std::make_shared<UserClaimedAwardModel>(UserClaimedAwardModel{id, 300})},
                                    [this](const auto& accepted) {
                                      for (const auto& award : accepted)
                                        _heard.push_back(Format("ok {0}", award->id));
                                    });
  };
  _service.Then(AwardsService::ProfilePath, {.Status = 200, .DelaySeconds = 0.2});
  post(1);
  post(2);
  post(3);
  EXPECT_THAT(Heard(), ElementsAre("ok 2", "ok 3"));  // The first reply had no body.
  const auto requests = _service.Requests(AwardsService::ProfilePath);
  ASSERT_EQ(requests.size(), 3u);
  UserClaimedAwardsModel seven;
  seven.awards.emplace({std::make_shared<UserClaimedAwardModel>(UserClaimedAwardModel{1, 300})});
  // The first body is compared byte for byte with a container of award 1 alone: calls made
  // together are not merged into one post.
  EXPECT_EQ(requests[0].Body, AsText(AwardsSystemSerializer::Serialize(seven)));
}

// Each is told as a failed download of the call that sent it, with what the last attempt met.
TEST_F(BackendTest, ARequestThatFailsOnItsWayIsReported) {
  const std::string megabyte(1 << 20, 'x');
  const Reply redirectLoop{.Status = 302,
                           .Headers = {{"Location", _service.Url(AwardsService::ProfilePath)}}};
  // Attempts is the number of requests that the server must see. The first three faults are tried
  // again, up to six requests in all, while a redirect loop is given up after one.
  const struct {
    const char* Name;
    Reply Answer;
    int Attempts;
    std::string_view Message;
  } cases[] = {
      {"silent", {.Trouble = Fault::Silent}, 6, "The server sent nothing for 5 s"},
      {"200 MB", {.Body = megabyte, .Copies = 200}, 6, "Answer too large"},
      {"8 MiB header",
       {.Headers = {{"x-padding", std::string(8 << 20, 'h')}}},
       6,
       HttpRequest::HeadersTooLargeError},
      {"redirect loop", redirectLoop, 1, "Redirect loop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Native calls and the request history run on from case to case. Forget() clears the first,
    // and before marks where the second stood, so that the counts below belong to this case.
    Native().Forget();
    const size_t before = _service.Requests(AwardsService::ProfilePath).size();
    // One scripted answer for each attempt: with fewer, a later attempt could meet the service's
    // ordinary reply, and the call would not fail.
    for (int i = 0; i < c.Attempts; ++i) _service.Then(AwardsService::ProfilePath, c.Answer);
    GetUserAwards();
    // Takes the attempts one by one, since a silent one ends only when its time is up: the loop
    // waits for the request to arrive, then runs 0.1 s past the limit. The other faults end an
    // attempt by themselves.
    for (int attempt = 1; attempt <= c.Attempts; ++attempt) {
      ASSERT_TRUE(RunNetworkUntil(
          [&] { return _service.Requests(AwardsService::ProfilePath).size() == before + attempt; }));
      if (c.Answer.Trouble == Fault::Silent) RunFor(AwardsRequests::FirstByteTimeoutSeconds + 0.1);
    }
    EXPECT_THAT(Heard(), ElementsAre(testing::StartsWith("failed")));
    _server.Release();
    EXPECT_EQ(_service.Requests(AwardsService::ProfilePath).size(), before + c.Attempts);
    const auto reports = Native().Events("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Parameter("source"), "GetUserAwards");
    EXPECT_EQ(reports[0].Parameter("reason"), "download_error");
    EXPECT_EQ(reports[0].Parameter("object"), _service.ProfileLink());
    EXPECT_EQ(reports[0].Parameter("message"), c.Message);
  }

  // A post that a server sends to another host goes no further, and is told.
  Native().Forget();
  // Status 307 asks a client to repeat the POST with its body at the new address, so a followed
  // redirect would show up under /take. The post below has no callback, and its report is the sign
  // of how it ended.
  LoopbackServer elsewhere;
  _service.Then(AwardsService::ProfilePath,
                {.Status = 307, .Headers = {{"Location", elsewhere.Url("/take")}}});
  _backend->PostUserClaimedAwards({std::make_shared<UserClaimedAwardModel>(UserClaimedAwardModel{1, 300})},
                                  {});
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(elsewhere.Requests("/take"), IsEmpty());
  EXPECT_THAT(Reports(), ElementsAre("PostUserClaimedAwards download_error"));
}

TEST_F(BackendTest, WithoutNetworkEveryQueuedPostFailsAtOnce) {
  // Without a network the failure comes during the call itself, so _heard is checked before
  // anything is run. The posts leave no line, because the callback they pass is for accepted
  // awards; the user awards end with reason 3.
  Reachability::Override(false);
  _backend->PostUserClaimedAwards({std::make_shared<UserClaimedAwardModel>()},
                                  [this](const auto&) { _heard.push_back("ok"); });
  _backend->PostUserClaimedAwards({std::make_shared<UserClaimedAwardModel>()},
                                  [this](const auto&) { _heard.push_back("ok"); });
  GetUserAwards();
  EXPECT_THAT(_heard, ElementsAre(Format("failed 3 -1 {0}", _service.ProfileLink())));
  Reachability::Override(true);
  EXPECT_THAT(_service.History(), IsEmpty());
  EXPECT_THAT(Reports(), IsEmpty()) << "being offline is no fault";
}

TEST_F(BackendTest, TheCatalogueCarriesItsEtagLanguageAndGroups) {
  _service.SetCatalogue(AwardsSystemSerializer::Serialize(AwardsCatalogResponseModel{}), "e1");
  // Each request is finished before the next, so that requests[0] and requests[1] belong to the
  // first and second pass. The first sends no If-None-Match and gets the catalogue; the second
  // sends e1, the service's own etag.
  for (const std::string etag : {"", "e1"}) {
    _backend->GetAwardMetas(
        etag, std::make_shared<DownloadHandler>(),
        [this](const auto& result) { _heard.push_back(Format("status {0}", result.ResponseCode)); },
        [this](const auto& result) { _heard.push_back(Failure(result)); });
    EXPECT_TRUE(RunNetworkUntilQuiet());
  }
  // A 304 arrives through the same callback as a 200 here, whereas GetUserAwards has a separate
  // one for it.
  EXPECT_THAT(Heard(), ElementsAre("status 200", "status 304"));
  const auto requests = _service.Requests(AwardsService::CataloguePath);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Headers.Find("If-None-Match"), std::nullopt);
  EXPECT_EQ(requests[1].Headers.Find("If-None-Match"), "e1");
  EXPECT_EQ(requests[0].Headers.Find("accept-language"), _localization.Controller->GetActualFileCode());
  std::shared_ptr<AwardsCatalogRequestModel> body;
  ASSERT_TRUE(AwardsSystemSerializer::TryDeserialize(AsBytes(requests[0].Body), body));
  EXPECT_FALSE(body->content);
}

TEST_F(BackendTest, ALanguageChangeDuringACatalogueRequestAsksForANewOneAfterIt) {
  int needs = 0;
  _backend->OnNeedUpdateCatalog.Add(_backend.get(), [&] { ++needs; });
  _service.SetCatalogue(AwardsSystemSerializer::Serialize(AwardsCatalogResponseModel{}), "e1");
  // The callbacks can be null, since only a request under way matters here. It stays open across
  // SetLanguage because the network has not been run yet.
  _backend->GetAwardMetas("", std::make_shared<DownloadHandler>(), nullptr, nullptr);
  _localization.Controller->SetLanguage("de");
  EXPECT_EQ(needs, 0);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // The change was held back while the request was open and weighed when it ended: sent in "en",
  // now "de", so a new catalogue is needed once.
  EXPECT_EQ(needs, 1) << _localization.Controller->GetActualFileCode();
  // With no request under way a change is checked at once, against the language the last one was sent in.
  _localization.Controller->SetLanguage("fr");
  // The handler only counts and sends no request, so the comparison is still with "en". "fr"
  // differs from it, and the count goes to 2.
  EXPECT_EQ(needs, 2) << _localization.Controller->GetActualFileCode();
}

TEST_F(BackendTest, MigrationAnswersWithTheConvertedIdsOrFails) {
  AwardsMigrationResponseModel reply;
  reply.awards.emplace(
      {std::make_shared<AwardsMigrationResponseAwardModel>(AwardsMigrationResponseAwardModel{4, "0323"})});
  // This is the standing answer, and the scripted one below goes before it. The first migrate()
  // meets the unreadable reply and fails; the second gets the converted id.
  _service.SetMigration(AwardsSystemSerializer::Serialize(reply));
  _service.Then(AwardsService::MigratePath, {200, ""});
  const auto migrate = [this] {
    _backend->Migrate(
        {"0323"},
        [this](const auto& awards) {
          for (const auto& award : awards)
            _heard.push_back(Format("{0}={1}", award->legacy_award_id, award->award_id));
        },
        [this] { _heard.push_back("failed"); });
  };
  migrate();
  EXPECT_THAT(Heard(), ElementsAre("failed"));
  migrate();
  EXPECT_THAT(Heard(), ElementsAre("0323=4"));
  std::shared_ptr<AwardsMigrationRequestModel> body;
  ASSERT_TRUE(AwardsSystemSerializer::TryDeserialize(
      AsBytes(_service.Requests(AwardsService::MigratePath)[0].Body), body));
  EXPECT_THAT(*body->legacy_awards_ids, ElementsAre("0323"));
}

// Each server's gate, and the error statuses that the real queue never lets through to close it.
class GateTest : public AwardsTest {
 protected:
  // _queue stands where BackendTest passes a VNetwork: a request stays in Pending() until the test
  // answers it, so the endpoints only need to be two different addresses.
  GateTest() {
    StartServices();
    _data->Initialize();
    _backend = std::make_shared<AwardsBackendController>(
        _queue, Service<LocalizationControllerBase>(_localization.Controller), _data, Services().App,
        Services().Ab, _json, AwardsEndpoints{"http://127.0.0.1:9/up", "http://127.0.0.1:9/awards/"});
  }

  void TearDown() override {
    _backend.reset();
    AwardsTest::TearDown();
  }

  // Each call notes how it ended, as "ok", "failed REASON CODE URL" or "not modified".
  void GetUserAwards() {
    _backend->GetUserAwards([this](const auto&) { _heard.emplace_back("ok"); }, Record(),
                            [this] { _heard.emplace_back("not modified"); });
  }
  void Post() {
    _backend->PostUserClaimedAwards({std::make_shared<UserClaimedAwardModel>(UserClaimedAwardModel{7, 5})},
                                    [this](const auto&) { _heard.emplace_back("ok"); });
  }
  void GetCatalogue() {
    _backend->GetAwardMetas(
        "", std::make_shared<DownloadHandler>(), [this](const auto&) { _heard.emplace_back("ok"); },
        Record());
  }
  void Migrate() {
    _backend->Migrate(
        {"0323"}, [this](const auto&) { _heard.emplace_back("ok"); },
        [this] { _heard.emplace_back("failed"); });
  }

  std::function<void(const VNetworkRequestFailedResult&)> Record() {
    return [this](const VNetworkRequestFailedResult& result) {
      _heard.push_back(
          Format("failed {0} {1} {2}", static_cast<int>(result.Reason), result.ResponseCode, result.Url));
    };
  }
  // Runs nothing first, unlike the one in BackendTest: the callbacks are called from within
  // Answer, Fail or the refused call.
  std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

  std::shared_ptr<ScriptedQueue> _queue = std::make_shared<ScriptedQueue>();
  TestLocalization _localization{"en"};
  std::shared_ptr<AwardsDataManager> _data = std::make_shared<AwardsDataManager>(_store, _json);
  std::shared_ptr<AwardsBackendController> _backend;
  std::vector<std::string> _heard;
};

TEST_F(GateTest, OnlyAServerErrorInAReplyThatChecksItClosesThatServersGate) {
  enum class Call { UserAwards, Post, Catalogue, Migrate };
  // AsFailure chooses how the status reaches the backend: through Fail, as a request that the
  // queue gave up, or through Answer, as a reply. ClosesUp is about the profile server's gate,
  // ClosesAwards about that of the catalogue and migration.
  struct Case {
    const char* Name;
    Call Request;
    bool AsFailure;
    int64_t Status;
    bool ClosesUp, ClosesAwards;
  };
  // User awards close their gate on a 503 in a reply but not on a failed request, posts close
  // nothing, and the catalogue and migration close theirs in both forms. 499 and 600 lie just
  // outside the range that closes a gate, 500 and 599 at its ends.
  const Case cases[] = {
      {"user awards answered 503", Call::UserAwards, false, 503, true, false},
      {"user awards failed 503", Call::UserAwards, true, 503, false, false},
      {"user awards not modified", Call::UserAwards, false, 304, false, false},
      {"post answered 503", Call::Post, false, 503, false, false},
      {"post failed 500", Call::Post, true, 500, false, false},
      {"catalogue answered 503", Call::Catalogue, false, 503, false, true},
      {"catalogue failed 502", Call::Catalogue, true, 502, false, true},
      {"catalogue answered 499", Call::Catalogue, false, 499, false, false},
      {"catalogue answered 600", Call::Catalogue, false, 600, false, false},
      {"migrate answered 500", Call::Migrate, false, 500, false, true},
      {"migrate failed 599", Call::Migrate, true, 599, false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // One backend serves the whole table. A gate left closed by the case before would refuse the
    // request, and nothing would be pending to answer.
    _backend->RequestsIsAllowedToUp = _backend->RequestsIsAllowedToAwards = true;
    _backend->ErrorCodeToUp = _backend->ErrorCodeToAwards = 0;
    switch (test.Request) {
      case Call::UserAwards:
        GetUserAwards();
        break;
      case Call::Post:
        Post();
        break;
      case Call::Catalogue:
        GetCatalogue();
        break;
      case Call::Migrate:
        Migrate();
        break;
    }
    ASSERT_EQ(_queue->Pending().size(), 1u);
    test.AsFailure ? _queue->Fail(test.Status) : _queue->Answer(test.Status);
    EXPECT_EQ(_backend->RequestsIsAllowedToUp, !test.ClosesUp);
    EXPECT_EQ(_backend->ErrorCodeToUp, test.ClosesUp ? test.Status : 0);
    EXPECT_EQ(_backend->RequestsIsAllowedToAwards, !test.ClosesAwards);
    EXPECT_EQ(_backend->ErrorCodeToAwards, test.ClosesAwards ? test.Status : 0);
    Heard();
  }
}

TEST_F(GateTest, AClosedGateRefusesAtOnceWithTheCodeThatClosedIt) {
  GetUserAwards();
  _queue->Answer(503);
  GetCatalogue();
  // This reply has a readable body, so the call ends with "ok" and still closes the gate: the
  // status counts apart from the body.
  _queue->Answer(503, MakeCatalogue({{.Id = 1}}));
  EXPECT_THAT(Heard(), ElementsAre("failed 0 -1 not_set", "ok"));  // The unread body still fails the first.

  // Both gates are closed by now. The refusals carry reason 4 and the stored 503, and no address,
  // since no request was made; migration's callback takes no result and notes a plain "failed".
  GetUserAwards();
  Post();
  GetCatalogue();
  Migrate();
  EXPECT_THAT(_queue->Pending(), IsEmpty());
  // The post is dropped without a word.
  EXPECT_THAT(Heard(), ElementsAre("failed 4 503 not_set", "failed 4 503 not_set", "failed"));
}

}  // namespace
}  // namespace plumbay::awards
