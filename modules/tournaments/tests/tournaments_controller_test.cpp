/*
 * Runs the tournaments controller the way a host does: it is given its services and settings, logs
 * in, builds a tournament from the server's answer and loads that tournament's bundle. The fixture
 * supplies the backend, an asset service and recording doubles, and Data gathers them into what
 * Initialize takes. Tests that do not care about downloads pass instant resources; the others
 * leave them out, so the bundle really comes from the asset service. What the fixture holds is
 * read when Data is called, so changes to it have to come first.
 */
#include "modules/tournaments/tournaments_controller.h"

#include <gmock/gmock.h>

#include "modules/tournaments/settings/server_link.h"
#include "modules/tournaments/tests/backend_fixture.h"
#include "modules/tournaments/tests/instant_resources.h"
#include "modules/tournaments/tests/plain_headers.h"
#include "modules/tournaments/tests/recording_awards.h"
#include "modules/tournaments/tests/recording_ui.h"
#include "modules/tournaments/tests/tournament_bundle.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"
#include "tests/http_support/asset_service.h"

namespace plumbay {
namespace {

// One object fills both adapter places in Data. It has no windows manager and ignores requests, so
// what is opened shows up in the recording ui alone.
struct Adapter : ITournamentsUiAdapter, ITournamentsSoundsAdapter {
  IWindowsManager* GetWindowsManager() override { return nullptr; }
  void RequestShowPopUp() override {}
  void CancelRequestShowPopup() override {}
  void SoundRequested(TournamnetsSoundPlacement) override {}
};

class TournamentsFacade : public BackendFixture {
 protected:
  TournamentsFacade() { StartServices(); }

  // The sender is a parameter so that a test can leave it out or offer another host. The ui is
  // read from the fixture at the call, so a test without screens clears it beforehand.
  TournamentsInitializationData Data(std::shared_ptr<ITournamentsAppStateSender> sender) {
    return {std::move(sender),
            adapter,
            adapter,
            progress,
            store,
            std::make_shared<EngineWebRequestProvider>(true),
            false,
            Services().Ab,
            json,
            std::make_shared<ResourcesProvider>(*Services().Config, &link, json,
                                                std::make_shared<PlainHeaders>()),
            std::make_shared<RecordingAwards>(),
            Services().App,
            Services().Config,
            Services().HelpDesk,
            nullptr,
            ui};
  }

  const TournamentsSettings& Settings() {
    // Only the server part is written anew at each call, with the running service's link. Other
    // settings that a test has made, such as the default bundle's name, are kept.
    settings.Server = {service->Link(), 5, "ABCDEFGHIJKLMN"};
    return settings;
  }

  TournamentsSettings settings;

  AssetService assets{server};
  std::shared_ptr<Adapter> adapter = std::make_shared<Adapter>();
  std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
  // Data hands out its address, so it has to outlive the controllers. They are locals of the tests
  // and are destroyed before the fixture.
  UlvasServerLink link;
};

TEST_F(TournamentsFacade, AMissingServiceIsNamed) {
  try {
    // The throw comes from gathering the services, before any controller exists. FAIL is reached
    // only if nothing was thrown.
    Data(nullptr);
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "appStateSender");
  }
}

TEST_F(TournamentsFacade, WithoutScreensTheTournamentRunsAndDeepLinksAreRefused) {
  service->SetResponse(
      R"({"username":"ann","application":{},"tournament":{"uuid":"t1","timezone":2,"games_left":0,)"
      R"("info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[]},"scores":[{"u":"me","p":true,"ts":4}]}})");
  // Cleared before Data is called below, which would otherwise pass the recording ui on.
  ui = nullptr;
  TournamentsController controller;
  controller.Initialize(Data(host), Settings(), std::make_shared<InstantResources>());
  Quiet();
  ASSERT_TRUE(controller.CurrentTournament());
  // There is a tournament but no ui to forward to, so the call has to pass without effect.
  controller.TryShowPendingPopUp();
  EXPECT_FALSE(controller.OpenTournamentsScreenFromDeeplink("plumbay://tournaments"));
}

TEST_F(TournamentsFacade, BeforeInitializeNothingForwardsAndTheLastBuiltIsTheInstance) {
  TournamentsController first;
  EXPECT_EQ(TournamentsController::Instance(), &first);
  EXPECT_FALSE(first.OpenTournamentsScreenFromDeeplink("plumbay://tournaments"));
  EXPECT_FALSE(first.CurrentTournament());
  first.IsBannerActive(true);
  first.TryShowPendingPopUp();
  EXPECT_THAT(ui->opened, testing::IsEmpty());
  {
    TournamentsController second;
    EXPECT_EQ(TournamentsController::Instance(), &second);
  }
  // The end of the second controller clears the instance. It does not fall back to the first,
  // although that one is still alive.
  EXPECT_FALSE(TournamentsController::Instance());
}

