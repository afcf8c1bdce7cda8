/*
 * Runs the tournaments plug-in against a loopback service, from a configuration loaded out of an
 * in-memory asset store to the requests the service receives. The fixture sets the clocks,
 * registers the types, loads the configuration and points its settings at the service. Init on the
 * wrapper then replaces the placeholder facade with the real one and logs the user in. Effects are
 * read from the recorded posts, the data store and the adapter's pending request.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "game/features/tournaments/tournaments_adapters.h"
#include "game/features/tournaments/tournaments_wrapper.h"
#include "game/services/modes/game_modes.h"
#include "modules/awards/awards_manager.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/tournaments/settings/server_link.h"
#include "modules/tournaments/settings/tournaments_settings.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/ulvas/requests_headers_provider.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/tournament_service.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

// Given both to the service, which requires signed requests, and to the client's settings; the two
// must agree.
constexpr std::string_view Salt = "ABCDEFGHIJKLMN";
constexpr int64_t Start = 1'772'366'400;  // 2026-03-01 12:00 UTC

class TournamentsPlugIn : public NativeServicesTest {
 protected:
  TournamentsPlugIn() {
    StartServices();
    Clock::SetVirtual(DateTime::FromUnixSeconds(Start));
    // Two hours ahead of UTC, which the session request sends as "timezone":2.
    Clock::SetUtcOffset(TimeSpan(2, 0, 0));
    // The server runs 100 seconds ahead of the client, so a time in a request shows whose clock
    // was used: 1772366400 + 100 = 1772366500 is the server's.
    service.SetServerTime(Start + 100);
    service.SetResponse(R"({"username":"ann","application":{}})");
    // The assets name their types as text, so the types must be registered before the
    // configuration is loaded.
    RegisterTournamentsTypes();
    RegisterTypes<TournamentsFeatureConfig>();
    service.RequireSignature(std::string(Salt));
    config = store.Load<TournamentsFeatureConfig>("config");
    // The service's link is known only at run time, so it is written into the loaded settings,
    // before a wrapper is built from the configuration.
    config->Settings()->Server = {service.Link(), 5, std::string(Salt)};
  }

  TournamentsDependencies Dependencies() {
    return {Services().App,
            data,
            Services().Ab,
            json,
            std::make_shared<ResourcesProvider>(
                *Services().Config, &ulvas, json,
                std::make_shared<DefaultRequestsHeadersProvider>(Services().App, nullptr)),
            awards,
            Services().Config,
            Services().HelpDesk,
            widgets,
            nullptr};
  }

  // Only requests to the state path are counted, so other traffic to the server does not disturb
  // the tests.
  std::vector<ServedRequest> Posts() const { return service.Requests(TournamentService::StatePath); }

  // The configuration refers to its settings by asset name, so loading "config" brings in
  // "settings" as well.
  AssetStore store{{"config.json", "settings.json"}, [](const std::string& file) {
                     return ToBytes(file == "config.json"
                                        ? R"({"type": "TournamentsFeatureConfig", "settings": "settings"})"
                                        : R"({"type": "TournamentsSettings"})");
                   }};
  Ref<TournamentsFeatureConfig> config;
  LoopbackServer server;
  TournamentService service{server};
  UlvasServerLink ulvas;
  std::shared_ptr<IJsonProvider> json = std::make_shared<LibraryJsonProvider>();
  // Built from json, which must therefore stay declared before it.
  std::shared_ptr<IDataProvider> data = std::make_shared<PreferencesDataProvider>(json);
  // Not started: the plug-in only keeps it.
  std::shared_ptr<awards::AwardsManager> awards = std::make_shared<awards::AwardsManager>();
  std::shared_ptr<WinScreenWidgetsProvider> widgets = std::make_shared<WinScreenWidgetsProvider>();
};

TEST_F(TournamentsPlugIn, InitLogsTheAppsUserInAndALevelsScoreGoesToTheServer) {
  TournamentsWrapper wrapper(config);
  // Before Init the placeholder answers, and it offers no widget even for the default mode.
  EXPECT_FALSE(wrapper.Facade()->IsWidgetAvailableForGameType(GameMode::Default));
  wrapper.Init(Dependencies());
  // The second Init must do nothing: the single session post below would otherwise be two.
  wrapper.Init(Dependencies());
  ASSERT_TRUE(RunNetworkUntilQuiet());
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Action"), "session");
  EXPECT_EQ(Posts()[0].Body, R"({"timezone":2})");
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Vuid"), Services().App->Vuid());
  EXPECT_EQ(Posts()[0].Headers.Find("X-Mirel-Vaid"), Services().App->Vaid());

  wrapper.Facade()->OnLevelCompleted(120);
  ASSERT_TRUE(RunNetworkUntilQuiet());
  ASSERT_EQ(Posts().size(), 2u);
  EXPECT_EQ(Posts()[1].Headers.Find("X-Mirel-Action"), "game");
  // The score is stamped with the server's time, 100 seconds past the client's clock.
  EXPECT_EQ(Posts()[1].Body, R"({"games":[{"time":1772366500,"score":120}]})");
}

TEST_F(TournamentsPlugIn, TheFacadeOffersItsWidgetForEveryModeButTheTutorial) {
  TournamentsWrapper wrapper(config);
  // The awards step runs first: without its manager there are no tournaments.
  TournamentsDependencies withoutAwards = Dependencies();
  withoutAwards.AwardsManager = nullptr;
  EXPECT_THROW(wrapper.Init(withoutAwards), std::invalid_argument);
  // The same wrapper succeeds after the throw, so a failed Init does not count as done.
  wrapper.Init(Dependencies());
  for (const GameMode mode : {GameMode::Default, GameMode::DailyChallenge, GameMode::LiveOps}) {
    EXPECT_TRUE(wrapper.Facade()->IsWidgetAvailableForGameType(mode)) << NameOf(mode);
  }
  EXPECT_FALSE(wrapper.Facade()->IsWidgetAvailableForGameType(GameMode::Tutorial));
  EXPECT_FALSE(wrapper.Facade()->OpenTournamentsFromDeepLink("plumbay://tournaments"));
}

TEST_F(TournamentsPlugIn, ProgressIsKeptUnderTheRecordsNameAndTheTournamentsId) {
  TournamentsProgressCollection progress(data);
  TournamentsEventProgress record;
  record.PendingScore = 7;
  progress.SetProgress("77", record);
  // The key is the record's type name, then "TournamentsProgress_", then the id.
  EXPECT_TRUE(data->HasKey("TournamentsEventProgressTournamentsProgress_77"));
  ASSERT_TRUE(progress.GetProgress("77"));
  EXPECT_EQ(progress.GetProgress("77")->PendingScore, 7);
  EXPECT_TRUE(progress.DeleteProgress("77"));
  EXPECT_FALSE(progress.DeleteProgress("77"));
  EXPECT_FALSE(progress.GetProgress("77"));
  // A stored record that is not valid JSON reads as no progress and does not throw.
  data->SetValue("TournamentsEventProgressTournamentsProgress_78", std::string("{not json"));
  EXPECT_FALSE(progress.GetProgress("78"));
}

TEST_F(TournamentsPlugIn, APopUpRequestWithoutATournamentIsDropped) {
  TournamentsWrapper wrapper(config);
  wrapper.Init(Dependencies());
  // The request is made on the sender's adapter but settled through the facade, so both must work
  // on the same pending state.
  const auto& adapter = wrapper.AppStateSender()->UiAdapter;
  // Neither the menu nor the win screen is up: the request waits.
  adapter->RequestShowPopUp();
  EXPECT_TRUE(adapter->HasPendingRequest());
  // With no current tournament it goes.
  wrapper.Facade()->ShowPendingPopUp();
  EXPECT_FALSE(adapter->HasPendingRequest());
}

}  // namespace
}  // namespace plumbay
