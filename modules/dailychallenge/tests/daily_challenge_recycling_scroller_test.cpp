/*
 * Exercises the recycling scroller that pages through the calendar, together with its easing and
 * nearest-page functions. The fixture is itself the scroller's delegate: it supplies the cell
 * count, size and views, and counts what the scroller makes and reuses. Tests set the count or
 * size, reload, and then compare scroll positions and active cells. The free functions are checked
 * with plain numbers and no scene.
 */
#include "modules/dailychallenge/ui/pager/daily_challenge_recycling_scroller.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/ui/register_types.h"
#include "modules/dailychallenge/register_types.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

// Pages 100 wide behind a viewport 100 wide, so that one page fills it.
class RecyclingScrollerTest : public RenderTest, public IDailyChallengeRecyclingScrollerDelegate {
 protected:
  // The page template sits under an inactive object, so it serves for copying without being
  // displayed. Callbacks are attached before any data is loaded, so the counters include the first
  // cells.
  RecyclingScrollerTest() {
    RegisterUiTypes();
    RegisterDailyChallengeTypes();
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "pager.json") << R"({
      "components": {"Canvas": {}},
      "children": [
        {"name": "Pager", "components": {"RectTransform": {"size": [100, 80]}, "EmptyGraphic": {}, "RectMask": {},
           "ScrollView": {"horizontal": true, "vertical": false},
           "DailyChallengeRecyclingScroller": {"scrollDirection": "Horizontal"}}},
        {"name": "Templates", "active": false, "children": [
          {"name": "Page", "components": {"RectTransform": {}, "RecyclingCellView": {"cellIdentifier": "page"}}}]}
      ]})";
    Assets::AddFolder(folder);
    _root = Instantiate(Assets::Load<SceneObject>("pager"));
    Scroller = _root->FindDescendant("Pager")->GetComponent<DailyChallengeRecyclingScroller>();
    _template = _root->FindDescendant("Page")->GetComponent<RecyclingCellView>();
    Scroller->cellViewInstantiated = [this](auto&, auto&) { ++Made; };
    Scroller->cellViewReused = [this](auto&, RecyclingCellView& cell) {
      ++Reused;
      // Counts cells that are already active when handed over for reuse. Such a cell could show
      // its old page for a moment, so the expected total is zero.
      ReusedWhileShown += cell.Owner().IsActiveSelf() ? 1 : 0;
    };
    Scroller->scrollerTweeningChanged = [this](auto&, bool tweening) { Tweening.push_back(tweening); };
    RunFrames();
  }

  // Count and Size are read when the scroller asks, so a test changes the fields and then reloads.
  int GetNumberOfCells(DailyChallengeRecyclingScroller&) override { return Count; }
  float GetCellViewSize(DailyChallengeRecyclingScroller&, int /*dataIndex*/) override { return Size; }
  Ref<RecyclingCellView> GetCellView(DailyChallengeRecyclingScroller& scroller, int, int) override {
    // The scroller decides between a recycled cell and a new copy of the template, which is what
    // the counters observe.
    return scroller.GetCellView(_template);
  }

  // The count is set before the reload, which asks for it. The factor is the share of the scroll
  // range to start at, and the frames let layout settle before positions are read.
  void Load(int count, float factor = 0) {
    Count = count;
    Scroller->SetDelegate(this, Scroller);
    Scroller->ReloadData(factor);
    RunFrames();
  }

  std::vector<int> ActiveData() const {
    std::vector<int> data;
    for (const auto& cell : Scroller->ActiveCellViews()) data.push_back(cell->dataIndex);
    return data;
  }

  int Count = 0;
  float Size = 100;
  int Made = 0;
  int Reused = 0;
  int ReusedWhileShown = 0;
  std::vector<bool> Tweening;
  Ref<DailyChallengeRecyclingScroller> Scroller;

 private:
  Ref<SceneObject> _root;
  Ref<RecyclingCellView> _template;
};

TEST_F(RecyclingScrollerTest, OnlyThePagesInViewExistAndAJumpTweensToItsPageAndReusesCells) {
  Load(6);
  // Six pages of 100 less the view of 100 leave 500 to scroll.
  EXPECT_FLOAT_EQ(Scroller->ScrollSize(), 500);
  EXPECT_EQ(ActiveData(), (std::vector{0}));
  EXPECT_FALSE(Scroller->FirstPadder()->Owner().IsActiveSelf()) << "nothing stands before the first page";
  EXPECT_TRUE(Scroller->LastPadder()->Owner().IsActiveSelf());

  bool completed = false;
  Scroller->JumpToDataIndex(4, 0, 0, true, TweenType::linear, 0.2F, [&] { completed = true; });
  // Page 4 starts at 400. After 0.1 of 0.2 seconds the tween is under way, and the further 0.15
  // seconds carry it past its end.
  RunFor(0.1);
  EXPECT_FALSE(completed);
  EXPECT_GT(Scroller->ScrollPosition(), 0);
  EXPECT_LT(Scroller->ScrollPosition(), 400);
  RunFor(0.15);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(Scroller->ScrollPosition(), 400);
  // 400 of 500 is 0.8.
  EXPECT_NEAR(Scroller->GetScrollRect()->NormalizedPosition().x, 0.8F, 1e-4F);
  EXPECT_EQ(ActiveData(), (std::vector{3, 4})) << "the page that ends at the view's edge counts";
  EXPECT_TRUE(Scroller->FirstPadder()->Owner().IsActiveSelf());
  EXPECT_EQ(Tweening, (std::vector{true, false}));
  EXPECT_LE(Made, 4) << "pages that left the view are used again";
  EXPECT_GT(Reused, 0);
  EXPECT_EQ(ReusedWhileShown, 0) << "a page used again is handed over to be filled before it is shown";
  for (const auto& cell : Scroller->ActiveCellViews()) EXPECT_TRUE(cell->Owner().IsActiveSelf());

  // Already there: done at once, with no tween.
  completed = false;
  Scroller->JumpToDataIndex(4, 0, 0, true, TweenType::linear, 0.2F, [&] { completed = true; });
  EXPECT_TRUE(completed);
  // The count stays at the two entries from the first jump, so no tween was started.
  EXPECT_EQ(Tweening.size(), 2U);
}

