/*
 * Checks the leaderboard page and its widget: the player's row is copied, animated from the old
 * place to the new one, and the list ends up sorted. A board is always built with the player at
 * the new place, and the old place is passed separately; the view itself arranges the rows as they
 * were last seen. Init comes first, then ShowLeaderboard, and the widget also needs
 * TryPlayAnimation to start moving. The first tests use a small JSON page with known sizes, while
 * the last one loads the built bundle and takes screenshots.
 */
#include "modules/tournaments/ui/leaderboards/leaderboard_view.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/register_types.h"
#include "modules/localization/localization_controller.h"
#include "modules/tournaments/settings/server_link.h"
#include "modules/tournaments/settings/tournaments_settings.h"
#include "modules/tournaments/ui/leaderboards/widget_leaderboard_view.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/popup_support/popup_test.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

// Old places at or above this number, such as 40, can't be found on the board.
constexpr int Entries = 20;

// A board of 20 with the player at `playerRank`; scores fall by ten a place.
LeaderboardData Board(int playerRank) {
  // Places count from 0, while the rows show them from 1. Scores run from 1000 at place 0 to 810
  // at place 19, so the entries are already in order.
  LeaderboardData board;
  for (int index = 0; index < Entries; ++index) {
    TournamentLeaderboardResponse entry;
    entry.u = index == playerRank ? "me" : "player" + std::to_string(index);
    entry.p = index == playerRank;
    entry.ts = 1000 - index * 10;
    board.data.emplace_back(entry, false, index);
  }
  return board;
}

// Its user name is the same as that of the player's entry made by Board.
class NamedSender : public ITournamentsAppStateSender {
 public:
  std::optional<AuthUserInfo> GetAuthUserInfo() const override { return AuthUserInfo{"me", "token"}; }
  int ScoreGroup() const override { return 0; }
  void PlayLevelRequested(Rect /*rect*/) override {}
};

// The page carries both LeaderboardView and WidgetLeaderboardView over one data list, so a test
// drives just one of them.
class LeaderboardViewTest : public RenderTest {
 protected:
  LeaderboardViewTest() {
    RegisterUiTypes();
    RegisterTournamentsTypes();
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    // Rows 100 high in a viewport of 550.
    std::ofstream(folder / "page.json") << R"({"components": {"Canvas": {}}, "children": [
      {"name": "Row", "active": false, "components": {
        "RectTransform": {"anchor": "top-stretch", "pivot": [0.5, 1], "size": [0, 100]},
        "LeaderboardPlayerEntryView": {"rank": "#Rank", "score": "#Score", "username": "#Name",
                                       "highligher": "#Marker", "divider": "#Line"}},
       "children": [
         {"name": "Rank", "components": {"RectTransform": {"size": [80, 100]}, "Text": {}}},
         {"name": "Name", "components": {"RectTransform": {"anchor": "stretch", "insets": [100, 0, 220, 0]}, "PlainText": {}}},
         {"name": "Score", "components": {"RectTransform": {"anchor": "right", "pivot": [1, 0.5], "size": [200, 100]}, "Text": {}}},
         {"name": "Marker", "components": {"RectTransform": {"anchor": "stretch"}}},
         {"name": "Line", "components": {"RectTransform": {"anchor": "bottom-stretch", "size": [0, 2]}}}]},
      {"name": "page", "components": {
        "RectTransform": {"size": [1000, 550]}, "RectMask": {}, "Image": {},
        "InnerScrollRect": {"content": "#Content", "movement": "Clamped", "inertia": false},
        "RecycledListView": {"viewportTransform": "#", "contentTransform": "#Content", "scrollRect": "#"},
        "TournamentUsersInfoDataList": {"template": "#Row", "itemsContainer": "#Content", "listView": "#", "listScrollRect": "#"},
        "LeaderboardView": {"dataList": "#", "scroll": "#"}, "WidgetLeaderboardView": {"dataList": "#"}},
       "children": [{"name": "Content", "components": {"RectTransform": {"anchor": "top-stretch", "pivot": [0.5, 1]}}}]}]})";
    Assets::AddFolder(folder);
    _root = Instantiate(Assets::Load<SceneObject>("page"));
    _view = _root->Find("page")->GetComponent<LeaderboardView>();
    _config = std::make_shared<PlayerEntryConfig>();
    _config->AppStateSender = std::make_shared<NamedSender>();
    // Counts the bursts of particles, which accompany a rise but not a fall.
    _view->OnParticles.Add(_root.Get(), [this](const Ref<RectTransform>&) { ++_particles; });
    RunFrames();
  }

  // The floating copy: the one row outside the list's content.
  Ref<LeaderboardPlayerEntryView> Copy() const {
    // The row template isn't found here, as it sits beside the page and not below it. Rows of the
    // list have Content as their parent, so a row with another parent is the copy; null means that
    // no copy exists.
    for (const Ref<LeaderboardPlayerEntryView>& row :
         _root->Find("page")->GetComponentsInChildren<LeaderboardPlayerEntryView>()) {
      if (row->Owner().Parent()->Name() != "Content") return row;
    }
    return nullptr;
  }
  const Ref<ListItem>& Row(int index) const { return _view->DataList()->ItemViews().at(index); }
  // The state each finished or interrupted animation must leave behind: positions in order, the
  // player at the new place, and no copy. The size is asserted first because the loop indexes by
  // it.
  void ExpectCurrentBoardInOrder(int playerRank) const {
    const std::vector<LeaderboardUserData>& entries = _view->Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(Entries));
    for (int index = 0; index < Entries; ++index) {
      EXPECT_EQ(entries[static_cast<size_t>(index)].Pos, index);
      EXPECT_EQ(entries[static_cast<size_t>(index)].IsPlayer(), index == playerRank) << index;
    }
    EXPECT_EQ(_view->DataList()->PlayerPos(), playerRank);
    EXPECT_FALSE(_view->Animating());
    EXPECT_FALSE(Copy());
  }

  Ref<SceneObject> _root;
  Ref<LeaderboardView> _view;
  std::shared_ptr<PlayerEntryConfig> _config;
  int _particles = 0;
};

