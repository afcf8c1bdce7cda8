// A scroll view that makes only the cells it shows. The data source gives each cell's size and content; the
// scroller keeps the cells inside the viewport and a look-ahead margin active, gives the others back to its
// pool, and stands two padders in for the cells that are not there. With looping on, the data is laid out
// several times and the position jumps between equal copies, so that scrolling wraps round.
//
// Positions are distances from the start of the content along the scroll axis, in the content's units; the
// scroll view's normalized position follows them, and its value changes lead back to them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/cell_pool.h"
#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"

namespace plumbay {

class DailyChallengeRecyclingScroller;

// What every cell of the scroller is. Cells with one identifier can stand in for each other.
class RecyclingCellView : public Behaviour {
 public:
  static void Describe(TypeBuilder<RecyclingCellView>& type);

  virtual void RefreshCellView() {}

  std::string cellIdentifier;
  // Its place among the laid-out cells, which runs past the data's count when looping.
  int cellIndex = 0;
  int dataIndex = 0;
  bool active = false;
};

class IDailyChallengeRecyclingScrollerDelegate {
 public:
  virtual ~IDailyChallengeRecyclingScrollerDelegate() = default;
  virtual int GetNumberOfCells(DailyChallengeRecyclingScroller& scroller) = 0;
  virtual float GetCellViewSize(DailyChallengeRecyclingScroller& scroller, int dataIndex) = 0;
  virtual Ref<RecyclingCellView> GetCellView(DailyChallengeRecyclingScroller& scroller, int dataIndex,
                                             int cellIndex) = 0;
};

enum class ScrollDirectionEnum { Vertical, Horizontal };
constexpr auto NamesOf(ScrollDirectionEnum) {
  return NamesInOrder<ScrollDirectionEnum>("Vertical", "Horizontal");
}
enum class ScrollbarVisibilityEnum { OnlyIfNeeded, Always, Never };
constexpr auto NamesOf(ScrollbarVisibilityEnum) {
  return NamesInOrder<ScrollbarVisibilityEnum>("OnlyIfNeeded", "Always", "Never");
}
enum class CellViewPositionEnum { Before, After };
enum class ListPositionEnum { First, Last };
enum class LoopJumpDirectionEnum { Closest, Up, Down };
constexpr auto NamesOf(LoopJumpDirectionEnum) {
  return NamesInOrder<LoopJumpDirectionEnum>("Closest", "Up", "Down");
}

// clang-format off
enum class TweenType {
  immediate, linear, spring,
  easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
  easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint,
  easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo,
  easeInCirc, easeOutCirc, easeInOutCirc, easeInBounce, easeOutBounce, easeInOutBounce,
  easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic,
};
constexpr auto NamesOf(TweenType) {
  return NamesInOrder<TweenType>(
      "immediate", "linear", "spring",
      "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic", "easeInOutCubic",
      "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInQuint", "easeOutQuint", "easeInOutQuint",
      "easeInSine", "easeOutSine", "easeInOutSine", "easeInExpo", "easeOutExpo", "easeInOutExpo",
      "easeInCirc", "easeOutCirc", "easeInOutCirc", "easeInBounce", "easeOutBounce", "easeInOutBounce",
      "easeInBack", "easeOutBack", "easeInOutBack", "easeInElastic", "easeOutElastic", "easeInOutElastic");
}
// clang-format on

// part ÷ whole, or 0 when that is no number: one page, or a view of no size, has nothing to divide, and a
// NaN must not become a position.
float ScrollRatio(float part, float whole);

// The page, of `count` pages of `pageWidth`, nearest to the position (a half goes to the even one), moved by
// `increase` and kept among the pages; 0 when there is no page width to divide by.
int NearestPageIndex(float position, float pageWidth, int increase, int count);

// From start to end at t in [0, 1]; `immediate` is there at once.
float EaseScrollPosition(TweenType type, float start, float end, float t);

using DailyChallengeCellViewVisibilityChangedDelegate = std::function<void(RecyclingCellView&)>;
using DailyChallengeCellViewWillRecycleDelegate = std::function<void(RecyclingCellView&)>;
// With the scroll view's normalized position and the scroller's own.
using DailyChallengeScrollerScrolledDelegate =
    std::function<void(DailyChallengeRecyclingScroller&, Vector2, float)>;
// Cell index, data index, and the active cell of that data index if there is one.
using DailyChallengeScrollerSnappedDelegate =
    std::function<void(DailyChallengeRecyclingScroller&, int, int, RecyclingCellView*)>;
using DailyChallengeScrollerScrollingChangedDelegate =
    std::function<void(DailyChallengeRecyclingScroller&, bool)>;
using DailyChallengeScrollerTweeningChangedDelegate =
    std::function<void(DailyChallengeRecyclingScroller&, bool)>;
using DailyChallengeCellViewInstantiated =
    std::function<void(DailyChallengeRecyclingScroller&, RecyclingCellView&)>;
using DailyChallengeCellViewReused =
    std::function<void(DailyChallengeRecyclingScroller&, RecyclingCellView&)>;

class DailyChallengeRecyclingScroller : public Behaviour, public IDragHandler {
 public:
  static void Describe(TypeBuilder<DailyChallengeRecyclingScroller>& type);

  ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Vertical;
  float spacing = 0;
  Insets padding;
  bool loopWhileDragging = true;
  float maxVelocity = 0;  // Units a second; 0 or less for no limit.
  bool snapping = false;
  float snapVelocityThreshold = 0;
  float snapWatchOffset = 0;
  float snapJumpToOffset = 0;
  float snapCellCenterOffset = 0;
  bool snapUseCellSpacing = false;
  TweenType snapTweenType = TweenType::immediate;
  float snapTweenTime = 0;
  bool snapWhileDragging = false;

