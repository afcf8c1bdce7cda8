/*
 * Scrolls a list that keeps rows only around its viewport, and checks which rows exist, how far
 * the list has moved and how high the padder above the rows is. The fixture is itself the data
 * provider: it writes a small scene to disk, loads it, and fills each row with its index, so Rows
 * can tell what is shown. Bind hands the provider and the row factory to the list, and has to be
 * called again whenever the number of rows changes. Other tests cover drags passed on to the strip
 * of pages behind the list, and the pool that the rows come from.
 */
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/register_types.h"
#include "modules/awards/ui/pages_viewer.h"
#include "modules/awards/ui/register_types.h"
#include "modules/awards/ui/rows_pool_factory.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

// A row that remembers which index it was last filled with; -1 means it has not been filled yet.
class TestRow : public AScrollerRowItem {
 public:
  static void Describe(TypeBuilder<TestRow>& type) { type.Base<AScrollerRowItem>(); }
  int Index = -1;
};

// Rows of 100 in a viewport of 500, and a strip of pages behind it for the drags that go sideways.
class ScrollerTest : public RenderTest, public IScrollerDataProvider {
 protected:
  ScrollerTest() {
    RegisterUiTypes();
    RegisterAwardsUiTypes();
    // The scene names these components as text, so their types must be registered before it is
    // loaded.
    RegisterTypes<TestRow>();
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of the statement, so the whole scene is on
    // disk before the folder is added.
    std::ofstream(folder / "list.json") << R"({
      "components": {"Canvas": {}},
      "children": [
        {"name": "Strip", "components": {"RectTransform": {"anchor": "stretch"}, "EmptyGraphic": {},
           "ScrollView": {"content": "#Pages", "horizontal": true, "vertical": false}, "AwardsDragListener": {}},
         "children": [{"name": "Pages", "components": {"RectTransform": {"anchor": "stretch"}}}]},
        {"name": "Viewport", "components": {
           "RectTransform": {"size": [600, 500]}, "EmptyGraphic": {}, "RectMask": {},
           "MirelScrollV2": {"content": "#Content", "scrollSensitivity": 100}},
         "children": [{"name": "Content", "components": {
           "RectTransform": {"anchor": "top-stretch", "pivot": [0.5, 1]},
           "VerticalLayoutGroup": {"expandWidth": true, "expandHeight": false}}}]},
        {"name": "Templates", "active": false, "children": [
          {"name": "Row", "components": {"RectTransform": {"size": [0, 100]}, "TestRow": {"objectType": "row"}}}]}
      ]})";
    Assets::AddFolder(folder);
    _root = Instantiate(Assets::Load<SceneObject>("list"));
    _list = _root->FindDescendant("Viewport")->GetComponent<MirelScrollV2>();
    _template = _root->FindDescendant("Row")->GetComponent<TestRow>();
    _factory.InitializeFactory(this);
    RunFrames();
  }

  int GetCount() override { return _count; }
  // One template serves every index, which lets any free row be used for any place in the list.
  Ref<AScrollerRowItem> GetItemReference(int /*index*/) override { return _template; }
  void FillItem(AScrollerRowItem& item, int index) override {
    // Holds because all rows are made from the TestRow template.
    static_cast<TestRow&>(item).Index = index;
    item.SetHeight(100);
  }

  void Bind() {
    _list->UpdateScroll(this, &_factory);
    RunFrames();
  }

  // Zero at the top, and growing as the list is scrolled down.
  float Offset() const { return _list->Content().AnchoredPosition().y; }
  Vector2 Centre() const { return ScreenSpace::BoundsOf(_list->Viewport()).Center(); }

  // The indices of the rows that exist, in the content's order.
  std::vector<int> Rows() const {
    std::vector<int> rows;
    // Inactive objects are left out of this search, so rows waiting in the pool do not count.
    for (const Ref<TestRow>& row : _list->Content().GetComponentsInChildren<TestRow>())
      rows.push_back(row->Index);
    return rows;
  }

  // Both ends are included: Range(0, 5) has six numbers.
  static std::vector<int> Range(int first, int last) {
    std::vector<int> range;
    for (int i = first; i <= last; ++i) range.push_back(i);
    return range;
  }

  Ref<SceneObject> _root;
  Ref<MirelScrollV2> _list;
  Ref<TestRow> _template;
  AwardsRowsPoolFactory _factory;
  int _count = 50;
};

TEST_F(ScrollerTest, StepsDownTheListKeepOnlyTheRowsNearTheViewport) {
  for (const bool byWheel : {true, false}) {
    Bind();
    _list->ResetScrollPosition();
    RunFrames();
    // Rows 0 to 4 fill the viewport of 500, and one more waits below it.
    EXPECT_EQ(Rows(), Range(0, 5));
    for (int step = 0; step < 10; ++step) {
      if (byWheel) {
        // One notch at a scroll sensitivity of 100 moves the list by exactly one row.
        Scroll(Centre(), {0, -1});
      } else {
        // The first move starts the drag, which follows the pointer from there. Held still before the
        // release, so that the list does not coast on.
        Press(Centre());
        // The pointer travels 125 in steps of 25. The first step only starts the drag, so the list
        // follows for 100, the same as one notch.
        for (int i = 1; i <= 5; ++i) MoveTo(Centre() + Vector2(0, 25 * i));
        RunFrames(60);
        Release();
      }
      RunFrames();
    }
    EXPECT_NEAR(Offset(), 1000, 0.5f) << byWheel;
    // At 1000 the viewport shows rows 10 to 14; two are kept above and one below. The padder
    // stands for the eight hidden rows, and 800 with eight rows of 100 gives the 1600 below.
    EXPECT_EQ(Rows(), Range(8, 15)) << byWheel;
    EXPECT_FLOAT_EQ(_list->TopPadderHeight(), 800) << byWheel;
    EXPECT_FLOAT_EQ(_list->GetContentHeight(), 1600) << byWheel;
  }
}

