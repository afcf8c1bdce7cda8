/*
 * Runs the content provider against a loopback HTTP server and real files on disk. Callbacks
 * append a line to _heard, so a test checks both who was called and in what order. Heard runs the
 * network until it is quiet and empties the list, while reading _heard directly proves that the
 * callbacks ran before RequestContent returned. By default only the second CDN has the bundle, so
 * a plain request also passes through a failed first attempt.
 */
#include "modules/zocs/content_provider.h"

#include "engine/base/format.h"
#include "modules/core/checksums/crc.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/http_support/loopback_server.h"
#include "tests/http_support/network_frames.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Lets a test make the loading of one downloaded file throw. Cached copies are read through the
// cache controller and are not affected.
struct FlakyProvider : ZOCSContentProvider {
  using ZOCSContentProvider::ZOCSContentProvider;

  Ref<Bundle> LoadDownloadedFile(const fs::path& path) const override {
    // The exchange clears the flag before throwing, so the next CDN's file loads normally.
    if (std::exchange(ThrowsOnce, false)) throw std::runtime_error("out of luck");
    return ZOCSContentProvider::LoadDownloadedFile(path);
  }

  mutable bool ThrowsOnce = false;
};

class ZocsTest : public NativeServicesTest {
 protected:
  ZocsTest() {
    StartServices();
    Open();
    _server.Serve("/2/cups/gold", {200, std::string(AsText(_bundle))});
  }

  // A provider that knows only what is on disk.
  void Open() {
    // Jobs of the former provider must end first, or the new one could read the index before their
    // changes are in it.
    Workers::WaitUntilIdle();
    _provider.emplace(Services().App, std::make_shared<VNetwork>(), FileDataType::OpsContent, "awards");
  }

  ZOCSContentRequest Request(const std::string& name, const std::string& path = "cups/gold") {
    return {.RelativePath = path,
            .OnSuccess =
                [=, this](const Ref<Bundle>& bundle) {
                  _heard.push_back(name + (bundle ? " got it" : " got null"));
                },
            .OnFailed = [=, this](const ZOCSContentFailure&) { _heard.push_back(name + " failed"); },
            .OnCached = [=, this] { _heard.push_back(name + " cached"); },
            .Crc = CrcCalculator::GetCrc(_bundle),
            .CdnCollection = {_server.Url("/1/"), _server.Url("/2/")}};
  }

  std::vector<std::string> Heard() {
    EXPECT_TRUE(RunNetworkUntilQuiet());
    return std::exchange(_heard, {});
  }

  std::vector<std::string> Reports() {
    return Native().TakeEvents("game_handled_exception", {"reason", "message"}, ": ");
  }

  ZOCSCacheController& Cache() { return _provider->CacheController; }
  fs::path PathOf(const std::string& name) { return Cache().GetContentAbsolutePath(name); }

  const Bytes _bundle = MakeBundle({{"name.txt", "gold"}});
  LoopbackServer _server;
  std::optional<FlakyProvider> _provider;
  std::vector<std::string> _heard;
};

// The first CDN's body fails the CRC, so both requests are served by the second. The same content
// then comes from disk through a new provider.
TEST_F(ZocsTest, TheSecondCdnServesJoinedRequestsAndThenTheCacheDoes) {
  _server.Serve("/1/cups/gold", {200, "corrupt"});
  _provider->RequestContent(Request("a"));
  auto second = Request("b");
  second.OnRegistered = [this](uint64_t id) { _heard.push_back(Format("id {0}", id)); };
  _provider->RequestContent(second);
  // Both OnCached calls come before either OnSuccess, and each round keeps the order of the
  // requests. The id is 2 because "a" took 1.
  EXPECT_THAT(Heard(), ElementsAre("id 2", "a cached", "b cached", "a got it", "b got it"));
  EXPECT_THAT(Native().EventParameters("game_handled_exception"),
              ElementsAre(R"({"module":"zocs","version":"1.1.2","source":"zocs","reason":"parse_error",)"
                          R"("object":"cups/gold","message":"crc incorrect"})"));

  Open();
  auto cached = Request("c");
  // A CRC that the bundle does not have shows that a cached copy is not checked again.
  cached.Crc = 1;
  _provider->RequestContent(cached);
  // Read without running the network: the answer came within the call, and with no "c cached",
  // since nothing was downloaded.
  EXPECT_THAT(_heard, ElementsAre("c got it"));
  ASSERT_EQ(_server.Requests("/2/cups/gold").size(), 1u);
  EXPECT_THAT(_server.Requests("/2/cups/gold")[0].Headers.Find("user-agent").value(),
              testing::StartsWith(Services().App->Vaid() + "/"));
}

