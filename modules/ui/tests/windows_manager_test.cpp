/*
 * Drives a real window canvas, loaded from the content folder, through opening, going back,
 * transitions, template replacement and changes of the screen. The windows log a line when they
 * subscribe or unsubscribe, and the fixture logs one when the manager reports a close, so many
 * checks compare the order of those lines. TakeLog is called after setup steps so that a check
 * sees only what its own steps caused. RunFrames and RunFor let time pass in chosen amounts, so
 * animations can be measured half way.
 */
#include "modules/ui/windows/windows_manager.h"

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/button.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/ui/register_types.h"
#include "modules/ui/screen/safe_area.h"
#include "modules/ui/transitions/modal_transitions.h"
#include "modules/ui/transitions/slide_transitions.h"
#include "modules/ui/windows/window_controller.h"
#include "tests/native_support/native_services_test.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using enum MirelTransitionType;

// Logs its subscriptions under the name of its scene object, which shows the template an instance
// came from: b and b2 are both WindowB but log differently.
class LoggingWindow : public AbstractWindowViewController {
 public:
  std::string ScreenId() const override { return Owner().Name(); }

 private:
  void OnSubscribe() override { Log::Info("+" + ScreenId()); }
  void OnUnsubscribe() override { Log::Info("-" + ScreenId()); }
};

class WindowA : public LoggingWindow {};
class WindowB : public LoggingWindow {};
class WindowC : public LoggingWindow {};
// One-off, and says what it is opened with.
class WindowD : public LoggingWindow, public IOpen<std::string> {
 public:
  void Open(const std::string& day) override { Log::Info("d on " + day); }
};
class Sheet : public LoggingWindow {};
class Shaded : public LoggingWindow {};
class PlainView : public AbstractWindowView {};

// Runs the action it is opened with while it is being shown.
class PlainWindow : public AbstractWindowController<PlainView>, public IOpen<Action> {
 public:
  std::string ScreenId() const override { return "plain"; }
  void Open(const Action& whileShowing) override { _whileShowing = whileShowing; }

 private:
  // Runs the stored action before the base class shows the window, so whatever it opens arrives in
  // the middle of this window's own showing.
  void OnShow(bool playAnimation, Action onComplete) override {
    // Emptied before the call, so a later showing, or one the action itself brings about, does not
    // run it again.
    if (const Action action = std::exchange(_whileShowing, nullptr)) action();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
  }
  void OnFinalize() override { Log::Info("finalized"); }

  Action _whileShowing;
};

// A language that can be switched: code is set first and LocalizationChanged raised afterwards, so
// that listeners who ask for the code get the new one.
struct Language : ILocalizationListener {
  std::string code = "en";
  std::string GetLanguageCode() const override { return code; }
  std::string GetDefaultLanguageCode() const override { return "en"; }
  bool IsArabic() const override { return code == "ar"; }
};

class WindowsTest : public NativeServicesTest {
 protected:
  // Types are registered before the assets that use them are loaded, and the manager gets its
  // catalogue before a window is opened.
  WindowsTest() {
    RegisterWindowTypes();
    RegisterTypes<WindowA, WindowB, WindowC, WindowD, Sheet, Shaded, PlainView>();
    Assets::AddFolder("content");
    _windows = Instantiate(Assets::Load<WindowsManager>("ui/window_canvas"));
    _windows->Initialize({Assets::Load<UiSceneSettingsBase>("catalogue")}, _language);
    // Raised also for a window covered by one that is not a popup, so "closed a" appears when b
    // opens over a.
    _windows->WindowClosed.Add(_windows.Get(),
                               [](IWindowController& window) { Log::Info("closed " + window.ScreenId()); });
  }

  // Opens the windows from left to right, the last ending on top, and drops what they logged.
  template <class... Window>
  void OpenAll() {
    (_windows->Open<Window>(), ...);
    TakeLog();
  }

  std::shared_ptr<Language> _language = std::make_shared<Language>();
  Ref<WindowsManager> _windows;
};