TEST_F(RecyclingScrollerTest, AReloadClampsAndARatioWithNothingToShareIsTheStart) {
  // Four pages leave 300 to scroll, so a factor of 0.5 gives 150, and 7 is held at the end, 300.
  Load(4, 0.5F);
  EXPECT_FLOAT_EQ(Scroller->ScrollPosition(), 150);
  Load(4, 7);
  EXPECT_FLOAT_EQ(Scroller->ScrollPosition(), 300);
  // One page has no room to scroll: 0 ÷ 0 is no position.
  Load(1, std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(Scroller->ScrollPosition(), 0);
  EXPECT_FLOAT_EQ(Scroller->NormalizedScrollPosition(), 0);
  Scroller->SetScrollPosition(50);
  EXPECT_FLOAT_EQ(Scroller->ScrollPosition(), 0);
  EXPECT_EQ(ActiveData(), (std::vector{0}));
}

TEST_F(RecyclingScrollerTest, LoopingRepeatsShortDataAndPagesOfNoSizeNotAtAll) {
  Size = 30;
  Count = 2;
  Scroller->SetDelegate(this, Scroller);
  Scroller->SetLoop(true);
  // 60 in a view of 100: 2 × ceil(ceil(100 ÷ 60) ÷ 2) = 2 extra copies before the usual two.
  EXPECT_FLOAT_EQ(Scroller->ScrollSize(), 5 * 60 - 100);
  EXPECT_FLOAT_EQ(Scroller->ScrollPosition(), 120) << "at the start of the copy that begins with cell 4";
  // The view covers 120 to 220. Cells 4 to 7 start at 120, 150, 180 and 210, so cell 7 is the last
  // one touched, and 7 mod 2 is data index 1.
  EXPECT_EQ(Scroller->ActiveCellViews().back()->cellIndex, 7);
  EXPECT_EQ(Scroller->ActiveCellViews().back()->dataIndex, 1) << "cells past the data map back onto it";

  // Looping is still on here, but cells without size give no length from which to work out a
  // number of copies.
  Size = 0;
  Scroller->ReloadData(0);
  EXPECT_FLOAT_EQ(Scroller->ScrollSize(), 0);
  EXPECT_FLOAT_EQ(Scroller->ScrollPosition(), 0);
}

TEST(RecyclingScrollerEasing, EndsAreExactAndLinearIsEven) {
  for (const TweenType type : {TweenType::linear, TweenType::spring, TweenType::easeInOutSine,
                               TweenType::easeOutBounce, TweenType::easeInBack}) {
    EXPECT_NEAR(EaseScrollPosition(type, 10, 20, 0), 10, 1e-4F) << static_cast<int>(type);
    EXPECT_NEAR(EaseScrollPosition(type, 10, 20, 1), 20, 1e-4F) << static_cast<int>(type);
  }
  EXPECT_FLOAT_EQ(EaseScrollPosition(TweenType::linear, 0, 100, 0.25F), 25);
  // Progress past 1 is held at the end value, and the immediate type gives the end value even at
  // progress 0.
  EXPECT_FLOAT_EQ(EaseScrollPosition(TweenType::linear, 0, 100, 3), 100);
  EXPECT_FLOAT_EQ(EaseScrollPosition(TweenType::immediate, 0, 100, 0), 100);
}

TEST(RecyclingScrollerPages, TheNearestPageTakesHalvesToTheEvenOneAndStaysInTheCalendar) {
  struct Case {
    float position, width;
    int increase, count, page;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 1.5 and 2.5 both round to 2. The increase is added after rounding: 249 rounds to page 2 and
  // becomes 3. The sum is then held within the calendar, so 4 + 1 stays 4 and 0 - 1 stays 0. A
  // zero width or a position that is not a number counts as page 0 before the increase.
  for (const Case& c : {Case{150, 100, 0, 5, 2}, Case{250, 100, 0, 5, 2}, Case{249, 100, 1, 5, 3},
                        Case{400, 100, 1, 5, 4}, Case{0, 100, -1, 5, 0}, Case{300, 0, 1, 5, 1},
                        Case{nan, 100, 0, 5, 0}, Case{0, 0, 1, 1, 0}, Case{1e9F, 100, 0, 3, 2}}) {
    EXPECT_EQ(NearestPageIndex(c.position, c.width, c.increase, c.count), c.page)
        << c.position << " / " << c.width << " + " << c.increase;
  }
}

}  // namespace
}  // namespace plumbay
