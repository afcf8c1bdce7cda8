#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/tests/ui_test.h"

namespace plumbay {
namespace {

constexpr Vector2 Middle{540, 1170};

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    Build(R"({"name": "window", "components": {"CanvasGroup": {}, "GraphicRaycaster": {}}, "children": [
      {"name": "button", "components": {"RectTransform": {"size": 200}, "Image": {},
         "Button": {"colors": {"pressed": "#ff0000", "selected": "#00ff00", "disabled": "#0000ff"}}},
       "children": [{"components": {"RectTransform": {"size": 20, "position": [150, 0]}, "EmptyGraphic": {}}}]}]})");
    Get<Button>("button")->Clicked.Add(_root.Get(), [this] { ++_clicks; });
  }

  int _clicks = 0;
};

TEST_F(ButtonTest, ClicksOnReleaseOverItselfOrAChildAndShowsItsState) {
  Time::SetScale(0);
  Press(Middle);
  RunFrames(10);
  EXPECT_THAT(PixelAt(Middle), IsColor("#ff0000"));
  EXPECT_TRUE(Input::IsPointerOverInterface());
  MoveTo({10, 10});
  Release();
  RunFrames(10);
  EXPECT_THAT(PixelAt(Middle), IsColor("#00ff00"));
  EXPECT_EQ(_clicks, 0);

  Tap(Middle + Vector2(150, 0));
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, GroupsAndRaycastersSilenceIt) {
  Get<CanvasGroup>("window")->SetInteractable(false);
  Tap(Middle);
  EXPECT_THAT(PixelAt(Middle), IsColor("#0000ff"));
  Get<CanvasGroup>("window")->SetInteractable(true);
  Get<GraphicRaycaster>("window")->SetEnabled(false);
  Tap(Middle);
  EXPECT_EQ(_clicks, 0);
  Get<GraphicRaycaster>("window")->SetEnabled(true);
  Tap(Middle);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, MayDestroyItsOwnCanvas) {
  Get<Button>("button")->Clicked.Add(_root.Get(), [this] { _root->DestroyNow(); });
  Tap(Middle);
  Tap(Middle);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, FindingByNamePrefersWhatCanBePressed) {
  const Ref<SceneObject> deaf = Instantiate(_root->Find("window"), _root);
  deaf->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(ScreenSpace::FindVisible("button")->Object, _root->Find("window/button"));
  Get<CanvasGroup>("window")->SetAlpha(0);
  EXPECT_EQ(ScreenSpace::FindVisible("button")->Object, deaf->Find("button"));
  RectOf(*deaf).SetAnchoredX(2000);
  EXPECT_FALSE(ScreenSpace::FindVisible("button"));
}

// Content of 4000 behind a view of 1000.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    Build(R"({"name": "view", "components": {"RectTransform": {"size": 1000}, "RectMask": {},
                                             "ScrollView": {"content": "#content"}}, "children": [
      {"name": "content", "components": {"RectTransform": {"anchor": "top-stretch", "size": [0, 4000]}},
       "children": [{"name": "row", "components": {"Image": {}, "Button": {}}}]}]})");
    _view = Get<ScrollView>("view");
  }
  float Scrolled() const { return Get("content")->AnchoredPosition().y; }

  Ref<ScrollView> _view;
};

TEST_F(ScrollViewTest, AFlingCoastsToRestAndIsNoClick) {
  int clicks = 0, reports = 0;
  const Connection clicking = Get<Button>("row")->Clicked.Connect([&] { ++clicks; });
  const Connection reporting = _view->ValueChanged.Connect([&](Vector2) { ++reports; });
  Drag(Middle, Middle + Vector2(50, 300));
  const float atRelease = Scrolled();
  EXPECT_GT(atRelease, 200);
  RunFor(6);
  EXPECT_GT(Scrolled(), atRelease + 300);
  EXPECT_EQ(Get("content")->AnchoredPosition().x, 0);
  EXPECT_GT(reports, 10);
  EXPECT_EQ(clicks, 0);

  const uint64_t revision = Scene::Revision();
  reports = 0;
  RunFrames(5);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(Scene::Revision(), revision);
  Drag(Middle, Middle + Vector2(0, 5));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheEndsAreElasticOrClamped) {
  Drag(Middle, Middle - Vector2(0, 400));
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  RunFor(2);
  EXPECT_NEAR(Scrolled(), 0, 0.02);
  EXPECT_EQ(_view->Velocity(), Vector2(0));

  _view->SetMovement(ScrollMovement::Clamped);
  _view->SetVelocity({0, 1e5f});
  RunFrames(5);
  EXPECT_NEAR(Scrolled(), 3000, 0.02);
}

TEST_F(ScrollViewTest, WheelAndNormalizedPositionAgree) {
  EXPECT_FLOAT_EQ(_view->NormalizedPosition().y, 1);
  Scroll(Middle, {0, 3});
  EXPECT_FLOAT_EQ(Scrolled(), 0);
  Scroll(Middle, {0, -2});
  EXPECT_FLOAT_EQ(Scrolled(), 96);
  _view->SetNormalizedPosition(AxisY, 0.25f);
  EXPECT_FLOAT_EQ(Scrolled(), 2250);
}

TEST_F(ScrollViewTest, AMirroredStripFollowsThePointer) {
  _view->Owner().SetLocalScale({-1, 1, 1});
  _view->SetScrolls(AxisX, true);
  _view->SetMovement(ScrollMovement::Unrestricted);
  Drag(Middle, Middle + Vector2(300, 0));
  EXPECT_GT(BoundsOf("content").x, 240);
}

}  // namespace
}  // namespace plumbay
