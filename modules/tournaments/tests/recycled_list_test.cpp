/*
 * Checks a scrolling list that keeps rows in use only for the entries in or just beyond its
 * viewport, first alone and then as one of two pages in a sideways pager. The fixtures write a
 * small page as JSON into the test's folder, load it as an asset and fill the list with numbers.
 * The tests then move the content or drag across it, and read back which indices have rows, where
 * those stand and what they show. The component types have to be registered before the page is
 * loaded, because its JSON names them.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/register_types.h"
#include "modules/tournaments/settings/server_link.h"
#include "modules/tournaments/ui/list/data_list_adapter.h"
#include "modules/tournaments/ui/list/inner_scroll_rect.h"
#include "tests/render_support/render_test.h"

namespace plumbay {

class NumberRow : public ListItem {
 public:
  static void Describe(TypeBuilder<NumberRow>& type) { type.Base<ListItem>(); }
  // No fill produces -1, so a row that was made but never filled can be told apart.
  int Shown = -1;
};

// Shows each number, and counts the rows it fills.
class NumberList : public DataListAdapter<int, NumberRow> {
 public:
  static void Describe(TypeBuilder<NumberList>& type) { type.Base<DataListAdapter<int, NumberRow>>(); }

  // Counts the call before looking the entry up, so `Filled` includes a call for a row without an
  // entry, which keeps the number it showed.
  void SetItemContent(const Ref<ListItem>& item) override {
    ++Filled;
    if (const int* number = ItemOf(*item)) item.As<NumberRow>()->Shown = *number;
  }
  // Each entry is ten times its index, so entry 85 shows 850 and not 85. `Filled` runs on across
  // fills, and a test that counts sets it to 0 first.
  void Fill(int count, bool resetScroll = false) {
    auto numbers = std::make_shared<std::vector<int>>();
    for (int number = 0; number < count; ++number) numbers->push_back(number * 10);
    SetData(std::move(numbers), resetScroll);
  }
  int Filled = 0;
};

namespace {

using testing::ElementsAre;

constexpr float RowHeight = 100;

// The content's name and the references to it derive from `name`, so two lists can share a page,
// while both take their rows from the one template. Clamped movement without inertia leaves the
// scroll position to the drag alone. Doubled braces are fmt's escape for single ones.
std::string ListJson(std::string_view name, float viewportHeight) {
  return fmt::format(R"({{"name": "{0}", "components": {{
      "RectTransform": {{"size": [1000, {1}]}}, "RectMask": {{}}, "Image": {{}},
      "InnerScrollRect": {{"content": "#{0}Content", "movement": "Clamped", "inertia": false}},
      "RecycledListView": {{"viewportTransform": "#", "contentTransform": "#{0}Content", "scrollRect": "#"}},
      "NumberList": {{"template": "#Row", "itemsContainer": "#{0}Content", "listView": "#", "listScrollRect": "#"}}}},
    "children": [{{"name": "{0}Content", "components": {{"RectTransform": {{"anchor": "top-stretch", "pivot": [0.5, 1]}}}}}}]}})",
                     name, viewportHeight);
}

class RecycledListTest : public RenderTest {
 protected:
  RecycledListTest() {
    RegisterUiTypes();
    RegisterTournamentsTypes();
    RegisterTypes<NumberRow, NumberList>();
  }

  // The rows' template, inactive, beside the given objects on a canvas.
  Ref<SceneObject> Build(const std::string& children) {
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    // `children` follows the template and a comma, so it must hold at least one object. The
    // template stands outside the lists' contents, which keeps it out of RowsMade.
    std::ofstream(folder / "page.json") << R"({"components": {"Canvas": {}}, "children": [
      {"name": "Row", "active": false, "components": {
        "RectTransform": {"anchor": "top-stretch", "pivot": [0.5, 1], "size": [0, 100]}, "NumberRow": {}}},)"
                                        << children << "]}";
    Assets::AddFolder(folder);
    _root = Instantiate(Assets::Load<SceneObject>("page"));
    RunFrames();
    return _root;
  }
  Ref<NumberList> MakeList(float viewportHeight, int count) {
    Build(ListJson("list", viewportHeight));
    _list = _root->Find("list")->GetComponent<NumberList>();
    _list->Fill(count);
    return _list;
  }
  RecycledListView& View() const { return *_list->ListView(); }
  void ScrollTo(float position) {
    _root->Find("list/listContent")->GetComponent<RectTransform>()->SetAnchoredY(position);
    // Updates the rows at once, so a test can read them without running a frame.
    View().TryUpdateView();
  }
  std::vector<int> Indices() const {
    std::vector<int> indices;
    for (const auto& [index, row] : _list->ItemViews()) indices.push_back(index);
    return indices;
  }
  // Only for an index that has a row now, since `at` fails for others. Y falls on the way down:
  // row 3 at rest is at -300.
  float RowY(int index) const { return _list->ItemViews().at(index)->Rectangle().AnchoredPosition().y; }
  // Counts the rows in use and those kept for reuse alike, so an unchanged count shows that none
  // was made.
  size_t RowsMade() const { return _root->Find("list/listContent")->Children().size(); }

  Ref<SceneObject> _root;
  Ref<NumberList> _list;
};

TEST_F(RecycledListTest, OnlyTheRowsInViewAndFiveUnitsBeyondExistAndAreReused) {
  MakeList(550, 100);
  EXPECT_THAT(Indices(), ElementsAre(0, 1, 2, 3, 4, 5));
  // The range in use is now 995 to 1555, the 550 of the viewport with 5 on either side. Row 9 ends
  // at 1000 and row 15 begins at 1500, so both are in it.
  ScrollTo(1000);
  EXPECT_THAT(Indices(), ElementsAre(9, 10, 11, 12, 13, 14, 15));
  for (const int index : Indices()) {
    const Ref<NumberRow> row = _list->ItemViews().at(index).As<NumberRow>();
    EXPECT_EQ(row->Position(), index);
    EXPECT_EQ(row->Shown, index * 10);
    EXPECT_FLOAT_EQ(RowY(index), -RowHeight * static_cast<float>(index));
  }

  // One row leaves at the top and comes back at the bottom, and only it is filled.
  const Ref<ListItem> ninth = _list->ItemViews().at(9);
  _list->Filled = 0;
  ScrollTo(1100);
  EXPECT_THAT(Indices(), ElementsAre(10, 11, 12, 13, 14, 15, 16));
  EXPECT_EQ(_list->Filled, 1);
  EXPECT_EQ(_list->ItemViews().at(16), ninth);

  // A far jump shares no row with the range before it: all are refilled, none is made.
  const size_t made = RowsMade();
  ScrollTo(8000);
  EXPECT_THAT(Indices(), ElementsAre(79, 80, 81, 82, 83, 84, 85));
  EXPECT_EQ(RowsMade(), made);
  EXPECT_EQ(_list->ItemViews().at(85).As<NumberRow>()->Shown, 850);

  // Fewer entries recycle rows; none at all leaves none in use.
  _list->Fill(3, true);
  EXPECT_THAT(Indices(), ElementsAre(0, 1, 2));
  _list->Fill(0);
  EXPECT_TRUE(Indices().empty());
  EXPECT_EQ(RowsMade(), made);
  // The content is 8 higher than its rows, even with no rows.
  EXPECT_FLOAT_EQ(_root->Find("list/listContent")->GetComponent<RectTransform>()->SizeDelta().y, 8);
}

TEST_F(RecycledListTest, IndexGeometryClampsAlsoForListsShorterThanTheirViewport) {
  MakeList(500, 30);  // Content 3008 high.
  // The viewport of 500 holds five rows, so two stand above the centred one. Centring entry 3 thus
  // puts entry 1 at the top, with the content at 100.
  EXPECT_EQ(View().EntriesShiftToCenter(), 2);
  _list->ForceScrollToIndexCentered(3);
  EXPECT_NEAR(_root->Find("list/listContent")->GetComponent<RectTransform>()->AnchoredPosition().y, 100,
              0.05);
  // Entry 0 ends at 100, within the five units kept above the view.
  EXPECT_EQ(Indices().front(), 0);
  // Nothing stands above entry 0 to centre it with, so the scroll stops at the top, which is 1 in
  // normalized terms; 0 is the bottom.
  _list->ForceScrollToIndexCentered(0);
  EXPECT_FLOAT_EQ(View().Scroll()->NormalizedPosition().y, 1);
  EXPECT_FLOAT_EQ(View().GetNormalizedPosForIndex(100).y, 0);
  // Index 40 is taken as the last one, 29, whose row is at -2900.
  EXPECT_FLOAT_EQ(View().GetAnchoredOyPositionForIndex(40), -2900);
  // Held at the end of the list: 30 rows of 100 less the viewport's 500.
  EXPECT_FLOAT_EQ(View().GetParentAnchoredOyPositionForIndex(29), -2500);

  // Three rows make a content of 308 in a viewport of 500, which leaves nowhere to scroll.
  _list->Fill(3);
  EXPECT_EQ(View().GetNormalizedPosForIndex(2), Vector2(0, 1));
  EXPECT_FLOAT_EQ(View().GetParentAnchoredOyPositionForIndex(2), 0);
  EXPECT_FALSE(_list->CanAnimateScrollToIndexCentered(2));
  EXPECT_THROW(View().SetAdapter(_list, 0), std::invalid_argument);
}

TEST_F(RecycledListTest, AnEntryThatMovesUpSlidesTheRowsBetweenDownByOne) {
  MakeList(1500, 20);
  // Twenty entries have indices 0 to 19, so a start at 20 or -1 gives an inactive tween instead of
  // an error.
  EXPECT_FALSE(View().AnimateEntryReplacement(20, 3, 1).IsActive());
  EXPECT_FALSE(View().AnimateEntryReplacement(-1, 3, 1).IsActive());

  // Entry 10 goes to place 6, so rows 6 to 9 each slide down by 100, row 9 from -900 to -1000. Row
  // 10 itself stays at -1000, as the call only makes room for it. The view is updated at each step
  // of the tween.
  const Tween moving = View().AnimateEntryReplacement(10, 6, 1).OnUpdate([this] { View().TryUpdateView(); });
  ASSERT_TRUE(moving.IsActive());
  RunFor(0.5);
  EXPECT_TRUE(View().IsAnimatingEntryReplacement());
  EXPECT_LT(RowY(6), -600);
  EXPECT_GT(RowY(6), -700);
  EXPECT_FLOAT_EQ(RowY(5), -500);
  RunFor(0.6);
  EXPECT_FALSE(View().IsAnimatingEntryReplacement());
  for (int index = 6; index <= 9; ++index)
    EXPECT_FLOAT_EQ(RowY(index), -RowHeight * static_cast<float>(index + 1));
  EXPECT_FLOAT_EQ(RowY(10), -1000);

  // The other way round, rows 7 to 10 slide up. Their ends are counted from their own places, not
  // from where the first move left them: row 7 goes from -800 to -600.
  View().AnimateEntryReplacement(6, 10, 1).OnUpdate([this] { View().TryUpdateView(); });
  RunFor(1.1);
  for (int index = 7; index <= 10; ++index)
    EXPECT_FLOAT_EQ(RowY(index), -RowHeight * static_cast<float>(index - 1));
  EXPECT_FLOAT_EQ(RowY(11), -1100);
}

// Two pages of lists side by side, 1000 wide each, in a pager.
class PagedListsTest : public RecycledListTest {
 protected:
  // The base constructor has registered the types by now. Only the first list gets entries; the
  // second is just a page to turn to.
  PagedListsTest() {
    Build(R"({"name": "pager", "components": {
        "RectTransform": {"size": [1000, 1000]}, "RectMask": {}, "Image": {},
        "ScrollView": {"content": "#pages", "horizontal": true, "vertical": false, "inertia": false},
        "ScrollSnap": {"scroll": "#", "page": "#"}}, "children": [
      {"name": "pages", "components": {"RectTransform": {"anchor": "left-stretch", "pivot": [0, 0.5], "size": [2000, 0]}},
       "children": [)" +
          ListJson("list", 1000) + "," + ListJson("other", 1000) + "]}]}");
    // Shifted by one page's width, so that the second list lies beside the first.
    _root->Find("pager/pages/other")->GetComponent<RectTransform>()->SetAnchoredX(1000);
    _pager = _root->Find("pager")->GetComponent<ScrollSnap>();
    _pager->Configure(2);
    _list = _root->Find("pager/pages/list")->GetComponent<NumberList>();
    _list->Fill(50);
    _inner = _root->Find("pager/pages/list")->GetComponent<InnerScrollRect>();
    // Tells the list of the pager around it, which takes over the drags that go sideways.
    _inner->InitOuterScroll(_root->Find("pager")->GetComponent<ScrollView>(), _pager);
    _moved = _inner->OnVerticalMove.Connect([this] { ++_verticalMoves; });
    RunFrames();
  }
  float Scrolled() const {
    return _root->Find("pager/pages/list/listContent")->GetComponent<RectTransform>()->AnchoredPosition().y;
  }

  Ref<ScrollSnap> _pager;
  Ref<InnerScrollRect> _inner;
  Connection _moved;
  int _verticalMoves = 0;
};

constexpr Vector2 Middle{540, 1170};

// The larger part of the movement decides: 200 sideways against 60 up turns the page, while 40
// against 300 scrolls the list.
TEST_F(PagedListsTest, SidewaysDragsTurnPagesAndOthersScrollTheList) {
  Drag(Middle, Middle + Vector2(-200, 60));
  RunFor(0.5);
  EXPECT_EQ(_pager->CurrentPage(), 1);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
  EXPECT_EQ(_verticalMoves, 0);

  // Back to the first page, so that the next drag begins over the filled list again.
  _pager->ChangePage(0, false);
  RunFrames();
  Drag(Middle, Middle + Vector2(40, 300));
  EXPECT_GT(Scrolled(), 200);
  EXPECT_GT(_verticalMoves, 1);
  EXPECT_EQ(_pager->CurrentPage(), 0);
  // With more than 200 scrolled, entry 0, which ends at 100, is well beyond the five units kept
  // above.
  EXPECT_GE(Indices().front(), 1);

  // Judged where it begins: a drag that turns sideways later stays the list's.
  Press(Middle);
  MoveTo(Middle + Vector2(0, 40));
  const float vertical = Scrolled();
  // Only the rise from 40 to 60 reaches the list, hence the 20 below. The 400 sideways is ignored,
  // though half of it turned the page in the first drag.
  MoveTo(Middle + Vector2(-400, 60));
  EXPECT_FLOAT_EQ(Scrolled(), vertical + 20);
  Release();
  RunFor(0.5);
  EXPECT_EQ(_pager->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(_root->Find("pager/pages")->GetComponent<RectTransform>()->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace plumbay
