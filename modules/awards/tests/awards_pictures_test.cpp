/*
 * Drives an AwardsManager against a loopback content server and checks how award pictures are
 * fetched, shared, counted and given back. The fixture serves small bundles, lets the manager read
 * a catalogue of awards 5, 6 and 7, and then each test asks for sprites through Provide. The
 * callbacks append to one list of strings and one of sprites, and Heard runs the network until it
 * is quiet before handing the strings over. Reading the list directly instead shows what was
 * answered within the call itself. Download counts come from the server's own record of requests,
 * which tells a copy from the disk or memory from a new fetch.
 */
#include "engine/net/reachability.h"
#include "engine/platform/application.h"
#include "engine/render/image_file.h"
#include "engine/render/register_types.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/zocs/content_provider.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/awards_service.h"
#include "tests/module_servers/cdn_service.h"

namespace plumbay::awards {
namespace {

using testing::ElementsAre;

// Sixteen pixels of four bytes, 64 in all, each byte 200. What the picture shows is of no matter
// here, only that it decodes.
std::string Png() {
  Bitmap bitmap{4, 4};
  bitmap.Rgba.assign(4 * 4 * 4, 200);
  return std::string(AsText(EncodePng(bitmap)));
}

// Award 5 has a good bundle for both sizes, award 6 a thumbnail bundle with two pictures in it,
// and award 7 a path that climbs out of its folder.
class PicturesTest : public AwardsTest {
 protected:
  PicturesTest() {
    RegisterRenderTypes();  // As the game does at launch, so that pictures load as sprites.
    StartServices();
    _cdn.Put("/res/5/thumbnail", MakeBundle({{"cup.png", Png()}}));
    _cdn.Put("/res/5/full_screen", MakeBundle({{"cup.png", Png()}}));
    _cdn.Put("/res/6/thumbnail", MakeBundle({{"a.png", Png()}, {"b.png", Png()}}));
    AwardsCatalogResponseModel catalogue;
    std::shared_ptr<AwardsCatalogResponseModel> read;
    // The catalogue is read back into its model so that one path can be changed, then written out
    // again for the service. Index 2 is the third entry, award 7.
    EXPECT_TRUE(AwardsSystemSerializer::TryDeserialize(
        MakeCatalogue({{.Id = 5}, {.Id = 6}, {.Id = 7}}, {_cdn.Link() + "/"}), read));
    read->content->at(2)->res = "../../escape";
    _service.SetCatalogue(AwardsSystemSerializer::Serialize(*read), "e");
    _service.SetUserAwards({}, std::nullopt);
    _manager = std::make_shared<AwardsManager>();
    Init(*_manager, _service);
    // The requests begun by Init finish here, so the tests count only what they cause themselves.
    EXPECT_TRUE(RunNetworkUntilQuiet());
  }

  void TearDown() override {
    // The manager goes while the servers, which are members, still stand.
    _manager.reset();
    AwardsTest::TearDown();
  }

  // Asks for one sprite and notes the outcome under the given name. Each success is one usage,
  // which the test must release unless releaseAtOnce has the callback do it.
  void Provide(uint32_t id, const std::string& name, bool releaseAtOnce = false,
               AwardResourceType type = AwardResourceType::Thumbnail) {
    _manager->ProvideSprite(
        id, type,
        [this, name, releaseAtOnce](Ref<Sprite> sprite) {
          _heard.push_back(name + " got it");
          _sprites.push_back(sprite);
          if (releaseAtOnce) _manager->ReleaseSprite(sprite);
        },
        [this, name] { _heard.push_back(name + " failed"); });
  }

  std::vector<std::string> Heard() {
    EXPECT_TRUE(RunNetworkUntilQuiet());
    // Leaves the list empty, so the next call tells only what came since.
    return std::exchange(_heard, {});
  }

  size_t Downloads(const std::string& path) const { return _cdn.Requests(path).size(); }

