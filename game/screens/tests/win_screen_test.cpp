/*
 * Plays a level to its end and checks the win screen: when it begins to take input, what it shows
 * for each outcome, and how adverts, the rating prompt and widgets fit in. A test sets scores,
 * adverts or widgets up first, ends the level alone or against the bot, and then waits until the
 * win screen is on top and subscribed. Much of the checking is about time, because input that
 * comes during the opening animation has to be dropped. The layout tests compare bounds on the
 * screen, where y grows upwards.
 */
#include "engine/assets/assets.h"
#include "engine/ui/layout/layout.h"
#include "game/screens/tests/level_screens_test.h"
#include "game/screens/win/win_screen_buttons.h"
#include "game/screens/win/win_screen_field.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/rateus/rate_us_controller.h"
#include "modules/rateus/window/rate_us_window.h"
#include "modules/ui_elements/widgets/abstract_widget_controller.h"
#include "modules/ulvas/requests_headers_provider.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/ulvas/server_link.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WinScreenTest : public LevelScreensTest {
 protected:
  // Being on top is not enough: while its animation or an advert runs, the win screen is the top
  // window but is not subscribed yet.
  bool TakesInput() const { return TopScreen() == "win_screen" && Windows->GetTop()->IsSubscribed(); }
  static bool HasConfetti() { return static_cast<bool>(Scene::Find("confetti")); }
};

TEST_F(WinScreenTest, ThePictureMovesInBeforeAnyInputIsTaken) {
  OpenLevel(PlayAlone);
  // Makes the button of a won level read "Level 5", one more than the levels finished.
  Profile->SetTotalFinishedLevels(4);
  EndAlone(WinnerType::Player);
  const Ref<WinScreenField> picture = Scene::FindComponent<WinScreenField>();
  const Rect start = ScreenSpace::BoundsOf(RectOf(*picture));
  EXPECT_FLOAT_EQ(RectOf(*picture).Width(), RectOf(*Windows).Width() - 62);

  // For the first 1.2 seconds the picture stays within a pixel of where it began. At 1.7 it is on
  // its way, and input must come within 0.4 more.
  RunFor(1.2);
  EXPECT_LT(glm::distance(ScreenSpace::BoundsOf(RectOf(*picture)).Min(), start.Min()), 1);
  RunFor(0.5);
  // Both presses come too early and must leave no trace. Had either been kept, the list of calls
  // at the end would differ or the menu would have opened.
  PressBackKey();
  Tap("next");
  EXPECT_FALSE(TakesInput());
  ASSERT_TRUE(RunUntil([this] { return TakesInput(); }, 0.4));
  EXPECT_TRUE(Windows->GetTop().As<WinScreenController>()->CanShowPopUp());
  EXPECT_FLOAT_EQ(RectOf(*picture).Width(), 288);
  EXPECT_EQ(TextOf("Title"), "Level Complete!");
  EXPECT_EQ(TextOf("next"), "Level 5");
  EXPECT_TRUE(HasConfetti());
  Screenshot("win_alone");

  // Clears what was recorded so far, so that the events counted below come from the two taps
  // alone. The second tap must add neither an event nor another request.
  Native().Forget();
  Tap("next");
  Tap("next");
  RunFor(0.3);
  EXPECT_THAT(Mode->Calls, ElementsAre("started", "completed", "new"));
  EXPECT_THAT(Native().Events("g_screen_action"), SizeIs(1));
}

TEST_F(WinScreenTest, ALossOffersAnotherTryAndItsPictureIsNeverMirrored) {
  OpenLevel(PlayAlone, "ar");
  EndAlone(WinnerType::Opponent);
  ASSERT_TRUE(RunUntil([this] { return TakesInput(); }, 2.2));
  // After a loss the title and the button carry the same words, so they can be compared without
  // quoting the Arabic text.
  EXPECT_EQ(TextOf("next"), TextOf("Title"));
  // Arabic mirrors the screen, and a mirrored object would have a negative x scale; the board must
  // still look as it was played.
  EXPECT_GT(Scene::FindComponent<WinScreenField>()->Owner().WorldScale().x, 0);
  EXPECT_FALSE(HasConfetti());
  Screenshot("win_arabic");
  PressBackKey();
  EXPECT_TRUE(RunUntil(IsInMenu, 0.1));
}