// The place goes from 5 to 2, shown as 6 and 3. The waits below add up on one timeline: count
// until 2 s, growth until 2.5 s, move until 3.5 s, then the shrinking.
TEST_F(LeaderboardViewTest, ARiseCountsTheScoreGrowsMovesShowsTheNewPlaceAndEndsOnTheSortedBoard) {
  const LeaderboardData board = Board(2);
  LeaderboardsOpenData open(5, 2);
  open.OldScore = 120;
  open.NewScore = 128;
  _view->Init(_config, 5, 2, board, /*isScoreChangeAnimated=*/true);
  _view->ShowLeaderboard(open, board);
  RunFrames();

  // The board as last seen: the player at place 6, whose own row hides under the copy.
  EXPECT_TRUE(_view->Entries()[5].IsPlayer());
  // The player's row is switched off rather than removed, so the list keeps its gap while the copy
  // floats above it.
  EXPECT_FALSE(Row(5)->Owner().IsActiveSelf());
  Ref<LeaderboardPlayerEntryView> copy = Copy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Rank()->GetText(), "6");
  EXPECT_EQ(copy->Score()->GetText(), "120");
  EXPECT_EQ(copy->Username()->GetText(), "me");
  EXPECT_TRUE(_view->Animating());

  // The count takes min(8 x 0.25, 2) = 2 s, then the copy grows for 0.5 s.
  RunFor(1.0);
  // One second into the two-second count, so the text must lie strictly between both scores.
  const std::string halfway = copy->Score()->GetText();
  EXPECT_NE(halfway, "120");
  EXPECT_NE(halfway, "128");
  // Now at 2.05 s, just past the end of the count.
  RunFor(1.05);
  EXPECT_EQ(copy->Score()->GetText(), "128");
  // Now at 2.55 s: the growth is over and the move has barely begun.
  RunFor(0.5);
  EXPECT_NEAR(copy->Owner().LocalScale().x, 1.02f, 1e-3);

  // The move lasts 1 s; the new place shows after 0.9 s of it.
  RunFor(0.5);
  // At about 3.05 s the move is half done, too early for the new place or the particles.
  EXPECT_EQ(copy->Rank()->GetText(), "6");
  EXPECT_EQ(_particles, 0);
  // At about 3.5 s, past the 0.9 s mark of the move.
  RunFor(0.45);
  EXPECT_EQ(copy->Rank()->GetText(), "3");

  // Shrinks back, particles for the rise, and the page shows the board in order.
  RunFor(0.6);
  EXPECT_EQ(_particles, 1);
  ExpectCurrentBoardInOrder(2);
  // The row hidden at the start is back, now showing whoever holds place 6.
  EXPECT_TRUE(Row(5)->Owner().IsActiveSelf());
  EXPECT_EQ(Row(2).As<LeaderboardPlayerEntryView>()->Rank()->GetText(), "3");
  EXPECT_EQ(Row(5).As<LeaderboardPlayerEntryView>()->Rank()->GetText(), "6");
}

