/*
 * Keeps row views only for the indices around the viewport and reuses them through a pool.
 * Scrolling, resizing and new data all lead to UpdateItemsInTheList, which compares the wanted
 * range with _currentTopIndex and _currentBottomIndex and changes only the difference. Both are -1
 * while no rows are shown. An adapter and row height must be set before rows can appear.
 */
#include "modules/tournaments/ui/list/recycled_list_view.h"

#include <cmath>
#include <stdexcept>

#include "engine/ui/rect_transform.h"

namespace plumbay {
namespace {

// Room below the last row.
constexpr float ContentPadding = 8;

// Rounds down below zero too: -0.2 gives -1, where a plain cast would give 0.
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace

void RecycledListView::Describe(TypeBuilder<RecycledListView>& type) {
  type.Base<Behaviour>()
      .Field("viewportTransform", &RecycledListView::_viewportTransform)
      .Field("contentTransform", &RecycledListView::_contentTransform)
      .Field("scrollRect", &RecycledListView::_scrollRect);
}

void RecycledListView::OnCreated() {
  ReadViewportHeight();
  _scrollRect->ValueChanged.Add(this, [this](Vector2) { UpdateItemsInTheList(false); });
  _pooledViews.SetMaker("", [this]() -> Ref<ListItem> {
    if (!_adapter) return nullptr;
    const Ref<ListItem> item = _adapter->CreateItem();
    SceneObject& content = _contentTransform->Owner();
    // Rows are placed relative to the content, so one the adapter made under another parent is
    // moved there.
    if (item && item->Owner().Parent().Get() != &content) item->Owner().SetParent(Ref(&content), Keep::Local);
    return item;
  });
}

void RecycledListView::SetAdapter(Ref<IListViewAdapter> adapter, float itemHeight) {
  // Written as a negation so that NaN is refused as well; the height is divided by below.
  if (!(itemHeight > 0)) throw std::invalid_argument("A list row needs a height above 0");
  _adapter = std::move(adapter);
  _itemHeight = itemHeight;
  _1OverItemHeight = 1 / itemHeight;
}

int RecycledListView::Count() const { return _adapter ? _adapter->Count() : 0; }

void RecycledListView::ReadViewportHeight() { _viewportHeight = _viewportTransform->GetRect().height; }

void RecycledListView::OnViewportResized() {
  ReadViewportHeight();
  UpdateItemsInTheList(false);
}

void RecycledListView::OnAdapterDataUpdated() {
  // Ten rows of 100 give a height of 1008. The size is set before the rows are updated, and all
  // visible rows are filled again because the entry behind an unchanged index may differ.
  _contentTransform->SetSizeDelta(
      {0, std::max(_itemHeight * static_cast<float>(Count()) + ContentPadding, 1.0f)});
  UpdateItemsInTheList(true);
}

void RecycledListView::UpdateItemsInTheList(bool updateAll) {
  if (_viewportHeight <= 0) return;
  const int count = Count();
  if (count < 1) {
    if (_currentTopIndex != -1) DestroyItemsBetweenIndices(_currentTopIndex, _currentBottomIndex);
    _currentTopIndex = _currentBottomIndex = -1;
    return;
  }
  const float position = CalculateContentPosition();
  // Leaving Delta aside, rows of 100, a viewport of 440 and a position of 250 give top 2 and
  // bottom 6, since 690 / 100 rounds down to 6.
  const int top = std::max(FloorToInt((position - Delta) * _1OverItemHeight), 0);
  const int bottom = std::min(
      FloorToInt((std::max(0.0f, position) + _viewportHeight + Delta) * _1OverItemHeight), count - 1);

  if (top > bottom) {  // Scrolled past the end of a list that just became shorter.
    if (_currentTopIndex != -1) DestroyItemsBetweenIndices(_currentTopIndex, _currentBottomIndex);
    _currentTopIndex = _currentBottomIndex = -1;
    return;
  }
  // No overlap with the rows shown, so all are replaced. The old ones go back first, which lets
  // the pool hand them out again.
  if (_currentTopIndex == -1 || bottom < _currentTopIndex || top > _currentBottomIndex) {
    if (_currentTopIndex != -1) DestroyItemsBetweenIndices(_currentTopIndex, _currentBottomIndex);
    CreateItemsBetweenIndices(top, bottom);
    _currentTopIndex = top;
    _currentBottomIndex = bottom;
    UpdateItemContentsBetweenIndices(top, bottom);
    return;
  }

  // The ranges overlap: going from 2..6 to 3..7 returns row 2, makes row 7 and leaves 3 to 6
  // untouched. With updateAll the new rows are not filled here, as the last step fills the whole
  // range once.
  if (top > _currentTopIndex) DestroyItemsBetweenIndices(_currentTopIndex, top - 1);
  if (bottom < _currentBottomIndex) DestroyItemsBetweenIndices(bottom + 1, _currentBottomIndex);
  if (top < _currentTopIndex) {
    CreateItemsBetweenIndices(top, _currentTopIndex - 1);
    if (!updateAll) UpdateItemContentsBetweenIndices(top, _currentTopIndex - 1);
  }
  if (bottom > _currentBottomIndex) {
    CreateItemsBetweenIndices(_currentBottomIndex + 1, bottom);
    if (!updateAll) UpdateItemContentsBetweenIndices(_currentBottomIndex + 1, bottom);
  }
  _currentTopIndex = top;
  _currentBottomIndex = bottom;
  // During a replacement the shift of the rows changes with time, so rows that stay must be placed
  // again too.
  if (updateAll || _animatingEntryReplacement) UpdateItemContentsBetweenIndices(top, bottom);
}

float RecycledListView::CalculateContentPosition() const {
  const float position = _contentTransform->AnchoredPosition().y;
  if (!_animatingEntryReplacement) return position;
  // With rows of 100 and an animated height of 40, a move from 5 to 2 takes 60 off the position
  // and one from 2 to 5 adds 60.
  return position + (_fromIndex > _toIndex ? _animatedHeight - _itemHeight : _itemHeight - _animatedHeight);
}

float RecycledListView::CalculateShift(int index) const {
  if (!_animatingEntryReplacement) return 0;
  const float slid = _itemHeight - _animatedHeight;
  // In the same example, moving 5 to 2 pushes rows 2, 3 and 4 down by 60, and moving 2 to 5 lifts
  // rows 3, 4 and 5 by 60. The moving row itself gets no shift.
  if (_toIndex < _fromIndex) return index >= _toIndex && index < _fromIndex ? -slid : 0;
  return index > _fromIndex && index <= _toIndex ? slid : 0;
}

void RecycledListView::CreateItemsBetweenIndices(int from, int to) {
  for (int index = from; index <= to; ++index) CreateItemAtIndex(index);
}

// Only places the row. Its Position and content are still those of its last use until
// UpdateItemContentsBetweenIndices runs.
void RecycledListView::CreateItemAtIndex(int index) {
  if (_itemViews.contains(index)) return;
  const Ref<ListItem> item = _pooledViews.Get("");
  if (!item) return;
  item->Rectangle().SetAnchoredPosition({0, -_itemHeight * static_cast<float>(index)});
  _itemViews.emplace(index, item);
}

void RecycledListView::DestroyItemsBetweenIndices(int from, int to) {
  for (int index = from; index <= to; ++index) {
    const auto item = _itemViews.find(index);
    if (item == _itemViews.end()) continue;
    _pooledViews.Return(item->second);
    _itemViews.erase(item);
  }
}

void RecycledListView::UpdateItemContentsBetweenIndices(int from, int to) {
  for (int index = from; index <= to; ++index) {
    const auto item = _itemViews.find(index);
    if (item == _itemViews.end() || !item->second) continue;
    // Must come before SetItemContent, as the adapter can tell which entry to show only from the
    // row's Position.
    item->second->SetPosition(index);
    item->second->Rectangle().SetAnchoredPosition(
        {0, CalculateShift(index) - _itemHeight * static_cast<float>(index)});
    if (_adapter) _adapter->SetItemContent(item->second);
  }
}

float RecycledListView::ScrollRange() const {
  return std::max(0.0f, _contentTransform->SizeDelta().y - _viewportHeight);
}

Vector2 RecycledListView::GetNormalizedPosForIndex(int index) const {
  const float range = ScrollRange();
  if (range <= 0) return {0, 1};
  // 1 is the top and 0 the end. With a range of 568, row 3 of height 100 gives about 0.47, and row
  // 8 is clamped to 0 because the list cannot scroll that far. Negative indices, which centring
  // produces near the top, give 1.
  return {0, std::clamp(1 - _itemHeight * static_cast<float>(index) / range, 0.0f, 1.0f)};
}

float RecycledListView::NormalizedPosition() const {
  const float range = ScrollRange();
  return range <= 0 ? 1 : std::clamp(1 - _contentTransform->AnchoredPosition().y / range, 0.0f, 1.0f);
}

// A viewport of 440 with rows of 100 gives 2, so centring index 5 puts index 3 at the top.
int RecycledListView::EntriesShiftToCenter() const { return FloorToInt(_viewportHeight / (2 * _itemHeight)); }

float RecycledListView::GetAnchoredOyPositionForIndex(int index) const {
  return -_itemHeight * static_cast<float>(std::clamp(index, 0, std::max(Count() - 1, 0)));
}

float RecycledListView::GetParentAnchoredOyPositionForIndex(int index) const {
  // The limit keeps the viewport within the rows: ten rows of 100 in a viewport of 440 stop at
  // 560. ContentPadding is not counted.
  const float lowest = std::max(0.0f, _itemHeight * static_cast<float>(Count()) - _viewportHeight);
  return -std::clamp(_itemHeight * static_cast<float>(index), 0.0f, lowest);
}

void RecycledListView::EnableEntryAtIndex(int index, bool enabled) {
  // An index without a row at present is ignored.
  if (const auto item = _itemViews.find(index); item != _itemViews.end() && item->second) {
    item->second->EnableItem(enabled);
  }
}

Tween RecycledListView::AnimateEntryReplacement(int indexFrom, int indexTo, float seconds) {
  const int count = Count();
  if (indexFrom < 0 || indexFrom >= count || indexTo < 0 || indexTo >= count) return {};
  _fromIndex = indexFrom;
  _toIndex = indexTo;
  _animatingEntryReplacement = true;
  _animatedHeight = _itemHeight;
  // The tween changes only the height; rows take up the new value when UpdateItemsInTheList next
  // runs.
  return Tweens::Value<float>(this, _itemHeight, 0, seconds,
                              [this](float height) { _animatedHeight = height; })
      .OnComplete([this] { _animatingEntryReplacement = false; });
}

void RecycledListView::AddOffsetViewPort() {
  // The offset is set, not added, so repeated calls do not pile up; AddOffsetToMask(true) replaces
  // the same value. The rows themselves are adjusted at the next update.
  _viewportTransform->SetOffsetMax({_viewportTransform->OffsetMax().x, Offset});
  ReadViewportHeight();
}

void RecycledListView::AddOffsetToMask(bool isUp) {
  if (isUp) {
    _viewportTransform->SetOffsetMax({_viewportTransform->OffsetMax().x, OffsetMaskUp});
  } else {
    _viewportTransform->SetOffsetMin({_viewportTransform->OffsetMin().x, OffsetMaskDown});
  }
  ReadViewportHeight();
}

}  // namespace plumbay
