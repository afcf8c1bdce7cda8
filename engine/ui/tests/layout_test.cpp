/*
 * Checks where rectangles and layout groups put things, and how little is laid out again after a
 * change. The tests build a tree from JSON, alter it through its components, run frames or rebuild
 * at once, and compare bounds in screen units, measured from the bottom left of a 1080 by 2340
 * screen. Three of them add a counting row in code to learn whether a change reached it. Where a
 * test loops over a table of changes, the state carries over from one case to the next, so the
 * order of the cases matters.
 */
#include <functional>

#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/tests/ui_test.h"
#include "engine/ui/text/text.h"

namespace plumbay {
namespace {

using RectangleTest = UiTest;
using LayoutTest = UiTest;

// Counts how often the row is laid out.
class CountedRow : public HorizontalLayoutGroup {
 public:
  int Arranged = 0;

  // Arranging is done one axis at a time, so counting the horizontal call alone makes one pass
  // count as one. The base call must stay, or the children would not be placed.
  void Arrange(Axis axis) override {
    Arranged += axis == AxisX ? 1 : 0;
    HorizontalLayoutGroup::Arrange(axis);
  }
};

// Two insets are horizontal and vertical: the bar is 1080 - 2 * 20 = 1040 wide and starts at 2340
// - 40 - 100 = 2200. Four are left, top, right and bottom, so the panel starts at (1, 4) and
// measures 1076 by 2334. The cover fills it through a parent that names no rectangle.
TEST_F(RectangleTest, TemplatesPlaceByAnchorsAndInsetsAndClonesLieOnTheirOriginals) {
  Build(R"(
    {"name": "bar", "components": {"RectTransform": {"anchor": "top-stretch", "size": [0, 100], "insets": [20, 40]}}},
    {"name": "corner", "components": {"RectTransform": {"anchor": "bottom-right", "size": 50, "insets": 10}}},
    {"name": "panel", "components": {"RectTransform": {"anchor": "stretch", "insets": [1, 2, 3, 4]}},
     "children": [{"name": "plain", "children": [{"name": "cover", "components": {"Image": {}}}]}]})");
  EXPECT_THAT(BoundsOf("bar"), IsRect(20, 2200, 1040, 100));
  EXPECT_THAT(BoundsOf("corner"), IsRect(1020, 10, 50, 50));
  EXPECT_THAT(BoundsOf("cover"), IsRect(1, 4, 1076, 2334));
  EXPECT_THAT(ScreenSpace::BoundsOf(*Instantiate(Get("bar"), _root)), IsRect(20, 2200, 1040, 100));
}

TEST_F(RectangleTest, ChangesReachInactiveChildrenAtOnceAndTheObjectsPositionIsFollowed) {
  Build(
      R"({"name": "outer", "components": {"RectTransform": {"anchor": "bottom-left", "size": 200}}, "children": [
    {"name": "inner", "active": false, "components": {"RectTransform": {"anchor": "stretch", "insets": 10}}}]})");
  int changes = 0;
  const Connection watching = Get("inner")->SizeChanged.Connect([&] { ++changes; });

  // The top edge lies 40 below the screen's, so the bottom is at 2340 - 40 - 300 = 2000, and the
  // inset of 10 puts the inner one at 2010. No frame is run before reading. The move that follows
  // alters no size, so the count stays at one.
  Get("outer")->PlaceFromEdge(Edge::Top, 40, 300);
  EXPECT_THAT(BoundsOf("inner"), IsRect(10, 2010, 180, 280));
  Get("outer")->SetAnchoredX(5);
  EXPECT_EQ(changes, 1);

  // The right inset grows from 10 to 30, leaving 200 - 10 - 30 = 160 of width, while the left edge
  // stays at 5 + 10 = 15.
  Get("inner")->SetOffsetMax({-30, -10});
  EXPECT_THAT(BoundsOf("inner"), IsRect(15, 2010, 160, 280));

  Get("outer")->Owner().SetPosition({100, 100, 0});
  Get("outer")->SetWidth(400);
  EXPECT_THAT(BoundsOf("outer"), IsRect(100, 100, 400, 300));
}

