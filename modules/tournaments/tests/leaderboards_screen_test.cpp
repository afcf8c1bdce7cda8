#include "modules/tournaments/ui/leaderboards/leaderboards_screen.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas/screen_space.h"
#include "modules/tournaments/tests/tournament_screens_fixture.h"
#include "modules/ui_elements/segmented_control/segmented_controls.h"

namespace plumbay {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Rows = 12;

// A placed tournament whose board has the player at `rank` with 128 points, and 12 players in all, all with
// fewer points below the player and more above.
// With `bestBoard` there is a second board, of best scores, in the reverse order; trophies are offered for
// the total-score board alone.
std::string Placed(int rank, bool bestBoard = false, const std::string& end = "9999999999") {
  std::string scores;
  for (int index = 0; index < Rows; ++index) {
    const bool player = index == rank;
    const int total = player ? 128 : 150 - index * 10 + (index > rank ? -5 : 5);
    if (!scores.empty()) scores += ",";
    scores += fmt::format(R"({{"u":"{0}","p":{1},"ts":{2},"tt":{3},"ms":{4},"mt":{3}}})",
                          player ? "me" : "player" + std::to_string(index), player ? "true" : "false", total,
                          index + 1, 10 + index);
  }
  return fmt::format(
      R"({{"username":"ann","application":{{"has_max_score":{0}}},"tournament":{{"uuid":"t1","timezone":2,)"
      R"("games_left":0,"info":{{"name":"Spring","start_time":1,"end_time":{1},"trophies":[)"
      R"({{"type":"total_score","medal":"gold","max_place":1,"award":"12"}},)"
      R"({{"type":"total_score","medal":"silver","max_place":2,"award":"13"}},)"
      R"({{"type":"total_score","medal":"bronze","max_place":3,"award":"14"}}]}},"scores":[{2}]}}}})",
      bestBoard ? "true" : "false", end, scores);
}

class LeaderboardsScreenTest : public TournamentScreensTest {
 protected:
  // What the player saw at the last visit, per board.
  void Seen(std::vector<int> ranks, std::vector<int> scores) {
    TournamentsEventProgress progress;
    progress.VisitedTournamentScreen = true;
    progress.VisitedLeaderboards = true;
    progress.SeenPlayerRanks = std::move(ranks);
    progress.SeenPlayerScores = std::move(scores);
    _progress->records["t1"] = progress;
  }
  Ref<TournamentsLeaderboardsScreenView> View(bool modal = false) {
    if (modal) return _windows->GetView<TournamentsLeaderboardsModalScreenView>();
    return _windows->GetView<TournamentsLeaderboardsScreenView>();
  }
  Ref<LeaderboardView> Page(int index, bool modal = false) {
    return View(modal)->Pages().at(static_cast<size_t>(index));
  }
  // The floating copy of the player's row: the one row outside the list's content.
  static Ref<LeaderboardPlayerEntryView> Copy(const Ref<LeaderboardView>& page) {
    for (const Ref<LeaderboardPlayerEntryView>& row :
         page->Owner().GetComponentsInChildren<LeaderboardPlayerEntryView>()) {
      if (row->Owner().IsActiveInHierarchy() && row->Owner().Parent()->Name() != "Content") return row;
    }
    return nullptr;
  }
  std::string Top() const {
    const Ref<IWindowController> top = _windows->GetTop();
    return top ? top->ScreenId() : "";
  }
  std::vector<std::string> Screens() const {
    std::vector<std::string> screens;
    for (const std::string& event : Native().EventParameters("tournaments_screen")) {
      const size_t at = event.find(R"("screen":")");
      screens.push_back(event.substr(at + 10, event.find('"', at + 10) - at - 10));
    }
    return screens;
  }
  bool ShowsText(std::string_view text) const {
    return std::ranges::any_of(_windows->Owner().GetComponentsInChildren<Text>(),
                               [&](const Ref<Text>& field) {
                                 return field->Owner().IsActiveInHierarchy() && field->GetText() == text;
                               });
  }
  Ref<SegmentedControlsItem> Tab(int index) {
    return View()->Owner().GetComponentsInChildren<SegmentedControlsItem>().at(static_cast<size_t>(index));
  }
  static bool BadgeShown(const Ref<SegmentedControlsItem>& tab) { return IsVisibleBelow(tab, "badge"); }
  static bool IsVisibleBelow(const Ref<SegmentedControlsItem>& tab, std::string_view name) {
    const Ref<SceneObject> found = tab->Owner().Find(name);
    return found && found->IsActiveInHierarchy();
  }
  // The screen asks the server for the boards again as it opens, and the answer comes in whatever frame the
  // exchange ends in; a tap in the frames that it rebuilds the boards would be lost.
  static void AwaitRefresh() { ASSERT_TRUE(RunNetworkUntilQuiet()); }
  static void TapTab(const Ref<SegmentedControlsItem>& tab) {
    Tap(ScreenSpace::BoundsOf(tab->Rectangle()).Center());
  }
};

// The player's place since the last visit, played on both windows: the full one keeps the score as it is,
// the modal one counts it up first.
TEST_F(LeaderboardsScreenTest, ARiseFromPlaceSixToThreePlaysOnTheFullWindowAndWithTheScoreOnTheModalOne) {
  Seen({5}, {120});
  Begin(Placed(2));
  TutorialSeen();
  _ui->OnBannerClicked();
  RunFrames(2);
  ASSERT_EQ(Top(), "tournaments_leaderboards");
  Ref<LeaderboardPlayerEntryView> copy = Copy(Page(0));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Rank()->GetText(), "6");
  EXPECT_EQ(copy->Score()->GetText(), "128");
  RunFor(0.5 + 0.8);  // Grown, and most of the way.
  EXPECT_NEAR(copy->Owner().LocalScale().x, 1.02f, 0.001f);
  EXPECT_EQ(copy->Rank()->GetText(), "6");
  RunFor(0.2);
  EXPECT_EQ(copy->Rank()->GetText(), "3");
  const Ref<ParticleSystem> sparks = View()->Owner().FindDescendant("Sparks")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(sparks->IsPlaying());
  RunFor(0.6);
  EXPECT_TRUE(sparks->IsPlaying());
  Settle();
  EXPECT_FALSE(Copy(Page(0)));
  EXPECT_TRUE(Page(0)->Entries()[2].IsPlayer());
  EXPECT_THAT(_progress->records["t1"].SeenPlayerRanks, ElementsAre(2));
  EXPECT_THAT(Screens(), ElementsAre("tr_screen"));

