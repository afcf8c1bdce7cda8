/*
 * Tests the layout helper and the time-driven widgets of the module on a fixed screen of 1080 by
 * 1920. The corner test turns a rectangle into relative corners and back, while the others let
 * time pass and read positions, angles and opacities at chosen moments. The moving object and the
 * pop-up run with the time scale at zero, so that they can only advance on real time.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "modules/dailychallenge/register_types.h"
#include "modules/dailychallenge/ui/popup_default_animation.h"
#include "modules/dailychallenge/widgets/daily_challenge_moving_object.h"
#include "modules/dailychallenge/widgets/daily_challenge_rotating_script.h"
#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class DailyWidgets : public EngineTest {
 protected:
  DailyWidgets() {
    // The JSON in these tests names the module's components, so they have to be registered before
    // a test loads it.
    RegisterDailyChallengeTypes();
    Screen::SetMetrics({.Width = 1080, .Height = 1920, .Density = 1, .Dpi = 160});
  }

  // With the pivot at zero a rectangle extends up and to the right from its position, so one of
  // 1080 by 960 covers the lower half of the screen.
  static Ref<RectTransform> Rectangle(Vector2 size, Vector2 pivot = Vector2(0)) {
    const Ref<RectTransform> rect = SceneObject::Create("rect")->AddComponent<RectTransform>();
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    return rect;
  }
};

TEST_F(DailyWidgets, ARectangleCarriedByItsCornersLandsInTheSamePlaceMirroredOrNot) {
  const Ref<RectTransform> lowerHalf = Rectangle({1080, 960});
  const Ref<RectTransform> canvas = Rectangle({1080, 1920});
  // Corners are fractions of the screen, so 960 of 1920 is 0.5. Mirroring swaps the x values of
  // the two corners and leaves y alone.
  const struct {
    bool Arabic;
    Vector2 LowerLeft, UpperRight;
  } cases[] = {{false, {0, 0}, {1, 0.5F}}, {true, {1, 0}, {0, 0.5F}}};
  for (const auto& c : cases) {
    const auto corners = DailyChallengeUiUtils::GetRectCorners(*lowerHalf, nullptr, c.Arabic);
    EXPECT_EQ(corners[0], c.LowerLeft) << c.Arabic;
    EXPECT_EQ(corners[1], c.UpperRight) << c.Arabic;
    const auto placement = DailyChallengeUiUtils::SetRectByCorners(corners, *canvas);
    // The lower half has its centre at 480 and the canvas at 960, hence -480 in both cases.
    EXPECT_EQ(placement.AnchoredPosition, Vector2(0, -480)) << c.Arabic;
    EXPECT_EQ(placement.SizeDelta, Vector2(1080, 960)) << c.Arabic;
  }
}

TEST_F(DailyWidgets, AMovingObjectSlidesDownIntoPlaceOnRealTimeAndPausesWhileDisabled) {
  const Ref<RectTransform> rect = Rectangle({100, 100});
  rect->SetAnchoredY(50);
  rect->Owner().AddComponent<DailyChallengeMovingObject>();
  Time::SetScale(0);
  RunFrames(1);
  // The first frame lifts the object 300 above its resting height of 50.
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 350);
  RunFor(0.25);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 350);  // Still waiting out its delay.
  RunFor(0.5);
  // Only bounds are checked here, so the test does not depend on the easing curve.
  const float halfway = rect->AnchoredPosition().y;
  EXPECT_LT(halfway, 350);
  EXPECT_GT(halfway, 50);
  rect->Owner().GetComponent<DailyChallengeMovingObject>()->SetEnabled(false);
  // A whole second would be enough to finish the slide, as the last step shows, so an unchanged
  // height proves that the time spent disabled is not counted.
  RunFor(1);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, halfway);
  rect->Owner().GetComponent<DailyChallengeMovingObject>()->SetEnabled(true);
  RunFor(1);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 50);
}

TEST_F(DailyWidgets, ARotatingObjectsTurnsAddUpAndCarryOnFromWhereTheyPaused) {
  // The reader ignores the file name and answers with the JSON itself, so nothing is written to
  // disk.
  const AssetStore store({"spinner.json"}, [](const std::string& /*file*/) {
    return ToBytes(R"({"components": {"DailyChallengeRotatingScript": {"degreePerSecond": 90}}})");
  });
  const Ref<SceneObject> spinner = Instantiate(store.Load<SceneObject>("spinner"));
  const auto angle = [&] { return spinner->LocalEulerAngles().z; };
  RunFor(0.5);
  // At 90 degrees per second, 0.5 seconds give 45 and 1.5 give 135. The disabled second adds
  // nothing, and the last 0.25 adds 22.5 to reach 157.5.
  EXPECT_NEAR(angle(), 45, 2);
  RunFor(1);
  EXPECT_NEAR(angle(), 135, 2);  // The second turn starts where the first ended.
  spinner->GetComponent<DailyChallengeRotatingScript>()->SetEnabled(false);
  RunFor(1);
  EXPECT_NEAR(angle(), 135, 2);
  spinner->GetComponent<DailyChallengeRotatingScript>()->SetEnabled(true);
  RunFor(0.25);
  EXPECT_NEAR(angle(), 157.5, 2);
}

