#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/net/reachability.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"
#include "game/screens/win/widgets/win_screen_widgets_provider.h"
#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/context/project_context.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/themes/theme_manager.h"
#include "modules/tournaments/tests/instant_resources.h"
#include "modules/tournaments/tests/memory_progress.h"
#include "modules/tournaments/tests/plain_headers.h"
#include "modules/tournaments/tests/recording_awards.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/leaderboards/widget_leaderboard_view.h"
#include "modules/tournaments/ui/widget/tournaments_widget_controller.h"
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

// A board (or a total and a best-score board) with the player at `rank`, medals for the first three; the
// others' scores fall by ten a place from 100.
std::string OnePlayerAt(int rank, int players = 6, int gamesLeft = 0, bool bestScores = false) {
  std::string scores;
  for (int place = 0, other = 0; place < players; ++place) {
    const bool me = place == rank;
    const int score = me ? 105 - rank * 10 : 100 - 10 * other++;
    scores += fmt::format(R"({}{{"u":"{}","p":{},"ts":{},"ms":{}}})", scores.empty() ? "" : ",",
                          me ? "me" : "rival" + std::to_string(other), me ? "true" : "false", score, score);
  }
  return R"({"username":"ann","application":{"has_max_score":)" + std::string(bestScores ? "true" : "false") +
         R"(},"tournament":{"uuid":"t1","timezone":0,"games_left":)" + std::to_string(gamesLeft) +
         ","
         R"("info":{"name":"Spring","start_time":1,"end_time":9999999999,"trophies":[)"
         R"({"award":"1","type":"total_score","medal":"gold","max_place":1},{"award":"2","type":"total_score","medal":"silver","max_place":2},)"
         R"({"award":"3","type":"total_score","medal":"bronze","max_place":3}]},"scores":[)" +
         scores + "]}}";
}

struct Sender : ITournamentsAppStateSender, ITournamentsSoundsAdapter, ITournamentsUiAdapter {
  std::optional<AuthUserInfo> GetAuthUserInfo() const override { return AuthUserInfo{"", "tok1"}; }
  int ScoreGroup() const override { return -1; }
  void PlayLevelRequested(Rect /*rect*/) override {}
  void SoundRequested(TournamnetsSoundPlacement) override { ++clicks; }
  IWindowsManager* GetWindowsManager() override { return nullptr; }
  void RequestShowPopUp() override {}
  void CancelRequestShowPopup() override {}
  int clicks = 0;
};

// The game's own card, as the plug-in's widget asset names it.
struct ShippedWidget : IWidgetProvider {
  Ref<AbstractWidgetController> ProvideTemplate() override {
    return Assets::Load<TournamentsWidgetController>("screens/win/tournaments/widget");
  }
  void ShowPendingPopUp() override { ++pendingPopUps; }
  int pendingPopUps = 0;
};

// The tournaments module on the running game, with its card registered for the win screen; a level one drop
// from its end.
class TournamentWidgetTest : public GameTest {
 protected:
  void AddAssets() override {
    Reachability::Override(true);
    if (!Language.empty()) Application::SetPreferredLanguages({Language});
  }