// A screen of 1080 by 2340 pixels at density 2.625 gives 1080 / 2.625 = 411.43 by 2340 / 2.625 =
// 891.43.
TEST_F(WindowsTest, TheCanvasIsMeasuredInPoints) {
  EXPECT_LT(glm::distance(_windows->Rectangle().Size(), Vector2(411.43f, 891.43f)), 0.01f);
}

TEST_F(WindowsTest, GoingBackToAWindowClosesThoseAboveAndUnloadsOneOffs) {
  OpenAll<WindowA, WindowB, WindowC, WindowD>();
  const auto oneOff = _windows->GetTop();
  EXPECT_TRUE(_windows->BackToSelectWindow<WindowB>());
  // C was unsubscribed when D covered it, so it only closes, while D, still on top, unsubscribes
  // first. B subscribes after both.
  EXPECT_THAT(TakeLog(), ElementsAre("closed c", "-d", "closed d", "+b"));
  RunFrames();
  EXPECT_FALSE(oneOff || _windows->IsOpened<WindowC>());
}

TEST_F(WindowsTest, ACoveredOneOffIsMadeAgainAndTheBackKeyClosesEvenTheLast) {
  OpenAll<WindowD, WindowA>();
  // The first press uncovers D, which is made again; the second closes it though nothing is left
  // beneath.
  for (int press = 0; press < 2; ++press) RenderTest::PressBackKey();
  EXPECT_THAT(TakeLog(), ElementsAre("-a", "closed a", "+d", "-d", "closed d"));
  EXPECT_FALSE(_windows->GetTop());
}

TEST_F(WindowsTest, AOneOffMadeAgainIsOpenedWithWhatItWasOpenedWith) {
  const auto first = _windows->Open<WindowD>(std::string("15 December"));
  _windows->Open<WindowA>();
  RunFrames();
  TakeLog();
  const auto again = _windows->Back();
  // The new instance gets its argument before A unsubscribes, and subscribes last.
  EXPECT_THAT(TakeLog(), ElementsAre("d on 15 December", "-a", "closed a", "+d"));
  // The instance that A covered is gone, so the window to go on with is the one Back returns.
  EXPECT_FALSE(first);
  EXPECT_TRUE(again);
}

TEST_F(WindowsTest, APopupLeavesTheWindowBelowShownButDeaf) {
  int clicks = 0;
  const auto below = _windows->Open<WindowA>();
  const Connection counting = below->GetComponent<Button>()->Clicked.Connect([&] { ++clicks; });
  _windows->Open<PlainWindow>(/*isPopup=*/true);
  // The same tap at the same spot is ignored under the popup and counted once the popup has gone.
  RenderTest::Tap({500, 500});
  EXPECT_TRUE(below->IsShown() && below->Owner().IsActiveSelf());
  EXPECT_EQ(clicks, 0);
  _windows->Back();
  RenderTest::Tap({500, 500});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowsTest, ASlideTakesItsTimeEvenWhenTheGameIsFrozenAndRefusesAStepBack) {
  OpenAll<WindowA>();
  // With game time stopped, only an animation on real time can get any further.
  Time::SetScale(0);
  const auto next = _windows->Open<WindowB>(
      std::make_shared<MirelTransition>(Forward, MirelTransitionDirection::FromRightToLeft));
  RunFrames(17);
  EXPECT_GT(next->Rectangle().AnchoredPosition().x, 0);
  // Until the slide ends the new window is not subscribed, and Back returns false and changes
  // nothing.
  EXPECT_FALSE(next->IsSubscribed() || _windows->Back());
  RunFrames();
  EXPECT_THAT(TakeLog(), ElementsAre("-a", "closed a", "+b"));
}

