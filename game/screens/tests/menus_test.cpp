/*
 * Drives the splash, the menu, the settings and the about window through taps, the back key and
 * native messages, and checks which screen results and what was asked of the platform. Each test
 * builds the app with Start or by hand, opens one set of windows and lets time run between steps.
 * Level starts are recorded by a fake sender instead of being carried out. Calling Start again
 * within a test acts as a restart of the app, which is how loops get a fresh round and how stored
 * settings are checked.
 */
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas/screen_space.h"
#include "game/screens/about/about_window_controller.h"
#include "game/screens/menu/main_menu_buttons.h"
#include "game/screens/menu/main_menu_window_controller.h"
#include "game/screens/notices/unopened_link_notice.h"
#include "game/screens/register_types.h"
#include "game/screens/settings/settings_window_controller.h"
#include "game/screens/splash/splash_window_controller.h"
#include "game/services/modes/app_state_sender.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/ui/windows/windows_manager.h"
#include "tests/game_support/game_services_test.h"
#include "tests/localization_support/test_localization.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

using namespace testing;

// Stands in for the part of the app that starts levels: HasSave decides what the menu believes
// about a saved game, and Requests keeps each call in order.
struct RecordingSender : IAppStateSender {
  bool IsSaveExists() const override { return HasSave; }
  void RequestLevelStart(bool isNewGame, GScreenName source) override {
    Requests.emplace_back(isNewGame, source);
  }

  bool HasSave = false;
  std::vector<std::pair<bool, GScreenName>> Requests;
};

class MenusTest : public GameServicesTest {
 protected:
  // How long the helpers let time run after a tap or the back key, so that a window has finished
  // its change before the next check.
  static constexpr double TransitionSeconds = 0.4;

  // May be called several times in one test. Restart comes first, then the window and the services
  // are made anew; the services must exist before the screen's own bindings are added to their
  // context.
  void Start(bool isTablet = false, const std::string& language = "en") {
    Restart();
    RegisterGameScreensTypes();
    _window.emplace(WindowOptions{.Device = isTablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone(),
                                  .CanRotate = isTablet,
                                  .IsOffscreen = true});
    StartGameServices();
    BindScreenServices(language);
  }

  // Kept apart from Start for the test that has to create its services itself. The sender is new
  // each time, so Requests is empty after each call.
  void BindScreenServices(const std::string& language) {
    _texts.emplace(language);
    Sender = std::make_shared<RecordingSender>();
    Services().Context.Bind<ILocalizationController>(_texts->Controller);
    Services().Context.Bind<IAppStateSender>(Sender);
    Services().Context.Bind(std::make_shared<SoundManager>());
  }

  template <class Controller>
  void Open(const std::string& windows) {
    Windows = Instantiate(Assets::Load<WindowsManager>(windows));
    Windows->Initialize(_texts->Listener);
    // Bound before the first window opens, so that code reached from that window can find the
    // manager in the context.
    Services().Context.Bind<WindowsManager>(Windows.Get());
    Windows->Open<Controller>();
  }

  void OpenMenu() {
    Open<MainMenuWindowController>("screens/menu_windows");
    RunFor(TransitionSeconds);
  }

  void OpenSettings() {
    OpenMenu();
    Tap("settings");
  }

  static bool Shows(std::string_view name) { return ScreenSpace::FindVisible(name).has_value(); }
  static std::string TextIn(std::string_view name) {
    // value() throws if nothing visible has this name, so a missing object ends the test here.
    return ScreenSpace::FindVisible(name).value().Object->GetComponentInChildren<Text>()->GetText();
  }
  // Passing 0 for the seconds skips the wait, which lets a test look at the state, or tap again,
  // while a fade is still to run.
  static void Tap(std::string_view name, double seconds = TransitionSeconds) {
    RenderTest::Tap(ScreenSpace::FindVisible(name).value().Bounds.Center());
    RunFor(seconds);
  }
  static void Back() {
    RenderTest::PressBackKey();
    RunFor(TransitionSeconds);
  }
  std::string Top() const {
    // A window that is on top but not subscribed yet counts as "nothing", so a check of Top also
    // proves that the window takes input.
    return Windows->GetTop()->IsSubscribed() ? Windows->GetTop()->ScreenId() : "nothing";
  }