  void Start(int rank, int players = 6, bool bestScores = false) {
    Against = Opponent::None;
    Resume({"a9 . . / . . .", "a1 e1 f1", /*PointsToWin=*/10});
    service.SetResponse(OnePlayerAt(rank, players, 0, bestScores));
    // After the launch, which clears the module's registry.
    controller = std::make_unique<TournamentsController>();
    settings.Server = {service.Link(), 5, "ABCDEFGHIJKLMN"};
    const auto json = std::make_shared<LibraryJsonProvider>();
    controller->Initialize(
        {sender, sender, sender, progress, std::make_shared<PreferencesDataProvider>(json),
         std::make_shared<EngineWebRequestProvider>(true), false,
         ProjectContext::GetInstance<IMirelAbController>(), json,
         std::make_shared<ResourcesProvider>(*ProjectContext::GetInstance<IConfigController>(), &link, json,
                                             std::make_shared<PlainHeaders>()),
         std::make_shared<RecordingAwards>(), ProjectContext::GetInstance<IMirelAppController>(),
         ProjectContext::GetInstance<IConfigController>(), ProjectContext::GetInstance<IMirelHelpDesk>(),
         nullptr, nullptr},
        settings, std::make_shared<InstantResources>());
    _updating = controller->TournamentUpdated.Connect([this] { ++updates; });
    // The log-in's answer.
    Player.WaitFor("the tournament", [&] { return controller->CurrentTournament() && updates > 0; });
    ProjectContext::GetInstance<WinScreenWidgetsProvider>()->Register(WinScreenWidgetType::Tournaments,
                                                                      Service<IWidgetProvider>(widgets));
  }
  // The server's next answer, asked for as a tap would.
  void Answer() {
    const int before = updates;
    controller->BackendController()->TrySendRequestToServer(RequestReason::click);
    Player.WaitFor("the server's answer", [&] { return updates > before; });
  }
  Ref<TournamentsWidgetController> WinTheLevel() {
    Player.Drop(0, 0, 1);
    Ref<TournamentsWidgetController> widget;
    Player.WaitFor("the win screen's card", [&] {
      const auto found = Scene::FindComponents<TournamentsWidgetController>();
      widget = found.empty() ? nullptr : found.front();
      return static_cast<bool>(widget);
    });
    return widget;
  }
  void WaitUntilShown(const Ref<TournamentsWidgetController>& widget) {
    Player.WaitFor("the card to appear", [&] { return widget->Group()->Alpha() > 0.99f; });
  }
  // The newer card on the win screen of a level won offline, once it has appeared.
  Ref<TournamentsWidgetController> WinOfflineWithTheNewerCard() {
    Start(5);
    Reachability::Override(false);
    const Ref<TournamentsWidgetController> widget = WinTheLevel();
    widget->SetWidgetConfiguration(true, true, LeaderboardType::total_score);
    WaitUntilShown(widget);
    return widget;
  }
  void Shot(const std::string& what) {
    if (const char* folder = std::getenv("PLUMBAY_SHOTS")) {
      Player.Shot(std::filesystem::path(folder) /
                  fmt::format("tournaments_widget_{}_{}_{}.png", what,
                              Device == ScreenMetrics::Tablet() ? "tablet" : "phone", Language));
    }
  }

  std::string Language;
  LoopbackServer server;
  TournamentService service{server};
  UlvasServerLink link;
  TournamentsSettings settings;
  std::shared_ptr<Sender> sender = std::make_shared<Sender>();
  std::shared_ptr<MemoryProgress> progress = std::make_shared<MemoryProgress>();
  std::shared_ptr<ShippedWidget> widgets = std::make_shared<ShippedWidget>();
  std::unique_ptr<TournamentsController> controller;
  int updates = 0;  // Of the tournament, one for each answer.
  Connection _updating;
};

