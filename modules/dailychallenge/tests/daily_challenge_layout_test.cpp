/*
 * Builds small objects from JSON templates and checks how the daily challenge layout components
 * size, copy, scale or hide them. Some act once as they start and others keep following changes,
 * so the order matters: screen metrics and the window manager have to be in place before the
 * object is created. After that a test turns the screen or runs a frame and reads the rectangle or
 * layout element again.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/register_types.h"
#include "modules/dailychallenge/ui/layout/daily_challenge_layout_helpers.h"
#include "modules/dailychallenge/ui/layout/serialized_values.h"
#include "modules/ui/windows/windows_manager.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

// "widths" names the asset widths.json, so the store that loads this template has to hold that
// file as well.
std::string ElementTemplate(bool manual) {
  return std::string(R"({"components": {"RectTransform": {}, "LayoutElement": {},
      "SerializedLayoutElementComponent": {"value": "widths", "manualApply": )") +
         (manual ? "true" : "false") + "}}}";
}

// A layout element whose preferred width is 100 on a phone, 200 on an upright tablet and 300 on one held
// sideways, beside the module's window manager or without one.
class DailyLayout : public EngineTest {
 protected:
  DailyLayout() {
    RegisterDailyChallengeTypes();
    // Tablet is the starting point for each test; those about phones set other metrics before they
    // create anything.
    Screen::SetMetrics(ScreenMetrics::Tablet());
  }
  // The context outlives the fixture, so a manager left bound would be found by the next test.
  ~DailyLayout() override { DailyChallengeContext::Unbind<WindowsManager>(); }

  // Call it before Element if the component is to follow turns, as it looks for the manager when
  // it is created.
  void WithWindowsManager() {
    _windows = SceneObject::Create("windows")->AddComponent<WindowsManager>();
    DailyChallengeContext::Bind<WindowsManager>(_windows);
  }

  // The store is kept in a member, so the settings asset's store is still there after this
  // returns.
  Ref<SerializedLayoutElementComponent> Element(bool manual) {
    _store = std::make_unique<AssetStore>(
        std::vector<std::string>{"widths.json", "element.json"}, [manual](const std::string& file) {
          return ToBytes(file == "widths.json" ? Widths : ElementTemplate(manual));
        });
    return Instantiate(_store->Load<SerializedLayoutElementComponent>("element"));
  }

  static float Width(const Ref<SerializedLayoutElementComponent>& element) {
    return element->GetComponent<LayoutElement>()->PreferredWidth();
  }

  // As the device reports a turn: the screen first, then the window manager.
  void Turn(bool sideways) const {
    const ScreenMetrics tablet = ScreenMetrics::Tablet();
    // Width and height change places while density and dpi stay, so the device remains the same
    // tablet.
    Screen::SetMetrics(sideways ? ScreenMetrics{.Width = tablet.Height,
                                                .Height = tablet.Width,
                                                .Density = tablet.Density,
                                                .Dpi = tablet.Dpi}
                                : tablet);
    // Without a manager only the screen changes and nobody is told of the turn.
    if (_windows)
      _windows->OrientationChanged(sideways ? MirelScreenOrientation::Landscape
                                            : MirelScreenOrientation::Portrait);
  }

  static constexpr const char* Widths = R"({"type": "SerializedLayoutElementSettings",
      "phone": {"preferredWidth": 100}, "tabletPortrait": {"preferredWidth": 200},
      "tabletLandscape": {"preferredWidth": 300}})";

  std::unique_ptr<AssetStore> _store;
  Ref<WindowsManager> _windows;
};

// The report of a turn does reach the component, but a phone has one variant, so the width stays
// at 100.
TEST_F(DailyLayout, APhoneTakesItsValueHoweverItIsHeld) {
  Screen::SetMetrics(ScreenMetrics::Phone());
  WithWindowsManager();
  const auto element = Element(/*manual=*/false);
  EXPECT_EQ(Width(element), 100);
  Screen::SetMetrics({.Width = 2340, .Height = 1080, .Density = 2.625F, .Dpi = 420});
  _windows->OrientationChanged(MirelScreenOrientation::Landscape);
  EXPECT_EQ(Width(element), 100);
}

// The sizes 200 and 300 differ from the phone's 100, so a wrong choice of variant shows in the
// number.
TEST_F(DailyLayout, ATabletThatTurnsTakesTheVariantForHowItIsHeldAtTheNextReport) {
  WithWindowsManager();
  const auto element = Element(/*manual=*/false);
  EXPECT_EQ(Width(element), 200);
  Turn(/*sideways=*/true);
  EXPECT_EQ(Width(element), 300);
  Turn(/*sideways=*/false);
  EXPECT_EQ(Width(element), 200);
}

// The width is applied at creation even with no manager to listen to; it is following the turns
// that is lost.
TEST_F(DailyLayout, WithoutTheModulesWindowManagerTheValueIsAppliedOnceOnly) {
  const auto element = Element(/*manual=*/false);
  EXPECT_EQ(Width(element), 200);
  WithWindowsManager();  // Too late: the component has looked already.
  Turn(/*sideways=*/true);
  EXPECT_EQ(Width(element), 200);
}

