/*
 * Opens the awards screen in a window manager and checks its tabs, cells, toasts, retry rows and
 * layout as a player would meet them. Start builds a world in a fixed order: catalogue and
 * pictures on the loopback servers, then the manager, then the awards it is told were won, and
 * last the windows. Open shows the screen and lets its animations settle, and Load runs the
 * network so that the pictures arrive. Tests then tap or drag at places worked out from the live
 * components, and read back the tabs, the recorded events and the calls that reached the recorder.
 * Screenshots are taken along the way under names that begin with awards_.
 */
#include "modules/awards/ui/awards_screen.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/net/reachability.h"
#include "engine/render/image_file.h"
#include "engine/render/register_types.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/text/text.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "modules/awards/ui/awards_tabs.h"
#include "modules/awards/ui/awards_toast.h"
#include "modules/awards/ui/palette.h"
#include "modules/awards/ui/register_types.h"
#include "modules/awards/ui/tabs_viewer.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui_elements/segmented_control/segmented_controls_v2.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/awards_service.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/popup_support/popup_test.h"

namespace plumbay::awards {
namespace {

using testing::ElementsAre;

// Pictures of our own, drawn here: a gold cup and a medal on a ribbon, on a clear ground.
std::string Picture(bool cup, int width, int height) {
  Bitmap bitmap{width, height};
  // All zero is fully clear; put writes alpha 255, so only the drawn shape covers the ground.
  bitmap.Rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  const auto put = [&](int x, int y, Color32 color) {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    bitmap.Rgba[at] = color.R, bitmap.Rgba[at + 1] = color.G, bitmap.Rgba[at + 2] = color.B,
    bitmap.Rgba[at + 3] = 255;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The middle of each pixel in shares of the picture, from 0 to 1. For a width of 160, x = 0
      // gives u = 0.5 / 160, about 0.003.
      const float u = (x + 0.5f) / width, v = (y + 0.5f) / height;  // v grows downwards.
      const auto shade = [&](float light) {
        // Light from 0 to 1 gives a factor from 0.75 to 1, so no channel passes its full value:
        // 255 falls to 191 at the darkest.
        const float k = 0.75f + 0.25f * light;
        return cup ? Color32{static_cast<uint8_t>(255 * k), static_cast<uint8_t>(196 * k),
                             static_cast<uint8_t>(60 * k), 255}
                   : Color32{static_cast<uint8_t>(250 * k), static_cast<uint8_t>(182 * k),
                             static_cast<uint8_t>(39 * k), 255};
      };
      if (cup) {
        // An ellipse around (0.5, 0.18), 0.36 wide to each side and 0.5 deep. The limits on v cut
        // it flat at 0.12 for the rim and at 0.62, where the stem takes over.
        const float bowl = std::hypot((u - 0.5f) / 0.36f, (v - 0.18f) / 0.5f);
        const bool inBowl = v >= 0.12f && v <= 0.62f && bowl <= 1;
        // The absolute value of u - 0.5 mirrors one ring to both sides. Its centre lies on the
        // bowl's edge, and distances between 0.55 and 1.05 times 0.12 are drawn, so the hole stays
        // clear.
        const bool inHandle =
            v > 0.18f && v < 0.45f &&
            std::abs(std::hypot((std::abs(u - 0.5f) - 0.36f) / 0.12f, (v - 0.31f) / 0.12f) - 0.8f) < 0.25f;
        const bool inStem = std::abs(u - 0.5f) < 0.06f && v > 0.6f && v < 0.8f;
        const bool inBase = std::abs(u - 0.5f) < 0.24f && v >= 0.8f && v < 0.9f;
        if (inBowl || inHandle || inStem || inBase) put(x, y, shade(1 - u));
      } else {
        // Two slanting bands that near each other on the way down: their middles are at 0.36 and
        // 0.64 at the top, and at about 0.49 and 0.51 where they end at v = 0.42.
        const bool inRibbon =
            v < 0.42f && (std::abs(u - 0.36f - v * 0.3f) < 0.1f || std::abs(u - 0.64f + v * 0.3f) < 0.1f);
        // Height over width puts both distances in shares of the width, which keeps the disc round
        // in a picture that is not square; for 140 by 184 the factor is about 1.31.
        const float disc = std::hypot(u - 0.5f, (v - 0.64f) * height / width);
        if (inRibbon) put(x, y, u < 0.5f ? Color32{91, 160, 245, 255} : Color32{46, 134, 237, 255});
        // Drawn after the ribbon, so the disc covers its lower end. From 0.26 out to 0.34 the
        // shade is even, which makes a rim around the lit middle.
        if (disc < 0.34f) put(x, y, shade(disc < 0.26f ? 1 - u : 0.2f));
      }
    }
  }
  return std::string(AsText(EncodePng(bitmap)));
}

// Stands in for the game on two interfaces at once. It counts the sounds asked for and notes each
// month whose calendar was wanted; Answer is what the screen is told about whether the calendar
// opened.
struct Recorder : IAwardsAdapterSounds, IAwardsAdapterChallenges {
  void SoundRequest(AwardsSoundPlacements /*placement*/) override { ++Clicks; }
  bool OpenCalendar(int year, int month) override {
    Calendars.push_back(Format("{0}-{1}", year, month));
    return Answer;
  }
  int Clicks = 0;
  std::vector<std::string> Calendars;
  bool Answer = true;
};

// Cups have ids from 100 and medals from 200. Start chooses the picture by comparing with
// FirstMedal, so an extra entry below 200 gets a cup.
constexpr uint32_t FirstCup = 100;
constexpr uint32_t FirstMedal = 200;

// The awards screen in a window manager, over a manager that speaks with loopback stand-ins of the awards
// servers and of a content server with the pictures.
class AwardsScreenTest : public PopupTest {
 protected:
  AwardsScreenTest() {
    RegisterRenderTypes();
    RegisterAwardsUiTypes();
  }