// One view serves all the cases in turn, so each must also leave it fit for the next Init.
TEST_F(LeaderboardViewTest, EveryWayOutShowsTheCurrentBoardInOrder) {
  struct Case {
    const char* name;
    int oldRank;
    int newRank;
    bool cutShort;
    int particles;
  };
  // Place 40 doesn't exist on a board of 20, so there is nowhere to start a move from and the view
  // goes to the current board. Closing early still gives the rise its particles, once.
  for (const Case& c : {Case{"a fall runs to its end without particles", 2, 5, false, 0},
                        Case{"closing cuts a rise short", 5, 2, true, 1},
                        Case{"a seen place beyond a shrunk board", 40, 2, false, 0},
                        Case{"the same place only jumps", 4, 4, false, 0}}) {
    SCOPED_TRACE(c.name);
    _particles = 0;
    const LeaderboardData board = Board(c.newRank);
    // Without the score count the animation is short enough to finish within the 3 s below.
    _view->Init(_config, c.oldRank, c.newRank, board, false);
    _view->ShowLeaderboard(LeaderboardsOpenData(c.oldRank, c.newRank), board);
    RunFrames();
    if (c.cutShort) {
      _view->HideLeaderboard();
    } else {
      RunFor(3);
    }
    RunFrames();  // The copy goes at the end of the frame.
    EXPECT_EQ(_particles, c.particles);
    ExpectCurrentBoardInOrder(c.newRank);
  }
}

// Three RanksInfo entries make places 0 to 2 ranked. Ranked rows and the player's row count as
// highlighted, but the highlighter object shows only for the player.
TEST_F(LeaderboardViewTest, RowsMarkThePlayerAndTheFirstPlacesAndDropTheDividersAroundThePlayer) {
  _config->RanksInfo.resize(3);
  constexpr Color Gold{1, 0.8f, 0, 1};
  _config->RanksInfo[0].color = Gold;
  const LeaderboardData board = Board(4);
  // An old place of -1 means there is no earlier place to move from.
  _view->Init(_config, -1, 4, board, false);
  _view->ShowLeaderboard(LeaderboardsOpenData(-1, 4), board);
  RunFor(1.5);
  // Scrolls to the top, so that the rows looked up below exist in the recycled list.
  _view->ForceScrollToRank(0);
  const auto row = [&](int index) { return Row(index).As<LeaderboardPlayerEntryView>(); };
  EXPECT_TRUE(row(0)->IsRanked());
  EXPECT_EQ(row(0)->Rank()->GetColor(), Gold);
  EXPECT_TRUE(row(2)->IsHighlighted());
  EXPECT_FALSE(row(3)->IsHighlighted());
  EXPECT_TRUE(row(4)->IsHighlighted());
  EXPECT_FALSE(row(4)->IsRanked());
  EXPECT_TRUE(row(4)->Highlighter()->IsActiveSelf());
  EXPECT_FALSE(row(3)->Highlighter()->IsActiveSelf());
  // Each divider belongs to the bottom of its row. With the player at 4, the lines of rows 3 and 4
  // are the ones that touch the player's row.
  for (int index = 0; index < 6; ++index)
    EXPECT_EQ(row(index)->Divider()->IsActiveSelf(), index != 3 && index != 4) << index;
}