  std::shared_ptr<RecordingSender> Sender;
  Ref<WindowsManager> Windows;

 private:
  std::optional<Window> _window;
  std::optional<TestLocalization> _texts;
};

TEST_F(MenusTest, TheSplashLeadsToTheMenuAfterNineTenthsOfASecond) {
  Start();
  // WriteFile gives something that tests as true on failure, hence the ASSERT_FALSE. Of the scenes
  // listed below this one gets a file, since it is the one the splash should load.
  ASSERT_FALSE(WriteFile(Folder() / "assets/scenes/Menu.json", AsBytes(R"({"children": []})")));
  Assets::AddFolder(Folder() / "assets");
  Scenes::SetList({"Gdpr", "Bootstrap", "Game", "Menu"});
  // A finished tutorial sends the splash to the menu; without it a level would be requested, as
  // the next test shows.
  Profile->SetIsTutorialCompleted(true);

  Open<SplashWindowController>("screens/bootstrap_windows");
  // The two waits close in on the 0.9 seconds: at 0.87 the splash is still up, and at 0.87 + 0.08
  // = 0.95 the menu scene is loaded.
  RunFor(0.87);
  EXPECT_TRUE(Shows("SplashWindow"));
  RunFor(0.08);
  EXPECT_EQ(Scenes::CurrentName(), "Menu");
  EXPECT_THAT(Sender->Requests, IsEmpty());
}

TEST_F(MenusTest, TheSplashLeadsANewPlayerIntoTheTutorialWithFreshAdvertPacing) {
  Start();
  // The clock is moved on by 100 and the delay is saved, so that a delay below 50 at the end tells
  // that the pacing began afresh.
  Clock::Advance(100);
  Ads->SaveCurrentInterDelay();
  Open<SplashWindowController>("screens/bootstrap_windows");
  RunFor(1);
  // The pair reads as a new game, requested from no particular screen.
  EXPECT_THAT(Sender->Requests, ElementsAre(Pair(true, GScreenName::none)));
  EXPECT_LT(Ads->CurrentInterstitialDelay(), 50);
}

TEST_F(MenusTest, TheSplashWaitsForTheAbGroups) {
  RegisterGameScreensTypes();
  // Must come before the services are created, or the message could arrive before the test holds
  // it back. That is why this test does not use Start and assembles the storage and the profiles
  // by hand.
  Native().Withhold("VABTestUpdated");
  NativeServices& services = CreateServices(std::make_shared<PlumbayAdsManager>());
  Storage = std::make_shared<LocalStorage>(LocalStorageConfig(), services.Utils);
  services.Context.Bind(std::make_shared<UserProfileManager>(*Storage, services.App));
  services.Context.Bind(std::make_shared<GameProfileManager>(*Storage));
  BindScreenServices("en");

  Open<SplashWindowController>("screens/bootstrap_windows");
  // Two seconds are more than twice what the splash needs by itself, so the empty list shows that
  // it is waiting for the groups. Once the message is released, 0.2 seconds are enough, because
  // the splash's own time is long past.
  RunFor(2);
  EXPECT_THAT(Sender->Requests, IsEmpty());
  Native().Release("VABTestUpdated");
  RunFor(0.2);
  EXPECT_THAT(Sender->Requests, SizeIs(1));
}

TEST_F(MenusTest, TheLevelButtonStartsOrContinuesOnceHoweverFastItIsTapped) {
  for (const bool hasSave : {false, true}) {
    Start();
    Profile->SetTotalFinishedLevels(4);
    Sender->HasSave = hasSave;
    OpenMenu();
    // The caption names the level to come: 4 finished levels give "Level 5".
    EXPECT_EQ(TextIn("play"), "Level 5");

    // No time passes after the first tap, so the second one lands before the request has gone out.
    // After the full wait there must still be a single request, with isNewGame false when a save
    // exists.
    Tap("play", 0);
    EXPECT_THAT(Sender->Requests, IsEmpty()) << "the fade comes first";
    Tap("play");
    EXPECT_THAT(Sender->Requests, ElementsAre(Pair(!hasSave, GScreenName::main_screen)));
    EXPECT_EQ(Native().Events("g_screen_action").at(0).Parameter("action"),
              hasSave ? "continue_game" : "new_game");
  }
}