TEST_F(TournamentsFacade, InitializeLogsInAndBuildsTheTournamentOnce) {
  service->SetResponse(
      R"({"username":"ann","application":{},"tournament":{"uuid":"t1","timezone":2,"games_left":0,)"
      R"("info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[]},"scores":[{"u":"me","p":true,"ts":4}]}})");
  TournamentsController controller;
  int updates = 0;
  const Connection counting = controller.TournamentUpdated.Connect([&] { ++updates; });
  const auto resources = std::make_shared<InstantResources>();
  controller.Initialize(Data(host), Settings(), resources);
  const auto* kept = &controller.Data()->AppStateSender;
  // A second call with another host must change nothing: the data stays at the same address and
  // holds the first host, and below there is one login and not two.
  controller.Initialize(Data(std::make_shared<TournamentHost>()), Settings(), resources);
  EXPECT_EQ(&controller.Data()->AppStateSender, kept);
  EXPECT_EQ(controller.Data()->AppStateSender, host);
  Quiet();
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Action"), "session");
  ASSERT_TRUE(controller.CurrentTournament());
  EXPECT_EQ(controller.CurrentTournament()->Name(), "Spring");
  // How often the signal comes is left open; it matters only that the listener heard of the new
  // tournament.
  EXPECT_GE(updates, 1);
  EXPECT_TRUE(controller.OpenTournamentsScreenFromDeeplink("plumbay://tournaments"));
}

TEST_F(TournamentsFacade, AnActiveTournamentsBundleIsDownloadedFromTheAssetServiceAndLoaded) {
  RegisterTournamentsTypes();
  link.SetLink(assets.Link());
  link.SetTimeout(20);
  assets.Publish("tn_default", TournamentBundle());
  // The answer below names no bundle, so the loader turns to this default, which is the name just
  // published.
  settings.DefaultBundleDataName = "tn_default";
  service->SetResponse(
      R"({"username":"ann","application":{},"tournament":{"uuid":"t1","timezone":2,"games_left":0,)"
      R"("info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[]},"scores":[{"u":"me","p":true,"ts":4}]}})");
  TournamentsController controller;
  controller.Initialize(Data(host), Settings());
  // The download is real, so the test waits for the loaded bundle and not for a number of frames.
  ASSERT_TRUE(RunNetworkUntil([&] { return controller.ResourceLoader()->IsBundleLoaded(); }));
  ASSERT_TRUE(controller.CurrentTournament());
  EXPECT_EQ(controller.CurrentTournament()->State(), TournamentState::Active);
  EXPECT_EQ(controller.BundleData()->ResourceId(), "tn_default");
  EXPECT_THAT(store->GetValue<std::string>("TournamentsCachedResources"), testing::HasSubstr("tn_default"));
  // The event for a new tournament is looked for after another answer and two frames, and
  // ElementsAre allows it just once.
  controller.BackendController()->TrySendRequestToServer(RequestReason::click);
  Quiet();
  RunFrames(2);
  EXPECT_THAT(Native().EventParameters("tournaments_new"),
              testing::ElementsAre(R"({"id":"Spring","module_ver":"1.6.2","state":"active"})"));
}

TEST_F(TournamentsFacade, ATournamentWhoseBundleNamesAFileOutsideTheCacheIsNotCreated) {
  link.SetLink(assets.Link());
  link.SetTimeout(20);
  service->SetResponse(
      R"({"username":"ann","application":{},"tournament":{"uuid":"t1","timezone":2,"games_left":0,)"
      R"("info":{"name":"Spring","ulvas":"../../files/TournamentsSavedGameResults","start_time":1,)"
      R"("end_time":9999999999,"trophies":[]},"scores":[{"u":"me","p":true,"ts":4}]}})");
  TournamentsController controller;
  controller.Initialize(Data(host), Settings());
  Quiet();
  RunFrames(2);
  // The name would lead out of the cache's folder, so no tournament is built and no bundle loaded.
  // The refusal is logged as one download error, and the list of cached resources must not take
  // the name in.
  EXPECT_FALSE(controller.CurrentTournament());
  EXPECT_FALSE(controller.ResourceLoader()->IsBundleLoaded());
  EXPECT_EQ(Native().Events("tournaments_download_error").size(), 1u);
  EXPECT_THAT(store->GetValue<std::string>("TournamentsCachedResources"),
              testing::Not(testing::HasSubstr("..")));
}

}  // namespace
}  // namespace plumbay
