/*
 * Runs the month cups from daily progress to the awards service and back to the picture on screen,
 * with loopback servers for the service and the CDN. The fixture's constructor fixes the clock,
 * the server content and the stored catalogue; StartAwards starts the manager and lets the network
 * settle, Bridge connects progress to awards, and a cups provider fetches pictures. DailyCupImage
 * adds an image component built from JSON and uses the manager's usage counts to check that
 * sprites are handed back. Posts and pictures travel over the network, so their results are
 * checked after RunNetworkUntilQuiet.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/net/reachability.h"
#include "engine/render/image_file.h"
#include "engine/render/register_types.h"
#include "engine/render/sprite.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/dailychallenge/awards/daily_challenge_awards_manager.h"
#include "modules/dailychallenge/awards/daily_challenge_cups_provider.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/register_types.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "modules/dailychallenge/ui/daily_challenge_cup_image.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/awards_service.h"
#include "tests/module_servers/cdn_service.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A real encoded picture, so that a downloaded cup can be decoded: 4 by 4 pixels of four bytes
// each, 64 bytes in all, every one 200.
std::string Png() {
  Bitmap bitmap{4, 4};
  bitmap.Rgba.assign(4 * 4 * 4, 200);
  return std::string(AsText(EncodePng(bitmap)));
}

// The month cups against the real awards manager and the awards servers' stand-ins, on 31 March 2024, with
// a daily catalogue that names cups 11 to 15 for January to May and none for December.
class DailyCups : public awards::AwardsTest {
 protected:
  DailyCups() {
    RegisterRenderTypes();
    StartServices();
    // The zero offset and the fixed noon keep the date at 31 March whatever zone the test machine
    // is in. The tests rely on it for which month is current and which lie ahead.
    Clock::SetUtcOffset(TimeSpan(0, 0, 0));
    Clock::SetVirtual(DateTime(2024, 3, 31, 12, 0, 0, DateTimeKind::Utc));
    // Cup 13 alone gets pictures. Cup 12 is in the awards catalogue without any on the CDN, which
    // makes February the case of a known cup whose download fails.
    _cdn.Put("/res/13/thumbnail", MakeBundle({{"cup.png", Png()}}));
    _cdn.Put("/res/13/full_screen", MakeBundle({{"cup.png", Png()}}));
    _service.SetCatalogue(
        awards::MakeCatalogue({{.Id = 12, .Type = "dc"}, {.Id = 13, .Type = "dc"}}, {_cdn.Link() + "/"}),
        "e");
    _service.SetUserAwards({}, std::nullopt);
    DailyChallengeResourceManager::ResourceManagerData catalogue;
    // December's award id of 0 is the case of a listed month without a cup, as opposed to a month
    // that the list lacks altogether.
    catalogue.Content = {{"1_2024", "p", "v", 11}, {"2_2024", "p", "v", 12}, {"3_2024", "p", "v", 13},
                         {"4_2024", "p", "v", 14}, {"5_2024", "p", "v", 15}, {"12_2023", "p", "v", 0}};
    // Stored under the resource manager's own key before that manager is made, so that the
    // catalogue is there from its construction on.
    _store->SetValue(std::string(DailyChallengeResourceManager::DataKey), catalogue);
    progress = std::make_shared<DailyChallengeDataController>(DailyChallengeSettingsValues{}, _store);
    cache = std::make_shared<DailyChallengeCacheManager>(_store, DailyChallengeSettingsValues{}, progress);
    resources = std::make_shared<DailyChallengeResourceManager>(DailyChallengeResourceManager::Collaborators{
        .DataController = progress, .CacheManager = cache, .DataProvider = _store});
  }

  // The bridge and the cups provider were given the manager, so they go before it, and all three
  // go before the base fixture takes its services down.
  void TearDown() override {
    bridge.reset();
    cups.reset();
    manager.reset();
    AwardsTest::TearDown();
  }

  // Works on whichever manager the fixture holds, so a test can put in a new one and call this
  // again to play a later run over the same store. It returns once the network is quiet.
  void StartAwards() {
    manager->Init({.DataProvider = _store,
                   .JsonProvider = _json,
                   .MirelAppController = Services().App,
                   .Network = std::make_shared<VNetwork>(),
                   .AbController = Services().Ab},
                  {.Options = awards::ActiveOptions::Challenges,
                   .Servers = {_service.ProfileLink(), _service.AwardsLink()}});
    EXPECT_TRUE(RunNetworkUntilQuiet());
  }

  void Bridge(std::shared_ptr<awards::AwardsManager> to) {
    // A second call replaces the bridge: the assignment destroys the old one before Initialize
    // runs on the new one. A null manager is passed on as it is.
    bridge = std::make_unique<DailyChallengeAwardsManager>(std::move(to), progress, resources);
    bridge->Initialize();
  }

  // "id current/required state" of each challenge award the awards module keeps.
  std::vector<std::string> Cups() const {
    std::vector<std::string> cupsHeld;
    for (const auto& cup : *manager->DataManager()->Data->ChallengeModels) {
      cupsHeld.push_back(std::to_string(cup->AwardId()) + " " + std::to_string(cup->CurrentValue) + "/" +
                         std::to_string(cup->RequiredValue) + " " + std::string(NameOf(cup->State())));
    }
    return cupsHeld;
  }

  std::vector<std::string> PostedBodies() const {
    std::vector<std::string> bodies;
    for (const auto& request : _service.Requests(AwardsService::ProfilePath)) {
      // Other requests to the profile path are left out, so that a mere fetch does not pass for a
      // sent cup.
      if (request.Method == "POST") bodies.push_back(request.Body);
    }
    return bodies;
  }

  size_t Downloads(const std::string& path) const { return _cdn.Requests(path).size(); }

  // Declared before the two services, which take it in their initialisers: members are built in
  // this order and destroyed in reverse, so the server outlives both.
  LoopbackServer _server;
  AwardsService _service{_server};
  CdnService _cdn{_server};
  std::shared_ptr<awards::AwardsManager> manager = std::make_shared<awards::AwardsManager>();
  std::shared_ptr<DailyChallengeDataController> progress;
  std::shared_ptr<DailyChallengeCacheManager> cache;
  std::shared_ptr<DailyChallengeResourceManager> resources;
  std::unique_ptr<DailyChallengeAwardsManager> bridge;
  std::unique_ptr<DailyChallengeCupsProvider> cups;
};

TEST_F(DailyCups, AllMonthsSendTheStoredMonthsUpToThisOne) {
  StartAwards();
  // Asking for a month's progress is enough to store it. February has no day played and is still
  // sent, as 0/29.
  progress->GetProgressForMonth({2024, 2, 1});
  const auto march = progress->GetProgressForMonth({2024, 3, 1});
  for (int day = 1; day <= 12; ++day) march->SetDay(day, 1.0F);
  progress->GetProgressForMonth({2023, 12, 1});
  progress->GetProgressForMonth({2024, 5, 1});  // A future month of this year is never sent.
  // The bridge comes after the progress has been set up, so it hears none of those changes and
  // PushAllMonths has to send them.
  Bridge(manager);
  // The required value is the month's number of days, 29 for February of a leap year and 31 for
  // March, where the 12 finished days give 12/31.
  bridge->PushAllMonths();
  // Award id 0 is claimed too, as the awards module has always been told.
  EXPECT_THAT(Cups(), ElementsAre("12 0/29 Locked", "13 12/31 Locked", "0 0/0 Locked"));
}

TEST_F(DailyCups, CompletingTheLastDayOfAMonthPostsItsCupAccepted) {
  StartAwards();
  Bridge(manager);
  const auto march = progress->GetProgressForMonth({2024, 3, 1});
  // Thirty of March's 31 days are filled in directly, so that the single UpdateProgressForDay
  // below is what completes the month.
  for (int day = 1; day <= 30; ++day) march->SetDay(day, 1.0F);
  std::vector<std::string> heard;
  Tracked listener;
  progress->CompletedMonth.Add(&listener, [&](DateTime) { heard.emplace_back("CompletedMonth"); });
  progress->LevelComplete.Add(&listener, [&](DateTime, float) { heard.emplace_back("LevelComplete"); });
  progress->ProgressChanged.Add(&listener,
                                [&](const auto&, DateTime) { heard.emplace_back("ProgressChanged"); });
  progress->UpdateProgressForDay({2024, 3, 31}, 1.0F);
  // The order is checked too: completion of the month is heard before the level and progress
  // events of the same update.
  EXPECT_THAT(heard, ElementsAre("CompletedMonth", "LevelComplete", "ProgressChanged"));
  EXPECT_THAT(Cups(), ElementsAre("13 31/31 Accepted"));
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_THAT(PostedBodies(), testing::Not(IsEmpty()));
  // With the post finished, the award must not still be marked as waiting to be sent.
  EXPECT_FALSE(manager->DataManager()->Data->ChallengeModels->at(0)->IsSyncRequired());
}

TEST_F(DailyCups, AMonthWithoutAnAwardIdOrWithoutAnAwardsManagerSendsNothing) {
  StartAwards();
  Bridge(manager);
  // Two ways of having no award: December 2023 is in the catalogue with id 0, and December 2022 is
  // not in it at all.
  progress->GetProgressForMonth({2023, 12, 1});
  progress->UpdateProgressForDay({2023, 12, 5}, 1.0F);
  progress->GetProgressForMonth({2022, 12, 1});
  progress->UpdateProgressForDay({2022, 12, 5}, 1.0F);
  EXPECT_THAT(Cups(), IsEmpty());

  // A configuration without the awards module: bridge and cups stay quiet rather than failing.
  Bridge(nullptr);
  cups = std::make_unique<DailyChallengeCupsProvider>(resources, nullptr);
  progress->UpdateProgressForDay({2024, 3, 5}, 0.5F);
  bridge->PushAllMonths();
  resources->OnContentUpdated();
  std::vector<bool> failures;
  // The caller still gets an answer without an awards manager: the failure callback runs with
  // false, although March has cup 13 in the catalogue. The success callback may be null, as it is
  // not reached here.
  cups->LoadCupSprite({2024, 3, 1}, nullptr, [&](bool withId) { failures.push_back(withId); });
  cups->CacheHResCupForMonth("3_2024");
  EXPECT_THAT(Cups(), IsEmpty());
  EXPECT_THAT(failures, ElementsAre(false));
}

TEST_F(DailyCups, TheCurrentCupsArePrefetchedOnceTheAwardsModuleHasStarted) {
  // A later run, whose awards catalogue is on disk when the awards module starts.
  StartAwards();
  manager = std::make_shared<awards::AwardsManager>();
  int updates = 0;
  // Made before the new manager starts, so the provider has to wait for that start; the zero
  // downloads after a quiet network show that it fetches nothing early.
  cups = std::make_unique<DailyChallengeCupsProvider>(resources, manager);
  Tracked listener;
  // A failed update would add 100, so the count of 1 expected below means one success and no
  // failure.
  cups->CatalogUpdated.Add(&listener, [&](bool success) { updates += success ? 1 : 100; });
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(Downloads("/res/13/thumbnail"), 0U);
  StartAwards();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Downloads("/res/13/thumbnail"), 1U);
  EXPECT_EQ(Downloads("/res/13/full_screen"), 1U);
  // Both signals come again when the pictures are already there. The thumbnail count stays at 1,
  // so a repeated signal costs no second download.
  resources->OnContentUpdated();
  manager->OnDataActualized();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(Downloads("/res/13/thumbnail"), 1U);
}

TEST_F(DailyCups, ACupLoadsForItsMonthAndFailsAsTheCalendarNeedsToKnow) {
  StartAwards();
  cups = std::make_unique<DailyChallengeCupsProvider>(resources, manager);
  std::vector<std::string> heard;
  const auto loaded = [&](Ref<Sprite> sprite, DateTime date) {
    heard.push_back(date.ToString("yyyy-MM") + (sprite ? " got it" : " empty"));
  };
  const auto failed = [&](bool withId) { heard.push_back(withId ? "failed with id" : "failed"); };
  // Any day stands for its month: 20 March asks for March's cup.
  cups->LoadCupSprite({2024, 3, 20}, loaded, failed, awards::AwardResourceType::Fullscreen);
  cups->LoadCupSprite({2023, 12, 1}, loaded, failed);  // Award id 0.
  cups->LoadCupSprite({2023, 6, 1}, loaded, failed);   // Not in the catalogue.
  cups->LoadCupSprite({2024, 2, 1}, loaded, failed);   // No picture on the CDN.
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // The two months without a cup id fail before the network has run, hence ahead of March, which
  // was asked first. The flag separates a known cup whose picture failed, February's, from a month
  // that has no cup to show.
  EXPECT_THAT(heard, ElementsAre("failed", "failed", "2024-03 got it", "failed with id"));
  const auto errors = Native().Events("dc_error");
  // Of the three failures just one is reported to analytics.
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].Parameter("message"), "9:6");
  EXPECT_EQ(errors[0].Parameter("type"), "cup");
}

// The cup picture of the calendar and the cup window, on the same servers.
class DailyCupImage : public DailyCups {
 protected:
  DailyCupImage() {
    // The types are registered before the prefab is loaded, because the JSON names its components
    // by type.
    RegisterDailyChallengeTypes();
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    // The # references point at objects of this same prefab by path, so they must match the names
    // under children. A test below finds the loader and the offline icon by the same paths.
    std::ofstream(folder / "cup.json") << R"({
      "components": {"RectTransform": {"size": 200}, "DailyChallengeCupImage": {
        "image": "#Cup", "cupPlaceholder": "#Placeholder", "cupPlaceholderLoader": "#Placeholder/Loader",
        "offlineIcon": "#Placeholder/Offline"}},
      "children": [
        {"name": "Cup", "components": {"RectTransform": {"anchor": "stretch"}, "Image": {}}},
        {"name": "Placeholder", "components": {"RectTransform": {"anchor": "stretch"}, "Image": {}}, "children": [
          {"name": "Loader", "components": {"RectTransform": {"size": 40}, "Image": {}}},
          {"name": "Offline", "components": {"RectTransform": {"size": 40}, "Image": {}}}]}]})";
    Assets::AddFolder(folder);
    StartAwards();
    cupsShared = std::make_shared<DailyChallengeCupsProvider>(resources, manager);
    // Instantiate hands the image no collaborators, so these are bound in the context before a
    // test makes one.
    DailyChallengeContext::Bind<DailyChallengeResourceManager>(resources);
    DailyChallengeContext::Bind<DailyChallengeCupsProvider>(cupsShared);
  }

  void TearDown() override {
    // Dropped before the base fixture resets the manager that this provider was made with.
    cupsShared.reset();
    DailyCups::TearDown();
  }

  // How many hold March's cup, asked through a load of its own, which is then given back.
  int MarchUsers() {
    Ref<Sprite> held;
    cupsShared->LoadCupSprite({2024, 3, 1}, [&](Ref<Sprite> sprite, DateTime) { held = sprite; }, nullptr);
    EXPECT_TRUE(RunNetworkUntilQuiet());
    // A picture that did not load gives -1, which no test can mistake for 0 users.
    if (!held) return -1;
    // The probe's own hold is subtracted: with one image showing the cup the manager counts 2 and
    // the result is 1. The probe then unloads its sprite, or the next call would count it as a
    // user.
    const int users = manager->SpriteUsages(held) - 1;
    cupsShared->UnloadSprite(held);
    return users;
  }

  std::shared_ptr<DailyChallengeCupsProvider> cupsShared;
};

TEST_F(DailyCupImage, AShownCupIsHandedBackWhenAnotherMonthIsAsked) {
  const Ref<DailyChallengeCupImage> image = Instantiate(Assets::Load<DailyChallengeCupImage>("cup"));
  std::vector<bool> states;
  const Connection listening =
      image->CupImageStateChanged.Connect([&](bool loaded, bool) { states.push_back(loaded); });
  image->LoadCupSprite({2024, 3, 20});
  // The load is pending as soon as the call returns, since the picture arrives when the network
  // runs.
  EXPECT_TRUE(image->IsLoading());
  EXPECT_TRUE(RunNetworkUntilQuiet());
  ASSERT_TRUE(image->HasSprite());
  EXPECT_EQ(image->CupImage()->GetSprite()->Name(), "dc_sprite_2024_03");
  EXPECT_EQ(MarchUsers(), 1);
  image->LoadCupSprite({2024, 3, 5});  // The same month: nothing to do.
  EXPECT_FALSE(image->IsLoading());

  image->LoadCupSprite({2024, 2, 1});  // No picture on the CDN.
  // No network has run since February was asked, so March's sprite is dropped on the request
  // itself and not when the new download ends.
  EXPECT_FALSE(image->HasSprite());
  EXPECT_EQ(MarchUsers(), 0);
  // False for the first request, true when March arrives, false when February is asked. Neither
  // the repeated request for March nor February's failed download adds an entry.
  EXPECT_THAT(states, ElementsAre(false, true, false));
}

TEST_F(DailyCupImage, APictureThatArrivesAfterTheImageIsGoneIsHandedBack) {
  Ref<DailyChallengeCupImage> image = Instantiate(Assets::Load<DailyChallengeCupImage>("cup"));
  image->LoadCupSprite({2024, 3, 20});
  // Destroyed while the download is under way, so the picture arrives with no image to take it.
  // The count of 0 below shows that it was released all the same.
  image->Owner().DestroyNow();
  ASSERT_FALSE(image);
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(MarchUsers(), 0);
}

// February's picture is not on the CDN, so its placeholder stays up while the network comes and goes.
TEST_F(DailyCupImage, OfflineThePlaceholderShowsItsIconAndAToastFollowsUnlessTheNetworkReturnsFirst) {
  // Fixes the reachability that the code sees, so the test does not hang on the machine's own
  // network.
  Reachability::Override(true);
  const Ref<DailyChallengeCupImage> image = Instantiate(Assets::Load<DailyChallengeCupImage>("cup"));
  std::vector<DailyChallengeToastType> toasts;
  const Connection listening =
      image->ToastRequest.Connect([&](DailyChallengeToastType type) { toasts.push_back(type); });
  const Ref<SceneObject> loader = image->Owner().Find("Placeholder/Loader");
  const Ref<SceneObject> offline = image->Owner().Find("Placeholder/Offline");
  // A part counts as shown when it is active and fully opaque, so one still fading in does not
  // pass.
  const auto shows = [](const Ref<SceneObject>& part) {
    return part->IsActiveSelf() && part->GetComponent<Image>()->Alpha() == 1;
  };
  image->LoadCupSprite({2024, 2, 1});
  EXPECT_TRUE(RunNetworkUntilQuiet());
  RunFor(1);
  EXPECT_TRUE(shows(loader));

  Reachability::Override(false);
  // The toast waits out a delay: none after 0.2 seconds offline, one after 0.4.
  RunFor(0.2);
  EXPECT_THAT(toasts, IsEmpty());
  RunFor(0.2);
  EXPECT_THAT(toasts, ElementsAre(DailyChallengeToastType::offline));
  EXPECT_TRUE(shows(offline));
  EXPECT_FALSE(loader->IsActiveSelf());

  // Back within the toast's delay: no toast, and the loader runs on.
  Reachability::Override(true);
  RunFor(0.5);
  // This outage lasts 0.1 seconds, shorter than the 0.2 after which the first had still raised no
  // toast, so the list keeps its single entry even a second later.
  Reachability::Override(false);
  RunFor(0.1);
  Reachability::Override(true);
  RunFor(1);
  EXPECT_THAT(toasts, ElementsAre(DailyChallengeToastType::offline));
  EXPECT_TRUE(shows(loader));
  EXPECT_FALSE(offline->IsActiveSelf());
}

}  // namespace
}  // namespace plumbay
