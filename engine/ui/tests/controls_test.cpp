/*
 * Drives buttons, scroll views and scrollbars with simulated pointer input and checks clicks,
 * colours and positions. Each fixture builds its tree from JSON in its constructor, and the tests
 * look up the parts by name. Where an effect takes time, a test runs frames before it checks.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/tests/ui_test.h"

namespace plumbay {
namespace {

// Rectangles that state no anchors are centred here, since anchors default to the middle of the
// parent.
constexpr Vector2 Middle{540, 1170};

class ButtonTest : public UiTest {
 protected:
  // The button spans x 440 to 640. Its child is centred at x 690, clear of it, so a tap there
  // reaches the button through the child.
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
  // Time stands still, yet the button must go on changing its colours.
  Time::SetScale(0);
  Press(Middle);
  RunFrames(10);
  EXPECT_THAT(PixelAt(Middle), IsColor("#ff0000"));
  EXPECT_TRUE(Input::IsPointerOverInterface());
  // Sliding off before the release cancels the click but leaves the button selected.
  MoveTo({10, 10});
  Release();
  RunFrames(10);
  EXPECT_THAT(PixelAt(Middle), IsColor("#00ff00"));
  EXPECT_EQ(_clicks, 0);

  Tap(Middle + Vector2(150, 0));
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, GroupsAndRaycastersSilenceIt) {
  // The group and the raycaster are switched off in turn, so each has to stop a tap alone. The one
  // click at the end shows that both can be undone.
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
  // The fixture's counter still gets the tap that destroys the canvas; the second tap finds
  // nothing to press.
  Get<Button>("button")->Clicked.Add(_root.Get(), [this] { _root->DestroyNow(); });
  Tap(Middle);
  Tap(Middle);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, FindingByNamePrefersWhatCanBePressed) {
  // The copy shows a button too, but with its raycaster off it cannot be pressed. It is found once
  // the original is at alpha 0, and no longer after moving 2000 aside, off the screen.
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
  // "top-stretch" without a pivot puts the pivot on the content's top edge, so this is 0 at the
  // top and grows to 4000 - 1000 = 3000 at the end.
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

  // At rest the view must neither report nor change the scene. The drag of 5 after that is short
  // enough to count as a click.
  const uint64_t revision = Scene::Revision();
  reports = 0;
  RunFrames(5);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(Scene::Revision(), revision);
  Drag(Middle, Middle + Vector2(0, 5));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheEndsAreElasticOrClamped) {
  // Pulling down by 400 at the top takes the content less than 300 past its end, and then it
  // springs back.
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
  // Already at the top, so scrolling up does nothing. Two steps down give 96, or 48 each. Position
  // 0.25 counts from the bottom: (1 - 0.25) * 3000 = 2250.
  Scroll(Middle, {0, 3});
  EXPECT_FLOAT_EQ(Scrolled(), 0);
  Scroll(Middle, {0, -2});
  EXPECT_FLOAT_EQ(Scrolled(), 96);
  _view->SetNormalizedPosition(AxisY, 0.25f);
  EXPECT_FLOAT_EQ(Scrolled(), 2250);
}

TEST_F(ScrollViewTest, AMirroredStripFollowsThePointer) {
  // Though mirrored, the content must move right with the pointer; its left edge starts at 540 -
  // 500 = 40. It is as wide as the view, so it takes Unrestricted movement to let it go sideways.
  _view->Owner().SetLocalScale({-1, 1, 1});
  _view->SetScrolls(AxisX, true);
  _view->SetMovement(ScrollMovement::Unrestricted);
  Drag(Middle, Middle + Vector2(300, 0));
  EXPECT_GT(BoundsOf("content").x, 240);
}

TEST_F(ScrollViewTest, CodeThatSetsThePositionHearsOfItAtOnceEvenWhileTheViewIsOff) {
  RunFrames();
  std::vector<float> heard;
  const Connection reporting = _view->ValueChanged.Connect([&](Vector2 position) {
    heard.push_back(position.y);
    if (position.y < 0.5f) _view->SetNormalizedPosition(AxisY, 0.5f);  // A handler may set it again.
  });
  // The handler hears 0.25 and sets 0.5, which is not below 0.5, so the nesting ends there. Both
  // are heard before this call returns.
  _view->SetNormalizedPosition({0, 0.25f});
  EXPECT_THAT(heard, testing::ElementsAre(0.25f, 0.5f));
  EXPECT_FLOAT_EQ(Scrolled(), 1500);
  _view->SetEnabled(false);
  _view->SetNormalizedPosition(AxisY, 1);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
  _view->Owner().SetActive(false);
  _view->SetNormalizedPosition(AxisY, 0.75f);
  EXPECT_FLOAT_EQ(Scrolled(), 750);
  RunFrames(3);
  EXPECT_THAT(heard, testing::ElementsAre(0.25f, 0.5f, 1, 0.75f));
}

TEST_F(ScrollViewTest, ANewContentScrollsInPlaceOfTheOld) {
  const Ref<RectTransform> old = Get("content");
  const Ref<RectTransform> other = Instantiate(old, &_view->Owner());
  old->Owner().SetActive(false);
  _view->SetContent(other);
  Drag(Middle, Middle + Vector2(0, 300));
  EXPECT_GT(other->AnchoredPosition().y, 200);
  EXPECT_EQ(old->AnchoredPosition().y, 0);
}

TEST_F(ScrollViewTest, OnlyThePrimaryButtonDragsIt) {
  // The same 300 as a drag with Drag, posted step by step because the button is the secondary one.
  Input::PostPress(Middle, PointerButton::Secondary);
  for (int step = 1; step <= 10; ++step) {
    Input::PostMove(Middle + Vector2(0, 30.0f * step));
    RunFrames();
  }
  Input::PostRelease(Middle + Vector2(0, 300), PointerButton::Secondary);
  RunFrames(3);
  EXPECT_EQ(Scrolled(), 0);
}

// The view of 1000 over 4000 with a bar at its right edge.
class ScrollbarTest : public UiTest {
 protected:
  ScrollbarTest() {
    Build(
        R"({"name": "view", "components": {"RectTransform": {"size": 1000}, "RectMask": {}, "EmptyGraphic": {},
                                             "ScrollView": {"content": "#content", "verticalScrollbar": "#bar"}},
      "children": [
        {"name": "content", "components": {"RectTransform": {"anchor": "top-stretch", "size": [0, 4000]}}},
        {"name": "bar", "components": {"RectTransform": {"anchor": "right-stretch", "size": [40, 0]}, "Image": {},
                                       "Scrollbar": {"handle": "#handle"}},
         "children": [{"name": "handle", "components": {"RectTransform": {"anchor": "stretch"}, "Image": {}}}]}]})");
    _view = Get<ScrollView>("view");
    _bar = Get<Scrollbar>("bar");
    RunFrames();
  }
  float Scrolled() const { return Get("content")->AnchoredPosition().y; }

  Ref<ScrollView> _view;
  Ref<Scrollbar> _bar;
};

TEST_F(ScrollbarTest, TheHandleShowsTheShareInViewAndWhereItIs) {
  const Rect view = BoundsOf("view");
  // 1000 of 4000 is 0.25, so the handle is 250 high and at the top starts 750 up. Its x is 1000 -
  // 40 = 960.
  EXPECT_FLOAT_EQ(_bar->HandleSize(), 0.25f);
  EXPECT_THAT(BoundsOf("handle"), IsRect(view.x + 960, view.y + 750, 40, 250));
  _view->SetNormalizedPosition(AxisY, 0);
  RunFrames();
  EXPECT_THAT(BoundsOf("handle"), IsRect(view.x + 960, view.y, 40, 250));
}

TEST_F(ScrollbarTest, DraggingTheHandleOrPressingTheTrackMovesTheContent) {
  const Vector2 handle = BoundsOf("handle").Center();
  // The handle can travel 1000 - 250 = 750, so 375 is half of that: value 0.5, content at 1500.
  Drag(handle, handle - Vector2(0, 375));
  EXPECT_NEAR(Scrolled(), 1500, 1);
  EXPECT_NEAR(_bar->Value(), 0.5f, 0.001f);
  EXPECT_EQ(_view->Velocity(), Vector2(0));
  // A handle centred 50 above the bottom would stick out of the track, so it stops at the end.
  Tap(BoundsOf("view").Min() + Vector2(980, 50));
  EXPECT_NEAR(Scrolled(), 3000, 1);
}

}  // namespace
}  // namespace plumbay
