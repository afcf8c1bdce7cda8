#include "engine/ui/controls/scroll_snap.h"

#include "engine/ui/tests/ui_test.h"

namespace plumbay {
namespace {

constexpr Vector2 Middle{540, 1170};

// Two pages of 1000 side by side behind a view one page wide.
class ScrollSnapTest : public UiTest {
 protected:
  ScrollSnapTest() {
    Build(R"({"name": "view", "components": {
                "RectTransform": {"size": 1000}, "RectMask": {}, "Image": {},
                "ScrollView": {"content": "#pages", "horizontal": true, "vertical": false},
                "ScrollSnap": {"scroll": "#", "page": "#"}}, "children": [
      {"name": "pages", "components": {"RectTransform": {"anchor": "left-stretch", "pivot": [0, 0.5], "size": [2000, 0]}}}]})");
    _snap = Get<ScrollSnap>("view");
    _snap->Configure(2);
    _swiped = _snap->OnPageSwiped.Connect([this](int page) { _pages.push_back(page); });
  }
  float Shown() const { return Get("pages")->AnchoredPosition().x; }
  // A drag that the pager hears, moving the pages by so much on the way.
  void Pull(float units) {
    _snap->OnBeginDrag({});
    Get("pages")->SetAnchoredX(Shown() + units);
    _snap->OnEndDrag({});
  }

  Ref<ScrollSnap> _snap;
  std::vector<int> _pages;
  Connection _swiped;
};

TEST_F(ScrollSnapTest, AnyPullTurnsOnePageAndSnapsInAThirdOfASecond) {
  Pull(-3);
  EXPECT_EQ(_snap->CurrentPage(), 1);
  RunFor(0.2);
  EXPECT_LT(Shown(), -700);
  EXPECT_GT(Shown(), -1000);
  RunFor(ScrollSnap::SnapSeconds - 0.2 + FrameSeconds);
  EXPECT_FLOAT_EQ(Shown(), -1000);
  EXPECT_THAT(_pages, testing::ElementsAre(1));

  // Past the last page nothing turns, and the pages spring back by themselves.
  Pull(-3);
  RunFor(1);
  EXPECT_EQ(_snap->CurrentPage(), 1);
  EXPECT_NEAR(Shown(), -1000, 0.5);
  EXPECT_THAT(_pages, testing::ElementsAre(1));
}

TEST_F(ScrollSnapTest, ADragThatStopsASnapWithoutMovingSnapsBack) {
  Pull(-3);
  RunFor(0.1);
  const float stopped = Shown();
  Pull(0);
  EXPECT_EQ(Shown(), stopped);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(Shown(), -1000);
  // At the end of the pages, too, an interrupted snap is finished.
  Pull(3);
  RunFor(0.1);
  Pull(-5);
  RunFor(0.5);
  EXPECT_EQ(_snap->CurrentPage(), 1);
  EXPECT_FLOAT_EQ(Shown(), -1000);
  EXPECT_THAT(_pages, testing::ElementsAre(1, 0, 1));
}

TEST_F(ScrollSnapTest, ThePointerTurnsPagesBothWaysAndCodeJumps) {
  Drag(Middle, Middle - Vector2(120, 0));
  RunFor(0.5);
  EXPECT_FLOAT_EQ(Shown(), -1000);
  Drag(Middle, Middle + Vector2(120, 0));
  RunFor(0.5);
  EXPECT_FLOAT_EQ(Shown(), 0);
  EXPECT_THAT(_pages, testing::ElementsAre(1, 0));

  _snap->ChangePage(1, false);
  EXPECT_FLOAT_EQ(Shown(), -1000);
  Get("view")->SetWidth(800);
  _snap->OnOrientationChanged();
  EXPECT_FLOAT_EQ(Shown(), -800);
  EXPECT_TRUE(Get<ScrollView>("view")->IsEnabled());
  EXPECT_THAT(_pages, testing::ElementsAre(1, 0));
}

}  // namespace
}  // namespace plumbay