  PressBackKey();
  Settle();
  EXPECT_FALSE(_ui->IsOnTournamentsScreen());
  EXPECT_THAT(Native().EventParameters("tournaments_screen_action"),
              ElementsAre(HasSubstr(R"("screen":"tr_banner")"),
                          AllOf(HasSubstr(R"("screen":"tr_screen")"), HasSubstr(R"("action":"back")"))));

  // The widget's way in: the sheet counts 120 up to 128 in 2 s before the row moves.
  _controller.CurrentTournament()->Data().Progress().SeenPlayerRanks = {5};
  _controller.CurrentTournament()->Data().Progress().SeenPlayerScores = {120};
  _ui->OnWidgetClicked();
  RunFrames(2);
  ASSERT_EQ(Top(), "tournaments_leaderboards");
  copy = Copy(Page(0, true));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Rank()->GetText(), "6");
  EXPECT_EQ(copy->Score()->GetText(), "120");
  RunFor(1);
  EXPECT_NE(copy->Score()->GetText(), "120");
  EXPECT_NE(copy->Score()->GetText(), "128");
  RunFor(1);
  EXPECT_EQ(copy->Score()->GetText(), "128");
  RunFor(0.5 + 0.95);
  EXPECT_EQ(copy->Rank()->GetText(), "3");
  Settle();
  Settle();
  EXPECT_FALSE(Copy(Page(0, true)));
  EXPECT_FALSE(IsVisible("play"));

  // Its close button reports done and closes it.
  AwaitRefresh();
  TapOn("back");
  Settle();
  EXPECT_FALSE(_ui->IsOnTournamentsScreen());
  EXPECT_THAT(Native().EventParameters("tournaments_screen_action").back(), HasSubstr(R"("action":"done")"));
}