// The widget's copy stays put, shows the new score and place at once, and the list scrolls beneath it.
TEST_F(LeaderboardViewTest, TheWidgetsCopyShowsTheNewPlaceAndStaysAndOnlyTheFirstChangeAnimates) {
  const Ref<WidgetLeaderboardView> widget = _root->Find("page")->GetComponent<WidgetLeaderboardView>();
  // Records each change of state, so that an extra or missing notification shows as well as a
  // wrong one.
  std::vector<bool> states;
  widget->OnAnimatingStateChanged.Add(_root.Get(), [&](bool animating) { states.push_back(animating); });
  int seen = 0;
  const auto markSeen = [&] { ++seen; };
  const LeaderboardData board = Board(2);
  LeaderboardsOpenData open(5, 2);
  open.OldScore = 120;
  open.NewScore = 128;
  widget->Init(_config, 5, 2, board);
  widget->ShowLeaderboard(5, 2, board, open, true, markSeen);
  // Until the animation is started the widget keeps the old order, with the player at place 5.
  EXPECT_TRUE(widget->Entries()[5].IsPlayer());
  widget->TryPlayAnimation();
  const Ref<LeaderboardPlayerEntryView> copy = widget->PlayerCopy().As<LeaderboardPlayerEntryView>();
  ASSERT_TRUE(copy);
  // Unlike the page, the widget doesn't count the score up.
  EXPECT_EQ(copy->Score()->GetText(), "128");
  RunFor(0.05);
  EXPECT_EQ(copy->Rank()->GetText(), "3");
  EXPECT_TRUE(widget->Animating());
  EXPECT_EQ(states, std::vector<bool>{true});

  // 1.45 s in total, by which time the movement has ended.
  RunFor(1.4);
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
  EXPECT_FALSE(widget->Animating());
  EXPECT_TRUE(copy);  // It stays as the player's row.
  for (int index = 0; index < Entries; ++index) {
    EXPECT_EQ(widget->Entries()[static_cast<size_t>(index)].Pos, index);
    EXPECT_EQ(widget->Entries()[static_cast<size_t>(index)].IsPlayer(), index == 2);
  }
  // A change that was animated doesn't call markSeen from the widget.
  EXPECT_EQ(seen, 0);

  // Once one change has played, later data shows at once, is recorded as seen, and nothing replays.
  const LeaderboardData later = Board(1);
  // The allowed animation is passed as true again, yet the widget shows the new data without one.
  widget->ShowLeaderboard(2, 1, later, LeaderboardsOpenData(2, 1), true, markSeen);
  widget->TryPlayAnimation();
  RunFrames();
  EXPECT_FALSE(widget->Animating());
  EXPECT_EQ(seen, 1);
  EXPECT_TRUE(widget->Entries()[1].IsPlayer());
  // Still the two entries from the first change: no new animation began or ended.
  EXPECT_EQ(states.size(), 2u);
}

// The old place 40 isn't on the board of 20, so the widget skips the animation, makes no copy and
// reports the change as seen at once.
TEST_F(LeaderboardViewTest, TheWidgetShowsAShrunkBoardAtOnce) {
  const Ref<WidgetLeaderboardView> widget = _root->Find("page")->GetComponent<WidgetLeaderboardView>();
  const LeaderboardData board = Board(2);
  int seen = 0;
  widget->Init(_config, 40, 2, board);
  widget->ShowLeaderboard(40, 2, board, LeaderboardsOpenData(40, 2), true, [&] { ++seen; });
  widget->TryPlayAnimation();
  RunFrames();
  EXPECT_FALSE(widget->Animating());
  EXPECT_FALSE(widget->PlayerCopy());
  EXPECT_EQ(seen, 1);
  EXPECT_TRUE(widget->Entries()[2].IsPlayer());
  EXPECT_EQ(widget->Entries()[2].Pos, 2);
}

}  // namespace
}  // namespace plumbay

