/*
 * Runs a ResourcesProvider against a loopback server that plays the CDN list, the content listing
 * and the downloads, over a real cache folder. Start builds a new provider while the folder keeps
 * its files, as between two runs of the program. Fetch and FetchPath turn each callback into a
 * line in _heard, and Heard lets the network finish and takes those lines away. The tests compare
 * them with the requests that the server counted, and move time by hand to reach retries and
 * time-outs.
 */
#include "modules/ulvas/resources_provider.h"

#include <future>

#include "engine/assets/assets.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/base/threads.h"
#include "engine/net/http_request.h"
#include "engine/net/reachability.h"
#include "modules/core/localization/localization_listener.h"
#include "modules/ulvas/cache/cache_folder.h"
#include "modules/ulvas/register_types.h"
#include "modules/ulvas/requests_headers_provider.h"
#include "modules/ulvas/server_link.h"
#include "modules/ulvas/tests/ulvas_fixture.h"
#include "tests/http_support/asset_service.h"

namespace plumbay {
namespace {

using namespace ulvas;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Coord = AssetService::CoordPath;
constexpr const char* Content = AssetService::ContentPath;

struct NoLanguage : ILocalizationListener {
  std::string GetLanguageCode() const override { return ""; }
  std::string GetDefaultLanguageCode() const override { return "en"; }
  bool IsArabic() const override { return false; }
};

class UlvasTest : public UlvasFixture {
 protected:
  UlvasTest() {
    _link.SetLink(_service.Link());
    // Seconds; the test of the missing CDN list counts on this value.
    _link.SetTimeout(20);
    // The content is the id in capitals, so "a=A" in a line shows that the right bytes came with
    // the id.
    for (const char* id : {"a", "b", "c"}) _service.Publish(id, ToUpper(id));
  }

  // A new run of the program.
  void Start(int slots = 4) {
    // The old provider goes first, as it was built on the services that are replaced below.
    _provider.reset();
    Restart();
    Reachability::Override(true);
    StartServices(Config);
    const auto headers =
        std::make_shared<DefaultRequestsHeadersProvider>(Services().App, std::make_shared<NoLanguage>());
    // The provider gets the address of the link, so a test can change the time-out while it runs.
    _provider.emplace(*Services().Config, &_link, _json, headers, slots);
  }

  // Makes one line for each call, with all that the call delivered: "got a=A c=C" is a single
  // callback with two resources.
  Receiver<BytesById> Note(const std::string& what) {
    return [=, this](const BytesById& resources) {
      _heard.push_back(what);
      for (const auto& [id, bytes] : resources) _heard.back() += Format(" {0}={1}", id, AsText(bytes));
    };
  }

  // The first word of a line tells which callback ran: "got", "failed" or "retried".
  ResourcesProvider::Handle Fetch(const ResourceIds& ids, int priority = 0) {
    const auto onFailed = [this](const ResourceIds& failed) {
      _heard.push_back("failed " + Join(failed, " "));
    };
    return _provider->GetResourcesAsBytesArrays(ids, Note("got"), onFailed, Note("retried"), priority);
  }

  // Notes what the file holds at the moment its path arrives.
  void FetchPath(const std::string& id) {
    const auto note = [this](const std::string& what) {
      return [=, this](const std::string& path) {
        _heard.push_back(what + ReadTextFile(path).value_or("nothing"));
      };
    };
    _provider->GetResourcePathAsync(
        id, note("file "), [this] { _heard.emplace_back("no file"); }, note("retried file "));
  }

  // Each call returns only what came since the last one. Tests that must not wait for the network
  // read _heard directly.
  std::vector<std::string> Heard() {
    EXPECT_TRUE(RunNetworkUntilQuiet());
    return std::exchange(_heard, {});
  }

  // Lets the time pass, and whatever it set off finish.
  std::vector<std::string> HeardAfter(double seconds) {
    // The whole time passes in a single frame.
    FrameLoop::RunFrame(seconds);
    return Heard();
  }

  // Counts over the whole test, across calls of Start.
  size_t Asked(const std::string& path) const { return _server.Requests(path).size(); }