// The medals of the first places stay sharp in a small window, on either device.
TEST_F(LeaderboardsScreenTest, TheMedalsAreDrawnNoLargerThanTheirPictures) {
  Begin(Placed(2));
  TutorialSeen();
  for (const bool tablet : {false, true}) {
    if (tablet) UseTablet();
    _ui->OnBannerClicked();
    Settle();
    ASSERT_EQ(Top(), "tournaments_leaderboards");
    int medals = 0;
    for (const Ref<LeaderboardPlayerEntryView>& row :
         View()->Owner().GetComponentsInChildren<LeaderboardPlayerEntryView>()) {
      const Ref<Image>& medal = row->RankImage();
      if (!row->Owner().IsActiveInHierarchy() || !medal->Owner().IsActiveInHierarchy() || !medal->GetSprite())
        continue;
      ++medals;
      ExpectDrawnNoLargerThanItsPixels(*medal, fmt::format("the medal of place {}", row->Rank()->GetText()));
    }
    EXPECT_GE(medals, 3);
    PressBackKey();
    Settle();
  }
}

TEST_F(TournamentScreensTest, TheCalibrationsTrophyIsDrawnNoLargerThanItsPicture) {
  Begin(Calibrating);
  TutorialSeen();
  for (const bool tablet : {false, true}) {
    if (tablet) UseTablet();
    _ui->OnBannerClicked();
    Settle();
    ASSERT_EQ(_windows->GetTop()->ScreenId(), "tournaments_calibration");
    const Ref<Image> trophy = Visible("Cup")->GetComponent<Image>();
    ASSERT_TRUE(trophy->GetSprite());
    ExpectDrawnNoLargerThanItsPixels(*trophy, "the trophy");
    PressBackKey();
    Settle();
  }
}

