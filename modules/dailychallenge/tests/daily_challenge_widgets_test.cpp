#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "modules/dailychallenge/register_types.h"
#include "modules/dailychallenge/widgets/daily_challenge_moving_object.h"
#include "modules/dailychallenge/widgets/daily_challenge_rotating_script.h"
#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class DailyWidgets : public EngineTest {
 protected:
  DailyWidgets() {
    RegisterDailyChallengeTypes();
    Screen::SetMetrics({.Width = 1080, .Height = 1920, .Density = 1, .Dpi = 160});
  }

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
  const struct {
    bool Arabic;
    Vector2 LowerLeft, UpperRight;
  } cases[] = {{false, {0, 0}, {1, 0.5F}}, {true, {1, 0}, {0, 0.5F}}};
  for (const auto& c : cases) {
    const auto corners = DailyChallengeUiUtils::GetRectCorners(*lowerHalf, nullptr, c.Arabic);
    EXPECT_EQ(corners[0], c.LowerLeft) << c.Arabic;
    EXPECT_EQ(corners[1], c.UpperRight) << c.Arabic;
    const auto placement = DailyChallengeUiUtils::SetRectByCorners(corners, *canvas);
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
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 350);
  RunFor(0.25);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 350);  // Still waiting out its delay.
  RunFor(0.5);
  const float halfway = rect->AnchoredPosition().y;
  EXPECT_LT(halfway, 350);
  EXPECT_GT(halfway, 50);
  rect->Owner().GetComponent<DailyChallengeMovingObject>()->SetEnabled(false);
  RunFor(1);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, halfway);
  rect->Owner().GetComponent<DailyChallengeMovingObject>()->SetEnabled(true);
  RunFor(1);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 50);
}

TEST_F(DailyWidgets, ARotatingObjectsTurnsAddUpAndCarryOnFromWhereTheyPaused) {
  const AssetStore store({"spinner.json"}, [](const std::string& /*file*/) {
    return ToBytes(R"({"components": {"DailyChallengeRotatingScript": {"degreePerSecond": 90}}})");
  });
  const Ref<SceneObject> spinner = Instantiate(store.Load<SceneObject>("spinner"));
  const auto angle = [&] { return spinner->LocalEulerAngles().z; };
  RunFor(0.5);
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

}  // namespace
}  // namespace plumbay