  // The order matters: _service is built on _server, and _provider, which holds the address of
  // _link, must be destroyed before it.
  LoopbackServer _server;
  AssetService _service{_server};
  UlvasServerLink _link;
  std::optional<ResourcesProvider> _provider;
  std::vector<std::string> _heard;
};

TEST_F(UlvasTest, AColdFetchIsStoredAndLaterServedFromDiskAndRefreshed) {
  _service.Publish("a", "A", "t1", 3600);
  Start();
  const auto handle = _provider->GetResourceAsBytesArray(
      "a", [this](const Bytes& bytes) { _heard.emplace_back(AsText(bytes)); }, nullptr);
  // Progress is already 1 on return, before any frame has run.
  EXPECT_EQ(handle->Progress(), 1);
  EXPECT_THAT(Heard(), ElementsAre("A"));
  EXPECT_EQ(handle->Progress(), 100);
  EXPECT_EQ(ReadTextFile(Cached("a")), "A");
  EXPECT_THAT(ReadTextFile(Cached("a.zom")).value(),
              testing::StartsWith(R"({"ETag":"t1","ExpirationSeconds":3600,)"));
  const ServedRequest asked = _server.Requests(Content).at(0);
  EXPECT_EQ(asked.Body, R"({"a":""})");
  EXPECT_EQ(asked.Headers.Find("x-mirel-screen-resolution"), "1080x2340");
  EXPECT_EQ(asked.Headers.Find("user-agent"), Services().App->Vaid() + "/" + Application::Version());
  EXPECT_FALSE(asked.Headers.Find("x-mirel-locale"));

  // The stored CDN list serves while the service's is out of reach.
  _server.Serve(Coord, {500});
  Start();
  Fetch({"a"});
  EXPECT_THAT(Heard(), ElementsAre("got a=A"));
  // The tag stored by the first run goes out with the id. The service finds it current, so the
  // download count below stays at 1.
  EXPECT_EQ(_server.Requests(Content).back().Body, R"({"a":"t1"})");
  EXPECT_EQ(Asked("/cdn/a"), 1u);
  // Once the service has confirmed the copy, the stored 3600 gives way to 0, which is never.
  EXPECT_THAT(ReadTextFile(Cached("a.zom")).value(), testing::HasSubstr(R"("ExpirationSeconds":0)"));

  _service.Publish("a", "newer", "t2");
  Fetch({"a"});
  // The copy on disk is delivered, and the refresh replaces it afterwards. Heard waits for that
  // too, so the path asked for next leads to the new content, and arrives within the call.
  EXPECT_THAT(Heard(), ElementsAre("got a=A"));
  FetchPath("a");
  EXPECT_THAT(_heard, ElementsAre("file newer"));
}

TEST_F(UlvasTest, SeveralIdsArriveOneByOneAndAFailedOneIsRetriedQuietly) {
  _service.Publish("d", "D");
  // One reply for the first attempt and one for each of two retries; only the last succeeds.
  _server.ServeInTurn("/cdn/b", {{500}, {500}, {200, "B"}});
  Start();
  // Finds nothing on disk, yet sets off the download that the report shows.
  EXPECT_FALSE(_provider->GetResourcePath("a"));
  EXPECT_THAT(Reports(), ElementsAre("downloaded a"));

  Fetch({"a", "b", "c", "d", "c"});
  // Each call repeats what has arrived so far and adds one resource. The second "c" in the request
  // changes nothing.
  EXPECT_THAT(Heard(), ElementsAre("got a=A", "got a=A c=C", "got a=A c=C d=D", "failed b"));
  EXPECT_THAT(Reports(), Contains("download_error " + _server.Url("/cdn/b")));
  // The first retry comes after 30 seconds and fails without a word. The next takes 60 more: after
  // 50 nothing is heard, and the last 10 bring it.
  EXPECT_THAT(HeardAfter(30), IsEmpty());
  EXPECT_THAT(HeardAfter(50), IsEmpty());
  EXPECT_THAT(HeardAfter(10), ElementsAre("retried b=B"));
  const size_t asked = Asked(Content);
  // With "b" delivered, no retry may be left to ask again.
  HeardAfter(1000);
  EXPECT_EQ(Asked(Content), asked);
}

TEST_F(UlvasTest, WhateverTheServiceAnswersThereIsExactlyOneOutcome) {
  const std::string escape = R"({"resource_id": "../escaped", "url": "b"})";
  const std::string listsA = R"({"resource_id": "a", "url": "a"})";
  // Each reply stands with whether "a" should arrive. In the last case the invalid entry is passed
  // over, and the double listing of "a" still gives one outcome.
  const std::pair<Reply, bool> cases[] = {{{200, ""}, false},
                                          {{200, "null"}, false},
                                          {{200, "<html>"}, false},
                                          {{200, "[7]"}, false},
                                          {{200, "[]"}, false},
                                          {{404, "[]"}, false},
                                          {{.Body = "[" + listsA + "]", .Trouble = Fault::CutHalfway}, false},
                                          {{200, "[" + escape + "]"}, false},
                                          {{200, R"([{"resource_id": "a", "url": "nowhere"}])"}, false},
                                          {{200, "[" + escape + "," + listsA + "," + listsA + "]"}, true}};
  Start(1);
  for (const auto& [reply, delivers] : cases) {
    SCOPED_TRACE(reply.Body);
    _server.Serve(Content, reply);
    const auto handle = Fetch({"a"});
    EXPECT_THAT(Heard(), ElementsAre(delivers ? "got a=A" : "failed a"));
    if (!delivers) {
      EXPECT_LT(handle->Progress(), 100);
    }
    // Without this, the case that delivers would answer the path from disk and not ask the service
    // again.
    _provider->InvalidateResource("a");
    FetchPath("a");
    EXPECT_THAT(Heard(), ElementsAre(delivers ? "file A" : "no file"));
  }
  // The last reply delivers "a", so a retry left over from the failed cases would be heard here.
  EXPECT_THAT(HeardAfter(1000), IsEmpty());
  EXPECT_FALSE(exists(Cached("../escaped")));
  EXPECT_THAT(Reports(), testing::IsSupersetOf({"invalid_value ../escaped", "parse_error a"}));
}

TEST_F(UlvasTest, RequestsForTheSameMissingResourceAreAllServed) {
  for (const int slots : {4, 1}) {
    Start(slots);
    // The first round left "a" on disk, and the second needs it missing again.
    _provider->InvalidateResource("a");
    // With one slot, the last of these learns that its copy is current.
    for (const char* id : {"a", "a", "b", "a"}) Fetch({id});
    EXPECT_THAT(Heard(), testing::UnorderedElementsAre("got a=A", "got a=A", "got a=A", "got b=B"));
  }
}

TEST_F(UlvasTest, WaitingRequestsGoByPriorityEarliestFirst) {
  // All three are made before a frame runs, so they wait together for the only slot: first the two
  // of priority 5 in the order they were made, then "a" with 1.
  Start(1);
  Fetch({"a"}, 1);
  Fetch({"b"}, 5);
  Fetch({"c"}, 5);
  EXPECT_THAT(Heard(), ElementsAre("got b=B", "got c=C", "got a=A"));
}

TEST_F(UlvasTest, ARequestServedFromDiskHearsNothingOfARefreshThatWaitsInVain) {
  Start(/*slots=*/1);
  Fetch({"a"});
  Heard();
  // A request that gets no reply keeps the only slot, so the refresh of "a" below has to queue
  // behind "b".
  _server.Serve(Content, {.Trouble = Fault::Silent});
  Fetch({"b"});
  ASSERT_TRUE(RunNetworkUntil([&] { return Asked(Content) == 2; }));
  // Set only after the request for "b" has gone out, so that the refresh of "a" gives up within
  // the two seconds run below. Its failure must not add "failed a" to the answer from disk.
  _link.SetTimeout(1);
  Fetch({"a"});
  ASSERT_TRUE(RunNetworkUntil([&] { return !_heard.empty(); }));
  RunFor(2);
  EXPECT_THAT(_heard, ElementsAre("got a=A"));
}

TEST_F(UlvasTest, OnlyASilentCdnMakesWayForTheNext) {
  _service.SetCdns({"/first", "/cdn"});
  _server.Serve("/first/a", {.Trouble = Fault::Silent});
  Start();
  Fetch({"a"});
  ASSERT_TRUE(RunNetworkUntil([&] { return Asked("/first/a") == 1; }));
  // Five seconds of silence are enough to move on to the second CDN.
  EXPECT_THAT(HeardAfter(5), ElementsAre("got a=A"));

  // The first CDN has no "b" and says so. That is an answer, so the second is not tried, although
  // it has the file.
  Fetch({"b"});
  EXPECT_THAT(Heard(), ElementsAre("failed b"));
  HeardAfter(1000);
  EXPECT_EQ(Asked("/first/b"), 1u) << "A 404 is not retried";
  EXPECT_EQ(Asked("/cdn/b"), 0u);
}

TEST_F(UlvasTest, APathIsHandedOverOnlyOnceItsFileIsThere) {
  Start();
  // The CDN list has arrived by now, so only the network is missing when "a" is asked for.
  Heard();
  Reachability::Override(false);
  FetchPath("a");
  EXPECT_THAT(Heard(), ElementsAre("no file"));
  Reachability::Override(true);
  EXPECT_THAT(HeardAfter(30), ElementsAre("retried file A"));

  create_directories(Cached(".b.new/in the way"));  // Where the write drafts the file.
  _provider->GetResourcesPathsAsync(
      {"b", "c"},
      [this](const PathsById& paths) {
        _heard.push_back(Format("{0} from {1}", paths.size(), paths.begin()->first));
      },
      [this](const ResourceIds& ids) { _heard.push_back("failed " + Join(ids, " ")); });
  // "b" was downloaded but could not be written, so it fails, and the paths hold "c" alone.
  EXPECT_THAT(Heard(), testing::UnorderedElementsAre("failed b", "1 from c"));
}

TEST_F(UlvasTest, AWriteThatDoesNotEndHoldsAPathBackForFiveSecondsOnly) {
  Start();
  Heard();
  // The cache's write of "a" waits until the test opens the gate. Leaving the test opens it too, as a promise
  // that goes unkept still wakes its waiters.
  std::promise<void> gate;
  // The future is shared so that the writer can be copied. Writes of other files, such as the CDN
  // list, pass without waiting.
  CacheFolder::SetWriter(
      [opened = gate.get_future().share()](const std::filesystem::path& path, ByteSpan bytes) {
        if (path.filename() == "a") opened.wait();
        return ReplaceFile(path, bytes);
      });
  FetchPath("a");
  // Holds once the download is over and only the blocked write is left.
  ASSERT_TRUE(
      RunNetworkUntil([this] { return Asked("/cdn/a") == 1 && !Http::IsBusy() && Workers::AreBusy(); }));
  RunFor(4.5);
  EXPECT_THAT(_heard, IsEmpty());
  // 4.5 and 0.6 make 5.1 seconds, just past the limit.
  RunFor(0.6);
  EXPECT_THAT(_heard, ElementsAre("no file"));

  // Giving up on the path does not give up the write: the file is still stored.
  gate.set_value();
  Workers::WaitUntilIdle();
  EXPECT_EQ(ReadTextFile(Cached("a")), "A");
}

TEST_F(UlvasTest, TheCdnListIsAskedForAfterGrowingDelaysAndRequestsWaitOnlySoLong) {
  Put("coord", "{");
  // Success without a content is refused as a parse error, and the 500 then answers every later
  // request until the repair.
  _server.ServeInTurn(Coord, {{200, R"({"success": true})"}, {500}});
  Start();
  EXPECT_THAT(Reports(), ElementsAre("parse_error coord", "parse_error " + _server.Url(Coord)));
  EXPECT_FALSE(exists(Cached("coord")));
  // The delay doubles until 300 seconds caps it: 480 would follow 240. Five seconds before each is
  // due, nothing has been asked.
  for (const int delay : {30, 60, 120, 240, 300, 300}) {
    const size_t asked = Asked(Coord);
    HeardAfter(delay - 5);
    EXPECT_EQ(Asked(Coord), asked);
    HeardAfter(5);
    EXPECT_EQ(Asked(Coord), asked + 1);
  }
  Fetch({"a"});
  EXPECT_THAT(Heard(), IsEmpty());
  // One request at the start and six in the loop make seven; the fetch asks once more without
  // waiting for the delay.
  EXPECT_EQ(Asked(Coord), 8u);
  // The link's time-out of 20 seconds ends the wait for a CDN list, but the resource is still
  // retried later.
  EXPECT_THAT(HeardAfter(20), ElementsAre("failed a"));
  _service.Repair();
  EXPECT_THAT(HeardAfter(30), ElementsAre("retried a=A"));

  _service.SetCdns({});
  Start();
  Heard();
  // An empty list is a valid answer and is stored, unlike the one that lacked its content.
  EXPECT_EQ(ReadTextFile(Cached("coord")), R"({"cdn":[]})");
}

TEST_F(UlvasTest, TheShippedLinkHasNoAddressSoRequestsFailAtOnce) {
  RegisterUlvasTypes();
  ServerSettings::Init(Assets::Load<ServerSettingsScrObj>("servers/server_settings"));
  _link.SetLink(ServerSettings::GetLink("Ulvas").value());
  Start();
  Fetch({"a"});
  // Read straight from _heard: the failure comes within the call, before any frame.
  EXPECT_THAT(_heard, ElementsAre("failed a"));
  EXPECT_FALSE(Http::IsBusy());
}

}  // namespace
}  // namespace plumbay