// Padding and one gap take 40 of the row; the inactive and the ignored child take no gap. At 60
// only 20 is left, so a keeps its minimum of 50 and b gets nothing. At 190 the 150 left is halfway
// from the minimums (50 in all) to the preferred sizes (250), giving 100 and 50. At 690 the
// surplus of 400 is split 1 to 3, giving 250 and 400.
TEST_F(LayoutTest, ARowGivesMinimumsThenPreferredSizesThenSharesTheRest) {
  Build(R"({"name": "row", "components": {"RectTransform": {"anchor": "bottom-left", "size": [0, 100]},
                                          "HorizontalLayoutGroup": {"padding": 10, "spacing": 20, "align": "Left"}},
    "children": [
      {"name": "a", "components": {"LayoutElement": {"minWidth": 50, "preferredWidth": 150, "flexibleWidth": 1}}},
      {"name": "off", "active": false, "components": {"RectTransform": {"size": 500}}},
      {"name": "free", "components": {"LayoutElement": {"ignoreLayout": true}}},
      {"name": "b", "components": {"RectTransform": {"size": [100, 40]}, "LayoutElement": {"flexibleWidth": 3}}}]})");
  // The case of 290 follows the widest one on purpose of order: b must return to the 100 it
  // prefers, not hold on to the 400 it was just given.
  const struct {
    float Row, A, B;
  } cases[] = {{60, 50, 0}, {190, 100, 50}, {690, 250, 400}, {290, 150, 100}};
  for (const auto& [row, a, b] : cases) {
    Get("row")->SetWidth(row);
    Layout::RebuildNow(*Get("row"));
    EXPECT_FLOAT_EQ(Get("a")->Width(), a) << row;
    EXPECT_THAT(BoundsOf("b"), IsRect(30 + a, 30, b, 40)) << row;
    EXPECT_THAT(BoundsOf("free"), IsRect(0, 0, row, 100));
  }
}

// What a asks for is fixed by its own LayoutElement, so changes to the mark inside it must not
// reach the row. Sizing a by hand does reach it, and the row restores the width of 80, which keeps
// b where it was.
TEST_F(LayoutTest, AGroupIsLaidOutAgainOnlyWhenAChildAsksForOtherRoomOrComesOrGoes) {
  Build(R"({"name": "row", "components": {"RectTransform": {"anchor": "bottom-left", "size": [300, 50]}},
    "children": [
      {"name": "a", "components": {"LayoutElement": {"preferredWidth": 50}},
       "children": [{"name": "mark", "components": {"RectTransform": {"size": 10}, "Image": {}}}]},
      {"name": "b", "components": {"LayoutElement": {"preferredWidth": 50}}}]})");
  const Ref<CountedRow> row = Get("row")->Owner().AddComponent<CountedRow>();
  RunFrames();
  SceneObject& a = Get("a")->Owner();
  const auto element = Get<LayoutElement>("a");
  const struct {
    const char* Change;
    std::function<void()> Make;
    bool LaysOutTheRow;
    float BAt;
  } cases[] = {
      {"hides what is inside a", [&] { Get("mark")->Owner().SetActive(false); }, false, 50},
      {"shows it again", [&] { Get("mark")->Owner().SetActive(true); }, false, 50},
      {"resizes what is inside a", [&] { Get("mark")->SetWidth(30); }, false, 50},
      {"widens a", [&] { element->SetPreferredWidth(80); }, true, 80},
      {"sizes a by hand", [&] { Get("a")->SetWidth(10); }, true, 80},
      {"leaves a out", [&] { element->SetIgnoresLayout(true); }, true, 0},
      {"takes it in again", [&] { element->SetIgnoresLayout(false); }, true, 80},
      {"hides a", [&] { a.SetActive(false); }, true, 0},
      {"shows a", [&] { a.SetActive(true); }, true, 80},
  };
  for (const auto& [change, make, laysOut, bAt] : cases) {
    // Read after the previous case has run its frames, so only the present change can raise the
    // count.
    const int before = row->Arranged;
    make();
    RunFrames();
    EXPECT_EQ(row->Arranged > before, laysOut) << change;
    EXPECT_FLOAT_EQ(BoundsOf("b").x, bAt) << change;
  }
}