  // The two services are built on the server, so it must be declared before them.
  LoopbackServer _server;
  AwardsService _service{_server};
  CdnService _cdn{_server};
  std::shared_ptr<AwardsManager> _manager;
  std::vector<std::string> _heard;
  std::vector<Ref<Sprite>> _sprites;
};

TEST_F(PicturesTest, RequestersOfOnePictureShareOneDownloadAndOneSprite) {
  Provide(5, "a");
  Provide(5, "b");
  EXPECT_THAT(Heard(), ElementsAre("a got it", "b got it"));
  EXPECT_EQ(Downloads("/res/5/thumbnail"), 1u);
  ASSERT_EQ(_sprites.size(), 2u);
  const Ref<Sprite> sprite = _sprites[0];
  EXPECT_EQ(sprite.Get(), _sprites[1].Get());
  // One usage for each requester, though both hold the same sprite.
  EXPECT_EQ(_manager->SpriteUsages(sprite), 2);
  Provide(5, "c");  // Loaded: at once.
  EXPECT_THAT(_heard, ElementsAre("c got it"));
  EXPECT_EQ(_manager->SpriteUsages(sprite), 3);
  for (int i = 0; i < 3; ++i) _manager->ReleaseSprite(sprite);
  // The third release, matching the third usage, destroys the sprite, and a Ref to a destroyed
  // object reads as false.
  EXPECT_FALSE(sprite);

  // Loaded again from the cache, with no download.
  Heard();
  Provide(5, "d");
  EXPECT_THAT(Heard(), ElementsAre("d got it"));
  EXPECT_EQ(Downloads("/res/5/thumbnail"), 1u);
}

TEST_F(PicturesTest, APictureFromAServerThatSendsNothingIsFetchedAgain) {
  _cdn.Fail("/res/5/thumbnail", Failure::Silent);
  Provide(5, "a");
  ASSERT_TRUE(RunNetworkUntil([&] { return Downloads("/res/5/thumbnail") == 1; }));
  // Stops a tenth of a second short of the timeout: the silent request must still be waiting, with
  // neither success nor failure told.
  RunFor(AwardsRequests::FirstByteTimeoutSeconds - 0.1);
  EXPECT_TRUE(_heard.empty());
  EXPECT_THAT(Heard(), ElementsAre("a got it"));
  // The silent request and the one that took its place; the requester heard only of the success.
  EXPECT_EQ(Downloads("/res/5/thumbnail"), 2u);
}

// Each failure is told; one that used the picture's tries leaves it unasked for the rest of the run, where
// every cell, cup and medal that shows it would ask again.
TEST_F(PicturesTest, APictureThatUsedItsTriesIsToldAndNotAskedAgainInTheRun) {
  // Takes the events away as it reads them, so a later call tells only new ones.
  const auto told = [this] {
    return Native().TakeEvents("awards_download_error", {"uid", "reason", "message"});
  };
  // Six failing answers are set, and the count below shows that the sixth is also the last try.
  _cdn.FailWithStatus("/res/5/thumbnail", 500, 6);
  // The address redirects to itself. The loop is seen from the first answer, so it costs one
  // request and not six.
  _cdn.Then("/res/5/full_screen", {.Status = 302, .Headers = {{"Location", _cdn.Url("/res/5/full_screen")}}});
  Provide(5, "a");
  Provide(5, "loop", false, AwardResourceType::Fullscreen);
  EXPECT_THAT(Heard(), testing::UnorderedElementsAre("a failed", "loop failed"));
  EXPECT_THAT(told(), testing::UnorderedElementsAre("5 server HTTP status 500", "5 server Redirect loop"));
  EXPECT_EQ(Downloads("/res/5/thumbnail"), 6u);
  EXPECT_EQ(Downloads("/res/5/full_screen"), 1u);

  Provide(5, "b");
  // Read without running the network: the refusal comes inside the call.
  EXPECT_THAT(_heard, ElementsAre("b failed"));
  _manager->CacheSprite(5, AwardResourceType::Fullscreen);
  Provide(5, "c", false, AwardResourceType::Fullscreen);
  EXPECT_THAT(Heard(), ElementsAre("b failed", "c failed"));
  // Six thumbnail requests and one for the full screen, the same as before: neither Provide nor
  // CacheSprite asked again.
  EXPECT_EQ(Downloads("/res/5/thumbnail") + Downloads("/res/5/full_screen"), 7u);
  EXPECT_THAT(told(), testing::IsEmpty()) << "told once";

  // A bundle that holds no one picture is told as bad content, and fetched again when it is next wanted.
  Provide(6, "two assets");
  Provide(6, "again");
  EXPECT_THAT(Heard(), ElementsAre("two assets failed", "again failed"));
  // Two requesters, one event: they shared the download that turned out bad.
  EXPECT_THAT(told(), ElementsAre("6 content The bundle holds 2 assets"));

  // Offline, no server was asked: nothing is told, and the picture comes once the network is back.
  _cdn.Put("/res/6/full_screen", MakeBundle({{"cup.png", Png()}}));
  Reachability::Override(false);
  Provide(6, "offline", false, AwardResourceType::Fullscreen);
  EXPECT_THAT(Heard(), ElementsAre("offline failed"));
  Reachability::Override(true);
  Provide(6, "online", false, AwardResourceType::Fullscreen);
  EXPECT_THAT(Heard(), ElementsAre("online got it"));
  EXPECT_THAT(told(), testing::IsEmpty());
}

// A CDN may send a download on to another; the player's ids stay behind.
TEST_F(PicturesTest, APictureFollowsARedirectionToAnotherHostWithoutTheIds) {
  LoopbackServer mirror;
  CdnService other(mirror);
  other.Put("/res/5/thumbnail", MakeBundle({{"cup.png", Png()}}));
  // Only the answer to the next request is replaced; the mirror holds the bundle itself.
  _cdn.Then("/res/5/thumbnail", {.Status = 302, .Headers = {{"Location", other.Url("/res/5/thumbnail")}}});
  Provide(5, "a");
  EXPECT_THAT(Heard(), ElementsAre("a got it"));
  ASSERT_EQ(other.Requests("/res/5/thumbnail").size(), 1u);
  EXPECT_EQ(_cdn.Requests("/res/5/thumbnail").front().Headers.Find("user-agent"),
            "test-app/" + Application::Version());
  // The header that carries the app's name and version goes to the first host and is absent at the
  // second.
  EXPECT_EQ(other.Requests("/res/5/thumbnail").front().Headers.Find("user-agent"), std::nullopt);
}

TEST_F(PicturesTest, AReleaseInsideTheCallbackCounts) {
  // The first requester gives its usage back before the second has been answered. The sprite must
  // outlive that moment, and the count must end at 1, not 2 or 0.
  Provide(5, "a", true);
  Provide(5, "b");
  EXPECT_THAT(Heard(), ElementsAre("a got it", "b got it"));
  const Ref<Sprite> sprite = _sprites[1];
  EXPECT_EQ(_manager->SpriteUsages(sprite), 1);
  _manager->ReleaseSprite(sprite);
  EXPECT_FALSE(sprite);
}

TEST_F(PicturesTest, APictureThatCannotBeHadFailsEveryRequester) {
  Provide(6, "two assets");
  Provide(99, "unknown award");
  // An id that the catalogue lacks fails inside the call, while award 6 still waits for its
  // download.
  EXPECT_THAT(_heard, ElementsAre("unknown award failed"));
  Provide(7, "escaping path");
  // The climbing path fails ahead of the bundle asked for earlier, and the history below shows
  // that no request was made for it.
  EXPECT_THAT(Heard(), ElementsAre("unknown award failed", "escaping path failed", "two assets failed"));
  EXPECT_TRUE(_sprites.empty());
  for (const auto& request : _cdn.History())
    EXPECT_THAT(request.Path, testing::Not(testing::HasSubstr("escape")));

  std::vector<std::string> failed;
  _manager->AwardLoadFail.Add(_manager.get(),
                              [&](AwardType, uint32_t id) { failed.push_back(std::to_string(id)); });
  auto award = std::make_shared<AwardEventModel>();
  award->SetAwardId(6);
  bool called = false;
  _manager->RequestAwardSprite(
      award, AwardResourceType::Thumbnail,
      [&](const auto& which, Ref<Sprite> sprite) { called = which == award && !sprite; });
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_TRUE(called);
  EXPECT_THAT(failed, ElementsAre("6"));
}

TEST_F(PicturesTest, CachingFetchesTheBundleButKeepsNothingInMemory) {
  _manager->CacheSprite(5, AwardResourceType::Fullscreen);
  Provide(5, "joined", false, AwardResourceType::Fullscreen);
  EXPECT_THAT(Heard(), ElementsAre("joined got it"));
  // The second call joined the download that caching began. Caching itself holds no usage, so only
  // the requester counts.
  EXPECT_EQ(_manager->SpriteUsages(_sprites[0]), 1);

  _manager->CacheSprite(5, AwardResourceType::Thumbnail);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(Downloads("/res/5/thumbnail"), 1u);
  Provide(5, "later");
  EXPECT_THAT(Heard(), ElementsAre("later got it"));
  // The sprite was made from the copy on disk, so the count stays at one.
  EXPECT_EQ(Downloads("/res/5/thumbnail"), 1u);
  EXPECT_EQ(_manager->SpriteUsages(_sprites[1]), 1);

  _manager->ReleaseSprite(Ref<Sprite>());  // Nothing this cache handed out.
  EXPECT_EQ(_manager->SpriteUsages(_sprites[1]), 1);
}

// Caching asks only for a copy on disk: one that is there is not read, however often it is asked for, so a
// damaged copy is found when the picture is shown, and fetched again then.
TEST_F(PicturesTest, CachingAPictureOnDiskReadsNothing) {
  _manager->CacheSprite(5, AwardResourceType::Thumbnail);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  const std::filesystem::path copy =
      _manager->ZocsContentProvider()->CacheController.GetContentAbsolutePath("res/5/thumbnail");
  ASSERT_TRUE(std::filesystem::is_regular_file(copy));
  // Cut to ten bytes, the file is still there but can no longer be read as a bundle.
  std::filesystem::resize_file(copy, 10);
  for (int i = 0; i < 3; ++i) _manager->CacheSprite(5, AwardResourceType::Thumbnail);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(Downloads("/res/5/thumbnail"), 1u);
  Provide(5, "shown");
  EXPECT_THAT(Heard(), ElementsAre("shown got it"));
  // Showing the picture found the damage, fetched the bundle once more and still answered with
  // success.
  EXPECT_EQ(Downloads("/res/5/thumbnail"), 2u);
  TakeExceptions();
}

}  // namespace
}  // namespace plumbay::awards