TEST_F(TournamentWidgetTest, TheClassicCardShowsTheNewPlaceWithItsRiseOrFallInTheirColours) {
  Start(5);
  service.SetResponse(OnePlayerAt(2));
  Answer();
  ASSERT_EQ(controller->CurrentTournament()->GetRankDelta(0), 3);

  const Ref<TournamentsWidgetController> widget = WinTheLevel();
  std::vector<TournamentsWidgetScrollState> loaded;
  widget->OnTournamentDataLoaded.Add(widget.Get(),
                                     [&](TournamentsWidgetScrollState state) { loaded.push_back(state); });
  WaitUntilShown(widget);
  const WidgetActiveRow& row = widget->ActiveState()->Row1();
  EXPECT_TRUE(widget->ActiveState()->Owner().IsActiveInHierarchy());
  EXPECT_EQ(widget->TitleText()->GetText(), "Tournament");
  EXPECT_EQ(row.positionText->GetText(), "3");
  EXPECT_TRUE(row.positionIndicator.container->Owner().IsActiveSelf());
  EXPECT_EQ(row.positionIndicator.deltaText->GetText(), "3");
  EXPECT_TRUE(row.positionIndicator.upMarker->IsActiveSelf());
  EXPECT_FALSE(row.positionIndicator.downMarker->IsActiveSelf());
  EXPECT_EQ(row.positionIndicator.container->GetColor(), ThemeManager::GetColorStatic("tn_widget_asc"));
  // One board: the total instead of a second row.
  EXPECT_TRUE(widget->ActiveState()->ScoreRow()->IsActiveSelf());
  EXPECT_FALSE(widget->ActiveState()->Row2().container->IsActiveSelf());
  EXPECT_TRUE(widget->SeeAllButton()->Owner().IsActiveSelf());
  EXPECT_EQ(loaded, std::vector{TournamentsWidgetScrollState::NoScroll});

  // Once the screen has played its animations, a waiting pop-up is offered its moment, once.
  Player.WaitFor("the end of the show", [&] { return widgets->pendingPopUps > 0; });
  Player.Wait(1);
  EXPECT_EQ(widgets->pendingPopUps, 1);

  Player.Tap("SeeAll");
  EXPECT_EQ(sender->clicks, 1);

  // A later answer reaches the card that shows: a fall from 3 to 5 in the falling colour.
  service.SetResponse(OnePlayerAt(4));
  Answer();
  EXPECT_EQ(row.positionText->GetText(), "5");
  EXPECT_EQ(row.positionIndicator.deltaText->GetText(), "2");
  EXPECT_FALSE(row.positionIndicator.upMarker->IsActiveSelf());
  EXPECT_TRUE(row.positionIndicator.downMarker->IsActiveSelf());
  EXPECT_EQ(row.positionIndicator.container->GetColor(), ThemeManager::GetColorStatic("tn_widget_desc"));
}

TEST_F(TournamentWidgetTest, WithTwoBoardsTheClassicCardShowsAPlaceOnEachAndNoTotal) {
  Start(5, 6, /*bestScores=*/true);
  ASSERT_EQ(controller->CurrentTournament()->Leaderboards().size(), 2u);
  const Ref<TournamentsWidgetController> widget = WinTheLevel();
  WaitUntilShown(widget);
  EXPECT_EQ(widget->TitleText()->GetText(), "Your tournament places");
  EXPECT_EQ(widget->ActiveState()->Row1().nameText->GetText(), "Total score");
  EXPECT_EQ(widget->ActiveState()->Row2().nameText->GetText(), "Best score");
  EXPECT_EQ(widget->ActiveState()->Row2().positionText->GetText(), "6");
  EXPECT_TRUE(widget->ActiveState()->Row2().container->IsActiveSelf());
  EXPECT_FALSE(widget->ActiveState()->ScoreRow()->IsActiveSelf());
  EXPECT_FALSE(widget->ActiveState()->Row1().positionIndicator.container->Owner().IsActiveSelf());
}

// Kept as the screens expect it: offline, a classic card says that there is no connection, and then, once
// per card, that the screen should scroll to it.
TEST_F(TournamentWidgetTest, OfflineTheClassicCardReportsNoInternetAndThenAnimation) {
  Start(5);
  Reachability::Override(false);
  const Ref<TournamentsWidgetController> widget = WinTheLevel();
  std::vector<TournamentsWidgetScrollState> loaded;
  widget->OnTournamentDataLoaded.Add(widget.Get(),
                                     [&](TournamentsWidgetScrollState state) { loaded.push_back(state); });
  WaitUntilShown(widget);
  Player.Wait(1);
  Reachability::Override(true);
  EXPECT_EQ(loaded,
            (std::vector{TournamentsWidgetScrollState::NoInternet, TournamentsWidgetScrollState::Animation}));
}