  void TearDown() override {
    // The windows close before the manager goes, since the screens work on it. A test that never
    // called Start has none to close.
    if (_windows) _windows->CloseAll();
    RunFrames(2);
    _manager.reset();
    PopupTest::TearDown();
  }

  // What a test may vary before the screen opens; the defaults give both tabs something to show.
  struct World {
    ActiveOptions Options = static_cast<ActiveOptions>(3);
    // The first three are taken to 31 of 31, the others stay below it. The catalogue has twelve
    // cups, one for each month.
    int Cups = 5;    // Months of 2026 from December down; the first three complete.
    int Medals = 4;  // Won on the first days of 2026 and 2025.
    // When false the service is given no catalogue, and requests for it fail.
    bool Catalogue = true;
    bool PicturesAtOnce = true;  // Else a little later.
    // Award ids whose thumbnail is never put on the content server.
    std::vector<uint32_t> BrokenPictures;
    std::vector<CatalogueEntry> ExtraEntries;
  };

  // Call it once and before Open. Language, device and reachability have to be set before it, as
  // the manager and the windows start here.
  void Start(const World& world) {
    std::vector<CatalogueEntry> entries;
    for (int i = 0; i < 12; ++i) {
      // Months run backwards as ids go up: id 100 is December 2026 and id 111 January.
      entries.push_back({.Id = FirstCup + i,
                         .Type = "dc",
                         .UiParams = {{"dc_month", std::to_string(12 - i)}, {"dc_year", "2026"}}});
    }
    const std::vector<std::string> titles = {"Spring Festival", "Winter Cup", "Harvest Race", "Star League"};
    for (int i = 0; i < 4; ++i) {
      // The last medal has another type than the first three, and still belongs to the events tab.
      entries.push_back(
          {.Id = FirstMedal + i, .Type = i == 3 ? "tournaments" : "liveops", .Title = titles[i]});
    }
    entries.insert(entries.end(), world.ExtraEntries.begin(), world.ExtraEntries.end());
    if (world.Catalogue) {
      _service.SetCatalogue(MakeCatalogue(entries, {_cdn.Link() + "/"}), "e");
    }
    _service.SetUserAwards({}, std::nullopt);
    for (const CatalogueEntry& entry : entries) {
      const std::string path = Format("/res/{0}/thumbnail", entry.Id);
      const bool broken = std::ranges::count(world.BrokenPictures, entry.Id) > 0;
      if (!broken) _cdn.Put(path, MakeBundle({{"picture.png", entry.Id < FirstMedal ? _cup : _medal}}));
      // The bundle is still served, only late, which leaves time to look at the placeholders.
      if (!world.PicturesAtOnce) _cdn.Fail(path, Failure::Slow);
    }
    _manager = std::make_shared<AwardsManager>();
    // The recorder is passed twice, for the sounds and for the calendar, so one object sees both.
    _manager->Init({.DataProvider = _store,
                    .JsonProvider = _json,
                    .MirelAppController = _services->App,
                    .AwardsAdapterSounds = _recorder,
                    .Network = std::make_shared<VNetwork>(),
                    .LocalizationController = _localization.Controller,
                    .AbController = _services->Ab,
                    .AdapterChallenges = _recorder},
                   {.Options = world.Options,
                    .EnabledSwipes = true,
                    .ShowNewAwardsBadges = true,
                    .Servers = {_service.ProfileLink(), _service.AwardsLink()}});
    // The catalogue, if there is one, is in before any award is claimed.
    EXPECT_TRUE(RunNetworkUntilQuiet());
    // Set again once the answers are in, so the test's choice is the one in force when the windows
    // start.
    _manager->SetOptions(world.Options);
    for (int i = 0; i < world.Cups; ++i) {
      const uint32_t id = FirstCup + i;
      _manager->ClaimAward({id, AwardType::Challenge, false});
      // The first three go to 30 and then, below, to 31, so that the manager sees each of them
      // become complete. Cup 3 stands at 21 and cup 4 at 28.
      _manager->SetChallengeAwardValues({id, i < 3 ? 30 : 7 * i, 31});
      if (i < 3) _manager->SetChallengeAwardValues({id, 31, 31});
    }
    for (int i = 0; i < world.Medals; ++i) {
      // The medals fall on 3 January and 4 February 2026, then 5 March and 6 April 2025. Within
      // each year the higher id is the newer one, which the order of the rows relies on.
      const DateTime won = DateTime(i < 2 ? 2026 : 2025, 1 + i, 3 + i, 12, 0, 0);
      _manager->ClaimAward({FirstMedal + static_cast<uint32_t>(i), AwardType::Event, false, won});
    }
    StartWindows("awards/catalogue");
  }