TEST_F(WinScreenTest, TheAnimationWaitsForTheAdvertToClose) {
  OpenLevel(AgainstBot);
  Native().SetAdverts(AdvertOutcome::Clicked, 2);
  EndAgainstBot(WinnerType::Player);
  // At 1.5 seconds the advert still covers the screen, so the back key has to be ignored although
  // the win screen is already on top.
  RunFor(1.5);
  PressBackKey();
  EXPECT_EQ(TopScreen(), "win_screen");
  EXPECT_FALSE(TakesInput());
  EXPECT_TRUE(RunUntil([this] { return TakesInput(); }, 1));
}

// Opens the rating prompt in the same window manager as the win screen, so the two compete for the
// top place as they do in the game.
struct PromptOpener : IRateUsUiAdapter {
  explicit PromptOpener(Ref<WindowsManager> windows) : Windows(std::move(windows)) {}
  void OpenPopup(const RateUsWindowSettings& settings) override {
    Windows->Open<RateUsWindowController>(settings, true);
  }
  void ClosePopup() override { Windows->Close<RateUsWindowController>(); }

  Ref<WindowsManager> Windows;
};

class WinScreenRatingTest : public WinScreenTest, public testing::WithParamInterface<bool> {
 protected:
  UlvasServerLink _link;
};

