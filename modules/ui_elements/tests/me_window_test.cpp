/*
 * Drives the hub window with a made-up application and checks what can be seen, heard and
 * subscribed to. The fixture's constructor fills the application's list of entries, OpenHub hands
 * that application to the window, and the entries' callbacks lead back into the fixture, which
 * names the controls and decides which are available. Presses, sounds and back keys all end in one
 * log, Heard, so their order can be compared. Tests that change the list or the availability while
 * the hub is open call RequestUpdate to have it read again; others close the hub and reopen it.
 */
#include "engine/ui/graphics/image.h"
#include "modules/ui_elements/me_window/me_window_controller.h"
#include "modules/ui_elements/tests/windows_test.h"
#include "modules/ui_elements/windows/loading_screen.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Takes the name it is given, and counts its subscriptions.
class TestPanel : public AbstractWindowContent {
 public:
  // The name must be held as a std::string, since any_cast throws on another type. AddButton
  // stores the icon's name as one, so the entry "music" gets a "music panel", which Panel() looks
  // for.
  void OnInit(const std::any& name) override { Owner().SetName(std::any_cast<std::string>(name) + " panel"); }
  void OnSubscribe() override { ++Subscriptions; }
  void OnUnsubscribe() override { --Subscriptions; }
  void ShowLogic() override { Owner().SetActive(true); }
  void HideLogic() override { Owner().SetActive(false); }
  void OnUnload() override {}
  void OnOrientationChanged() override { ++Turns; }

  // A balance: 1 while subscribed and 0 afterwards, so a doubled or a missing call shows up too.
  int Subscriptions = 0;
  int Turns = 0;
};

struct TestApplication : IMeWindowAppStateSender {
  MeWindowElementsSettings GetElementsSettings(MeWindowController& /*controller*/) override {
    return Elements;
  }
  void OnTabBarClick(TabBarButtonType /*type*/) override { Heard.emplace_back("tab"); }
  void OnClickSound() override { Heard.emplace_back("click"); }
  void OnBack() override { Heard.emplace_back("back"); }

  MeWindowElementsSettings Elements;
  // Shared with the entries' press actions, which write their icon's name here.
  Lines Heard;
};

class MeWindowTest : public WindowsTest {
 protected:
  // The entries come out as 0 space, 1 info, 2 space, 3 sound, 4 line, 5 music, 6 line and 7 help.
  // The default entry below and the badge test go by these indices, and another test drops the
  // last entry, so an insertion or a new ending must be followed there.
  MeWindowTest() {
    _panel->AddComponent<TestPanel>();
    Add("space").Height = 16;
    AddButton("big_button", "settings_about", "info").LocalizationKeySubtitile = "about_more_games";
    Add("space").Height = 16;
    AddButton("button", "settings_sound", "sound", 1);
    Add("line", 2).Height = 1;
    AddButton("button", "settings_music", "music", 3);
    Add("line", 4).Height = 1;
    AddButton("button", "settings_help", "help", 5);
    _app->Elements.DefaultElement = _app->Elements.ElementsList[3];
  }

  // An order above zero puts the entry into group 1, zero into group 0. The reference stays good
  // while the list grows, because the list holds shared pointers and the entry itself does not
  // move.
  MeWindowElementSettingsBase& Add(const std::string& control, int groupOrder = 0) {
    auto& element =
        *_app->Elements.ElementsList.emplace_back(std::make_shared<MeWindowElementSettingsBase>());
    element.ControlTemplate = Assets::Load<MeWindowControl>("ui/me_window/" + control);
    element.GroupId = groupOrder > 0 ? 1 : 0;
    element.GroupOrder = groupOrder;
    return element;
  }

  // Its control takes the icon's name.
  MeWindowElementSettingsBase& AddButton(const std::string& control, const std::string& key,
                                         const std::string& icon, int groupOrder = 0) {
    MeWindowElementSettingsBase& element = Add(control, groupOrder);
    element.LocalizationKeyTitle = element.LocalizationKeyContentTitle = key;
    element.Sprite = Assets::Load<Sprite>("art/icons/" + icon);
    element.SpriteBackColor = Color::FromBytes(255, 159, 67);
    element.ContentSettings = icon;
    element.PressActionDefault = [this, icon](auto&) { _app->Heard.push_back(icon); };
    element.GetContentTemplateFunc = [this](auto&) { return _panel->GetComponent<TestPanel>(); };
    // Naming the control is a side effect of asking whether it is available; it lets the tests
    // find and tap the entry by its icon. The set is read on each call, so a changed _unavailable
    // counts from the next request on.
    element.GetControlAvailabilityFunc = [this, icon](MeWindowElementModel& model) {
      model.SpawnedControl->Owner().SetName(icon);
      return !_unavailable.contains(icon);
    };
    return element;
  }