TEST_F(WindowsTest, ASheetRisesOverADimmingAndDropsAway) {
  OpenAll<WindowA>();
  const auto sheet =
      _windows->Open<Sheet>(std::make_shared<ModalWindowTransition>(Forward, ModalOpenType::New), true);
  const auto dimming = sheet->Owner().Find("Dimming")->GetComponent<Graphic>();
  RunFor(0.15);
  // At half of the 0.3 s the standard curve has reached about 0.802, so the dimming is at 0.802 *
  // 0.5 = 0.4 and the sheet still has 0.198 * 891.43, about 176 points, to rise.
  EXPECT_NEAR(dimming->Alpha(), 0.4, 0.01);
  EXPECT_NEAR(RectOf(*sheet->Owner().Find("Content")).AnchoredPosition().y, -176, 1);
  RunFor(0.15);
  _windows->Back(std::make_shared<ModalWindowTransition>(Back, ModalOpenType::New));
  RunFor(0.3);
  // A is not closed, since the sheet was opened as a popup; it only unsubscribes and later
  // subscribes again.
  EXPECT_THAT(TakeLog(), ElementsAre("-a", "+sheet", "-sheet", "closed sheet", "+a"));
  // The fade out ended at 0, but the graphic gets its own alpha back for the next opening.
  EXPECT_EQ(dimming->Alpha(), 0.5f);
}

TEST_F(WindowsTest, ASwipeKeepsToGameTimeEasesOutAndLeavesTheWayItCame) {
  OpenAll<WindowA>();
  Time::SetScale(0);
  const auto next = _windows->Open<WindowB>(
      std::make_shared<WindowSwipeTransitionForward>(VSwipeAnimationType::Down, 0.5f));
  const float height = next->Rectangle().Height();
  // A second at time scale 0 leaves the swipe at its starting offset, one height below its place.
  RunFor(1);
  EXPECT_FLOAT_EQ(next->Rectangle().AnchoredPosition().y, -height) << "It rises from below with the game";
  Time::SetScale(1);
  // A little more than the 0.5 s the swipe takes, so its completion has run.
  RunFor(0.55);
  EXPECT_EQ(next->Rectangle().AnchoredPosition(), Vector2(0));

  _windows->Back(std::make_shared<WindowSwipeTransitionBack>(VSwipeAnimationType::Down, 0.5f));
  RunFor(0.25);
  // The easing is at 1 - 0.5 * 0.5 * 0.5 * 0.5 = 0.9375 of the way at half time.
  EXPECT_GT(next->Rectangle().AnchoredPosition().y, 0.9f * height) << "Most of the way up at half time";
  EXPECT_EQ(next->Owner().SiblingIndex(), next->Owner().Parent()->ChildCount() - 1) << "It stays in front";
  RunFor(0.3);
  EXPECT_EQ(next->Rectangle().AnchoredPosition(), Vector2(0));
  EXPECT_THAT(TakeLog(), ElementsAre("-a", "closed a", "+b", "-b", "closed b", "+a"));
}