// The two rows share the column's height of 200, and the square picture takes the smaller side of
// a. Widening a to 80 gives 80, within a height of 100. Shortening the column to 100 leaves 50 for
// each row, so the picture shrinks to 50. Hiding the bottom row returns the full 100 to the top
// one, and the width of 80 decides again.
TEST_F(LayoutTest, OfATreeOnlyWhatAChangeReachesIsLaidOutAgain) {
  Build(R"({"name": "column", "components": {"RectTransform": {"anchor": "bottom-left", "size": [300, 200]},
      "VerticalLayoutGroup": {"expandWidth": true, "expandHeight": true}},
    "children": [
      {"name": "top", "components": {"RectTransform": {}}, "children": [{"name": "a", "components": {"LayoutElement": {"preferredWidth": 50}},
        "children": [{"name": "picture", "components": {"AspectRatioFitter": {"ratio": 1}}}]}]},
      {"name": "bottom", "components": {"RectTransform": {}}, "children": [{"name": "b", "components": {"LayoutElement": {"preferredWidth": 50}}}]}]})");
  std::vector<Ref<CountedRow>> rows;
  for (const char* row : {"top", "bottom"}) {
    rows.push_back(Get(row)->Owner().AddComponent<CountedRow>());
    // Makes a as tall as its row; without this the picture would not follow the column's height.
    rows.back()->SetExpandsChildren(AxisY, true);
  }
  RunFrames();
  const struct {
    const char* Change;
    std::function<void()> Make;
    bool LaysOutTop, LaysOutBottom;
    float Picture;  // Its side, fitted into a.
  } cases[] = {
      {"widens a", [&] { Get<LayoutElement>("a")->SetPreferredWidth(80); }, true, false, 80},
      {"shortens the column", [&] { Get("column")->SetHeight(100); }, true, true, 50},
      {"hides the bottom row", [&] { Get("bottom")->Owner().SetActive(false); }, true, false, 80},
  };
  for (const auto& [change, make, top, bottom, picture] : cases) {
    const int topBefore = rows[0]->Arranged, bottomBefore = rows[1]->Arranged;
    make();
    RunFrames();
    EXPECT_EQ(rows[0]->Arranged > topBefore, top) << change;
    EXPECT_EQ(rows[1]->Arranged > bottomBefore, bottom) << change;
    EXPECT_FLOAT_EQ(Get("picture")->Width(), picture) << change;
    EXPECT_FLOAT_EQ(Get("picture")->Height(), picture) << change;
  }
}

// Switching a page off and on is no reason by itself to lay it out, as the first case shows.
// Changes made while it is off must be remembered until it returns, but only those that alter what
// the row's children ask for.
TEST_F(LayoutTest, ASwitchedOnPageIsLaidOutAgainOnlyWhereItChangedWhileOff) {
  Build(R"({"name": "list", "components": {"RectTransform": {"anchor": "bottom-left", "size": [300, 50]},
      "HorizontalLayoutGroup": {"expandWidth": true, "expandHeight": true}},
    "children": [{"name": "page", "children": [{"name": "row", "components": {"RectTransform": {"anchor": "stretch"}},
      "children": [
        {"name": "a", "components": {"LayoutElement": {"preferredWidth": 50}}, "children": [{"name": "label", "components": {"Text": {"text": "1"}}}]},
        {"name": "b", "components": {"LayoutElement": {"preferredWidth": 50}}}]}]}]})");
  const Ref<CountedRow> row = Get("row")->Owner().AddComponent<CountedRow>();
  RunFrames();
  SceneObject& page = Get("page")->Owner();
  const struct {
    const char* WhileOff;
    std::function<void()> Make;
    bool LaysOutTheRow;
    float BAt;
  } cases[] = {
      {"nothing", [] {}, false, 50},
      {"a widens", [&] { Get<LayoutElement>("a")->SetPreferredWidth(80); }, true, 80},
      {"a is hidden", [&] { Get("a")->Owner().SetActive(false); }, true, 0},
      {"a is shown", [&] { Get("a")->Owner().SetActive(true); }, true, 80},
      {"what is inside a is hidden", [&] { Get("label")->Owner().SetActive(false); }, false, 80},
      {"a leaves the layout", [&] { Get<LayoutElement>("a")->SetIgnoresLayout(true); }, true, 0},
  };
  for (const auto& [change, make, laysOut, bAt] : cases) {
    page.SetActive(false);
    RunFrames();
    const int before = row->Arranged;
    make();
    page.SetActive(true);
    RunFrames();
    EXPECT_EQ(row->Arranged > before, laysOut) << change;
    EXPECT_FLOAT_EQ(BoundsOf("b").x, bAt) << change;
  }
}