  Ref<AwardsScreenVc> Open(std::optional<AwardsScreenData> data = std::nullopt) {
    // Show returns before the opening has played out; Settle waits for that. Pictures may still be
    // missing until Load.
    const Ref<AwardsScreenVc> screen = AwardsScreenVc::Show(*_windows, std::move(data));
    Settle();
    return screen;
  }

  // Lets the pictures come, and the placeholders settle.
  void Load() {
    EXPECT_TRUE(RunNetworkUntilQuiet());
    Settle();
  }

  // Looked up anew at each call, and dereferenced without a check, so a screen or panel with tabs
  // must be open.
  AwardsTabsViewerBase& Viewer() const { return *_windows->GetComponentInChildren<AwardsTabsViewerBase>(); }
  // The texts of the segments' badges that show.
  std::vector<std::string> Segments() const {
    std::vector<std::string> shown;
    for (const Ref<SegmentedControlsV2Badge>& badge :
         _windows->GetComponentsInChildren<SegmentedControlsV2Badge>()) {
      shown.push_back(badge->GetComponentInChildren<Text>()->GetText());
    }
    return shown;
  }

  // Taps the segment of that tab.
  void TapTab(int index) const {
    const auto items = _windows->GetComponentsInChildren<SegmentedControlsV2Item>();
    // A failed ASSERT leaves only this helper, which is why it returns nothing; the calling test
    // goes on.
    ASSERT_GT(items.size(), static_cast<std::size_t>(index));
    Tap(ScreenSpace::BoundsOf(items[index]->Rectangle()).Center());
  }

  void Shot(const std::string& name) { Screenshot("awards_" + name); }

  // A tab's items: a header's text, a spacing's height, "row" and its award ids.
  std::vector<std::string> Items(int tab) const {
    std::vector<std::string> items;
    for (const AwardsTabItem& item : Viewer().Tabs().at(tab)->Items) {
      // An item is one of several kinds, and get_if gives null for all but the one it holds.
      if (const auto* text = std::get_if<std::string>(&item)) items.push_back(*text);
      if (const auto* height = std::get_if<int>(&item)) items.push_back(ToText(*height));
      // get_if wants the exact kind, so both row kinds are tried, and either is then read through
      // their common base.
      const AwardsRowData* row = std::get_if<ChallengeRowData>(&item);
      if (!row) row = std::get_if<EventRowData>(&item);
      // Texts and heights were added above and end here.
      if (!row) continue;
      std::string ids = "row";
      for (const auto& award : row->Awards) ids += " " + ToText(award->AwardId());
      items.push_back(ids);
    }
    return items;
  }