TEST_F(WindowsTest, TheFadingSlideDarkensTheWindowItCoversAndBrightensTheOneItUncovers) {
  const auto shaded = _windows->Open<Shaded>();
  TakeLog();
  const auto blackout = shaded->Owner().Find("Content/Blackout")->GetComponent<Graphic>();
  using enum MirelTransitionDirection;
  _windows->Open<WindowB>(std::make_shared<MirelTransitionWithFading>(Forward, FromRightToLeft));
  // A third of the way into the 0.3 s, so the alpha lies between 0 and its full 0.6.
  RunFor(0.1);
  EXPECT_TRUE(blackout->Owner().IsActiveSelf());
  EXPECT_GT(blackout->Alpha(), 0.1f);
  EXPECT_LT(blackout->Alpha(), 0.6f);
  RunFor(0.25);
  EXPECT_FALSE(blackout->Owner().IsActiveSelf());

  _windows->Back(std::make_shared<MirelTransitionWithFading>(Back, FromLeftToRight));
  RunFrames();
  EXPECT_TRUE(blackout->Owner().IsActiveSelf());
  // The fade back starts from the full 0.6, so shortly after the start it is still above 0.5.
  EXPECT_GT(blackout->Alpha(), 0.5f);
  RunFor(0.35);
  EXPECT_FALSE(blackout->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(blackout->Alpha(), 0.6f) << "Ready for the next time";
  // Only the other window slid; the one underneath stayed in its place in both directions.
  EXPECT_EQ(RectOf(*shaded->Owner().Find("Content")).AnchoredPosition(), Vector2(0));
}

TEST_F(WindowsTest, AChainOfCataloguesAsksItsMembersInOrderAndStopsAtTheFirstThatKnowsTheWindow) {
  const auto chain = Assets::Load<UiSceneSettingsBase>("chained_catalogue");
  // Initialized a second time, the manager works from the chain alone, and without a localization
  // listener.
  _windows->Initialize({chain}, nullptr);
  OpenAll<WindowB, WindowA>();
  _windows->Back();
  // The name b2 shows which template served WindowB; the plain catalogue offers b.
  EXPECT_THAT(TakeLog(), ElementsAre("-a", "closed a", "+b2"));

  const auto replacement = Assets::Load<WindowB>("b3");
  EXPECT_TRUE(chain->Replace(TemplateKind::ViewController, TypeOf<WindowB>(), replacement, false));
  const auto templateOfB = [](const UiSceneSettingsBase& catalogue) {
    return catalogue
        .Find(TemplateKind::ViewController, TypeOf<WindowB>(), false, MirelScreenOrientation::Everything)
        .Get();
  };
  EXPECT_EQ(templateOfB(*chain), replacement.Get());
  // The replacement is seen through the chain but has not reached the plain catalogue.
  EXPECT_EQ(templateOfB(*Assets::Load<UiSceneSettingsBase>("catalogue")), Assets::Load<WindowB>("b").Get());
}

TEST_F(WindowsTest, AReplacedTemplateServesOnlyWindowsMadeAfterwardsAndOnlyOnItsOwnDevice) {
  const auto replacement = Assets::Load<WindowB>("b2");
  // With the catalogue loaded here a replacement for tablets is refused with false; the same call
  // for a phone succeeds below.
  EXPECT_FALSE(_windows->ReplaceViewController(replacement, /*isTablet=*/true));
  OpenAll<WindowB, WindowA>();
  EXPECT_TRUE(_windows->ReplaceViewController(replacement, /*isTablet=*/false));
  _windows->Back();
  // Back has shown the instance made from the old template; only after unloading does Open make
  // one from b2.
  _windows->Unload();
  _windows->Open<WindowB>();
  EXPECT_THAT(TakeLog(), ElementsAre("-a", "closed a", "+b", "-b", "closed b", "+b2"));
}

TEST_F(WindowsTest, AWindowMayOpenAnotherWhileItIsBeingPushed) {
  // The action opens A while plain is being shown, so plain is already covered when Open returns,
  // and is not subscribed until A has gone.
  const auto plain = _windows->Open<PlainWindow>(Action([&] { _windows->Open<WindowA>(/*isPopup=*/true); }));
  EXPECT_FALSE(plain->IsSubscribed());
  _windows->Back();
  EXPECT_TRUE(plain->IsSubscribed());
  // WindowA takes no int, so Open throws, and the stack keeps plain on top.
  EXPECT_THROW(_windows->Open<WindowA>(42), std::invalid_argument);
  EXPECT_EQ(_windows->GetTop(), plain);
}

TEST_F(WindowsTest, AfterACloseThatReopensNothingGoingBackChangesNothingAndUnloadingReachesAll) {
  OpenAll<WindowA, WindowB, WindowC>();
  // Closes C without showing B again. A and B stay in the stack unsubscribed, so unloading logs
  // only their closing.
  _windows->CloseTopmost(false);
  TakeLog();
  EXPECT_FALSE(_windows->Back());
  _windows->Unload();
  EXPECT_THAT(TakeLog(), ElementsAre("closed a", "closed b"));
}

TEST_F(WindowsTest, APlainWindowFollowsLanguageAndOrientationAndIsFinalized) {
  // An inset of 262.5 pixels is 262.5 / 2.625 = 100 units of the canvas.
  Screen::SetMetrics({.TopInset = 262.5f});
  const auto plain = _windows->Open<PlainWindow>();
  EXPECT_NEAR(RectOf(*plain->GetView()->Find("Safe")).Height(), ScreenUtils::SafeArea().height / 2.625, 0.01);
  _language->code = "ar";
  _language->LocalizationChanged("ar");
  Screen::SetMetrics(ScreenMetrics::Phone().Rotated());
  RunFrames(2);
  // The turned screen brings another view, mirrored by an x scale of -1 for Arabic, while the
  // window itself stays the same and subscribed.
  EXPECT_EQ(plain->GetView()->Name(), "wide_view");
  EXPECT_EQ(plain->GetView()->LocalScale().x, -1);
  EXPECT_TRUE(plain->IsSubscribed());
  EXPECT_NEAR(_windows->Rectangle().Width(), 891.43, 0.01);
  _windows->Unload();
  RunFrames();
  EXPECT_THAT(TakeLog(), ElementsAre("closed plain", "finalized"));
  EXPECT_EQ(_windows->Owner().ChildCount(), 0);
}

// As a resized window's screen does: longer, without turning.
TEST_F(WindowsTest, AnOpenWindowFollowsANewShapeOfTheScreenAsIfItWereOpenedAtIt) {
  constexpr ScreenMetrics longer{.Height = 3857, .TopInset = 262.5f};
  Screen::SetMetrics({.TopInset = 262.5f});
  // Looks up the top window's view on each call, so it measures first the window that followed the
  // change and later the fresh one.
  const auto safeArea = [&] {
    const RectTransform& safe = RectOf(*_windows->GetTop()->GetView()->Find("Safe"));
    return Rect::FromCorners(safe.AnchoredPosition(), safe.AnchoredPosition() + safe.Size());
  };
  _windows->Open<PlainWindow>();
  RunFrames();
  int told = 0;
  const Connection counting = _windows->OrientationChanged.Connect([&](MirelScreenOrientation) { ++told; });
  Screen::SetMetrics(longer);
  ScreenUtils::SafeAreaForce();  // As the window's host does.
  RunFrames(2);
  const Rect followed = safeArea();
  EXPECT_EQ(told, 1) << "The windows are told to lay themselves out again";

  // Starting the manager again gives a window opened at the new shape from the outset, to compare
  // with the one that followed.
  _windows->Initialize({Assets::Load<UiSceneSettingsBase>("catalogue")}, _language);
  _windows->Open<PlainWindow>();
  RunFrames(2);
  EXPECT_EQ(followed, safeArea());
  EXPECT_NEAR(followed.height, ScreenUtils::SafeArea().height / 2.625, 0.01);
}

TEST_F(WindowsTest, BordersCoverTheUnsafeBandsAndFollowTheSafeArea) {
  Screen::SetMetrics({.TopInset = 262.5f});
  const auto borders = Instantiate(Assets::Load<SafeAreaBorders>("borders"), &_windows->Owner());
  int applied = 0;
  const Connection counting = borders->Applied.Connect([&] { ++applied; });
  // The bands are what the safe area leaves above and below, turned from pixels into canvas units
  // by the density.
  const auto expectBands = [&] {
    const Rect safe = ScreenUtils::SafeArea();
    EXPECT_NEAR(borders->Top()->Height(), (Screen::Height() - safe.Max().y) / Screen::Density(), 0.01);
    EXPECT_NEAR(borders->Bottom()->Height(), safe.y / Screen::Density(), 0.01);
  };
  RunFrames();
  expectBands();
  Screen::SetMetrics({.TopInset = 100, .BottomInset = 50});
  RunFor(2);
  expectBands();
  // Once at the start and once for the new insets, not once a frame.
  EXPECT_EQ(applied, 2);
}

TEST_F(WindowsTest, ALazyCatalogueServesTheOtherDeviceAndTakesItsWindowsAlong) {
  const auto lazy = Assets::Load<UiSceneSettingsBase>("lazy_catalogue");
  _windows->Initialize({lazy}, nullptr);
  const auto window = _windows->Open<WindowB>();
  // The lazy catalogue has no WindowA to offer, so Open throws.
  EXPECT_THROW(_windows->Open<WindowA>(), std::invalid_argument);
  // Windows made from a catalogue go with it: both the reference held here and the top end up
  // empty.
  _windows->RemoveSceneSettings(lazy);
  RunFrames();
  EXPECT_FALSE(window || _windows->GetTop());
}

}  // namespace
}  // namespace plumbay