// The column hangs from the top, centred, so its left edge is at (1080 - 200) / 2 = 440 and it
// grows downwards. The tail therefore sits below the paragraph, and at 2340 - 30 = 2310 once it is
// the first child.
TEST_F(LayoutTest, AFittedColumnFollowsItsTextAndChildrenWithinTheFrame) {
  Build(R"({"name": "column", "components": {"RectTransform": {"anchor": "top", "size": [200, 0]},
      "VerticalLayoutGroup": {"expandWidth": true}, "ContentSizeFitter": {"height": "Preferred"}},
    "children": [{"name": "text", "components": {"Text": {"text": "Short"}}},
                 {"name": "tail", "components": {"RectTransform": {"size": 30}}}]})");
  const float line = Get("text")->Height();
  EXPECT_NEAR(Get("column")->Height(), line + 30, 0.01);

  Get<Text>("text")->SetText("A sentence that is far too long to stay on one line");
  RunFrames();
  const float paragraph = Get("text")->Height();
  EXPECT_GT(paragraph, line * 1.9f);
  EXPECT_THAT(BoundsOf("tail"), IsRect(440, 2340 - paragraph - 30, 200, 30));

  Get("tail")->Owner().SetAsFirstSibling();
  RunFrames();
  EXPECT_THAT(BoundsOf("tail"), IsRect(440, 2310, 200, 30));
  Get("tail")->Owner().SetActive(false);
  RunFrames();
  EXPECT_NEAR(Get("column")->Height(), paragraph, 0.01);

  // A preferred height set on a LayoutElement wins over the one the text works out for itself.
  Get("text")->Owner().AddComponent<LayoutElement>()->SetPreferredHeight(7);
  RunFrames();
  EXPECT_FLOAT_EQ(Get("column")->Height(), 7);
}

// Three cells and two gaps fill the width exactly, 3 * 70 + 2 * 10 = 230, so the fourth starts a
// second line and the height is 2 * 50 + 10 = 110. With three rows filled upwards from the bottom
// left, the fourth starts a second column at 70 + 10 = 80, and the height is 3 * 50 + 2 * 10 =
// 170.
TEST_F(LayoutTest, AGridWrapsToItsWidthOrItsCount) {
  Build(R"({"name": "grid", "components": {"RectTransform": {"anchor": "bottom-left", "size": [230, 0]},
      "GridLayoutGroup": {"cellSize": [70, 50], "spacing": 10}, "ContentSizeFitter": {"height": "Preferred"}},
    "children": [{"components": {"Image": {}}}, {"components": {"Image": {}}}, {"components": {"Image": {}}},
                 {"name": "fourth", "components": {"Image": {}}}]})");
  EXPECT_THAT(BoundsOf("fourth"), IsRect(0, 0, 70, 50));
  EXPECT_FLOAT_EQ(Get("grid")->Height(), 110);

  Get<GridLayoutGroup>("grid")->SetConstraint(GridConstraint::Rows, 3);
  Get<GridLayoutGroup>("grid")->SetStartAxis(AxisY);
  Get<GridLayoutGroup>("grid")->SetStartCorner(GridCorner::BottomLeft);
  RunFrames();
  EXPECT_THAT(BoundsOf("fourth"), IsRect(80, 0, 70, 50));
  EXPECT_FLOAT_EQ(Get("grid")->Height(), 170);
}

// The ratio is width over height, and the picture is the largest such shape inside its parent,
// centred: 400 by 200 in the square, then 200 by 100 when the height is the tighter side.
TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
  Build(R"({"name": "frame", "components": {"RectTransform": {"anchor": "bottom-left", "size": 400}},
    "children": [{"name": "picture", "components": {"AspectRatioFitter": {"ratio": 2}}}]})");
  EXPECT_THAT(BoundsOf("picture"), IsRect(0, 100, 400, 200));
  Get("frame")->SetHeight(100);
  RunFrames();
  EXPECT_THAT(BoundsOf("picture"), IsRect(100, 0, 200, 100));
}

}  // namespace
}  // namespace plumbay