// Offline, the newer card offers a retry: it asks the server at once, and shows the board once the answer is
// in and the loader's five seconds are over. Its button fits its text between 72 and 110 units.
TEST_F(TournamentWidgetTest, TheRetryButtonAsksTheServerAndShowsTheBoardOnceItAnswered) {
  const Ref<TournamentsWidgetController> widget = WinOfflineWithTheNewerCard();
  const Ref<WidgetAnimationState> part = widget->AnimationState();
  ASSERT_EQ(part->State(), WidgetState::NoInternet);

  const Ref<LayoutElement> retry = part->RetryButton()->Owner().GetComponent<LayoutElement>();
  for (const auto& [text, width, autoSize] :
       {std::tuple{"", 72.0f, false}, std::tuple{"A far too long label for the button", 110.0f, true}}) {
    part->RetryText()->SetText(text);
    part->UpdateRetryButtonSize();
    EXPECT_EQ(retry->PreferredWidth(), width) << text;
    EXPECT_EQ(part->RetryText()->AutoSize(), autoSize) << text;
  }
  part->RetryText()->SetText("Try again");
  part->UpdateRetryButtonSize();
  const float between = part->RetryText()->PreferredWidth() + 20;
  ASSERT_GT(between, 72);
  ASSERT_LT(between, 110);
  EXPECT_FLOAT_EQ(retry->PreferredWidth(), between);
  EXPECT_FALSE(part->RetryText()->AutoSize());

  Reachability::Override(true);
  Player.WaitFor("the end of the show", [&] { return widgets->pendingPopUps > 0; });
  const size_t asked = service.Requests(TournamentService::StatePath).size();
  Player.Tap("Retry");
  EXPECT_EQ(part->State(), WidgetState::Loading);
  Player.WaitFor("the retry's request",
                 [&] { return service.Requests(TournamentService::StatePath).size() > asked; });
  EXPECT_EQ(service.Requests(TournamentService::StatePath).back().Headers.Find("X-Mirel-Action"), "click");
  Player.Wait(4);
  EXPECT_EQ(part->State(), WidgetState::Loading);
  Player.Wait(1.5);
  EXPECT_EQ(part->State(), WidgetState::Show);
}

// A card stopped while it waits, offline, as its slot stops it when it hides the card, says nothing more:
// neither the screen's report of no connection nor the end of its show.
TEST_F(TournamentWidgetTest, ACardStoppedWhileLoadingOfflineStaysSilent) {
  const Ref<TournamentsWidgetController> widget = WinOfflineWithTheNewerCard();
  const Ref<WidgetAnimationState> part = widget->AnimationState();
  // Its loader, started again, waits.
  ASSERT_TRUE(part->Owner().IsActiveInHierarchy());
  widget->SetWidgetConfiguration(true, true, LeaderboardType::total_score);
  ASSERT_EQ(part->State(), WidgetState::Loading);
  int ends = 0;
  part->OnEndStateChanged.Add(widget.Get(), [&](bool) { ++ends; });
  const auto noConnection = [&] {
    size_t reports = 0;
    for (const AnalyticsEvent& event : Native().Events("tournaments_screen"))
      reports += event.Parameter("screen") == "tr_no_connection";
    return reports;
  };
  const size_t before = noConnection();
  part->Stop();
  Player.Wait(6);
  Reachability::Override(true);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(noConnection(), before);
}

// The slot shows its card, hides it and shows it again before it appears; the hide ends the board's one
// animation, so results that come in after the card appeared are shown in their final order at once.
TEST_F(TournamentWidgetTest, ResultsThatArriveAfterTheCardAppearedNeverAnimate) {
  Start(5);
  const std::shared_ptr<TournamentEvent> tournament = controller->CurrentTournament();
  tournament->Data().SetVisitedLeaderboards(true, 1);
  tournament->Data().Progress().SeenPlayerRanks = {5};
  tournament->AddPendingScore(40);  // The level's result is on its way.
  ASSERT_TRUE(tournament->WaitingForUpdate());

  const Ref<TournamentsWidgetController> widget = WinTheLevel();
  widget->SetWidgetConfiguration(/*isNewWidget=*/true, /*isPlayAnimation=*/true,
                                 LeaderboardType::total_score);
  WaitUntilShown(widget);
  const Ref<WidgetAnimationState> part = widget->AnimationState();
  EXPECT_TRUE(part->Owner().IsActiveInHierarchy());
  EXPECT_EQ(part->State(), WidgetState::Loading);
  EXPECT_TRUE(part->Leaderboard()->IsAnimateCompleted());

  service.SetResponse(OnePlayerAt(2));
  Answer();
  EXPECT_EQ(part->State(), WidgetState::Show);
  widget->TryPlayAnimation();
  Player.Wait(0.5);
  EXPECT_FALSE(part->Leaderboard()->Animating());
  EXPECT_FALSE(part->Leaderboard()->PlayerCopy());
  EXPECT_TRUE(part->Leaderboard()->Entries()[2].IsPlayer());
  // Shown at once, and so recorded as seen.
  EXPECT_EQ(tournament->Data().Progress().SeenPlayerRanks, std::vector<int>{2});
}