// Its owner may apply it at every refresh; the component listens from its creation, once.
TEST_F(DailyLayout, AManualOneWaitsForItsOwnerAndThenFollowsEachTurn) {
  WithWindowsManager();
  const auto element = Element(/*manual=*/true);
  EXPECT_EQ(Width(element), LayoutSizes::Unset);
  Turn(/*sideways=*/true);
  // A turn must not apply the value by itself, or the owner would lose the choice of when it first
  // takes effect.
  EXPECT_EQ(Width(element), LayoutSizes::Unset) << "not before its owner applies it";
  element->Apply();
  element->Apply();
  EXPECT_EQ(Width(element), 300);
  Turn(/*sideways=*/false);
  EXPECT_EQ(Width(element), 200);
}

// The component sits on the source and writes to the target, taking over size, position and
// anchors. The copy starts with an empty RectTransform, so whatever it shows has come from the
// source.
TEST_F(DailyLayout, ACopiedRectangleFollowsItsSourceInTheSameLayoutPass) {
  const AssetStore store({"pair.json"}, [](const std::string& /*file*/) {
    return ToBytes(R"({"components": {"RectTransform": {"size": 400}}, "children": [
      {"name": "Source", "components": {"RectTransform": {"anchor": "top", "size": [120, 40], "position": [0, -30]},
        "DailyChallengeRectDuplication": {"current": "#Source", "target": "#Copy"}}},
      {"name": "Copy", "components": {"RectTransform": {}}}]})");
  });
  const Ref<SceneObject> pair = Instantiate(store.Load<SceneObject>("pair"));
  RunFrames(1);
  const auto copy = pair->Find("Copy")->GetComponent<RectTransform>();
  EXPECT_EQ(copy->SizeDelta(), Vector2(120, 40));
  EXPECT_EQ(copy->AnchoredPosition(), Vector2(0, -30));
  pair->Find("Source")->GetComponent<RectTransform>()->SetSizeDelta({200, 50});
  RunFrames(1);
  // One frame is enough for the new size to arrive, with no call to the component.
  EXPECT_EQ(copy->SizeDelta(), Vector2(200, 50));
  // The source's "top" anchor, the middle of the upper edge, is copied too.
  EXPECT_EQ(copy->AnchorMin(), Vector2(0.5F, 1));
}

// On a screen twice the canvas's reference, a band keeps its height in screen pixels: halved once, at its
// start, and not again.
TEST_F(DailyLayout, ABandUndoesItsCanvassScaleOnceAtItsStart) {
  // 1080 over the reference width of 540 is a scale of 2, so the height of 100 becomes 50.
  Screen::SetMetrics({.Width = 1080, .Height = 1920, .Density = 1, .Dpi = 160});
  const AssetStore store({"band.json"}, [](const std::string& /*file*/) {
    return ToBytes(
        R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {"reference": [540, 960]}},
      "children": [{"name": "Band", "components": {"RectTransform": {"anchor": "top-stretch", "size": [0, 100]},
        "DailyChallengeResolutionDependedObject": {}}}]})");
  });
  const Ref<SceneObject> canvas = Instantiate(store.Load<SceneObject>("band"));
  RunFrames(1);
  const auto band = canvas->Find("Band")->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(band->SizeDelta().y, 50);
  // The scale is now 4. Working it out again would give 25, and halving again would too, so 50
  // shows that the start alone counts.
  Screen::SetMetrics({.Width = 2160, .Height = 3840, .Density = 1, .Dpi = 160});
  RunFrames(2);
  EXPECT_FLOAT_EQ(band->SizeDelta().y, 50);
}

// Whether a part for tall screens stays, under a screen 411 wide and this high; it decides as it starts. The
// device is the one of the first look at the screen.
bool IsPartForTallScreensShown(float height) {
  const AssetStore store({"part.json"}, [height](const std::string& /*file*/) {
    return ToBytes(R"({"name": "Screen", "components": {"RectTransform": {"size": [411, )" +
                   std::to_string(height) +
                   R"(]}}, "children": [{"name": "Part", "components": {
        "RectTransform": {}, "DailyChallengeObjectStateController": {"parent": "#Screen"}}}]})");
  });
  // The part refers to its parent as "#Screen", whose height against its width of 411 gives the
  // aspect that is judged.
  const Ref<SceneObject> screen = Instantiate(store.Load<SceneObject>("part"));
  EngineTest::RunFrames(1);
  const bool shown = screen->Find("Part")->IsActiveSelf();
  // Destroyed, with a frame for it to take effect, so that calls in a row don't leave screens
  // behind.
  screen->Destroy();
  EngineTest::RunFrames(1);
  return shown;
}

// At 411 wide the heights are 822, 739.8 and 657.6. An aspect of 2 keeps the part; 1.8 is already
// too little.
TEST_F(DailyLayout, APartForTallScreensStaysOnAPhoneOnlyAboveItsLeastAspect) {
  Screen::SetMetrics(ScreenMetrics::Phone());
  EXPECT_TRUE(IsPartForTallScreensShown(2 * 411.0F));
  EXPECT_FALSE(IsPartForTallScreensShown(1.8F * 411));
  EXPECT_FALSE(IsPartForTallScreensShown(1.6F * 411));
}

// The metrics are the fixture's tablet. An aspect of 1.3 is below those that hide the part on a
// phone, and it stays all the same.
TEST_F(DailyLayout, APartForTallScreensStaysOnATabletWhateverItsShape) {
  EXPECT_TRUE(IsPartForTallScreensShown(1.3F * 411));
}

}  // namespace
}  // namespace plumbay