TEST_F(ZocsTest, ABadAnswerFailsOnceAndLeavesNothingBehind) {
  const std::string whole(AsText(_bundle));
  for (const Reply& reply : {Reply{500, "error page"}, Reply{200, "garbage"}, Reply{200, ""},
                             Reply{.Body = whole, .Trouble = Fault::CutHalfway}}) {
    // With the cache the body goes to a file, without it to a buffer, so each reply is tried on
    // both ways.
    for (const bool useCache : {true, false}) {
      _server.Serve("/2/cups/gold", reply);
      auto request = Request("a");
      request.CacheAvailable = useCache;
      _provider->RequestContent(request);
      EXPECT_THAT(Heard(), ElementsAre("a failed"));
      // Neither the content nor the hidden download file beside it may remain.
      EXPECT_TRUE(fs::is_empty(PathOf("cups")));
    }
  }
  auto request = Request("a");
  // With no CDN to ask, the failure comes before RequestContent returns.
  request.CdnCollection.clear();
  _provider->RequestContent(request);
  EXPECT_THAT(_heard, ElementsAre("a failed"));
}

TEST_F(ZocsTest, AnUnfinishedDownloadNeverSitsUnderAnIndexedPath) {
  Cache().CacheContent("cups/gold", _bundle, 0);
  Cache().FinishPendingWork();
  // The index still lists the path, but its file is gone.
  fs::remove(PathOf("cups/gold"));
  _server.Serve("/1/cups/gold", {.Body = std::string(AsText(_bundle)), .Trouble = Fault::StallHalfway});
  _provider->RequestContent(Request("a"));
  ASSERT_TRUE(RunNetworkUntil([&] { return !_server.Requests("/1/cups/gold").empty(); }));
  // Half of the body may be on disk by now. Had it been written to the content's own name, the
  // path would be both listed and present, and would count as cached.
  EXPECT_FALSE(Cache().ContentCached("cups/gold"));
  _server.Release();
  EXPECT_THAT(Heard(), ElementsAre("a cached", "a got it"));
}

TEST_F(ZocsTest, ABundleThatWillNotLoadMakesWayForTheNextCdn) {
  auto request = Request("a");
  // With no CRC to check, a body that is not a bundle gets as far as being stored and loaded.
  request.Crc = 0;
  request.OnCached = nullptr;
  // In the first round the first CDN sends something that will not load. In the second it sends a
  // good bundle, and the loader throws instead.
  _server.ServeInTurn("/1/cups/gold", {{200, "no zip"}, {200, std::string(AsText(_bundle))}});
  for (const char* report :
       {"read_exception: error on load asset bundle from file", "read_exception: out of luck"}) {
    _provider->RequestContent(request);
    EXPECT_THAT(Heard(), ElementsAre("a got it"));
    EXPECT_THAT(Reports(), ElementsAre(report));
    EXPECT_TRUE(Cache().ContentCached("cups/gold"));
    // Empties the cache, so that the second round has to download again.
    _provider->InvalidateContent("cups/gold");
    _provider->ThrowsOnce = true;
  }
  // Once in each round, as the first CDN's copy failed both times.
  EXPECT_EQ(_server.Requests("/2/cups/gold").size(), 2u);
}