// For a person to look at, in the folder that PLUMBAY_SHOTS names: the win screen with the classic card and
// with the animated board, on both devices in three languages.
class TournamentWidgetLookTest : public TournamentWidgetTest,
                                 public testing::WithParamInterface<std::tuple<bool, std::string>> {};

TEST_P(TournamentWidgetLookTest, TheCardOnTheWinScreen) {
  const auto& [tablet, language] = GetParam();
  Device = tablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone();
  Language = language;
  Start(5, 12);
  service.SetResponse(OnePlayerAt(2, 12));
  Answer();
  const Ref<TournamentsWidgetController> widget = WinTheLevel();
  WaitUntilShown(widget);
  Player.Wait(1);
  EXPECT_TRUE(widget->ActiveState()->Owner().IsActiveInHierarchy());
  Shot("classic");
}

TEST_P(TournamentWidgetLookTest, TheAnimatedBoardOnTheWinScreen) {
  const auto& [tablet, language] = GetParam();
  Device = tablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone();
  Language = language;
  Start(5, 12);
  const std::shared_ptr<TournamentEvent> tournament = controller->CurrentTournament();
  tournament->Data().SetVisitedLeaderboards(true, 1);
  tournament->Data().Progress().SeenPlayerRanks = {5};
  service.SetResponse(OnePlayerAt(2, 12));
  Answer();
  const Ref<TournamentsWidgetController> widget = WinTheLevel();
  widget->SetWidgetConfiguration(true, true, LeaderboardType::total_score);
  WaitUntilShown(widget);
  Player.Wait(1);
  Shot("board");
  // The host plays the change: the player's row stays while the board scrolls beneath it.
  widget->TryPlayAnimation();
  Player.Wait(2);
  EXPECT_FALSE(widget->AnimationState()->Leaderboard()->Animating());
  // In Arabic the window is mirrored, and the rows' texts are flipped back to read normally.
  const Ref<LeaderboardPlayerEntryView> copy =
      widget->AnimationState()->Leaderboard()->PlayerCopy().As<LeaderboardPlayerEntryView>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Username()->Owner().LocalScale().x, language == "ar" ? -1 : 1);
  Shot("board_moved");
}

// Before calibration ends.
TEST_P(TournamentWidgetLookTest, TheCalibrationCard) {
  const auto& [tablet, language] = GetParam();
  Device = tablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone();
  Language = language;
  Start(5, 12);
  service.SetResponse(OnePlayerAt(5, 12, 2));
  Answer();
  Ref<TournamentsWidgetController> widget = WinTheLevel();
  WaitUntilShown(widget);
  Player.Wait(1);
  EXPECT_TRUE(widget->CalibrationState()->Owner().IsActiveInHierarchy());
  Shot("calibration");
}

// The newer card without a connection: the retry button instead of the rows.
TEST_P(TournamentWidgetLookTest, TheOfflineCard) {
  const auto& [tablet, language] = GetParam();
  Device = tablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone();
  Language = language;
  Start(5, 12);
  Reachability::Override(false);
  Ref<TournamentsWidgetController> widget = WinTheLevel();
  widget->SetWidgetConfiguration(true, true, LeaderboardType::total_score);
  WaitUntilShown(widget);
  Player.Wait(1);
  EXPECT_EQ(widget->AnimationState()->State(), WidgetState::NoInternet);
  Shot("offline");
  Reachability::Override(true);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TournamentWidgetLookTest,
                         testing::Combine(testing::Bool(), testing::Values("en", "ar", "de")));

}  // namespace
}  // namespace plumbay