  void OpenHub(bool reopensContent = false) {
    // Later calls keep the same window manager, so a test can close the hub and see what survives
    // until it is opened again.
    if (!_windows) StartWindows("ui/me_window/catalogue");
    using enum TabBarButtonType;
    _hub = _windows->Open<MeWindowController>(MeWindowSettings{_app,
                                                               Assets::Load<TabBarController>("ui/tab_bar"),
                                                               Assets::Load<ToastController>("ui/toast"),
                                                               {Main, DailyChallenge, Me},
                                                               reopensContent});
    Settle();
  }

  // Covers the hub with another window and uncovers it with the back key, without closing the hub
  // itself. The loading screen belongs to other scene settings, so these are added before it is
  // opened.
  void CoverAndReturn() {
    _windows->AddUiSceneSettings(Assets::Load<UiSceneSettingsBase>("ui/ready_made_windows"));
    _windows->Open<LoadingScreen>();
    Settle();
    GoBack();
  }

  // Searches the whole tree and not just what is visible, so that a closed panel can still be
  // asked for its counts.
  Ref<TestPanel> Panel(const std::string& name) const {
    return _windows->Owner().FindDescendant(name + " panel")->GetComponent<TestPanel>();
  }

  static Ref<TabBarButton> Tab(std::string_view name) {
    return ScreenSpace::FindVisible(name).value().Object->GetComponent<TabBarButton>();
  }

  // The card's pieces and lines, from the top.
  Lines Pieces() const {
    Lines pieces;
    for (const Ref<SceneObject>& row : _windows->Owner().FindDescendant("Controls")->Children()) {
      // Entries that are unavailable, and lines that are not needed, are still among the children
      // but inactive.
      if (!row->IsActiveSelf()) continue;
      if (row->Name() == "line") pieces.emplace_back("line");
      if (const Ref<SceneObject> piece = row->Find("Background")) {
        // The lower end of a card is recognized by its negative y scale, before the sprite is
        // looked at. The other pieces go by their sprite's name, such as "top", "square" or
        // "around".
        pieces.push_back(piece->LocalScale().y < 0 ? "bottom"
                                                   : piece->GetComponent<Image>()->GetSprite()->Name());
      }
    }
    return pieces;
  }

  std::unique_ptr<SceneObject> _panel = SceneObject::CreateTemplate("panel");
  std::shared_ptr<TestApplication> _app = std::make_shared<TestApplication>();
  std::set<std::string> _unavailable;
  Ref<MeWindowController> _hub;
};

TEST_F(MeWindowTest, AGroupsCardClosesUpRoundItsAvailableButtons) {
  OpenHub();
  Screenshot("hub_phone");
  // The cases share one open hub, and the last brings all entries back. Without music, the rows
  // sound, line, music, line, help must lose one of their two lines as well; with music alone,
  // both lines go and a single piece surrounds it.
  const std::pair<std::set<std::string>, Lines> cases[] = {{{"music"}, {"top", "line", "bottom"}},
                                                           {{"sound"}, {"top", "line", "bottom"}},
                                                           {{"sound", "help"}, {"around"}},
                                                           {{}, {"top", "line", "square", "line", "bottom"}}};
  for (const auto& [unavailable, pieces] : cases) {
    _unavailable = unavailable;
    _app->RequestUpdate();
    EXPECT_EQ(Pieces(), pieces);
  }
  // With y running upwards, this is the space from the top of music to the bottom of sound. It
  // holds one line of height 1, which shows as 2.625 pixels.
  EXPECT_NEAR(BoundsOf("sound").y - BoundsOf("music").Max().y, 2.625, 0.01);
}

TEST_F(MeWindowTest, OnAPhoneThePanelSlidesOverTheListAndBackClosesItFirst) {
  OpenHub();
  EXPECT_EQ(_hub->ScreenId(), "me");
  TapOn("music");
  Screenshot("hub_phone_panel");
  EXPECT_NEAR(BoundsOf("music panel").x, 16 * 2.625, 0.01);
  EXPECT_EQ(TextOf("PanelTitle"), "Music");
  EXPECT_EQ(Panel("music")->Subscriptions, 1);

  GoBack();
  EXPECT_FALSE(IsVisible("Panel"));
  EXPECT_EQ(Panel("music")->Subscriptions, 0);
  GoBack();
  // Two presses of the back key leave one "back", at the very end: the first press went to the
  // panel.
  EXPECT_THAT(std::exchange(_app->Heard, {}), ElementsAre("music", "click", "click", "click", "back"));
}