  // Each handler is the scroller's one listener of its kind.
  DailyChallengeCellViewVisibilityChangedDelegate cellViewVisibilityChanged;
  DailyChallengeCellViewWillRecycleDelegate cellViewWillRecycle;
  DailyChallengeScrollerScrolledDelegate scrollerScrolled;
  DailyChallengeScrollerSnappedDelegate scrollerSnapped;
  DailyChallengeScrollerScrollingChangedDelegate scrollerScrollingChanged;
  DailyChallengeScrollerTweeningChangedDelegate scrollerTweeningChanged;
  DailyChallengeCellViewInstantiated cellViewInstantiated;
  DailyChallengeCellViewReused cellViewReused;

  // Setting one also asks for a reload in the next frame.
  void SetDelegate(IDailyChallengeRecyclingScrollerDelegate* source, Ref<Component> sourceOwner);
  void ReloadData(float scrollPositionFactor = 0);
  void RefreshActiveCellViews();
  void ClearAll();
  void ClearActive();
  void ClearRecycled();
  // A free cell of the template's identifier, else a new copy of it in the container.
  Ref<RecyclingCellView> GetCellView(const Ref<RecyclingCellView>& cellTemplate);
  Ref<RecyclingCellView> GetCellViewAtDataIndex(int dataIndex) const;

  float ScrollPosition() const { return _scrollPosition; }
  void SetScrollPosition(float position);
  void SetScrollPositionImmediately(float position);
  bool Loop() const { return loop; }
  void SetLoop(bool value);
  void ToggleLoop() { SetLoop(!loop); }
  void IgnoreLoopJump(bool ignore) { _ignoreLoopJump = ignore; }
  ScrollbarVisibilityEnum ScrollbarVisibility() const { return scrollbarVisibility; }
  void SetScrollbarVisibility(ScrollbarVisibilityEnum visibility);
  float LookAheadBefore() const { return _lookAheadBefore; }
  void SetLookAheadBefore(float distance) { _lookAheadBefore = std::abs(distance); }
  float LookAheadAfter() const { return _lookAheadAfter; }
  void SetLookAheadAfter(float distance) { _lookAheadAfter = std::abs(distance); }