TEST_F(ScrollerTest, AJumpHidesRowsOnlyDownToTheLastShownOne) {
  Bind();
  _list->SetContentAnchoredPosition({0, 1000});
  // Before the jump rows 0 to 5 existed. The jump hides rows 0 to 4 and keeps 5, so the padder is
  // 500 and more rows stay than after single steps.
  EXPECT_EQ(Rows(), Range(5, 15));
  EXPECT_FLOAT_EQ(_list->TopPadderHeight(), 500);
  EXPECT_FLOAT_EQ(_list->GetContentHeight(), 1600);

  // Back up: rows below the viewport go, rows above it come back.
  _list->SetContentAnchoredPosition({0, 300});
  // At 300 the viewport shows rows 3 to 7. Rows 0 and 1 stay hidden, which makes the padder 200.
  EXPECT_EQ(Rows(), Range(2, 9));
  EXPECT_FLOAT_EQ(_list->TopPadderHeight(), 200);
}

TEST_F(ScrollerTest, ARebindKeepsTheOffsetAndFillsFromTheTop) {
  Bind();
  _list->SetContentAnchoredPosition({0, 400});
  _count = 20;
  Bind();
  EXPECT_NEAR(Offset(), 400, 0.01f);
  // The viewport now ends at 900, so rows from the very top down to 9 are made, and none is
  // replaced by the padder.
  EXPECT_EQ(Rows(), Range(0, 9));
  EXPECT_FLOAT_EQ(_list->TopPadderHeight(), 0);
  // Ten rows were made for the first binding; the second used them again.
  EXPECT_EQ(
      _root->FindDescendant("Content")->GetComponentsInChildren<TestRow>(Search::IncludeInactive).size(),
      10u);

  _count = 3;
  Bind();
  _list->ResetScrollPosition();
  RunFrames();
  // Three rows are shorter than the viewport: all of them exist, and the offset can only be 0.
  EXPECT_EQ(Rows(), Range(0, 2));
  EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollerTest, AFlungListSlowsDownAndStopsAtItsEnds) {
  _count = 12;
  Bind();
  Drag(Centre(), Centre() + Vector2(0, 300), 3);
  RunFrames();
  EXPECT_GT(_list->Velocity().y, 1000);
  // The pointer is up by now, so any further movement comes from the list's own speed.
  const float released = Offset();
  RunFrames(3);
  EXPECT_GT(Offset(), released);
  EXPECT_TRUE(RunUntil([this] { return _list->Velocity().y == 0; }, 20));
  // Twelve rows of 100 in a viewport of 500: the last row's bottom is the end.
  EXPECT_NEAR(Offset(), 700, 0.01f);
  EXPECT_EQ(Rows().back(), 11);

  // Far more than the way back to the top, so the list is pulled past its end and has to return to
  // 0.
  Drag(Centre(), Centre() - Vector2(0, 2000), 3);
  EXPECT_TRUE(RunUntil([this] { return _list->Velocity().y == 0; }, 20));
  EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(ScrollerTest, ASidewaysDragMovesTheParentStripAndLeavesTheListStill) {
  Bind();
  const Ref<AwardsDragListener> listener = _root->FindDescendant("Strip")->GetComponent<AwardsDragListener>();
  std::vector<float> heard;
  const Connection started =
      listener->DragStarted.Connect([&](Vector2 movement) { heard.push_back(movement.x); });
  _list->SetParentCompoments(_root->FindDescendant("Strip")->GetComponent<ScrollView>(), listener);
  const Ref<RectTransform> pages = _root->FindDescendant("Pages")->GetComponent<RectTransform>();
  const float pagesBefore = pages->AnchoredPosition().x;

  Press(Centre());
  // More sideways than upright, which settles the direction for the whole drag: the strip moves
  // and the list does not.
  MoveTo(Centre() + Vector2(-60, 20));
  MoveTo(Centre() + Vector2(-120, 30));
  EXPECT_LT(pages->AnchoredPosition().x, pagesBefore);
  Release();
  RunFrames(2);
  EXPECT_TRUE(_list->IsHorizontal());
  EXPECT_FLOAT_EQ(_list->Velocity().y, 0);
  EXPECT_FLOAT_EQ(Offset(), 0);
  // Two moves, but the start of the drag is told once, with a movement to the left.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_LT(heard[0], 0);

  // Without parents the same drag goes nowhere.
  _list->SetParentCompomentsNull();
  Drag(Centre(), Centre() + Vector2(-120, 30));
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollerTest, APoolThatMayNotGrowHandsOutNothingOnceAllAreInUse) {
  Pooling<AScrollerRowItem> pool;
  pool.CreateMoreIfNeeded = false;
  pool.Initialize(_template, _root, 2);
  const Ref<AScrollerRowItem> first = pool.Collect(), second = pool.Collect();
  ASSERT_TRUE(first && second);
  // Both rows are out and the pool may not make a third, so the answer is null.
  EXPECT_FALSE(pool.Collect());
  pool.Release(second);
  // Released a second time on purpose: the row must not be listed twice as free.
  pool.Release(second);
  pool.Release(first);
  EXPECT_FALSE(second->Owner().IsActiveSelf());
  // The order is that in which the rows were made, not that in which they came back, so Collect
  // hands out the first again.
  EXPECT_EQ(pool.GetAllWithState(false), (std::vector{first, second}));
  EXPECT_EQ(pool.Collect(), first);
  EXPECT_EQ(pool.GetAllWithState(true), std::vector{first});
}

}  // namespace
}  // namespace plumbay