TEST_F(MenusTest, CaptionsMadeByCodeAreJoinedInArabic) {
  Start(/*isTablet=*/false, "ar");
  OpenMenu();
  // The text is held in display order, left to right, so the word that an Arabic reader meets
  // first stands at the end of the string.
  EXPECT_THAT(TextIn("play"), EndsWith("\uFEDF\uFE8D"))
      << "the article, in its display forms, at the right end";
}

TEST_F(MenusTest, TheBackKeyLeavesTheMenuOpenButClosesItsQuestion) {
  Start();
  OpenMenu();
  ButtonsConfigProviderMainMenu::ShowAreYouSurePopup();
  RunFor(1);
  EXPECT_EQ(Top(), "are_you_sure_popup");
  // The first back key belongs to the question and must reach neither the sender nor the platform.
  // The second finds the menu on top and sends the app to the background, with the menu still open
  // beneath.
  Back();
  RunFor(1);
  EXPECT_THAT(Sender->Requests, IsEmpty());
  EXPECT_THAT(Native().CallsOf("moveTaskToBack"), IsEmpty());

  Back();
  EXPECT_THAT(Native().CallsOf("moveTaskToBack"), SizeIs(1));
  EXPECT_EQ(Top(), "main_screen");
}

TEST_F(MenusTest, BackLeavesOneWindowAndDoneLeavesBoth) {
  for (const bool isTablet : {false, true}) {
    SCOPED_TRACE(isTablet ? "tablet" : "phone");
    Start(isTablet);
    OpenSettings();
    // On a phone the settings cover the menu, while on a tablet they leave it visible; the steps
    // below must lead to the same screens on both.
    EXPECT_EQ(Shows("play"), isTablet) << "a sheet leaves the menu in sight";
    EXPECT_EQ(Native().Events("g_settings_display").at(0).Parameter("placement"), "main_screen");

    // Each pair is a button and the screen it should lead to; an empty button stands for the back
    // key. From "about", both "back" and the key lead to "settings", while "done" goes straight to
    // "main_screen".
    const std::pair<std::string, std::string> steps[] = {
        {"about", "about"},  {"back", "settings"},     {"about", "about"},      {"", "settings"},
        {"", "main_screen"}, {"settings", "settings"}, {"done", "main_screen"}, {"settings", "settings"},
        {"about", "about"},  {"done", "main_screen"}};
    for (const auto& [button, screen] : steps) {
      button.empty() ? Back() : Tap(button);
      // ASSERT and not EXPECT, because each step starts from the screen that the one before it
      // reached.
      ASSERT_EQ(Top(), screen) << "after '" << button << "'";
    }
    EXPECT_FALSE(Windows->IsOpened<SettingsWindowController>());
    // Shows that nothing left over from the closed windows keeps presses from the menu.
    Tap("play");
    EXPECT_THAT(Sender->Requests, SizeIs(1));
  }
}

TEST_F(MenusTest, SwitchesTakeEffectAndSurviveARestart) {
  Start();
  // Sound is set to a known value so that one tap surely turns it off. The other two switches are
  // compared with what they were, whatever their defaults are.
  User->SetIsSound(true);
  const bool wasAutolock = User->IsAutolock(), wasMusic = User->IsMusic();
  OpenSettings();
  EXPECT_FALSE(Shows("vibration"));
  for (const char* toggle : {"sound", "music", "autolock"}) Tap(toggle);
  EXPECT_TRUE(SoundManager().SoundMute());
  // The first event of this name is already the one for autolock, though that switch was tapped
  // last, so the taps on sound and music must send none under it.
  const AnalyticsEvent event = Native().Events("g_settings_action").at(0);
  EXPECT_EQ(event.Parameter("action"), wasAutolock ? "autolock_off" : "autolock_on");
  EXPECT_EQ(event.Parameter("placement"), "main_screen");

  // The second Start builds the services again, so the values checked next come from storage and
  // not from the objects that the taps changed.
  Start();
  EXPECT_FALSE(User->IsSound());
  EXPECT_NE(User->IsMusic(), wasMusic);
  EXPECT_NE(User->IsAutolock(), wasAutolock);
  // Starts muted, in line with the stored setting, so that the tap has to lift the mute as well as
  // change the setting.
  SoundManager().Init(/*isSoundMute=*/true);
  OpenSettings();
  Tap("sound");
  EXPECT_TRUE(User->IsSound());
  EXPECT_FALSE(SoundManager().SoundMute());
}

