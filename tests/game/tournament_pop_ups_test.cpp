/*
 * Checks when a tournament pop-up may appear over the running game, and that the tournament's play
 * button starts or continues a level. The fixture joins a launched game to a real
 * TournamentsController, which gets its state from a loopback server. Requests go through
 * TournamentsUiAdapter, which either lets the module's UI show the pop-up or keeps the request
 * pending; RecordingUi counts the pop-ups shown. The game must be running before the module
 * starts, since the module takes several of its controllers from ProjectContext. The last test
 * needs no module and uses the game's own TournamentsAppStateSender.
 */
#include "game/features/tournaments/tournaments_adapters.h"
#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/context/project_context.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/tournaments/tests/instant_resources.h"
#include "modules/tournaments/tests/memory_progress.h"
#include "modules/tournaments/tests/plain_headers.h"
#include "modules/tournaments/tests/recording_awards.h"
#include "modules/tournaments/tests/recording_ui.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/ui/windows/windows_manager_interface.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/config/config_controller.h"
#include "modules/wrappers/help_desk/help_desk.h"
#include "tests/module_servers/tournament_service.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

// The adjacent literals join into one JSON answer. Its start and end times, 1 and 9999999999, lie
// so far apart that the tournament counts as running whatever the date of the test.
constexpr const char* Running =
    R"({"username":"ann","application":{},"tournament":{"uuid":"t1","timezone":0,"games_left":0,)"
    R"("info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[]},"scores":[{"u":"me","p":true,"ts":4}]}})";

// One object serves as both the app state sender and the sounds adapter, which is why it is passed
// twice to Initialize. Its play request does nothing, so in the tests that use it a level starts
// only through the test's own steps.
struct Sender : ITournamentsAppStateSender, ITournamentsSoundsAdapter {
  std::optional<AuthUserInfo> GetAuthUserInfo() const override { return AuthUserInfo{"", "tok1"}; }
  int ScoreGroup() const override { return -1; }
  void PlayLevelRequested(Rect /*rect*/) override {}
  void SoundRequested(TournamnetsSoundPlacement) override {}
};

// The game's pop-up rules over a tournament module whose screens only count the pop-ups they are let show.
class TournamentPopUpsTest : public GameTest {
 protected:
  // For tests that begin at the main menu. A test that has already resumed a level calls
  // StartModule directly, because this would launch the game to the menu.
  void Start(const char* answer) {
    LaunchToMenu();
    StartModule(answer);
  }

  // On the game as it runs.
  void StartModule(const char* answer) {
    // The answer has to be set before Initialize, after which the controller asks the server for
    // its state.
    service.SetResponse(answer);
    settings.Server = {service.Link(), 5, "ABCDEFGHIJKLMN"};
    const auto json = std::make_shared<LibraryJsonProvider>();
    controller.Initialize(
        {sender, adapter, sender, std::make_shared<MemoryProgress>(),
         std::make_shared<PreferencesDataProvider>(json), std::make_shared<EngineWebRequestProvider>(true),
         false, ProjectContext::GetInstance<IMirelAbController>(), json,
         std::make_shared<ResourcesProvider>(*ProjectContext::GetInstance<IConfigController>(), &link, json,
                                             std::make_shared<PlainHeaders>()),
         std::make_shared<RecordingAwards>(), ProjectContext::GetInstance<IMirelAppController>(),
         ProjectContext::GetInstance<IConfigController>(), ProjectContext::GetInstance<IMirelHelpDesk>(),
         nullptr, ui},
        settings, std::make_shared<InstantResources>());
    // The controller was given the adapter above, and the adapter now gets the controller. This
    // second half of the link must be in place before a test requests a pop-up.
    adapter->Init(&controller);
    // This shows only that the request has reached the server. The half second after it gives the
    // answer time to come back and be taken in before a test looks at CurrentTournament.
    Player.WaitFor("the server's answer",
                   [&] { return !service.Requests(TournamentService::StatePath).empty(); });
    Player.Wait(0.5);
  }

  // The order of these members matters. The service is built on the server, so it follows it. The
  // controller comes last and is therefore destroyed first, while the link, whose address went to
  // the resources provider, still exists.
  LoopbackServer server;
  TournamentService service{server};
  UlvasServerLink link;
  TournamentsSettings settings;
  std::shared_ptr<Sender> sender = std::make_shared<Sender>();
  std::shared_ptr<TournamentsUiAdapter> adapter = std::make_shared<TournamentsUiAdapter>();
  std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
  TournamentsController controller;
};