// A pop-up's motion on real time, with the game paused.
TEST_F(DailyWidgets, APopupAppearsAndGoesOnRealTimeAndHidesOnceItsBackgroundHasCleared) {
  const std::filesystem::path folder = Folder() / "content";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "popup.json") << R"({
    "components": {"RectTransform": {"size": 400}, "PopupDefaultAnimation": {
      "background": "#Dimming", "contentCanvasGroup": "#Card", "contentTransform": "#Card"}},
    "children": [
      {"name": "Dimming", "components": {"RectTransform": {"anchor": "stretch"}, "Image": {"color": "#000000"}}},
      {"name": "Card", "components": {"RectTransform": {"size": 200}, "CanvasGroup": {}, "Image": {}}}]})";
  Assets::AddFolder(folder);
  const Ref<PopupDefaultAnimation> popup = Instantiate(Assets::Load<PopupDefaultAnimation>("popup"));
  const Ref<Image> dimming = popup->Owner().Find("Dimming")->GetComponent<Image>();
  const Ref<SceneObject> card = popup->Owner().Find("Card");
  const Ref<CanvasGroup> cardGroup = card->GetComponent<CanvasGroup>();
  Time::SetScale(0);
  std::vector<std::string> heard;
  // The second round shows that the pop-up can be used again after hiding, and the final list that
  // no callback of the first round fires twice.
  for (int round = 0; round < 2; ++round) {
    popup->PlayShow([&] { heard.push_back("shown"); }, [&] { heard.push_back("show done"); });
    // No frame has run since PlayShow, so the call itself has to put the hidden values in place;
    // otherwise the previous look could be seen for a frame.
    EXPECT_FLOAT_EQ(dimming->Alpha(), 0) << "each show starts from the hidden values";
    EXPECT_FLOAT_EQ(card->LocalScale().x, PopupDefaultAnimation::ContentShowScalingValue);
    RunFor(0.45);
    EXPECT_FLOAT_EQ(dimming->Alpha(), PopupDefaultAnimation::BackgroundOpacity);
    EXPECT_FLOAT_EQ(cardGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1);

    popup->PlayHide([&] { heard.push_back("hidden"); }, [&] { heard.push_back("hide done"); });
    // The card fades faster than the background. After 0.25 seconds it is gone but neither hide
    // callback has been heard; at 0.35 the background is clear as well.
    RunFor(0.25);
    EXPECT_FLOAT_EQ(cardGroup->Alpha(), 0) << "the card has gone";
    EXPECT_EQ(heard.back(), "show done") << "but the background has not cleared";
    RunFor(0.1);
    EXPECT_FLOAT_EQ(dimming->Alpha(), 0);
  }
  EXPECT_THAT(heard, testing::ElementsAre("shown", "show done", "hidden", "hide done", "shown", "show done",
                                          "hidden", "hide done"));
}

}  // namespace
}  // namespace plumbay
