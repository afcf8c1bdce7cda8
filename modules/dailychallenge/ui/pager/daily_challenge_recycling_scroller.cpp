/*
 * Scrolls a long or endless list with few views: only cells in or near the viewport have one, and
 * two padders stand in for the rest. Resize turns the delegate's sizes into running end offsets,
 * on which lookups, jumps and loop wrapping rest, so changed data has to go through ReloadData.
 * Movement arrives in ScrollRect_OnValueChanged, which stores the position, may start a snap and
 * has RefreshActive exchange views with the pool. In a loop the cells are repeated and the
 * position is shifted by one whole group near either end. OnUpdate carries out pending reloads and
 * changed fields.
 */
#include "modules/dailychallenge/ui/pager/daily_challenge_recycling_scroller.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/base/type_table.h"
#include "engine/scene/frame_time.h"
#include "engine/tween/easing.h"

namespace plumbay {
namespace {

// A cell holds a position when its end is at least this far past it, so that rounding does not pick the one
// before.
constexpr float CellEdgeTolerance = 1.00001F;
// Moves the point that LoopTarget looks up just past a cell's end, so that a viewport edge lying
// exactly on the border counts as the next cell: with a first cell ending at 100, 100.0001 finds
// the second.
constexpr float ViewportProbe = 0.0001F;

// The types `immediate` and `spring` are dealt with in EaseScrollPosition before it gets here.
// Whatever has no case of its own runs linearly.
Ease EngineEase(TweenType type) {
  switch (type) {
    case TweenType::easeInQuad:
      return Ease::InQuad;
    case TweenType::easeOutQuad:
      return Ease::OutQuad;
    case TweenType::easeInOutQuad:
      return Ease::InOutQuad;
    case TweenType::easeInCubic:
      return Ease::InCubic;
    case TweenType::easeOutCubic:
      return Ease::OutCubic;
    case TweenType::easeInOutCubic:
      return Ease::InOutCubic;
    case TweenType::easeInQuart:
      return Ease::InQuart;
    case TweenType::easeOutQuart:
      return Ease::OutQuart;
    case TweenType::easeInOutQuart:
      return Ease::InOutQuart;
    case TweenType::easeInQuint:
      return Ease::InQuint;
    case TweenType::easeOutQuint:
      return Ease::OutQuint;
    case TweenType::easeInOutQuint:
      return Ease::InOutQuint;
    case TweenType::easeInSine:
      return Ease::InSine;
    case TweenType::easeOutSine:
      return Ease::OutSine;
    case TweenType::easeInOutSine:
      return Ease::InOutSine;
    case TweenType::easeInExpo:
      return Ease::InExpo;
    case TweenType::easeOutExpo:
      return Ease::OutExpo;
    case TweenType::easeInOutExpo:
      return Ease::InOutExpo;
    case TweenType::easeInCirc:
      return Ease::InCirc;
    case TweenType::easeOutCirc:
      return Ease::OutCirc;
    case TweenType::easeInOutCirc:
      return Ease::InOutCirc;
    case TweenType::easeInBounce:
      return Ease::InBounce;
    case TweenType::easeOutBounce:
      return Ease::OutBounce;
    case TweenType::easeInOutBounce:
      return Ease::InOutBounce;
    case TweenType::easeInBack:
      return Ease::InBack;
    case TweenType::easeOutBack:
      return Ease::OutBack;
    case TweenType::easeInOutBack:
      return Ease::InOutBack;
    case TweenType::easeInElastic:
      return Ease::InElastic;
    case TweenType::easeOutElastic:
      return Ease::OutElastic;
    case TweenType::easeInOutElastic:
      return Ease::InOutElastic;
    default:
      return Ease::Linear;
  }
}

}  // namespace

// An empty whole or an overflowing quotient gives 0, so that no infinity or NaN reaches the scroll
// view as a position.
float ScrollRatio(float part, float whole) {
  const float ratio = whole != 0 ? part / whole : 0;
  return std::isfinite(ratio) ? ratio : 0;
}

// Rounds to the nearest page, then moves by `increase` and keeps the result on an existing page.
// At position 250 with pages 100 wide, 2.5 rounds to 2, and an increase of 1 gives page 3 if there
// are at least four. With no pages the result is 0.
int NearestPageIndex(float position, float pageWidth, int increase, int count) {
  // The default rounding mode takes halves to the even integer.
  const float page = std::nearbyint(ScrollRatio(position, pageWidth));
  // Clamped while still a float, because converting a float outside the range of int is undefined.
  const int index = static_cast<int>(std::clamp(page, -1.0F, static_cast<float>(count)));
  return std::clamp(index + increase, 0, std::max(count - 1, 0));
}

float EaseScrollPosition(TweenType type, float start, float end, float t) {
  if (type == TweenType::immediate) return end;
  t = std::clamp(t, 0.0F, 1.0F);
  if (type == TweenType::spring) {
    // The sine term carries the curve past the end and fades as t nears 1. It starts at 0 and
    // lands on 1; from 0 to 100, t = 0.5 already gives about 105.
    const float settle =
        t + std::pow(1 - t, 2.2F) * std::sin(std::numbers::pi_v<float> * t * (0.2F + 2.5F * t * t * t));
    return start + (end - start) * settle * (1 + 1.2F * (1 - t));
  }
  return start + (end - start) * Easing(EngineEase(type))(t);
}

void RecyclingCellView::Describe(TypeBuilder<RecyclingCellView>& type) {
  type.Base<Behaviour>().OptionalField("cellIdentifier", &RecyclingCellView::cellIdentifier);
}

void DailyChallengeRecyclingScroller::Describe(TypeBuilder<DailyChallengeRecyclingScroller>& type) {
  using S = DailyChallengeRecyclingScroller;
  type.Base<Behaviour>()
      .OptionalField("scrollDirection", &S::scrollDirection)
      .OptionalField("spacing", &S::spacing)
      .OptionalField("padding", &S::padding)
      .OptionalField("loop", &S::loop)
      .OptionalField("loopWhileDragging", &S::loopWhileDragging)
      .OptionalField("maxVelocity", &S::maxVelocity)
      .OptionalField("scrollbarVisibility", &S::scrollbarVisibility)
      .OptionalField("lookAheadBefore", &S::_lookAheadBefore)
      .OptionalField("lookAheadAfter", &S::_lookAheadAfter)
      .OptionalField("snapping", &S::snapping)
      .OptionalField("snapVelocityThreshold", &S::snapVelocityThreshold)
      .OptionalField("snapWatchOffset", &S::snapWatchOffset)
      .OptionalField("snapJumpToOffset", &S::snapJumpToOffset)
      .OptionalField("snapCellCenterOffset", &S::snapCellCenterOffset)
      .OptionalField("snapUseCellSpacing", &S::snapUseCellSpacing)
      .OptionalField("snapTweenType", &S::snapTweenType)
      .OptionalField("snapTweenTime", &S::snapTweenTime)
      .OptionalField("snapWhileDragging", &S::snapWhileDragging);
}

// The container and its padders are made here, so that templates name only the scroll view.
void DailyChallengeRecyclingScroller::OnCreated() {
  _scrollRect = GetComponent<ScrollView>();
  _scrollRectTransform = GetComponent<RectTransform>();
  // Without a scroll view or a rectangle `_initialized` stays false, and OnUpdate and OnEnabled
  // then do nothing.
  if (!_scrollRect || !_scrollRectTransform) return;
  // Content left by the template is replaced. The owner is spared, since destroying it would
  // destroy this scroller too.
  if (const Ref<RectTransform>& old = _scrollRect->Content(); old && &old->Owner() != &Owner())
    old->Owner().DestroyNow();
  const Ref<SceneObject> container = SceneObject::Create("Container", Ref<SceneObject>(&Owner()));
  _container = container->AddComponent<RectTransform>();
  if (IsHorizontal()) {
    _layoutGroup = container->AddComponent<HorizontalLayoutGroup>();
    // The container is pinned to the edge where the list starts and stretched across the other
    // axis, so setting its length in Resize lets it grow away from the start.
    _container->SetAnchors({Vector2(0, 0), Vector2(0, 1)});
    _container->SetPivot(Vector2(0, 0.5F));
  } else {
    _layoutGroup = container->AddComponent<VerticalLayoutGroup>();
    _container->SetAnchors({Vector2(0, 1), Vector2(1, 1)});
    _container->SetPivot(Vector2(0.5F, 1));
  }
  _container->SetOffsets(Vector2(0), Vector2(0));
  _scrollRect->SetContent(_container);
  _scrollbar = _scrollRect->GetScrollbar(IsHorizontal() ? AxisX : AxisY);
  _layoutGroup->SetSpacing(spacing);
  _layoutGroup->SetPadding(padding);
  _layoutGroup->SetChildAlignment(Alignment::TopLeft);
  _layoutGroup->SetExpandsChildren(AxisX, true);
  _layoutGroup->SetExpandsChildren(AxisY, true);
  _scrollRect->SetScrolls(AxisX, IsHorizontal());
  _scrollRect->SetScrolls(AxisY, !IsHorizontal());
  const auto padder = [&](const char* name) {
    const Ref<SceneObject> object = SceneObject::Create(name, container);
    object->AddComponent<RectTransform>();
    return object->AddComponent<LayoutElement>();
  };
  // The padders are the container's first and last children, and AddCellView places the cells
  // between them by sibling index.
  _firstPadder = padder("First Padder");
  _lastPadder = padder("Last Padder");
  _recycledCellsParent = SceneObject::Create("Recycled Cells", Ref<SceneObject>(&Owner()));
  _recycledCellsParent->AddComponent<RectTransform>();
  _recycledCellsParent->SetActive(false);
  _lastScrollRectSize = ScrollRectSize();
  _lastLoop = loop;
  _lastScrollbarVisibility = scrollbarVisibility;
  // An earlier call of OnEnabled would have returned without subscribing, so it is called again
  // now that the scroll view is ready.
  _initialized = true;
  OnEnabled();
}

void DailyChallengeRecyclingScroller::OnEnabled() {
  // A connection that already exists is kept, so one movement is not handled twice.
  if (!_initialized || _valueChanged) return;
  _valueChanged =
      _scrollRect->ValueChanged.Connect([this](Vector2 value) { ScrollRect_OnValueChanged(value); });
}

void DailyChallengeRecyclingScroller::OnDisabled() { _valueChanged = {}; }

void DailyChallengeRecyclingScroller::SetDelegate(IDailyChallengeRecyclingScrollerDelegate* source,
                                                  Ref<Component> sourceOwner) {
  _delegate = source;
  _delegateOwner = std::move(sourceOwner);
  // Only marks the list; the next OnUpdate reloads it from the start. Until then the views still
  // show what the previous source gave them.
  _reloadData = true;
}

float DailyChallengeRecyclingScroller::ScrollRectSize() const {
  if (!_scrollRectTransform) return 0;
  return IsHorizontal() ? _scrollRectTransform->Width() : _scrollRectTransform->Height();
}

float DailyChallengeRecyclingScroller::ScrollSize() const {
  if (!_container) return 0;
  const float content = IsHorizontal() ? _container->Width() : _container->Height();
  return std::max(0.0F, content - ScrollRectSize());
}

float DailyChallengeRecyclingScroller::NormalizedScrollPosition() const {
  return _scrollPosition <= 0 ? 0 : ScrollRatio(_scrollPosition, ScrollSize());
}

int DailyChallengeRecyclingScroller::NumberOfCells() const {
  // The source is a plain pointer, so it is used only while the reference to its owner still
  // holds. Without a source the list counts as empty.
  return _delegate && _delegateOwner
             ? _delegate->GetNumberOfCells(const_cast<DailyChallengeRecyclingScroller&>(*this))
             : 0;
}

int DailyChallengeRecyclingScroller::StartDataIndex() const {
  const int count = NumberOfCells();
  // Cell indexes run on through the copies of a loop: with 3 data items, cell 7 shows item 1. An
  // empty list skips the remainder, which would divide by zero.
  return count == 0 ? _activeCellViewsStartIndex : _activeCellViewsStartIndex % count;
}

int DailyChallengeRecyclingScroller::EndDataIndex() const {
  const int count = NumberOfCells();
  return count == 0 ? _activeCellViewsEndIndex : _activeCellViewsEndIndex % count;
}

Vector2 DailyChallengeRecyclingScroller::Velocity() const {
  return _scrollRect ? _scrollRect->Velocity() : Vector2(0);
}

void DailyChallengeRecyclingScroller::SetVelocity(Vector2 velocity) {
  if (_scrollRect) _scrollRect->SetVelocity(velocity);
}

float DailyChallengeRecyclingScroller::LinearVelocity() const {
  return IsHorizontal() ? Velocity().x : Velocity().y;
}

void DailyChallengeRecyclingScroller::SetLinearVelocity(float velocity) {
  SetVelocity(IsHorizontal() ? Vector2(velocity, 0) : Vector2(0, velocity));
}

void DailyChallengeRecyclingScroller::ApplyNormalizedPosition(float factor) {
  if (!_scrollRect) return;
  if (IsHorizontal()) {
    _scrollRect->SetNormalizedPosition(AxisX, factor);
  } else {
    // The scroll view counts its vertical position from the bottom and this class from the top, so
    // 0 here is 1 there. ScrollRect_OnValueChanged turns it back the same way.
    _scrollRect->SetNormalizedPosition(AxisY, 1 - factor);
  }
}

// Returns every view to the pool first, so that each visible cell is filled again by the source;
// views that stayed in range would otherwise keep their old data. The factor is a share of the
// scrollable length: 0.5 with 780 to scroll gives position 390.
void DailyChallengeRecyclingScroller::ReloadData(float scrollPositionFactor) {
  _reloadData = false;
  RecycleAllCells();
  if (_delegate && _delegateOwner) Resize(false);
  if (!_scrollRect || !_scrollRectTransform || !_container) {
    _scrollPosition = 0;
    return;
  }
  if (!std::isfinite(scrollPositionFactor)) scrollPositionFactor = 0;
  _scrollPosition = std::clamp(ScrollSize() * scrollPositionFactor, 0.0F, ScrollSize());
  ApplyNormalizedPosition(scrollPositionFactor);
  RefreshActive();
}

// Builds the size and end-offset tables. Each size but the first includes the spacing before it:
// three cells of 100 with spacing 10 are stored as 100, 110, 110 and end at 100, 210 and 320. The
// other position code relies on this, so the spacing has to be taken off again wherever the bare
// size is wanted.
void DailyChallengeRecyclingScroller::Resize(bool keepPosition) {
  const float originalPosition = _scrollPosition;
  _cellViewSizeArray.clear();
  const int count = NumberOfCells();
  const float groupSpacing = _layoutGroup ? _layoutGroup->Spacing() : spacing;
  float total = 0;
  for (int data = 0; data < count; ++data) {
    const float size = _delegate->GetCellViewSize(*this, data) + (data > 0 ? groupSpacing : 0);
    _cellViewSizeArray.push_back(size);
    total += size;
  }
  _singleLoopGroupSize = total;
  if (loop && count > 0) {
    const std::vector<float> single = _cellViewSizeArray;
    const auto appendCopy = [&] {
      for (std::size_t i = 0; i < single.size(); ++i)
        _cellViewSizeArray.push_back(single[i] + (i == 0 ? groupSpacing : 0));
    };
    const float viewport = ScrollRectSize();
    // Cells of no size yet repeat nothing: the count would have no bound.
    if (total > 0 && total < viewport) {
      // An even number of extra copies keeps the home group in the middle. Three cells totalling
      // 320 in a viewport of 1000 need 4 extra copies, which with the first group and the two
      // added below makes 7 groups, and cells 9 to 11 are the home group.
      const int repeats = 2 * static_cast<int>(std::ceil(std::ceil(viewport / total) / 2));
      for (int r = 0; r < repeats; ++r) appendCopy();
      _loopFirstCellIndex = count * (repeats / 2 + 1);
    } else {
      _loopFirstCellIndex = count;
    }
    _loopLastCellIndex = _loopFirstCellIndex + count - 1;
    appendCopy();
    appendCopy();
  }
  _cellViewOffsetArray.clear();
  float offset = 0;
  for (const float size : _cellViewSizeArray) {
    offset += size;
    _cellViewOffsetArray.push_back(offset);
  }
  if (_container) {
    const float last = _cellViewOffsetArray.empty() ? 0 : _cellViewOffsetArray.back();
    if (IsHorizontal()) {
      _container->SetWidth(last + padding.Left + padding.Right);
    } else {
      _container->SetHeight(last + padding.Top + padding.Bottom);
    }
  }
  if (loop) {
    const float viewport = ScrollRectSize();
    // The triggers lie one viewport outside the home group's range. With three cells of 100,
    // spacing 10, no padding and a viewport of 200, the home group is cells 3 to 5, the range is
    // 335 to 455, and the triggers are 135 and 655.
    _loopFirstScrollPosition =
        GetScrollPositionForCellViewIndex(_loopFirstCellIndex, CellViewPositionEnum::Before) + spacing / 2;
    _loopLastScrollPosition =
        GetScrollPositionForCellViewIndex(_loopLastCellIndex, CellViewPositionEnum::After) - viewport +
        spacing / 2;
    _loopFirstJumpTrigger = _loopFirstScrollPosition - viewport;
    _loopLastJumpTrigger = _loopLastScrollPosition + viewport;
  }
  ResetVisibleCellViews();
  // A loop that does not keep its position starts at the home group, with copies to scroll into on
  // both sides.
  SetScrollPosition(keepPosition ? originalPosition : (loop ? _loopFirstScrollPosition : 0));
  ApplyScrollbarVisibility();
}

float DailyChallengeRecyclingScroller::GetScrollPositionForCellViewIndex(
    int cellViewIndex, CellViewPositionEnum insertPosition) const {
  if (NumberOfCells() == 0 || _cellViewOffsetArray.empty()) return 0;
  // The very start is 0, without the leading padding, so that the padding shows when the list is
  // at its beginning.
  if (cellViewIndex <= 0 && insertPosition == CellViewPositionEnum::Before) return 0;
  cellViewIndex = std::max(cellViewIndex, 0);
  const int size = static_cast<int>(_cellViewOffsetArray.size());
  float position = 0;
  if (cellViewIndex >= size) {
    // An index past the end gives the end offset of the last cell but one, or of the only cell.
    // With ends at 100, 210 and 320, index 7 gives 210 plus the padding.
    position = _cellViewOffsetArray[std::max(size - 2, 0)];
  } else if (insertPosition == CellViewPositionEnum::Before) {
    position = _cellViewOffsetArray[cellViewIndex - 1] + spacing;
  } else {
    position = _cellViewOffsetArray[cellViewIndex];
  }
  return position + LeadingPadding();
}

float DailyChallengeRecyclingScroller::GetScrollPositionForDataIndex(
    int dataIndex, CellViewPositionEnum insertPosition) const {
  // In a loop the second copy is meant, so item 1 of 3 is looked up as cell 4.
  return GetScrollPositionForCellViewIndex(loop ? dataIndex + NumberOfCells() : dataIndex, insertPosition);
}

// Binary search for the first cell that ends at or after the position. With ends at 100, 210 and
// 320 and no padding, 100 gives cell 0, 101 gives cell 1, and anything beyond 320 gives the last
// cell. An empty table gives 0.
int DailyChallengeRecyclingScroller::GetCellViewIndexAtPosition(float position) const {
  const int last = static_cast<int>(_cellViewOffsetArray.size()) - 1;
  if (last < 0) return 0;
  const float pad = LeadingPadding();
  const float wanted = position + (pad != 0 ? CellEdgeTolerance : 0);
  int low = 0, high = last, found = last;
  while (low <= high) {
    const int middle = (low + high) / 2;
    if (_cellViewOffsetArray[middle] + pad >= wanted) {
      found = middle;
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return found;
}

void DailyChallengeRecyclingScroller::CalculateCurrentActiveCellRange(int& startIndex, int& endIndex) const {
  // Both indexes are inclusive. The look-ahead lengths widen the range, so that cells have their
  // views before they scroll in.
  startIndex = GetCellViewIndexAtPosition(_scrollPosition - _lookAheadBefore);
  endIndex = GetCellViewIndexAtPosition(_scrollPosition + ScrollRectSize() + _lookAheadAfter);
}

// Changes only what differs between the old range and the new one. Cells that stay are neither
// refilled nor resized. It relies on the active views being in ascending order without gaps, which
// the two ways of adding below maintain.
void DailyChallengeRecyclingScroller::ResetVisibleCellViews() {
  int start = 0, end = 0;
  CalculateCurrentActiveCellRange(start, end);
  std::vector<int> remaining;
  // Runs over a copy, because RecycleCell erases from the list, and its parameter is a reference
  // that must not point into it.
  for (const Ref<RecyclingCellView>& cell : std::vector(_activeCellViews)) {
    if (!cell) continue;
    if (cell->cellIndex < start || cell->cellIndex > end) {
      RecycleCell(cell);
    } else {
      remaining.push_back(cell->cellIndex);
    }
  }
  if (remaining.empty()) {
    for (int index = start; index <= end; ++index) AddCellView(index, ListPositionEnum::Last);
  } else {
    const int first = remaining.front(), last = remaining.back();
    // Runs downwards because each cell goes in front of the others. With cells 3 to 5 active and a
    // new range of 1 to 4, cell 5 is recycled, then 2 and then 1 are put in front.
    for (int index = end; index >= start; --index) {
      if (index < first) AddCellView(index, ListPositionEnum::First);
    }
    for (int index = start; index <= end; ++index) {
      if (index > last) AddCellView(index, ListPositionEnum::Last);
    }
  }
  _activeCellViewsStartIndex = start;
  _activeCellViewsEndIndex = end;
  SetPadders();
}

void DailyChallengeRecyclingScroller::AddCellView(int cellIndex, ListPositionEnum listPosition) {
  const int count = NumberOfCells();
  if (count == 0 || !_container) return;
  const int dataIndex = cellIndex % count;
  const Ref<RecyclingCellView> cell = _delegate->GetCellView(*this, dataIndex, cellIndex);
  if (!cell) return;
  cell->cellIndex = cellIndex;
  cell->dataIndex = dataIndex;
  cell->active = true;
  SceneObject& object = cell->Owner();
  // Switched on only after the source has filled it, so stale content is not shown.
  object.SetActive(true);
  object.SetParent(Ref<SceneObject>(&_container->Owner()), Keep::Local);
  object.SetLocalScale(Vector3(1));
  Ref<LayoutElement> element = object.GetComponent<LayoutElement>();
  if (!element) element = object.AddComponent<LayoutElement>();
  // The layout group adds the spacing itself, so a stored 110 becomes a width of 100.
  const float size = cellIndex < static_cast<int>(_cellViewSizeArray.size())
                         ? _cellViewSizeArray[cellIndex] - (cellIndex > 0 ? _layoutGroup->Spacing() : 0)
                         : 0;
  IsHorizontal() ? element->SetMinWidth(size) : element->SetMinHeight(size);
  if (listPosition == ListPositionEnum::First) {
    _activeCellViews.insert(_activeCellViews.begin(), cell);
    // Index 0 belongs to the first padder.
    object.SetSiblingIndex(1);
  } else {
    _activeCellViews.push_back(cell);
    // The new cell is already counted among the children, so this index puts it just before the
    // last padder: with two padders and one new cell it is 1.
    object.SetSiblingIndex(_container->Owner().ChildCount() - 2);
  }
  if (cellViewVisibilityChanged) cellViewVisibilityChanged(*cell);
}

Ref<RecyclingCellView> DailyChallengeRecyclingScroller::GetCellView(
    const Ref<RecyclingCellView>& cellTemplate) {
  if (!cellTemplate || !_container) return nullptr;
  const std::string& kind = cellTemplate->cellIdentifier;
  // Asked before the view is taken, since afterwards the pool no longer lists it as free. The
  // answer decides which of the two callbacks is sent.
  const bool reused = !_pool.Cells(/*inUse=*/false).empty() && [&] {
    for (const Ref<RecyclingCellView>& free : _pool.Cells(false))
      if (free->cellIdentifier == kind) return true;
    return false;
  }();
  // Views are pooled by identifier, so templates that share one also share their views. The maker
  // has to be set before Take, which may need it for this kind.
  _pool.SetMaker(kind, [this, cellTemplate] {
    const Ref<RecyclingCellView> made = Instantiate(cellTemplate, Ref<SceneObject>(&_container->Owner()));
    made->Owner().SetLocalPosition(Vector3(0));
    // Not `{}`: a zero quaternion draws like no turn at all, but has no inverse, so no tap would find the
    // page.
    made->Owner().SetLocalRotation(Quaternion(1, 0, 0, 0));
    return made;
  });
  // Activated once its data source has filled it.
  const Ref<RecyclingCellView> cell = _pool.Take(kind);
  if (!cell) return nullptr;
  if (reused && cellViewReused) cellViewReused(*this, *cell);
  if (!reused && cellViewInstantiated) cellViewInstantiated(*this, *cell);
  return cell;
}

void DailyChallengeRecyclingScroller::RecycleCell(const Ref<RecyclingCellView>& cell) {
  // Called while the cell still has its indexes, so a listener can tell which item is leaving. The
  // visibility callback at the end sees an inactive cell with both indexes at 0.
  if (cellViewWillRecycle) cellViewWillRecycle(*cell);
  std::erase(_activeCellViews, cell);
  cell->active = false;
  cell->cellIndex = 0;
  cell->dataIndex = 0;
  _pool.Return(cell);
  cell->Owner().SetActive(false);
  if (cellViewVisibilityChanged) cellViewVisibilityChanged(*cell);
}

void DailyChallengeRecyclingScroller::RecycleAllCells() {
  for (const Ref<RecyclingCellView>& cell : std::vector(_activeCellViews)) {
    if (cell) RecycleCell(cell);
  }
  _activeCellViews.clear();
  // With the range reset, the following refresh compares against cell 0 alone.
  _activeCellViewsStartIndex = 0;
  _activeCellViewsEndIndex = 0;
}

void DailyChallengeRecyclingScroller::SetPadders() {
  if (NumberOfCells() == 0 || _cellViewOffsetArray.empty() || !_firstPadder) return;
  const auto at = [&](int index) {
    return _cellViewOffsetArray[std::clamp(index, 0, static_cast<int>(_cellViewOffsetArray.size()) - 1)];
  };
  const auto sizeAt = [&](int index) {
    return _cellViewSizeArray[std::clamp(index, 0, static_cast<int>(_cellViewSizeArray.size()) - 1)];
  };
  // The first padder covers everything up to the end of the cell before the first active one. If
  // cell 2 is first, ending at 320 with a stored size of 110, the padder is 210 long, and the
  // group's spacing of 10 puts the cell at 220.
  const float first = at(_activeCellViewsStartIndex) - sizeAt(_activeCellViewsStartIndex);
  const float last = _cellViewOffsetArray.back() - at(_activeCellViewsEndIndex);
  for (const auto& [padder, size] : {std::pair{_firstPadder, first}, std::pair{_lastPadder, last}}) {
    IsHorizontal() ? padder->SetMinWidth(size) : padder->SetMinHeight(size);
    padder->Owner().SetActive(size > 0);
  }
}

// Shifts a loop by exactly one group, so the picture does not change. With the range 335 to 455
// and triggers 135 and 655, position 130 becomes 455 - 5 + 10 = 460 and 660 becomes 5 + 335 - 10 =
// 330, both 330 away, the length of three cells of 100 with their spacings.
void DailyChallengeRecyclingScroller::RefreshActive() {
  if (loop && !_ignoreLoopJump) {
    // Read before the shift and written back after it, so that a fling carries on across the seam.
    const Vector2 velocity = Velocity();
    if (_scrollPosition < _loopFirstJumpTrigger) {
      SetScrollPosition(_loopLastScrollPosition - (_loopFirstJumpTrigger - _scrollPosition) + spacing);
      SetVelocity(velocity);
    } else if (_scrollPosition > _loopLastJumpTrigger) {
      SetScrollPosition(_scrollPosition - _loopLastJumpTrigger + _loopFirstScrollPosition - spacing);
      SetVelocity(velocity);
    }
  }
  int start = 0, end = 0;
  CalculateCurrentActiveCellRange(start, end);
  // Most movements stay within the same range of cells and cost only the two lookups.
  if (start != _activeCellViewsStartIndex || end != _activeCellViewsEndIndex) ResetVisibleCellViews();
}

void DailyChallengeRecyclingScroller::SetScrollPosition(float position) {
  if (!std::isfinite(position)) position = 0;
  // A loop is not clamped here; RefreshActive brings it back to the home group instead.
  if (!loop) position = std::clamp(position, 0.0F, ScrollSize());
  if (position == _scrollPosition) return;
  _scrollPosition = position;
  ApplyNormalizedPosition(ScrollRatio(position, ScrollSize()));
}

void DailyChallengeRecyclingScroller::SetScrollPositionImmediately(float position) {
  SetScrollPosition(position);
  // Brings the views up to date in the same call, without waiting for the scroll view to report
  // the move.
  RefreshActive();
}

void DailyChallengeRecyclingScroller::ScrollRect_OnValueChanged(Vector2 value) {
  const float normalized = IsHorizontal() ? value.x : 1 - value.y;
  _scrollPosition = std::clamp(normalized * ScrollSize(), 0.0F, ScrollSize());
  if (scrollerScrolled) scrollerScrolled(*this, value, _scrollPosition);
  if (snapping && !_snapJumping) {
    const float speed = std::abs(LinearVelocity());
    const float position = IsHorizontal() ? value.x : 1 - value.y;
    // Snapping starts once a moving list has slowed to the threshold, not while it stands still.
    // At either end of a list without a loop there is nothing to settle, so it is left alone. Snap
    // sets `_snapJumping`, which keeps the movement of its own tween from starting another.
    if (speed != 0 && speed <= snapVelocityThreshold && (loop || (position > 0 && position < 1))) Snap();
  }
  RefreshActive();
}

void DailyChallengeRecyclingScroller::SetLoop(bool value) {
  if (value == loop) return;
  const float position = _scrollPosition;
  loop = value;
  Resize(false);
  // Keeps the same cells in view by adding or removing the offset of the home group: with that
  // group at 335, position 20 becomes 355 and turns back into 20 when the loop is switched off.
  SetScrollPosition(loop ? position + _loopFirstScrollPosition : position - _loopFirstScrollPosition);
  SetScrollbarVisibility(scrollbarVisibility);
}

void DailyChallengeRecyclingScroller::SetScrollbarVisibility(ScrollbarVisibilityEnum visibility) {
  scrollbarVisibility = visibility;
  ApplyScrollbarVisibility();
}

void DailyChallengeRecyclingScroller::ApplyScrollbarVisibility() {
  if (!_scrollbar || _cellViewOffsetArray.empty()) return;
  const bool fits = _cellViewOffsetArray.back() < ScrollRectSize();
  // A list that fits, or one that loops, has no meaningful scrollbar, so it shows one only when
  // asked to show it always.
  const bool visible = fits || loop ? scrollbarVisibility == ScrollbarVisibilityEnum::Always
                                    : scrollbarVisibility != ScrollbarVisibilityEnum::Never;
  _scrollbar->Owner().SetActive(visible);
}

void DailyChallengeRecyclingScroller::SetSpacing(float value) {
  spacing = value;
  if (_layoutGroup) _layoutGroup->SetSpacing(value);
  // The share is worked out before ReloadData resizes the container, so it refers to the old
  // length, and a list scrolled halfway stays halfway.
  ReloadData(_scrollPosition <= 0 ? 0 : NormalizedScrollPosition());
}

void DailyChallengeRecyclingScroller::OnUpdate() {
  if (!_initialized) return;
  // Catches the spacing being changed either in this class's field or on the layout group; the
  // field wins. The reload this causes also serves a pending one.
  if (_updateSpacing || _layoutGroup->Spacing() != spacing) {
    _updateSpacing = false;
    SetSpacing(spacing);
    _reloadData = false;
  } else if (_reloadData) {
    ReloadData(0);
  }
  // The number of copies and the jump triggers depend on the viewport, so a loop is rebuilt when
  // the viewport changes size. Fields written directly, as OnBeginDrag does with `loop`, are also
  // noticed here.
  if ((loop && _lastScrollRectSize != ScrollRectSize()) || loop != _lastLoop) {
    Resize(true);
    _lastScrollRectSize = ScrollRectSize();
    _lastLoop = loop;
  }
  if (scrollbarVisibility != _lastScrollbarVisibility) {
    ApplyScrollbarVisibility();
    _lastScrollbarVisibility = scrollbarVisibility;
  }
  const float speed = LinearVelocity();
  // Listeners hear only of the change between moving and standing still, not of each frame.
  if (speed != 0 && !_isScrolling) {
    _isScrolling = true;
    if (scrollerScrollingChanged) scrollerScrollingChanged(*this, true);
  } else if (speed == 0 && _isScrolling) {
    _isScrolling = false;
    if (scrollerScrollingChanged) scrollerScrollingChanged(*this, false);
  }
}

void DailyChallengeRecyclingScroller::OnAfterUpdate() {
  // A limit of 0 or less means no limit. Otherwise the direction is kept: with a limit of 2000,
  // -3000 becomes -2000.
  if (maxVelocity <= 0 || !_scrollRect) return;
  const float speed = LinearVelocity();
  if (std::abs(speed) > maxVelocity) SetLinearVelocity(std::copysign(maxVelocity, speed));
}

void DailyChallengeRecyclingScroller::OnBeginDrag(const PointerEvent& /*event*/) {
  // Both settings are saved even when the drag leaves them alone, because OnEndDrag restores them
  // without checking.
  _snapBeforeDrag = snapping;
  _loopBeforeDrag = loop;
  if (!snapWhileDragging) snapping = false;
  if (!loopWhileDragging) loop = false;
}

void DailyChallengeRecyclingScroller::OnEndDrag(const PointerEvent& /*event*/) {
  snapping = _snapBeforeDrag;
  loop = _loopBeforeDrag;
}

Ref<RecyclingCellView> DailyChallengeRecyclingScroller::GetCellViewAtDataIndex(int dataIndex) const {
  // Several copies of an item can be visible in a loop; the earliest one is returned. An item
  // without an active view gives null.
  for (const Ref<RecyclingCellView>& cell : _activeCellViews) {
    if (cell && cell->dataIndex == dataIndex) return cell;
  }
  return nullptr;
}

void DailyChallengeRecyclingScroller::RefreshActiveCellViews() {
  for (const Ref<RecyclingCellView>& cell : std::vector(_activeCellViews)) {
    if (cell) cell->RefreshCellView();
  }
}

void DailyChallengeRecyclingScroller::ClearActive() {
  for (const Ref<RecyclingCellView>& cell : std::vector(_activeCellViews)) {
    if (cell) cell->Owner().DestroyNow();
  }
  // The recorded range stays, so RefreshActive adds no views until the range changes. ReloadData
  // fills the list again at once.
  _activeCellViews.clear();
}

void DailyChallengeRecyclingScroller::ClearRecycled() { _pool.DestroyFree(); }

void DailyChallengeRecyclingScroller::ClearAll() {
  ClearActive();
  ClearRecycled();
}

// --- Jumps, snapping and tweens ---

void DailyChallengeRecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                                      bool useSpacing, TweenType tweenType, float tweenTime,
                                                      std::function<void()> jumpComplete,
                                                      LoopJumpDirectionEnum loopJumpDirection) {
  // Brings the point `cellOffset` along the cell to the point `scrollerOffset` along the viewport.
  // Cell 1 of three, 100 long with spacing 10 and no padding, starts at 110. With both offsets at
  // 0.5 and a viewport of 200, the target is 110 + 50 - 100 = 60, so cell and viewport share their
  // centre at 160.
  float cellPart = 0;
  if (cellOffset != 0) {
    const float size = _delegate && _delegateOwner ? _delegate->GetCellViewSize(*this, dataIndex) : 0;
    const bool inner = dataIndex > 0 && dataIndex < NumberOfCells() - 1;
    // With `useSpacing` an inner cell counts the gaps on both sides and an outer one a single gap.
    // The target is then moved back by one spacing, since the cell now begins at the gap before
    // it.
    cellPart = (size + (useSpacing ? spacing : 0) + (useSpacing && inner ? spacing : 0)) * cellOffset;
  }
  if (scrollerOffset == 1) cellPart += padding.Bottom;
  const float offset = cellPart - ScrollRectSize() * scrollerOffset;
  float target = 0;
  if (!loop) {
    target = std::clamp(GetScrollPositionForDataIndex(dataIndex, CellViewPositionEnum::Before) + offset -
                            (useSpacing ? spacing : 0),
                        0.0F, ScrollSize());
  } else {
    target = LoopTarget(dataIndex, offset, loopJumpDirection, scrollerOffset) - (useSpacing ? spacing : 0);
  }
  // When the list is already there, no tween runs and no tweening events are sent, but the caller
  // still gets its completion, on which Snap depends.
  if (target != _scrollPosition) {
    StartRoutine(TweenPosition(tweenType, tweenTime, _scrollPosition, target, std::move(jumpComplete)));
  } else if (jumpComplete) {
    jumpComplete();
  }
}

// Chooses between copies of the item in three neighbouring groups, so that a jump can cross the
// seam instead of running back through the list. With three items and the home group at cell 3,
// item 1 is looked up as cells 1, 4 and 7.
float DailyChallengeRecyclingScroller::LoopTarget(int dataIndex, float offset,
                                                  LoopJumpDirectionEnum direction,
                                                  float scrollerOffset) const {
  const int count = NumberOfCells();
  const int first = _loopFirstCellIndex;
  const auto at = [&](int cell) {
    return GetScrollPositionForCellViewIndex(cell, CellViewPositionEnum::Before) + offset;
  };
  const float previous = at(dataIndex + first - count), middle = at(dataIndex + first),
              next = at(dataIndex + first + count);
  if (direction == LoopJumpDirectionEnum::Closest) {
    const float toPrevious = std::abs(_scrollPosition - previous),
                toMiddle = std::abs(_scrollPosition - middle), toNext = std::abs(_scrollPosition - next);
    // The comparisons are strict: the middle copy wins a tie with the previous one, and the next
    // copy a tie with the middle.
    if (toPrevious < toMiddle && toPrevious < toNext) return previous;
    if (toMiddle < toNext) return middle;
    return next;
  }
  if (direction != LoopJumpDirectionEnum::Up && direction != LoopJumpDirectionEnum::Down) return 0;
  const std::array<float, 3> copies{previous, middle, next};
  // The cell at the viewport's reference point, from which the direction is judged: the start with
  // an offset of 0, the end with 1.
  const int v =
      GetCellViewIndexAtPosition(_scrollPosition + ScrollRectSize() * scrollerOffset + ViewportProbe);
  const int group = v < count ? 0 : v < 2 * count ? 1 : 2;
  const int k = dataIndex + group * count;
  if (direction == LoopJumpDirectionEnum::Down) {
    // Down takes the first copy after the current cell. With three items per group and cell 4
    // current, item 2 is cell 5 in the same group, while item 0 would be cell 3 and so moves on to
    // the next group, as cell 6.
    if (k > v) return copies[group];
    if (group == 2 && v == k) return copies[2] + _singleLoopGroupSize;
    return copies[(group + 1) % 3];
  }
  // The mirror image for Up: from cell 4, item 0 is cell 3 in the same group, while item 2 goes
  // back a group, to cell 2.
  if (k < v) return copies[group];
  if (group == 0 && v == k) return copies[0] - _singleLoopGroupSize;
  return copies[(group + 2) % 3];
}

Routine DailyChallengeRecyclingScroller::TweenPosition(TweenType type, float time, float start, float end,
                                                       std::function<void()> tweenComplete) {
  if (type == TweenType::immediate || time == 0) {
    FinishTween(end, tweenComplete);
    co_return;
  }
  // Stops the scroll view's own motion, which would pull against the tween.
  SetVelocity(Vector2(0));
  _isTweening = true;
  if (scrollerTweeningChanged) scrollerTweeningChanged(*this, true);
  _tweenTimeLeft = 0;
  while (_tweenTimeLeft < time) {
    // The end itself is not reached in this loop. With a time of 0.25 and frames of 0.1 it shows
    // 0, 0.4 and 0.8 of the way, and FinishTween then sets the exact end.
    SetScrollPosition(EaseScrollPosition(type, start, end, _tweenTimeLeft / time));
    _tweenTimeLeft += Time::RealDelta();
    co_await NextFrame();
  }
  FinishTween(end, tweenComplete);
}

void DailyChallengeRecyclingScroller::FinishTween(float end, const std::function<void()>& complete) {
  SetScrollPosition(end);
  // Runs before `_isTweening` is cleared, so the callback still finds the scroller tweening, and
  // listeners hear of the end after it.
  if (complete) complete();
  _isTweening = false;
  if (scrollerTweeningChanged) scrollerTweeningChanged(*this, false);
}

void DailyChallengeRecyclingScroller::Snap() {
  const int count = NumberOfCells();
  if (count == 0) return;
  // Set before anything moves, so that ScrollRect_OnValueChanged cannot start a second snap, which
  // would save the inertia already switched off here.
  _snapJumping = true;
  SetLinearVelocity(0);
  _snapInertia = _scrollRect->HasInertia();
  _scrollRect->SetInertia(false);
  // The cell under this point is the one to settle on. At position 60 with a viewport of 200 and
  // an offset of 0.5 the point is 160, which lies in the cell ending at 210.
  const float watch = _scrollPosition + ScrollRectSize() * std::clamp(snapWatchOffset, 0.0F, 1.0F);
  _snapCellViewIndex = GetCellViewIndexAtPosition(watch);
  _snapDataIndex = _snapCellViewIndex % count;
  // The fields above have to be filled in first, because a jump that needs no movement calls
  // SnapJumpComplete before it returns.
  JumpToDataIndex(
      _snapDataIndex, snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing, snapTweenType,
      snapTweenTime, [this] { SnapJumpComplete(); }, LoopJumpDirectionEnum::Closest);
}

void DailyChallengeRecyclingScroller::SnapJumpComplete() {
  _snapJumping = false;
  // Gives back the inertia that Snap switched off; until this runs, a fling does not coast.
  _scrollRect->SetInertia(_snapInertia);
  // Looked up after the jump, as the view may have been exchanged on the way. Listeners get null
  // when the item has no active view.
  const Ref<RecyclingCellView> cell = GetCellViewAtDataIndex(_snapDataIndex);
  if (scrollerSnapped)
    scrollerSnapped(*this, _snapCellViewIndex, _snapDataIndex, cell ? cell.Get() : nullptr);
}

}  // namespace plumbay