  float GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPositionEnum insertPosition) const;
  float GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum insertPosition) const;
  int GetCellViewIndexAtPosition(float position) const;

  float ScrollRectSize() const;
  float ScrollSize() const;
  float NormalizedScrollPosition() const;
  int NumberOfCells() const;
  int StartCellViewIndex() const { return _activeCellViewsStartIndex; }
  int EndCellViewIndex() const { return _activeCellViewsEndIndex; }
  int StartDataIndex() const;
  int EndDataIndex() const;
  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  float LinearVelocity() const;
  void SetLinearVelocity(float velocity);
  bool IsScrolling() const { return _isScrolling; }
  bool IsTweening() const { return _isTweening; }
  const Ref<RectTransform>& Container() const { return _container; }
  const Ref<ScrollView>& GetScrollRect() const { return _scrollRect; }
  const Ref<LayoutElement>& FirstPadder() const { return _firstPadder; }
  const Ref<LayoutElement>& LastPadder() const { return _lastPadder; }
  const std::vector<Ref<RecyclingCellView>>& ActiveCellViews() const { return _activeCellViews; }

  // Moves so that the point `cellOffset` of the cell meets the point `scrollerOffset` of the viewport (both
  // 0 at the start, 1 at the end). `jumpComplete` runs when it is there, at once if it already was; not if
  // the scroller is switched off before.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       TweenType tweenType = TweenType::immediate, float tweenTime = 0,
                       std::function<void()> jumpComplete = nullptr,
                       LoopJumpDirectionEnum loopJumpDirection = LoopJumpDirectionEnum::Closest);
  void Snap();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void OnAfterUpdate() override;

  bool IsHorizontal() const { return scrollDirection == ScrollDirectionEnum::Horizontal; }
  float LeadingPadding() const { return IsHorizontal() ? padding.Left : padding.Top; }
  void Resize(bool keepPosition);
  void ResetVisibleCellViews();
  void AddCellView(int cellIndex, ListPositionEnum listPosition);
  void RecycleCell(const Ref<RecyclingCellView>& cell);
  void RecycleAllCells();
  void SetPadders();
  void RefreshActive();
  void CalculateCurrentActiveCellRange(int& startIndex, int& endIndex) const;
  void ApplyScrollbarVisibility();
  void ApplyNormalizedPosition(float factor);
  void ScrollRect_OnValueChanged(Vector2 value);
  void SetSpacing(float value);
  float LoopTarget(int dataIndex, float offset, LoopJumpDirectionEnum direction, float scrollerOffset) const;
  Routine TweenPosition(TweenType type, float time, float start, float end,
                        std::function<void()> tweenComplete);
  void FinishTween(float end, const std::function<void()>& complete);
  void SnapJumpComplete();

  bool loop = false;
  ScrollbarVisibilityEnum scrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;
  float _lookAheadBefore = 0;
  float _lookAheadAfter = 0;

  Ref<ScrollView> _scrollRect;
  Ref<RectTransform> _scrollRectTransform;
  Ref<Scrollbar> _scrollbar;
  Ref<RectTransform> _container;
  Ref<LinearLayoutGroup> _layoutGroup;
  Ref<LayoutElement> _firstPadder, _lastPadder;
  Ref<SceneObject> _recycledCellsParent;
  IDailyChallengeRecyclingScrollerDelegate* _delegate = nullptr;
  Ref<Component> _delegateOwner;  // Whether _delegate still lives.
  CellPool<RecyclingCellView> _pool{PoolOrder::FirstReturned};
  std::vector<Ref<RecyclingCellView>> _activeCellViews;
  std::vector<float> _cellViewSizeArray, _cellViewOffsetArray;
  bool _initialized = false;
  bool _reloadData = false;
  bool _updateSpacing = false;
  bool _isScrolling = false;
  bool _isTweening = false;
  bool _ignoreLoopJump = false;
  float _scrollPosition = 0;
  int _activeCellViewsStartIndex = 0;
  int _activeCellViewsEndIndex = 0;
  int _loopFirstCellIndex = 0;
  int _loopLastCellIndex = 0;
  float _loopFirstScrollPosition = 0;
  float _loopLastScrollPosition = 0;
  float _loopFirstJumpTrigger = 0;
  float _loopLastJumpTrigger = 0;
  float _singleLoopGroupSize = 0;
  float _lastScrollRectSize = 0;
  bool _lastLoop = false;
  ScrollbarVisibilityEnum _lastScrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;
  int _snapCellViewIndex = 0;
  int _snapDataIndex = 0;
  bool _snapJumping = false;
  bool _snapInertia = false;
  bool _snapBeforeDrag = false;
  bool _loopBeforeDrag = false;
  float _tweenTimeLeft = 0;
  Connection _valueChanged;
};

}  // namespace plumbay