TEST_F(ZocsTest, AFreshDownloadIsKeptOnlyForARequestThatWantsIt) {
  auto fresh = Request("fresh");
  fresh.CacheAvailable = false;
  fresh.Crc = 0;
  _provider->RequestContent(fresh);
  EXPECT_THAT(Heard(), ElementsAre("fresh got it"));
  EXPECT_FALSE(Cache().ContentCached("cups/gold"));

  auto keeper = Request("keeper");
  keeper.OnSuccess = nullptr;
  fresh.CdnCollection = {_server.Url("/2/")};
  // Goes first and does not want the cache, so the download starts into a buffer. The keeper joins
  // while it is under way, and the bytes are stored for its sake.
  _provider->RequestContent(fresh);
  _provider->RequestContent(keeper);
  // The keeper has no OnSuccess and hears only that the content was cached.
  EXPECT_THAT(Heard(), ElementsAre("fresh cached", "keeper cached", "fresh got it"));
  EXPECT_TRUE(Cache().ContentCached("cups/gold"));

  Cache().CacheContent("wrong", _bundle, 1);
  // ContentCached waits for the background job, so the look at the disk that follows it comes
  // after the job's end.
  EXPECT_FALSE(Cache().ContentCached("wrong") || exists(PathOf("wrong")));
}

TEST_F(ZocsTest, PathsOutsideTheFolderAndTheIndexAreRefused) {
  Cache().CacheContent("kept", _bundle, 0);
  // One level above the provider's folder, which is where "../precious" leads.
  const fs::path outside = PathOf("kept").parent_path().parent_path() / "precious";
  ASSERT_FALSE(WriteFile(outside, AsBytes("mine")));
  // A climb out of the folder, an absolute path, an empty one, and the index hidden behind "./".
  for (const std::string& path :
       std::vector<std::string>{"../precious", outside, "", "./zocs_content.data"}) {
    _provider->RequestContent(Request("a", path));
    _provider->InvalidateContent(path);
    Cache().CacheContent(path, _bundle, 0);
    EXPECT_THAT(Heard(), ElementsAre("a failed"));
    // One report for each of the three calls above; RequestContent stops at its first check.
    EXPECT_THAT(Reports(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::StartsWith("invalid_value"))));
  }
  EXPECT_EQ(ReadTextFile(outside), "mine");
  Open();
  // The index was not overwritten by the content offered under its name, so a new provider still
  // finds the entry.
  EXPECT_TRUE(Cache().ContentCached("kept"));
}

TEST_F(ZocsTest, TheIndexKeepsItsLayoutAndReportsItsFailures) {
  const fs::path index = PathOf("zocs_content.data");
  Cache().CacheContent("ab", _bundle, 0);
  Cache().CacheContent("gone", _bundle, 0);
  Cache().InvalidateCachedFile("gone");
  Cache().FinishPendingWork();
  // Compared byte for byte, so that a change to the layout is noticed. "gone" was listed and then
  // removed, and leaves no trace.
  EXPECT_EQ(ReadFile(index),
            (Bytes{1, 1, 0, 1,   0,   19,  0,  0, 0, 5, 0, 24, 0, 0, 0, 6, 0, 0, 0,  // Header.
                   1, 1, 1, 209, 208,                                                // Description.
                   1, 1, 0, 2,   0,   'a', 'b'}));
  EXPECT_THAT(Reports(), IsEmpty());

  // The file of "ab" stays on disk, but without its entry it no longer counts as cached.
  ASSERT_FALSE(WriteFile(index, {}));
  Open();
  EXPECT_FALSE(Cache().ContentCached("ab"));
  fs::remove(index);
  fs::create_directory(index);
  // Finds the file still there and lists it, which forces the index to be written while a folder
  // lies in its place.
  Cache().MarkContentCached("ab");
  EXPECT_TRUE(Cache().ContentCached("ab"));
  // A folder where the index goes is set aside, and the index written.
  EXPECT_THAT(Reports(), ElementsAre("no_data: data is null or empty",
                                     "no_file: a folder is set aside as zocs_content.data.aside1"));
  EXPECT_TRUE(fs::is_regular_file(index));
  EXPECT_TRUE(fs::is_directory(PathOf("zocs_content.data.aside1")));
}

}  // namespace
}  // namespace plumbay