  // The services are built on the server and must come after it.
  LoopbackServer _server;
  AwardsService _service{_server};
  CdnService _cdn{_server};
  std::shared_ptr<Recorder> _recorder = std::make_shared<Recorder>();
  std::shared_ptr<AwardsManager> _manager;
  // Drawn once for each test, not once for each award. The medal is taller than wide, so its cell
  // has to fit a picture that is not square.
  std::string _cup = Picture(true, 160, 160), _medal = Picture(false, 140, 184);
};

TEST_F(AwardsScreenTest, TheThemeAnswersEveryKeyOfTheScreen) {
  // The names are gathered instead of failing at the first, so one run lists every key without a
  // colour.
  std::vector<std::string> missing;
  for (const auto& entry : NamesOf(AwardsThemeColorsKey{})) {
    if (!ThemeManager::GetColorStatic(entry.name)) missing.emplace_back(entry.name);
  }
  for (const char* key : PaletteKeys::All) {
    if (!ThemeManager::GetColorStatic(key)) missing.emplace_back(key);
  }
  EXPECT_THAT(missing, ElementsAre());
  Palette::Configure();
  // An alpha of 0 would mean that Configure left this key without a visible colour.
  EXPECT_NE(Palette::Get("awards_dc_locked_cup").a, 0);
}

TEST_F(AwardsScreenTest, TheScreenOpensOnChallengesAndClearsTheBadgesOfTheTabShown) {
  // Three cups reached 31 of 31 from 30 of 31.
  Start({.Medals = 2});
  // Only the three cups that reached 31 count; the two in progress do not. A medal counts as soon
  // as it is claimed.
  EXPECT_EQ(_manager->GetUnwatchedCountByTab(AwardsTabType::Challenges), 3);
  EXPECT_EQ(_manager->GetUnwatchedCountByTab(AwardsTabType::Events), 2);
  const Ref<AwardsScreenVc> screen = Open();
  EXPECT_EQ(screen->Content().CurrentIndex(), 0);
  EXPECT_THAT(Native().Events("g_awards_open"), testing::SizeIs(1));
  // One badge is left, that of the events tab with its two medals. Opening the screen cleared the
  // one of the tab it shows.
  EXPECT_THAT(Segments(), ElementsAre("2"));
  EXPECT_EQ(_manager->GetUnwatchedCountByTab(AwardsTabType::Challenges), 0);
  // Taken before Load, so that the placeholders are in the picture.
  Shot("phone_en_skeletons");
  Load();
  Shot("phone_en_challenges");

  TapTab(1);
  Settle();
  EXPECT_EQ(screen->Content().CurrentIndex(), 1);
  // Changing to the events tab cleared the last badge.
  EXPECT_THAT(Segments(), ElementsAre());
  Load();
  Shot("phone_en_events");
}

TEST_F(AwardsScreenTest, PicturesReplaceThePlaceholders) {
  Start({.PicturesAtOnce = false});
  Open();
  const auto skeletons = _windows->GetComponentsInChildren<SkeletonsCellController>();
  // One placeholder for each of the five cups; the events tab adds none before it is shown or
  // prepared.
  ASSERT_EQ(skeletons.size(), 5u);
  for (const auto& skeleton : skeletons) {
    EXPECT_EQ(skeleton->State(), StubCellState::Loading);
    EXPECT_TRUE(skeleton->IsSweeping());
  }
  // The sweep is under way by now, and the slow pictures have not come.
  RunFor(0.6);
  Shot("phone_en_skeletons");

  Load();
  for (const auto& skeleton : _windows->GetComponentsInChildren<SkeletonsCellController>()) {
    EXPECT_EQ(skeleton->State(), StubCellState::Off);
  }
  // A slow picture is not a failed one, so no toast may appear.
  EXPECT_TRUE(Native().Events("awards_toast_show").empty());
}

TEST_F(AwardsScreenTest, TwoFailedPicturesOfTheTabShownGiveOneToast) {
  // A medal's failure counts only once the events tab is shown or prepared.
  Start({.BrokenPictures = {FirstCup + 3, FirstCup + 4, FirstMedal}});
  Open();
  Load();
  // Both failures fall to the tab shown, and the second brings no toast of its own.
  EXPECT_THAT(Native().Events("awards_toast_show"), testing::SizeIs(1));
  EXPECT_EQ(Native().Events("awards_toast_show").back().Parameter("type"), "error");
  EXPECT_TRUE(IsVisible("Toast"));
  const auto cells = _windows->GetComponentsInChildren<SkeletonsCellController>();
  // Counts the cells by what their State returns: the two cups without a picture stay marked, the
  // other three are not.
  EXPECT_EQ(std::ranges::count(cells, StubCellState::NoWifi, &SkeletonsCellController::State), 2);
  // The y axis points up, so the toast's top edge lies below the bottom edge of the segments.
  EXPECT_LT(BoundsOf("Toast").Max().y, BoundsOf("Segments").y) << "the header and the tabs stay in reach";
  Shot("phone_en_toast");
  RunFor(AwardsToastController::ShowSeconds);
  EXPECT_FALSE(IsVisible("Toast"));

  TapTab(1);
  Load();
  // The medal's picture fails too once its tab is shown, yet the count stays at one.
  EXPECT_THAT(Native().Events("awards_toast_show"), testing::SizeIs(1)) << "one toast a showing";
}

TEST_F(AwardsScreenTest, ATappedToastGoesAtOnceWithAClick) {
  Start({.BrokenPictures = {FirstCup}});
  Open();
  Load();
  ASSERT_TRUE(IsVisible("Toast"));
  // Counted from here, since opening the screen may have made sounds already.
  const int clicks = _recorder->Clicks;
  TapOn("close");
  Settle();
  EXPECT_FALSE(IsVisible("Toast"));
  EXPECT_EQ(_recorder->Clicks, clicks + 1);
  // Waits out the whole showing time: the timer of a toast that was closed early must not bring
  // anything back.
  RunFor(AwardsToastController::ShowSeconds);
  EXPECT_FALSE(IsVisible("Toast"));
  EXPECT_THAT(Native().Events("awards_toast_show"), testing::SizeIs(1));
}

TEST_F(AwardsScreenTest, ACupOpensTheCalendarOnItsMonthOnlyWhenTheGameCan) {
  Start({});
  Open();
  Load();
  const auto cells = _windows->GetComponentsInChildren<ChallengeCellView>();
  ASSERT_FALSE(cells.empty());
  const int clicks = _recorder->Clicks;
  Tap(ScreenSpace::BoundsOf(cells[0]->Rectangle()).Center());
  // The first cell is id 100, which the catalogue places in December 2026.
  EXPECT_THAT(_recorder->Calendars, ElementsAre("2026-12"));
  EXPECT_EQ(_recorder->Clicks, clicks + 1);
  EXPECT_EQ(Native().Events("g_awards_action").back().Parameter("action"), "dc_calendar");

  // The game now refuses. The calendar is still asked for, but the tap gives neither a click nor
  // an action event.
  _recorder->Answer = false;
  Tap(ScreenSpace::BoundsOf(cells[1]->Rectangle()).Center());
  EXPECT_THAT(_recorder->Calendars, ElementsAre("2026-12", "2026-11"));
  EXPECT_EQ(_recorder->Clicks, clicks + 1);
  EXPECT_THAT(Native().Events("g_awards_action"), testing::SizeIs(1));
}

TEST_F(AwardsScreenTest, WithNoKindOfAwardTheHeaderStillClosesTheScreen) {
  Start({.Options = ActiveOptions::None});
  // With this data the header shows the back button in place of done, which the screen has when it
  // is opened without data.
  const Ref<AwardsScreenVc> screen = Open(AwardsScreenData(true));
  EXPECT_TRUE(screen->Content().CurrentTabs().empty());
  EXPECT_TRUE(IsVisible("back"));
  EXPECT_FALSE(IsVisible("done"));
  EXPECT_FALSE(IsVisible("Segments"));
  Shot("phone_en_no_tabs");
  TapOn("back");
  Settle();
  EXPECT_FALSE(_windows->IsOpened<AwardsScreenVc>());
  EXPECT_EQ(Native().Events("g_awards_action").back().Parameter("action"), "back");
}

TEST_F(AwardsScreenTest, OneKindOfAwardShowsOneTabWithoutTheSwitch) {
  Start({.Options = ActiveOptions::Events});
  const Ref<AwardsScreenVc> screen = Open();
  EXPECT_THAT(screen->Content().CurrentTabs(), ElementsAre(AwardsTabType::Events));
  EXPECT_FALSE(IsVisible("Segments"));
  // The back key must close the screen just as the header's button does.
  PressBackKey();
  Settle();
  EXPECT_FALSE(_windows->IsOpened<AwardsScreenVc>());
}

TEST_F(AwardsScreenTest, ASwipeChangesTheTabAndTheScreenReopensOnIt) {
  Start({});
  const Ref<AwardsScreenVc> screen = Open();
  Load();
  const Vector2 middle = ScreenSpace::BoundsOf(Viewer().Rectangle()).Center();
  const int clicks = _recorder->Clicks;
  // Mostly sideways with a slight drift of 10, as a finger moves. To the left leads on to the next
  // tab.
  Drag(middle, middle + Vector2(-160, 10));
  Settle();
  EXPECT_EQ(screen->Content().CurrentIndex(), 1);
  // A swipe that changes the tab clicks once.
  EXPECT_EQ(_recorder->Clicks, clicks + 1);
  EXPECT_THAT(Segments(), ElementsAre());
  // Against the last page the strip goes back where it was.
  Drag(middle, middle + Vector2(-160, 10));
  Settle();
  EXPECT_EQ(screen->Content().CurrentIndex(), 1);

  TapOn("done");
  Settle();
  Open();
  // Read through the Ref from the first opening: the window was kept while closed, and its tab
  // with it.
  EXPECT_EQ(screen->Content().CurrentIndex(), 1);
}

TEST_F(AwardsScreenTest, AnEmptyEventsTabSaysSoAndAnEmptyChallengesTabOffersARetry) {
  Start({.Cups = 0, .Medals = 0});
  Open();
  Load();
  // No cup at all is taken as something to ask for again, whereas the events tab below states that
  // there is nothing yet.
  EXPECT_TRUE(IsVisible("RetryContent"));
  TapTab(1);
  Settle();
  EXPECT_TRUE(IsVisible("EmptyRow"));
  EXPECT_EQ(TextOf("EmptyRow"), "No event awards yet");
  Shot("phone_en_empty");
}

TEST_F(AwardsScreenTest, OfflineWithoutTheCatalogueBothTabsOfferARetryThatWaitsForTheNetwork) {
  // Goes before Start, so that the manager's first requests already find no network.
  Reachability::Override(false);
  Start({.Catalogue = false});
  Open();
  EXPECT_TRUE(IsVisible("RetryContent"));
  EXPECT_EQ(TextOf("RetryContent"), "No connection");
  Shot("phone_en_offline");
  const auto requests = _service.Requests(AwardsService::CataloguePath).size();
  TapOn("retry");
  Settle();
  // Offline the tap sends nothing; the count is compared and not expected to be zero.
  EXPECT_EQ(_service.Requests(AwardsService::CataloguePath).size(), requests);
}

TEST_F(AwardsScreenTest, SpacingSeparatesFullRowsAndYearsNewestFirst) {
  Start({.Cups = 7});
  Open();
  // The last spacing is the height of the phone's bottom safe area.
  EXPECT_THAT(Items(0), ElementsAre("16", "2026", "16", "row 100 101 102", "30", "row 103 104 105", "30",
                                    "row 106", "24", testing::_));
  TapTab(1);
  // 2026 comes before 2025, and within a year the newest medal stands first: 201 was won on 4
  // February and 200 on 3 January.
  EXPECT_THAT(Items(1), ElementsAre("16", "2026", "16", "row 201 200", "24", "2025", "16", "row 203 202",
                                    "24", testing::_));
}

TEST_F(AwardsScreenTest, AMonthShowsOneCupAsTheCatalogueSpellsIt) {
  // Builds one cup with the month spelled as given. Without a year the key is left out altogether,
  // not set to an empty text.
  const auto month = [](uint32_t id, std::string month, std::optional<std::string> year) {
    CatalogueEntry entry{.Id = id, .Type = "dc", .UiParams = {{"dc_month", std::move(month)}}};
    if (year) entry.UiParams["dc_year"] = *year;
    return entry;
  };
  Start(
      {.Cups = 0,
       .ExtraEntries = {month(150, "5", "2025"), month(151, "05", "2025"), month(152, "5", "2025"),
                        month(153, "May", "2025"), month(154, "6", std::nullopt), month(155, "5", "2025")}});
  for (const uint32_t id : {150, 151, 152, 153, 154, 155})
    _manager->ClaimAward({id, AwardType::Challenge, false});
  // The first of a month stays unless a later one is further along or obtained.
  _manager->SetChallengeAwardValues({150, 10, 31});
  // For month 5, cup 152 with 12 beats 150 with 10, and 155 comes later with the same 12 and does
  // not replace it. Cup 151 is spelled 05 and counts as a month of its own, so both 151 and 152
  // show.
  _manager->SetChallengeAwardValues({152, 12, 31});
  _manager->SetChallengeAwardValues({155, 12, 31});
  _manager->SetChallengeAwardValues({151, 31, 31});
  Open();
  const auto items = Items(0);
  // Three items before the row, the row itself and two spacings after it. Cups 153, with a month
  // that is no number, and 154, without a year, bring neither a row nor a year.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[1], "2025");
  // Both are in May 2025, so either order is accepted.
  EXPECT_TRUE(items[3] == "row 151 152" || items[3] == "row 152 151") << items[3];
}

TEST_F(AwardsScreenTest, InArabicASwipeAgainstTheReadingDirectionLeadsOn) {
  // Set before Start, so that the screen is laid out from right to left when it is first built.
  _localization.Controller->SetLanguage("ar");
  Start({});
  const Ref<AwardsScreenVc> screen = Open();
  const Vector2 middle = ScreenSpace::BoundsOf(Viewer().Rectangle()).Center();
  Drag(middle, middle + Vector2(-160, 10));
  Settle();
  // A drag to the left would lead back in this direction, and the first tab has nothing before it.
  EXPECT_EQ(screen->Content().CurrentIndex(), 0);
  Drag(middle, middle + Vector2(160, 10));
  Settle();
  EXPECT_EQ(screen->Content().CurrentIndex(), 1);
  // A short or an upright drag leaves the page.
  Drag(middle, middle + Vector2(-4, 0));
  // Both drags go left, the way back to the first tab, so a drag wrongly taken for a swipe would
  // show in the index.
  Drag(middle, middle + Vector2(-60, 200));
  Settle();
  EXPECT_EQ(screen->Content().CurrentIndex(), 1);
}

TEST_F(AwardsScreenTest, ARetryRowAsksForTheCatalogueAndTheTabFillsWhenItComes) {
  Start({.Catalogue = false});
  int retries = 0;
  const Connection counting = _manager->OnShowChallengesAwardsRetry.Connect([&] { ++retries; });
  const auto catalogueRequests = [this] { return _service.Requests(AwardsService::CataloguePath).size(); };
  // Counted after Start, whose own request for the catalogue has failed by now.
  const std::size_t before = catalogueRequests();
  Open();
  Load();
  // Shown online with no request running, the row asks by itself; the answer fails and it offers a retry.
  EXPECT_GT(catalogueRequests(), before);
  // The request that the row makes by itself raises the same signal as a tap on retry.
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(IsVisible("RetryContent"));
  EXPECT_EQ(TextOf("RetryContent"), "Something went wrong");
  Shot("phone_en_error");

  _service.SetCatalogue(
      MakeCatalogue({{.Id = FirstCup, .Type = "dc", .UiParams = {{"dc_month", "12"}, {"dc_year", "2026"}}}},
                    {_cdn.Link() + "/"}),
      "e2");
  // Slows the answer, so that the loader is on screen long enough to be looked at and tapped.
  _service.Fail(AwardsService::CataloguePath, Failure::Slow);
  const std::size_t beforeRetry = catalogueRequests();
  TapOn("retry");
  RunFrames(2);
  EXPECT_TRUE(IsVisible("LoaderContent"));
  TapOn("Loader");  // Nothing happens while a request runs.
  // One action in all, counting the row's own request, the tap on retry and the tap on the loader.
  EXPECT_THAT(Native().Events("g_awards_action"), testing::SizeIs(1));
  Shot("phone_en_loading");
  Load();
  // Exactly one more: the tap on the loader did not start a second request.
  EXPECT_EQ(catalogueRequests(), beforeRetry + 1);
  EXPECT_FALSE(IsVisible("RetryRow"));
  // Five cups were claimed, but the new catalogue has an entry only for the first, and a cup
  // without one gets no cell.
  EXPECT_EQ(_windows->GetComponentsInChildren<ChallengeCellView>().size(), 1u);
}

TEST_F(AwardsScreenTest, TheInnerTabletPanelFitsItsIslandToTheCurrentTab) {
  UseDevice(ScreenMetrics::Tablet(), {1024, 768});
  Start({.Cups = 5, .Medals = 2});
  const Ref<AwardsWindowContentInnerTablet> panel =
      Instantiate(Assets::Load<AwardsWindowContentInnerTablet>("awards/inner_tablet"), &_windows->Owner());
  // The panel is placed directly in the scene and not opened by the window manager, so the test
  // makes the calls of its life by hand, in this order, and undoes the last two in reverse at the
  // end.
  panel->OnInit(AwardsWindowContentData{AwardsManager::Instance(), {}, nullptr});
  panel->ShowLogic();
  panel->OnSubscribe();
  Load();
  // Holds only because the inner tablet panel was built with this kind of viewer.
  const auto& viewer = static_cast<AwardsTabsViewerInnerTablet&>(Viewer());
  const RectTransform& island = *panel->Owner().FindDescendant("Island")->GetComponent<RectTransform>();
  // The height that the segments take above the rows; the island is the tab's content plus this.
  const float segmented = 56;
  // Lying down, the inner panel puts four cups on a shelf.
  EXPECT_THAT(Items(0), ElementsAre("16", "2026", "16", "row 100 101 102 103", "30", "row 104", "8"));
  EXPECT_FLOAT_EQ(island.Height(), viewer.Tabs()[0]->GetContentHeight() + segmented);
  Shot("tablet_inner_challenges");

  TapTab(1);
  // A tenth of a second past the animation, so heights and alphas are at their final values.
  RunFor(AwardsTabsViewerInnerTablet::AnimInnerTotalDuration + 0.1);
  EXPECT_FLOAT_EQ(island.Height(), viewer.Tabs()[1]->GetContentHeight() + segmented);
  // The tab that was left stays in the scene and is faded out, so its alpha is what shows that it
  // is hidden.
  EXPECT_FLOAT_EQ(viewer.Tabs()[0]->GetCanvasGroup()->Alpha(), 0);
  EXPECT_FLOAT_EQ(viewer.Tabs()[1]->GetCanvasGroup()->Alpha(), 1);
  Load();
  Shot("tablet_inner_events");
  panel->OnUnsubscribe();
  panel->HideLogic();
}

// The screen as players see it, for a person to look at with PLUMBAY_SHOTS set.
class AwardsScreenLookTest : public AwardsScreenTest,
                             public testing::WithParamInterface<std::tuple<bool, const char*>> {};

TEST_P(AwardsScreenLookTest, EachDeviceAndLanguageLaysTheScreenOut) {
  const auto [tablet, language] = GetParam();
  // The device and the language come before Start, which builds the windows for them.
  if (tablet) UseDevice(ScreenMetrics::Tablet(), {768, 1024});
  _localization.Controller->SetLanguage(language);
  Start({});
  const Ref<AwardsScreenVc> screen = Open();
  Load();
  const std::string name = Format("{0}_{1}", tablet ? "tablet" : "phone", language);
  // Only the tablet shows the screen over a dimmed background.
  EXPECT_EQ(IsVisible("Dimming"), tablet);
  // The badge counts the four medals, and is written in Arabic digits when the language calls for
  // them.
  EXPECT_THAT(Segments(), ElementsAre(_localization.Controller->UseHindu() ? "٤" : "4"));
  Shot(name + "_challenges");
  TapTab(1);
  Load();
  EXPECT_EQ(screen->Content().CurrentIndex(), 1);
  Shot(name + "_events");
}

// Two devices and three languages make six runs.
INSTANTIATE_TEST_SUITE_P(DevicesAndLanguages, AwardsScreenLookTest,
                         testing::Combine(testing::Bool(), testing::Values("en", "ar", "de")));

}  // namespace
}  // namespace plumbay::awards