TEST_F(LeaderboardsScreenTest, TwoBoardsHaveTabsWhoseBadgesShowUnseenChangesAndOnlyTapsReport) {
  Seen({2, 0}, {128, 0});
  _settings.UseSwipeForLeaderboards = true;
  Begin(Placed(2, /*bestBoard=*/true));
  TutorialSeen();
  _ui->OnBannerClicked();
  Settle();
  ASSERT_EQ(View()->Pages().size(), 2u);
  EXPECT_EQ(TextOf("Selected"), "Total Score");
  const Ref<SegmentedControlsItem> total = Tab(0), best = Tab(1);
  EXPECT_FALSE(BadgeShown(total));
  EXPECT_TRUE(BadgeShown(best));  // On the best-score board the player stands at place 10 now.

  // Badges for the first places come from the total-score board's trophies; the other board offers none.
  const auto badged = [](const Ref<LeaderboardView>& page) {
    int count = 0;
    for (const auto& [index, row] : page->DataList()->ItemViews())
      count += row.As<LeaderboardPlayerEntryView>()->IsRanked() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(badged(Page(0)), 3);

  // A pull of a few units to the left, once it counts as a drag, turns to the best-score board in a third of
  // a second, and reports nothing.
  const Ref<RectTransform> pages = View()->Owner().FindDescendant("Pages")->GetComponent<RectTransform>();
  const float width = View()->Owner().FindDescendant("Pager")->GetComponent<RectTransform>()->Width();
  const Rect pager = BoundsOf("Pager");
  const float dragThreshold = 6 * Screen::Density();  // Points, in virtual pixels.
  Press(pager.Center());
  MoveTo(pager.Center() - Vector2(dragThreshold + 1, 0));
  MoveTo(pager.Center() - Vector2(dragThreshold + 4, 0));
  Release();
  RunFor(ScrollSnap::SnapSeconds + 0.02);
  EXPECT_NEAR(pages->AnchoredPosition().x, -width, 0.5f);
  EXPECT_EQ(View()->LastTab(), 1);
  EXPECT_FALSE(BadgeShown(best));
  EXPECT_EQ(badged(Page(1)), 0);
  EXPECT_THAT(Screens(), ElementsAre("tr_screen_sum_tab"));

  // Taps report, with a click; a tap on the open tab does nothing.
  TapTab(total);
  Settle();
  EXPECT_EQ(View()->LastTab(), 0);
  TapTab(total);
  Settle();
  TapTab(best);
  Settle();
  EXPECT_EQ(View()->LastTab(), 1);
  EXPECT_THAT(Screens(), ElementsAre("tr_screen_sum_tab", "tr_screen_sum_tab", "tr_screen_best_tab"));
  EXPECT_EQ(_host->clicks, 2);
  EXPECT_THAT(_progress->records["t1"].SeenPlayerRanks, ElementsAre(2, 9));
}

TEST_F(LeaderboardsScreenTest, WithTheSpecialIconOnEachRowsNameMakesRoomForItBesideTheScore) {
  _settings.UseSpecialIconOnPlayers = true;
  Seen({2}, {128});
  Begin(Placed(2));
  TutorialSeen();
  _ui->OnBannerClicked();
  Settle();
  Screenshot("tournaments_leaderboards_special_icon_phone_en");
  for (const auto& [index, item] : Page(0)->DataList()->ItemViews()) {
    const Ref<LeaderboardPlayerEntryView> row = item.As<LeaderboardPlayerEntryView>();
    const Ref<SceneObject> icon = row->Owner().FindDescendant("SpecialIcon");
    ASSERT_TRUE(icon) << index;
    // The row's template: the score's field ends 24 from the right, the icon is 18 wide with 6 on its right
    // and 4 on its left, and the name ends 36 from the right without them.
    const float score = row->Score()->PreferredWidth();
    EXPECT_FLOAT_EQ(icon->GetComponent<RectTransform>()->AnchoredPosition().x, -(score + 6 + 24)) << index;
    EXPECT_FLOAT_EQ(row->Username()->Rectangle().OffsetMax().x, -(score + 18 + 4 + 6 + 36)) << index;
  }
}

TEST_F(LeaderboardsScreenTest, ATournamentThatGoesWhileTheBoardsAreOpenClosesThem) {
  Seen({2}, {128});
  Begin(Placed(2));
  TutorialSeen();
  _ui->OnBannerClicked();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  Settle();
  ASSERT_EQ(Top(), "tournaments_leaderboards");
  _sender->user.reset();  // The player logs out, and the tournament goes with the user.
  _sender->OnAuthenticated();
  Settle();
  EXPECT_EQ(Top(), "");
  EXPECT_FALSE(_ui->IsOnTournamentsScreen());
  EXPECT_THAT(Native().EventParameters("tournaments_screen_action").back(),
              AllOf(HasSubstr(R"("screen":"tr_screen")"), HasSubstr(R"("action":"close")")));
}

TEST_F(LeaderboardsScreenTest, EqualTabTitlesAreMadeUnique) {
  EXPECT_THAT(TournamentsLeaderboardsScreenView::UniqueTitles({"", ""}), ElementsAre("1", "2"));
  EXPECT_THAT(TournamentsLeaderboardsScreenView::UniqueTitles({"Best", "Best", "Best 2", "Best"}),
              ElementsAre("Best", "Best 2", "Best 2 2", "Best 3"));
  EXPECT_THAT(TournamentsLeaderboardsScreenView::UniqueTitles({"Total", "Best"}),
              ElementsAre("Total", "Best"));
}

TEST_F(LeaderboardsScreenTest, ARefreshThatFailsUnderTheTutorialAlertsOnceItClosesThenTheBoardsClose) {
  Seen({2}, {128});
  Begin(Placed(2));
  _service.Fail(TournamentService::StatePath, Failure::HangUp, 1);
  _ui->OnBannerClicked();
  RunFrames(2);
  ASSERT_EQ(Top(), "tournaments_tutorial_popup");
  ASSERT_TRUE(RunNetworkUntilQuiet());
  Settle();
  EXPECT_EQ(Top(), "tournaments_tutorial_popup");  // Nothing shows over the tutorial.
  for (int page = 0; page < 3; ++page) {
    TapOn("next");
    Settle();
  }
  EXPECT_EQ(Top(), "tournaments_no_internet_pop_up");
  EXPECT_TRUE(ShowsText("Connect to the internet to update the leaderboards."));
  Settle();
  TapOn("button1");
  Settle();
  EXPECT_EQ(Top(), "");
  EXPECT_FALSE(_ui->IsOnTournamentsScreen());
}

TEST_F(LeaderboardsScreenTest, AResultWhileTheRowMovesStopsTheButtonsAndShowsTheEndAfterTheMove) {
  Seen({5}, {120});
  Begin(Placed(2));
  TutorialSeen();
  _ui->OnBannerClicked();
  RunFrames(2);
  ASSERT_TRUE(RunNetworkUntilQuiet());  // The window's own refresh.
  ASSERT_TRUE(Page(0)->Animating());
  _service.SetResponse(Ended(R"({"trophy":"y","award":"12","type":"total_score","medal":"gold"})"));
  _controller.BackendController()->TrySendRequestToServer(RequestReason::click);
  ASSERT_TRUE(RunNetworkUntilQuiet());
  _service.SetResponse(NoTournament);
  PressBackKey();  // The buttons stopped at once.
  RunFrames(2);
  EXPECT_EQ(Top(), "tournaments_leaderboards");
  RunFor(1);
  EXPECT_EQ(Top(), "tournaments_leaderboards");
  RunFor(4);
  EXPECT_EQ(Top(), "tournaments_finish_award");
  TapOn("ok");
  Settle();
  EXPECT_FALSE(_controller.CurrentTournament());
}

TEST_F(LeaderboardsScreenTest, BothBoardsWindowsLookRightInEachLanguageAndOnEachDevice) {
  Seen({4, 9}, {120, 12});
  Begin(Placed(2, /*bestBoard=*/true, std::to_string(Start + 100 + 3 * 86400 + 5 * 3600)));
  TutorialSeen();
  for (const bool tablet : {false, true}) {
    if (tablet) UseTablet();
    for (const std::string language : {"en", "ar", "de"}) {
      const std::string device = tablet ? "tablet_" : "phone_";
      _localization.Controller->SetLanguage(language);
      _ui->OnBannerClicked();
      RunFor(1.2);
      Screenshot("tournaments_leaderboards_moving_" + device + language);
      Settle();
      Settle();
      Screenshot("tournaments_leaderboards_" + device + language);
      EXPECT_TRUE(IsVisible("play"));
      EXPECT_TRUE(IsVisible("TimerText"));
      PressBackKey();
      Settle();
      _ui->OnWidgetClicked();
      Settle();
      Settle();
      Screenshot("tournaments_leaderboards_modal_" + device + language);
      EXPECT_FALSE(IsVisible("play"));
      AwaitRefresh();
      TapOn("back");
      Settle();
      EXPECT_FALSE(_ui->IsOnTournamentsScreen()) << device << language;
    }
  }
}

}  // namespace
}  // namespace plumbay