TEST_F(MenusTest, ThePrivacyRowFollowsTheRegion) {
  Start();
  Native().Answer("GetApplies", static_cast<int>(MirelRegion::US_CA));
  OpenSettings();
  EXPECT_FALSE(Shows("privacy_preferences"));
  Tap("do_not_sell");

  Native().Answer("GetApplies", static_cast<int>(MirelRegion::EU));
  // The region's answer changed while the settings were open. Losing and regaining focus is what
  // makes the window ask again and swap its rows.
  FrameLoop::SetFocus(false);
  FrameLoop::SetFocus(true);
  RunFrames();
  EXPECT_FALSE(Shows("do_not_sell"));
  for (const char* row : {"privacy_preferences", "privacy_rights", "help"}) Tap(row);
  // Calls are counted from Start on, so the tap on "do_not_sell" under the first region counts
  // here too.
  EXPECT_THAT(Native().CallsOf("ShowPrivacyPreferences"), SizeIs(2));
  EXPECT_THAT(Native().Methods(), IsSupersetOf({"ShowPrivacySettings", "ShowHelpCenter"}));
}

TEST_F(MenusTest, AReplyShowsBadgesAndARowThatStays) {
  Start();
  OpenSettings();
  EXPECT_FALSE(Shows("messages"));
  Tap("done");
  EXPECT_FALSE(Shows("Unread"));

  // The count comes in while the menu is open, and the badge must follow without the window being
  // opened again; the settings then show the same number.
  Native().Send("VTicketsCountUpdated", "3");
  EXPECT_EQ(TextIn("Unread"), "3");
  Tap("settings");
  EXPECT_EQ(TextIn("Unread"), "3");
  Native().Send("VTicketsCountUpdated", "0");
  EXPECT_FALSE(Shows("Unread"));
  // With the count back at 0 the badge is gone but the row is not: Tap would throw if "messages"
  // were no longer visible.
  Tap("messages");
  EXPECT_THAT(Native().CallsOf("ShowUserTickets"), SizeIs(1));
}

TEST_F(MenusTest, AboutShowsTheVersionAndEveryLinkOpensAShippedPage) {
  Start();
  std::vector<std::string> opened;
  // The comma notes the address and then returns true, which reports the link as opened.
  Application::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
  Application::SetVersion("4.2");
  OpenSettings();
  Tap("about");
  EXPECT_EQ(TextIn("Version"), "Version 4.2");

  // Pairs a row with the name of its page. Several rows share a page, so "more_games", "website"
  // and "follow" must each lead to about.html.
  for (const auto& [row, name] : {std::pair{"more_games", "about"},
                                  {"website", "about"},
                                  {"follow", "about"},
                                  {"terms", "terms"},
                                  {"privacy_policy", "privacy"},
                                  {"licences", "licences"}}) {
    const auto page = ShippedFolder() / "pages" / (std::string(name) + ".html");
    Tap(row, 0);
    // exchange empties the list as it is read, so each round sees just the address that its own
    // tap opened.
    EXPECT_THAT(std::exchange(opened, {}), ElementsAre(Application::FileUrl(page)));
    EXPECT_TRUE(std::filesystem::exists(page));
  }
}