namespace plumbay {
namespace {

// The bundle's page and row on a card that fills the screen, as the boards window will hold them.
class LeaderboardPageTest : public PopupTest {
 protected:
  // The types come first, because both the bundle's page and the holder name the module's
  // components.
  LeaderboardPageTest() {
    RegisterTournamentsTypes();
    StartWindows("ui/ready_made_windows");
    _bundle = Bundle::FromBytes(BuiltPack("tournaments"));
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "holder.json")
        << R"({"components": {"Canvas": {}, "CanvasScaler": {}, "CanvasScalerUtil": {}}, "children": [
      {"name": "Card", "components": {"RectTransform": {"anchor": "stretch", "insets": [12, 80, 12, 80]},
        "Image": {"radius": 24}, "ThemedColorTournaments": {"key": "tn_popup_bg"}}}]})";
    Assets::AddFolder(folder);
    _holder = Instantiate(Assets::Load<SceneObject>("holder"));
  }
  // The scene goes before the bundle whose objects it uses, and at once rather than at the end of
  // the frame; unloading also destroys those objects.
  ~LeaderboardPageTest() override {
    if (_holder) _holder->DestroyNow();
    if (_bundle) _bundle->Unload(Bundle::Objects::Destroy);
  }

  // Replaces the page from the previous round, so that there is never more than one on the card.
  Ref<LeaderboardView> Page() {
    if (_page) _page->Owner().DestroyNow();
    const Ref<SceneObject> page =
        Instantiate(_bundle->Assets().Load<SceneObject>("leaderboards/page"), _holder->Find("Card"));
    _page = page->GetComponent<LeaderboardView>();
    return _page;
  }
  std::shared_ptr<PlayerEntryConfig> Config() {
    auto config = std::make_shared<PlayerEntryConfig>();
    // A shared pointer with an empty owner: it points at the localization controller without
    // counting or deleting it. The controller must therefore outlive the config.
    config->Localization = std::shared_ptr<ILocalizationController>(
        std::shared_ptr<void>(), LocalizationControllerBase::Instance().Get());
    config->Theme = std::make_shared<LeaderboardPlayerEntryTheme>(false);
    config->Fonts = std::make_shared<PlayerEntryFontsProvider>(_settings);
    config->AppStateSender = std::make_shared<NamedSender>();
    // Four medals, so the first four places are drawn as ranked here.
    for (const char* medal : {"art/rank_1", "art/rank_2", "art/rank_3", "art/rank_4"}) {
      RankInfo rank;
      rank.sprite = _bundle->Assets().Load<Sprite>(medal);
      rank.color = Color::White();
      config->RanksInfo.push_back(rank);
    }
    return config;
  }

  Ref<Bundle> _bundle;
  Ref<SceneObject> _holder;
  Ref<LeaderboardView> _page;
  TournamentsSettings _settings;
};

TEST_F(LeaderboardPageTest, TheBundlesPageLooksRightInEachLanguageAndOnEachDevice) {
  LeaderboardData board = Board(2);
  // A name too long for a phone's row. Its score of 960 is what place 4 has anyway, so the order
  // holds.
  board.data[4] =
      LeaderboardUserData({.u = "Bartholomew the Magnificent of the Northern Hills", .ts = 960}, false, 4);
  // The phone comes first, as the device isn't switched back once the tablet is in use.
  for (const bool tablet : {false, true}) {
    if (tablet) UseDevice(ScreenMetrics::Tablet(), {600, 800});
    for (const std::string language : {"en", "ar", "de"}) {
      SCOPED_TRACE(language);
      // Set before the page is made, so that its texts and direction start out in this language.
      _localization.Controller->SetLanguage(language);
      const Ref<LeaderboardView> page = Page();
      RunFrames();
      LeaderboardsOpenData open(5, 2);
      open.OldScore = 120;
      open.NewScore = 128;
      page->Init(Config(), 5, 2, board, true);
      page->ShowLeaderboard(open, board);
      const std::string device = tablet ? "tablet_" : "phone_";
      // The count and growth take 2.5 s, so this is 0.8 s into the one-second move: the picture
      // catches the copy on its way, still with its old place.
      RunFor(3.3);
      Screenshot("tournaments_leaderboard_moving_" + device + language);
      RunFor(2);
      Screenshot("tournaments_leaderboard_" + device + language);
      EXPECT_FALSE(page->Animating());
      for (const auto& [index, item] : page->DataList()->ItemViews()) {
        const Ref<LeaderboardPlayerEntryView> row = item.As<LeaderboardPlayerEntryView>();
        const Ref<PlainText>& name = row->Username();
        // Whatever was cut off, the text that remains must fit its box, in each language and on
        // both devices.
        EXPECT_LE(PlayerEntryConfig::GetTextWidth(name.Get(), name->GetText()), name->Rectangle().Width())
            << name->GetText();
        // The player's short name must stay whole, also after the row has been replaced by the
        // copy and shown again.
        if (index == 2) {
          EXPECT_EQ(name->GetText(), "me");
        }
        if (index == 4 && !tablet) {  // The tablet's rows have room for the whole name.
          EXPECT_THAT(name->GetText(), testing::EndsWith("..."));
        }
      }
    }
  }
}

}  // namespace
}  // namespace plumbay