TEST_F(MeWindowTest, PhoneTabsShareTheBarAndOnlyAChangeOfTabClicks) {
  OpenHub();
  // Three tabs share 1080 pixels, so the last one runs from 720 to 1080.
  EXPECT_NEAR(BoundsOf("Me").x, 720, 0.1);
  EXPECT_NEAR(BoundsOf("Me").width, 360, 0.1);
  TapOn("Me");
  TapOn("Main");
  // Me is already the active tab, so its press gives "tab" without a click. Main then gives the
  // click before "tab", as the sound is played ahead of the handler.
  EXPECT_THAT(_app->Heard, ElementsAre("tab", "click", "tab"));
  EXPECT_TRUE(Tab("Main")->State());
  EXPECT_FALSE(Tab("Me")->State());

  // Three entries replace three, so the old buttons stay and Me can still be lit, although the new
  // list does not mention it.
  _windows->GetComponentInChildren<TabBarController>()->SetButtons(std::vector(3, TabBarButtonType::Main),
                                                                   TabBarButtonType::Me);
  EXPECT_TRUE(Tab("Me")->State()) << "a list of the same length keeps the buttons";
}

// The count that a badge shows inside that visible object, or "none" while it is hidden.
std::string BadgeIn(std::string_view name) {
  const Ref<SceneObject> badge = ScreenSpace::FindVisible(name).value().Object->FindDescendant("Badge");
  // A badge counts as hidden too when it is a parent that is inactive.
  if (!badge || !badge->IsActiveInHierarchy()) return "none";
  return badge->GetComponentInChildren<Text>()->GetText();
}

TEST_F(MeWindowTest, AnEntrysBadgeAndATabsCountWhatWaitsThereAndHideAtNone) {
  int waiting = 3;
  // Captured by reference, so changing the variable and requesting an update is enough to change
  // the badge.
  _app->Elements.ElementsList[1]->GetBadgeCountFunc = [&waiting](auto& /*model*/) { return waiting; };
  OpenHub();
  EXPECT_EQ(BadgeIn("info"), "3");
  waiting = 0;
  _app->RequestUpdate();
  EXPECT_EQ(BadgeIn("info"), "none");

  const Ref<TabBarController> tabs = _windows->GetComponentInChildren<TabBarController>();
  EXPECT_EQ(BadgeIn("Me"), "none");
  // This count goes straight to the tab bar and needs no update of the hub.
  tabs->SetBadgeCount(TabBarButtonType::Me, 12);
  EXPECT_EQ(BadgeIn("Me"), "12");
  EXPECT_EQ(BadgeIn("Main"), "none");
  tabs->SetBadgeCount(TabBarButtonType::Me, 0);
  EXPECT_EQ(BadgeIn("Me"), "none");
}

TEST_F(MeWindowTest, TabletTabsKeepTheirWidthsUntilTheyMustShrinkAlike) {
  UseDevice(ScreenMetrics::Tablet(), {600, 800});
  OpenHub();
  const float gap = BoundsOf("DailyChallenge").x - BoundsOf("Main").Max().x;
  // The outer margins are 1.06 gaps wide, the default multiplier of the tab bar, on the left and
  // on the right of the 1536 pixels.
  EXPECT_NEAR(BoundsOf("Main").x, 1.06 * gap, 0.1);
  EXPECT_NEAR(BoundsOf("Me").Max().x, 1536 - 1.06 * gap, 0.1);

  const float proportion = BoundsOf("Main").width / BoundsOf("Me").width;
  const float fullSize = Tab("Me")->Label()->FontSize();
  // The change of size alone must bring about the new layout. In 300 units the natural widths do
  // not fit, so the gaps vanish and the buttons span all 2 * 300 pixels, still in their former
  // proportion and with one common font size.
  _windows->GetComponentInChildren<TabBarController>()->Rectangle().SetWidth(300);
  EXPECT_NEAR(BoundsOf("Me").Max().x - BoundsOf("Main").x, 2 * 300, 0.1);
  EXPECT_NEAR(BoundsOf("Main").width / BoundsOf("Me").width, proportion, 0.001);
  EXPECT_LT(Tab("Me")->Label()->FontSize(), fullSize);
  EXPECT_EQ(Tab("Me")->Label()->FontSize(), Tab("DailyChallenge")->Label()->FontSize());
}

TEST_F(MeWindowTest, AnOpenPanelComesBackOnlyIfAskedToAndNeverLeavesABlankCover) {
  // Both rounds use the same window manager, so the second also runs after a hub that had left its
  // panel closed.
  for (const bool reopens : {false, true}) {
    OpenHub(reopens);
    TapOn("music");
    CoverAndReturn();
    EXPECT_EQ(IsVisible("Panel"), reopens);
    EXPECT_EQ(Panel("music")->Subscriptions, reopens ? 1 : 0);
    _windows->CloseAll();
  }
  // The panel was open when the hub was last closed. Its entry is gone now, so even a hub that
  // reopens its content must come up without a cover.
  _unavailable = {"music"};
  OpenHub(true);
  EXPECT_FALSE(IsVisible("Panel"));
}