TEST_P(WinScreenRatingTest, APromptThatIsDueTakesTheAdvertsPlace) {
  const bool isAlone = GetParam();
  OpenLevel(isAlone ? PlayAlone : AgainstBot);
  // Together with the one Success event registered below, this makes the prompt due. Both are in
  // place before the level ends, since that is when the choice between prompt and advert is made.
  UpdateConfig(R"({"rate_us_impression": "1"})");
  Native().SetAdverts(AdvertOutcome::Watched);
  const auto json = std::make_shared<LibraryJsonProvider>();
  const auto resources = std::make_shared<ResourcesProvider>(
      *Services().Config, &_link, json,
      std::make_shared<DefaultRequestsHeadersProvider>(Services().App, Localization->Listener));
  const auto rateUs = std::make_shared<RateUsController>(
      Assets::Load<RateUsConfig>("settings/rate_us"), std::make_shared<PromptOpener>(Windows),
      std::make_shared<PreferencesDataProvider>(json), json, Services().Config, Services().Utils, resources,
      std::make_shared<FixedLanguageDetector>(std::vector{LocalizationLanguage{"en"}}),
      Localization->Controller, Localization->Fonts, nullptr,
      Assets::Load<RateUsFontsSettings>("settings/rate_us_fonts"));
  Services().Context.Bind(rateUs);
  rateUs->Initialize();
  rateUs->Controller()->RegisterEvent(RateEventType::Success);

  isAlone ? EndAlone(WinnerType::Player) : EndAgainstBot(WinnerType::Player);
  // Longer than the 2.2 seconds within which other tests expect input, so an advert that was still
  // coming would have been asked for by now.
  RunFor(3);
  EXPECT_THAT(Native().CallsOf("ShowInterstitial"), IsEmpty());
  EXPECT_FALSE(HasConfetti()) << "none falls on the prompt";
  Screenshot(isAlone ? "win_rating_alone" : "win_rating_bot");
  // The back key must not get past the prompt to the win screen beneath, which would leave for the
  // menu.
  PressBackKey();
  RunFor(0.5);
  EXPECT_FALSE(IsInMenu());

  // Once the prompt is answered the win screen takes over. The advert is put off and not dropped:
  // there were no calls for it above, and there is one after the player has moved on.
  Tap("rate_no");
  ASSERT_TRUE(RunUntil([this] { return TakesInput(); }, 1));
  Tap("next");
  RunFor(0.2);
  EXPECT_THAT(Mode->Calls, ElementsAre("started", "completed", "new"));
  EXPECT_THAT(Native().CallsOf("ShowInterstitial"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(AloneOrNot, WinScreenRatingTest, testing::Bool());

// A winner with the title and the button caption that the win screen should show for it.
struct Outcome {
  WinnerType Winner;
  const char* Title;
  const char* Next;
};

class WinScreenOutcomeTest : public WinScreenTest, public testing::WithParamInterface<Outcome> {};

TEST_P(WinScreenOutcomeTest, BothScoresShowWithTheWinnersBadge) {
  const Outcome outcome = GetParam();
  // The scores are set before the level opens. 2010 also covers the separator for thousands, which
  // 870 has no need of.
  Scores->Player = 2010;
  Scores->Bot = 870;
  OpenLevel(AgainstBot);
  EndAgainstBot(outcome.Winner);
  RunFor(1.6);
  EXPECT_EQ(TextOf("Title"), outcome.Title);
  EXPECT_EQ(TextOf("next"), outcome.Next);
  EXPECT_EQ(TextOf("You/Score"), "2,010");
  EXPECT_EQ(TextOf("Bot/Score"), "870");
  // The badges are reached whether they are on or off, so the same two lines cover all outcomes;
  // in a draw both must be off.
  EXPECT_EQ(Visible("You/Badge").IsActiveSelf(), outcome.Winner == WinnerType::Player);
  EXPECT_EQ(Visible("Bot/Badge").IsActiveSelf(), outcome.Winner == WinnerType::Opponent);
  EXPECT_EQ(HasConfetti(), outcome.Winner == WinnerType::Player);
  Screenshot("win_bot_" + std::to_string(static_cast<int>(outcome.Winner)));

  // Through the fade, which is still active.
  Tap("menu");
  EXPECT_TRUE(RunUntil(IsInMenu, 0.3));
}

// No finished levels are set here, so the caption after a win is "Level 1". A draw has its own
// title but offers another try, as a loss does.
INSTANTIATE_TEST_SUITE_P(AgainstBot, WinScreenOutcomeTest,
                         testing::Values(Outcome{WinnerType::Player, "You Won!", "Level 1"},
                                         Outcome{WinnerType::Opponent, "Try Again", "Try Again"},
                                         Outcome{WinnerType::Draw, "The Board Is Full!", "Try Again"}));

// Lying on its side the tablet is 768 high, the tighter case: the title must end below the top
// edge, and the picture must stay clear above the button.
TEST_F(WinScreenTest, ATabletOnItsSideHasRoomForEverything) {
  UseTablet(/*isLandscape=*/true);
  OpenLevel(PlayAlone, "de");
  Screenshot("game_tablet");
  EndAlone(WinnerType::Player);
  ASSERT_TRUE(RunUntil([this] { return TakesInput(); }, 2.2));
  const auto boundsOf = [](std::string_view name) { return ScreenSpace::BoundsOf(RectOf(Visible(name))); };
  EXPECT_LT(boundsOf("Title").Max().y, Screen::Height());
  EXPECT_GT(boundsOf("Preview").y, boundsOf("next").Max().y);
  Screenshot("win_tablet");
}

TEST_F(WinScreenTest, AnEventsOnlyButtonLeavesWithoutAScreenAction) {
  OpenLevel(PlayAlone);
  // The buttons are taken from their provider and called directly, so no win screen has to be open
  // for this.
  const std::vector<ButtonConfig> buttons = ButtonsConfigProviderWinScreenLiveOps().GetButtonsConfig();
  ASSERT_THAT(buttons, SizeIs(1));
  buttons[0].Callback();
  EXPECT_TRUE(RunUntil(IsInMenu, 0.1));
  EXPECT_THAT(Native().Events("g_screen_action"), IsEmpty());
}

// A widget that writes each call into a string, so a test can compare the calls and their order in
// one go.
class NotingWidget : public AbstractWidgetController {
 public:
  Ref<CanvasGroup> Group() const override { return GetComponent<CanvasGroup>(); }
  Ref<RectTransform> ContentParent() const override { return &RectOf(*this); }
  void Subscribe() override { Calls += "subscribe "; }
  void Unsubscribe() override { Calls += "unsubscribe "; }
  void Show() override {
    Calls += "show ";
    // As a card does that fills in its content when shown.
    if (GrowsWhenShown) RectOf(*this).SetSizeDelta(RectOf(*this).SizeDelta() + Vector2(0, 54));
  }
  void Hide() override { Calls += "hide "; }

  std::string Calls;
  // Static, because the win screen makes its own widget from the template and a test cannot reach
  // that one before it is shown. The value outlives a test, so whoever sets it must set it back.
  static inline bool GrowsWhenShown = false;
};

// Builds a hidden template with the parts that a widget needs and owns it, so the provider must
// live as long as the template is in use.
struct NamedWidgetProvider : IWidgetProvider {
  explicit NamedWidgetProvider(std::string name) : Template(SceneObject::CreateTemplate(std::move(name))) {
    Template->AddComponent<RectTransform>();
    Template->AddComponent<CanvasGroup>();
    Template->AddComponent<NotingWidget>();
  }
  Ref<AbstractWidgetController> ProvideTemplate() override { return Template->GetComponent<NotingWidget>(); }

  std::unique_ptr<SceneObject> Template;
};

TEST_F(WinScreenTest, TheFirstRegisteredWidgetAppearsBeforeInputIsTaken) {
  OpenLevel(AgainstBot);
  // Both are registered under one type, and the one that came first must win. Just one widget is
  // expected, found by the start of its name, as a copy's name may go on after that.
  Widgets->Register(WinScreenWidgetType::HighScores, std::make_shared<NamedWidgetProvider>("First"));
  Widgets->Register(WinScreenWidgetType::HighScores, std::make_shared<NamedWidgetProvider>("Second"));
  EndAgainstBot(WinnerType::Draw);
  EXPECT_FALSE(TakesInput());
  RunFor(0.16);
  EXPECT_TRUE(TakesInput());
  const Ref<NotingWidget> widget = Scene::FindComponent<NotingWidget>();
  EXPECT_THAT(widget->Owner().Name(), testing::StartsWith("First"));
  // The widget is wired up but Show has not been called on it, so no "show" stands in the log.
  EXPECT_EQ(widget->Calls, "subscribe ");
}

// Against the bot the scores take their room only as the card is made, and the tournament's card fills in its
// content as it is shown: either card must still come to rest where the layout puts it, under the scores.
class WinScreenSlotTest : public WinScreenTest, public testing::WithParamInterface<WinScreenWidgetType> {};

TEST_P(WinScreenSlotTest, AgainstTheBotTheCardRestsUnderTheScoresWhateverItsContent) {
  OpenLevel(AgainstBot);
  const auto provider = std::make_shared<NamedWidgetProvider>("Card");
  RectOf(*provider->Template).SetSizeDelta({368, 96});
  // For the tournaments the card grows by 54 as it is shown, from 96 to 150 high, after its place
  // may already have been worked out.
  NotingWidget::GrowsWhenShown = GetParam() == WinScreenWidgetType::Tournaments;
  Widgets->Register(GetParam(), provider);
  EndAgainstBot(WinnerType::Player);
  ASSERT_TRUE(RunUntil([this] { return TakesInput(); }, 2.2));
  // Lets any movement that goes on after input is taken come to its end before the card is
  // measured.
  RunFor(1);
  NotingWidget::GrowsWhenShown = false;

  RectTransform& card = RectOf(*Scene::FindComponent<NotingWidget>());
  const Rect shown = ScreenSpace::BoundsOf(card);
  EXPECT_LT(shown.Max().y, ScreenSpace::BoundsOf(RectOf(Visible("multiplayer_result"))).y);
  // Forces the layout to place the card once more. If the animation had left it anywhere else, the
  // bounds would change here.
  Layout::MarkDirty(RectOf(*card.Owner().Parent()));
  Layout::RebuildDirty();
  EXPECT_EQ(ScreenSpace::BoundsOf(card), shown);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WinScreenSlotTest,
                         testing::Values(WinScreenWidgetType::HighScores, WinScreenWidgetType::Tournaments));

// Upright the card lies under the picture; sideways there is no room for that above the buttons.
enum class Holding { Upright, Sideways, TurnedWhileShown };

class WinScreenCardTest : public WinScreenTest, public testing::WithParamInterface<Holding> {};

TEST_P(WinScreenCardTest, TheTitlePictureCardAndButtonsLieApartOnTheScreen) {
  // TurnedWhileShown begins upright and is turned once the screen takes input, so it is measured
  // as a landscape like Sideways, but reaches it through a new layout of an open screen.
  const bool isLandscape = GetParam() != Holding::Upright;
  UseTablet(GetParam() == Holding::Sideways);
  OpenLevel(PlayAlone, "ar");
  const auto provider = std::make_shared<NamedWidgetProvider>("Card");
  RectOf(*provider->Template).SetSizeDelta({368, 96});
  Widgets->Register(WinScreenWidgetType::HighScores, provider);
  EndAlone(WinnerType::Player);
  ASSERT_TRUE(RunUntil([this] { return TakesInput(); }, 2.2));
  if (GetParam() == Holding::TurnedWhileShown) TurnTablet();

  const auto boundsOf = [](std::string_view name) { return ScreenSpace::BoundsOf(RectOf(Visible(name))); };
  const Rect card = ScreenSpace::BoundsOf(RectOf(*Scene::FindComponent<NotingWidget>()));
  const std::vector<std::pair<std::string, Rect>> parts{{"title", boundsOf("Title")},
                                                        {"picture", boundsOf("Preview")},
                                                        {"card", card},
                                                        {"button", boundsOf("next")}};
  const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  const auto overlap = [](const Rect& a, const Rect& b) {
    // Strict comparisons, so parts that merely touch do not overlap: one that ends at x = 10 and
    // one that begins there are apart.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
  };
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& [name, bounds] = parts[i];
    // A pixel is taken off the upper corner so that a part may end flush with the edge of the
    // screen.
    EXPECT_TRUE(screen.Contains(bounds.Min()) && screen.Contains(bounds.Max() - Vector2(1))) << name;
    // Starting at i + 1 compares each pair once and no part with itself.
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(overlap(bounds, parts[j].second)) << name << " " << parts[j].first;
  }
  const Rect picture = parts[1].second;
  if (isLandscape) {
    // Mirrored, the card is on the picture's left.
    EXPECT_LT(card.Max().x, picture.x);
  } else {
    EXPECT_LT(card.Max().y, picture.y);
  }
  Screenshot("win_card_" + std::to_string(static_cast<int>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Holdings, WinScreenCardTest,
                         testing::Values(Holding::Upright, Holding::Sideways, Holding::TurnedWhileShown));

TEST_F(WinScreenTest, ASlotWatchesItsWidgetsHeightWhileShown) {
  NamedWidgetProvider provider("Widget");
  const Ref<RectTransform> blank = &RectOf(*SceneObject::Create("Blank"));
  TournamentsWidgetAdapter slot(provider.ProvideTemplate(), {});
  const WidgetPositioningData positioning{&RectOf(*SceneObject::Create("Root")), blank, blank};
  const Ref<NotingWidget> widget = slot.Initialize(positioning).As<NotingWidget>();
  // Asking a second time must give the same widget and not a second copy.
  EXPECT_EQ(slot.Initialize(positioning).Get(), widget.Get());
  int changes = 0;
  const Connection connection = slot.WidgetSizeChanged.Connect([&] { ++changes; });
  // Gives the running total of changes and not just those of this call. Two frames pass so that
  // the slot has a chance to notice the new height.
  const auto changesAfter = [&](float height) {
    RectOf(*widget).SetHeight(height);
    RunFrames(2);
    return changes;
  };

  RectOf(*widget).SetHeight(100);
  slot.Hide();
  slot.PrepareForShowAnimation();
  EXPECT_FLOAT_EQ(slot.GetAppearAnimation(0).Duration(), 0.8f);
  RunFor(0.85);
  // The first "show" comes before the call to Hide, so it stems from Initialize, and the second
  // from being shown again. The 0.85 seconds run just past the animation's 0.8, so the widget must
  // be fully opaque.
  EXPECT_EQ(widget->Calls, "show hide show ");
  EXPECT_EQ(widget->Group()->Alpha(), 1);
  // A difference of 0.05 is too small to report, while going on to 120 counts once. After Hide the
  // step to 140 must leave the total at 1, because a hidden slot no longer watches.
  EXPECT_EQ(changesAfter(100.05f), 0);
  EXPECT_EQ(changesAfter(120), 1);
  slot.Hide();
  EXPECT_EQ(changesAfter(140), 1);
}

}  // namespace
}  // namespace plumbay
