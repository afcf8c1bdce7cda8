/*
 * Checks how screen points become rays, which collider a ray meets, and which one hears a
 * pointer's press, drag and release. The fixture's camera looks down on the origin, and its boxes
 * write what they hear into one shared list. Tests move the pointer, then compare that list with
 * the expected order of events.
 */
#include "engine/render/camera.h"
#include "engine/render/picking/collider.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsNear, point, "") { return glm::distance(arg, point) < 0.01f; }

class PickingTest : public RenderTest {
 protected:
  // The ray through the screen's middle runs from (0, 10, -10) along (0, -1, 1), so it meets (0,
  // 2, -2) before the origin; the tests place their near and far boxes there.
  PickingTest() {
    _camera->Owner().SetPosition({0, 10, -10});
    _camera->Owner().SetEulerAngles({45, 0, 0});
  }

  Ref<BoxCollider> AddBox(const std::string& name, Vector3 position) {
    const Ref<BoxCollider> box = SceneObject::Create(name)->AddComponent<BoxCollider>();
    box->Owner().SetPosition(position);
    box->Pressed.Add(box.Get(), [this, name] { _heard.push_back("press " + name); });
    box->Dragged.Add(box.Get(), [this, name] { _heard.push_back("drag " + name); });
    box->Released.Add(box.Get(), [this, name] { _heard.push_back("release " + name); });
    return box;
  }

  // Empties the list as it hands it over, so each check sees only what was heard since the last.
  std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

  const Vector2 _middle = Screen::Size() * 0.5f;
  Ref<Camera> _camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  std::vector<std::string> _heard;
};

TEST_F(PickingTest, ACameraConvertsBetweenWorldViewportAndScreen) {
  // Five units span half the screen's height, and the tilt shortens what lies on the ground.
  const Vector3 onScreen{540 + 234, 1170 + 2 * 234 * std::sqrt(0.5f), 22 * std::sqrt(0.5f)};
  // From the camera the point lies at (1, -10, 12), which is 2√½ along the camera's up and 22√½
  // along its forward; the latter is the depth in z.
  EXPECT_THAT(_camera->WorldToScreenPoint({1, 0, 2}), IsNear(onScreen));
  EXPECT_THAT(_camera->ScreenToWorldPoint(onScreen), IsNear(Vector3(1, 0, 2)));
  EXPECT_THAT(_camera->ViewportToWorldPoint({0.5f, 0.5f, 0}), IsNear(Vector3(0, 10, -10)));
}

TEST_F(PickingTest, RaysRespectTransformsLayersAndLength) {
  const Ref<BoxCollider> box = AddBox("box", {0, 0, 5});
  box->SetSize({4, 1, 1});
  box->Owner().SetLocalScale({-2, 1, 1});
  box->Owner().SetEulerAngles({0, 90, 0});
  box->Owner().SetLayer(2);
  // Scaled to 8 long and turned onto the z axis, the box reaches from z = 1 to 9 and 0.5 to each
  // side. The mirroring scale must not lose the hit.
  EXPECT_NEAR(Collider::RaycastScene({}).value().Distance, 1, 1e-4);
  EXPECT_FALSE(Collider::RaycastScene({}, 0.9f));
  EXPECT_FALSE(Collider::RaycastScene({}, 100, MaskOf(1)));
  EXPECT_FALSE(Collider::RaycastScene({.Origin = {0.6f, 0, 0}}));
  EXPECT_FALSE(Collider::RaycastScene({.Direction = {0, 0, -1}}));

  const Ref<PlaneCollider> ground = SceneObject::Create("Ground")->AddComponent<PlaneCollider>();
  ground->Owner().SetPosition({0, -1, 0});
  EXPECT_THAT(ground->Raycast(_camera->ScreenPointToRay(_middle)).value().Point, IsNear(Vector3(0, -1, 1)));
  // The ground is 11√2, about 15.6, away along this ray.
  EXPECT_FALSE(ground->Raycast(_camera->ScreenPointToRay(_middle), 10));
  EXPECT_FALSE(ground->Raycast({}));
}

TEST_F(PickingTest, TheNearestEnabledColliderKeepsThePressToItsEnd) {
  AddBox("far", {0, 0, 0});
  const Ref<BoxCollider> near = AddBox("near", {0, 2, -2});
  Press(_middle);
  // The press has already chosen its collider, so disabling it must not pass the drag to the box
  // behind. The frames without movement add no drag.
  near->SetEnabled(false);
  RunFrames(3);
  MoveTo({10, 10});
  Release();
  MoveTo({20, 20});
  EXPECT_THAT(Heard(), ElementsAre("press near", "drag near", "release near"));

  Tap(_middle);
  EXPECT_THAT(Heard(), ElementsAre("press far", "release far"));
  _camera->SetCullingMask(MaskOf(1));
  Tap(_middle);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PickingTest, AColliderDestroyedMidDragHandsNothingOn) {
  AddBox("far", {0, 0, 0});
  const Ref<BoxCollider> near = AddBox("near", {0, 2, -2});
  // Added after the recording handler, so the press is heard before the box goes.
  near->Pressed.Add(near.Get(), [&] { near->Owner().DestroyNow(); });
  Drag(_middle, _middle + 5.0f);
  EXPECT_THAT(Heard(), ElementsAre("press near"));
}

}  // namespace
}  // namespace plumbay