// The card of a link that nothing opens hangs over the header, yet keeps no press from what it covers; it
// goes at a press anywhere, or by itself after a while.
TEST_F(MenusTest, ALinksCardKeepsNoPressFromTheScreenAndGoesByItself) {
  Start();
  OpenSettings();
  const auto showCard = [] {
    UnopenedLinkNotice::Show("file:///usr/share/plumbay/pages/help.html");
    RunFor(1);
  };
  showCard();
  ASSERT_TRUE(Shows("UnopenedLink"));
  // The middle of "done" has to lie under the card; otherwise the tap below would prove nothing
  // about presses that go through.
  ASSERT_TRUE(ScreenSpace::FindVisible("UnopenedLink")
                  ->Bounds.Contains(ScreenSpace::FindVisible("done")->Bounds.Center()));
  Tap("done");
  ASSERT_EQ(Top(), "main_screen") << "the press went to the card alone";
  EXPECT_FALSE(Shows("UnopenedLink"));

  Tap("settings");
  showCard();
  // With the second that showCard runs, this makes 6 seconds, when the card must still be up; 3
  // more make 9, by which time it must be gone.
  RunFor(5);
  EXPECT_TRUE(Shows("UnopenedLink")) << "gone before it could be read";
  RunFor(3);
  EXPECT_FALSE(Shows("UnopenedLink"));
  EXPECT_EQ(Top(), "settings");
}

// A path longer than a line of the card is broken after one of its slashes, never inside a name.
TEST_F(MenusTest, InArabicALinksAddressBreaksOnlyAfterASlash) {
  Start(/*isTablet=*/false, "ar");
  OpenSettings();
  for (const std::string path : {"/usr/local/games/plumbay/share/plumbay/pages/help.html",
                                 "/home/player/.local/share/plumbay/pages/licences.html"}) {
    UnopenedLinkNotice::Show("file://" + path);
    RunFor(1);
    const Ref<Text> description =
        ScreenSpace::FindVisible("UnopenedLink")->Object->FindDescendant("Description")->GetComponent<Text>();
    // The path alone: a glyph for each of its characters.
    const Ref<Text> alone = SceneObject::Create("Alone")->AddComponent<Text>();
    alone->SetFont(description->GetFont());
    alone->SetFontSize(description->FontSize());
    alone->SetText(path);
    std::vector<GlyphId> pathGlyphs;
    for (const PlacedGlyph& glyph : alone->Layout().Glyphs) pathGlyphs.push_back(glyph.Glyph);
    // One glyph for each character lets a position among the glyphs serve as a position in the
    // path, which the check for the slash relies on.
    ASSERT_EQ(pathGlyphs.size(), path.size());
    const FontFace* const face = alone->Layout().Glyphs[0].Face;

    // The card's glyphs of those that the path has, a line at a time from the top, each from the left as the
    // path reads, and where each line ends among them.
    const std::set<GlyphId> ofThePath(pathGlyphs.begin(), pathGlyphs.end());
    // Sorted from the greatest y down, since y grows upwards and the top line is to be read first.
    std::map<float, std::vector<PlacedGlyph>, std::greater<>> lines;
    for (const PlacedGlyph& glyph : description->Layout().Glyphs) {
      // The card's other words are mostly filtered out by face and glyph. Some of their glyphs may
      // also occur in the path and slip through, so the path is searched for in the result below.
      if (glyph.Face == face && ofThePath.contains(glyph.Glyph)) lines[glyph.Origin.y].push_back(glyph);
    }
    std::vector<GlyphId> shown;
    std::set<size_t> lineEnds;
    for (auto& [y, glyphs] : lines) {
      // In a right-to-left text the layout need not list its glyphs from left to right, so they
      // are ordered by where they stand.
      std::ranges::sort(glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.Origin.x; });
      for (const PlacedGlyph& glyph : glyphs) shown.push_back(glyph.Glyph);
      // The number of glyphs gathered so far, which is the index where the next line begins.
      lineEnds.insert(shown.size());
    }
    const auto found = std::ranges::search(shown, pathGlyphs);
    ASSERT_FALSE(found.empty()) << path << " is not shown in its order";
    const size_t start = static_cast<size_t>(found.begin() - shown.begin());
    size_t breaks = 0;
    for (const size_t end : lineEnds) {
      // Line ends before the path, after it or at its very edges do not break it. With start 3 and
      // a line end at 8, the character checked is path[8 - 3 - 1] = path[4], the slash that closes
      // "/usr/".
      if (end <= start || end >= start + path.size()) continue;
      ++breaks;
      EXPECT_EQ(path[end - start - 1], '/') << path << " broken before " << path.substr(end - start);
    }
    // Without a break the loop above would check nothing and the test would pass on an empty
    // claim.
    EXPECT_GT(breaks, 0u) << path << " fits a line, so nothing breaks it";
  }
}

}  // namespace
}  // namespace plumbay