TEST_F(TournamentPopUpsTest, OverTheMainMenuAPopUpShowsAtOnceInALevelItWaits) {
  Start(Running);
  ASSERT_TRUE(controller.CurrentTournament());
  adapter->RequestShowPopUp();
  EXPECT_EQ(ui->shows, 1);
  EXPECT_FALSE(adapter->HasPendingRequest());

  // The same request as over the menu, now inside a level: the count stays at 1 and the request is
  // kept instead.
  PressPlay();
  adapter->RequestShowPopUp();
  EXPECT_EQ(ui->shows, 1);
  EXPECT_TRUE(adapter->HasPendingRequest());
  // The level's screen is no win screen: the request keeps waiting.
  adapter->ShowPendingPopUp();
  EXPECT_EQ(ui->shows, 1);
  EXPECT_TRUE(adapter->HasPendingRequest());
  // Cancelling clears the request without showing anything.
  adapter->CancelRequestShowPopup();
  EXPECT_FALSE(adapter->HasPendingRequest());
}

TEST_F(TournamentPopUpsTest, AtTheWinScreenAWaitingPopUpShowsOnlyOnceItsAnimationsHavePlayed) {
  Against = Opponent::None;
  // One drop wins this level: the a1 of the hand lands beside the nine a tiles, and 9 + 1 = 10 is
  // the number of points to win.
  Resume({"a9 . . / . . .", "a1 e1 f1", /*PointsToWin=*/10});
  StartModule(Running);
  ASSERT_TRUE(controller.CurrentTournament());
  adapter->RequestShowPopUp();
  ASSERT_TRUE(adapter->HasPendingRequest());
  Player.Drop(0, 0, 1);
  Player.WaitFor("the win screen", [&] {
    // Asked on every frame of the wait, when there may be no window manager or no top window yet,
    // so both are checked before use.
    IWindowsManager* windows = adapter->GetWindowsManager();
    const Ref<IWindowController> top = windows ? windows->GetTop() : nullptr;
    return top && top->IsShown() && top->ScreenId() == "win_screen";
  });
  // The win screen is already up but its animations are still playing. If they had ended by now,
  // the refusal checked next would prove nothing, so the test stops here.
  ASSERT_FALSE(adapter->CanShowPopUpOnGameScene());
  adapter->ShowPendingPopUp();
  EXPECT_EQ(ui->shows, 0);
  EXPECT_TRUE(adapter->HasPendingRequest());
  Player.WaitFor("the win screen's animations", [&] { return adapter->CanShowPopUpOnGameScene(); });
  // The request refused a moment ago is still pending, so it shows now without being made again.
  adapter->ShowPendingPopUp();
  EXPECT_EQ(ui->shows, 1);
  EXPECT_FALSE(adapter->HasPendingRequest());
}

TEST_F(TournamentPopUpsTest, WithoutATournamentAWaitingPopUpIsDropped) {
  // The answer names a user but holds no tournament, so the controller has no current one.
  Start(R"({"username":"ann","application":{}})");
  ASSERT_FALSE(controller.CurrentTournament());
  // Inside a level the request is left waiting, which gives the call below something to drop.
  PressPlay();
  adapter->RequestShowPopUp();
  ASSERT_TRUE(adapter->HasPendingRequest());
  adapter->OnShowPopUpRequested(PopUpType::EventEnded);
  EXPECT_FALSE(adapter->HasPendingRequest());
  EXPECT_EQ(ui->shows, 0);
}

using TournamentPlayTest = GameTest;

TEST_F(TournamentPlayTest, ThePlayButtonStartsALevelAsTheMenuDoesAndContinuesAStoredOne) {
  LaunchToMenu();
  TournamentsAppStateSender sender;
  sender.PlayLevelRequested({});
  Player.Await("game_screen");
  Player.WaitForTurn();
  EXPECT_EQ(Native().Events("g_game_start").size(), 1u);
  // Taken once the player has the turn, and compared at the same point after the return. An equal
  // standing means that the stored level was continued and no new one dealt.
  const std::string left = Standing();
  Player.Back();
  Player.Await("main_screen");
  sender.PlayLevelRequested({});
  Player.Await("game_screen");
  Player.WaitForTurn();
  EXPECT_EQ(Standing(), left);
  EXPECT_EQ(Native().Events("g_game_continue").size(), 1u);

  // The completed level's score must reach the listener exactly once and unchanged.
  std::vector<int64_t> scores;
  const Connection heard = sender.OnLevelCompleted.Connect([&](int64_t score) { scores.push_back(score); });
  sender.LevelCompleted(120);
  EXPECT_THAT(scores, testing::ElementsAre(120));
}

}  // namespace
}  // namespace plumbay