TEST_F(MeWindowTest, ReopeningKeepsListedEntriesAndDropsTheRest) {
  OpenHub(true);
  TapOn("help");
  const Ref<SceneObject> kept = _windows->Owner().FindDescendant("sound");
  const Ref<TestPanel> dropped = Panel("help");
  _windows->CloseAll();
  // Takes away help, the last entry. The line of order 4 then ends the group and must not be
  // drawn.
  _app->Elements.ElementsList.pop_back();
  OpenHub(true);
  EXPECT_TRUE(kept);
  // The reference turns false once its object has been destroyed, while the control of sound,
  // still listed, outlives the closing.
  EXPECT_FALSE(dropped);
  EXPECT_THAT(Pieces(), ElementsAre("top", "line", "bottom"));
  EXPECT_FALSE(_hub->ToastInstance()->Owner().IsActiveSelf());
}

TEST_F(MeWindowTest, AListScrollsOnlyIfItFillsItsViewport) {
  for (const bool isLong : {false, true}) {
    // The added space stays in the list, which is why the short list has to be tried first.
    if (isLong) Add("space").Height = 900;
    OpenHub();
    const float before = BoundsOf("help").y;
    Scroll({540, 1000}, {0, -1});
    EXPECT_EQ(BoundsOf("help").y > before, isLong);
    _windows->CloseAll();
  }
}

TEST_F(MeWindowTest, OnATabletPanelsOpenBesideTheListAndFollowARotation) {
  UseDevice(ScreenMetrics::Tablet(), {600, 800});
  OpenHub();
  // Nothing has been tapped yet: on a tablet the default entry, sound, opens by itself.
  EXPECT_NEAR(BoundsOf("sound panel").x, 1536 * 0.413 + 2 * 16, 0.1);
  EXPECT_EQ(Panel("sound")->Subscriptions, 1);

  TapOn("help");
  Screenshot("hub_tablet");
  EXPECT_FALSE(IsVisible("sound panel"));
  EXPECT_EQ(Panel("sound")->Subscriptions, 0);
  // The point is moved 200 pixels to the right of the card's centre, where the unselected card is
  // plain white.
  EXPECT_THAT(PixelAt(BoundsOf("sound").Center() + Vector2(200, 0)), IsColor("#ffffff"));

  GetWindow().Resize({800, 600});
  Settle();
  Screenshot("hub_landscape");
  EXPECT_NEAR(BoundsOf("help panel").x, 2048 * 0.313 + 2 * 56, 0.1);
  // The subscription count beside it must stay at 1, so turning the device does not subscribe the
  // panel again.
  EXPECT_EQ(Panel("help")->Turns, 2);
  EXPECT_EQ(Panel("help")->Subscriptions, 1);
}

// The ratio of the lighter colour's relative luminance to the darker's, each plus 0.05, on an opaque ground.
float Contrast(Color text, Color ground) {
  const auto luminance = [](Color color) {
    // Undoes the sRGB curve, since luminance is a weighted sum of linear light and not of stored
    // values.
    const auto linear = [](float channel) {
      return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
  };
  // Translucent text is first mixed with its ground. Black at half alpha on white becomes a grey
  // of 0.5, with a luminance of about 0.21 and a ratio of about 4 instead of 21.
  const Color shown = text * text.a + ground * (1 - text.a);
  const float a = luminance(shown) + 0.05f, b = luminance(ground) + 0.05f;
  return std::max(a, b) / std::min(a, b);
}

TEST_F(MeWindowTest, ATabletsSelectedCardKeepsItsSubtitleReadable) {
  UseDevice(ScreenMetrics::Tablet(), {600, 800});
  OpenHub();
  const Ref<SceneObject> card = ScreenSpace::FindVisible("info").value().Object;
  const Ref<Text> subtitle = card->FindDescendant("Subtitle")->GetComponent<Text>();
  // Read before the tap, so that the last check can tell whether deselecting restores this very
  // colour.
  const Color unselected = subtitle->GetColor();
  TapOn("info");
  Screenshot("hub_tablet_big_button_selected");
  const Color selection = card->GetComponent<Image>()->GetColor();
  EXPECT_GE(Contrast(subtitle->GetColor(), selection), 3) << "on the selection's colour";
  EXPECT_GE(Contrast(card->FindDescendant("Title")->GetComponent<Text>()->GetColor(), selection), 3);
  TapOn("help");
  EXPECT_EQ(subtitle->GetColor(), unselected);
}

}  // namespace
}  // namespace plumbay
