// A vertical list of equal rows that keeps a row only for the indices in view, five units to spare above
// and below, and recycles the rest: a viewport ten rows high holds at most twelve rows, however long the
// list. Rows are made only when none is free and never destroyed here.
//
// Coordinates: the content's anchored y grows as the list scrolls down, 0 at the top; row i stands at
// -rowHeight * i, plus a shift while one entry travels to another index and the rows between slide by one.
#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "engine/ui/controls/cell_pool.h"
#include "engine/ui/controls/scroll_view.h"
#include "modules/tournaments/ui/list/list_item.h"

namespace plumbay {

class RecycledListView : public Behaviour {
 public:
  static constexpr float Delta = 5;  // Units beyond the viewport that still get rows.
  static constexpr float Offset = -8;
  static constexpr float OffsetMaskUp = -52;
  static constexpr float OffsetMaskDown = 51;

  static void Describe(TypeBuilder<RecycledListView>& type);

  // A row height of 0 or less is a fault of the content, and throws.
  void SetAdapter(Ref<IListViewAdapter> adapter, float itemHeight);
  void OnAdapterDataUpdated();
  void TryUpdateView() { UpdateItemsInTheList(false); }
  void OnViewportResized();

  // The normalized position that brings the index to the top.
  Vector2 GetNormalizedPosForIndex(int index) const;
  // 1 at the top, and for a list with nothing to scroll; 0 at the bottom.
  float NormalizedPosition() const;
  // How many rows above an index put it in the middle of the viewport.
  int EntriesShiftToCenter() const;
  float GetAnchoredOyPositionForIndex(int index) const;
  // The content position that brings the index to the top, as far as the list allows.
  float GetParentAnchoredOyPositionForIndex(int index) const;
  void EnableEntryAtIndex(int index, bool enabled);

  // Empty when either index is outside the list. The caller redraws the rows on each step.
  Tween AnimateEntryReplacement(int indexFrom, int indexTo, float seconds);
  bool IsAnimatingEntryReplacement() const { return _animatingEntryReplacement; }

  void AddOffsetViewPort();
  void AddOffsetToMask(bool isUp);

  const std::map<int, Ref<ListItem>>& ItemViews() const { return _itemViews; }
  const Ref<ScrollView>& Scroll() const { return _scrollRect; }

 protected:
  void OnCreated() override;

 private:
  void UpdateItemsInTheList(bool updateAll);
  float CalculateContentPosition() const;
  float CalculateShift(int index) const;
  float ScrollRange() const;
  int Count() const;
  void CreateItemsBetweenIndices(int from, int to);
  void CreateItemAtIndex(int index);
  void DestroyItemsBetweenIndices(int from, int to);
  void UpdateItemContentsBetweenIndices(int from, int to);
  void ReadViewportHeight();

  Ref<RectTransform> _viewportTransform;
  Ref<RectTransform> _contentTransform;
  Ref<ScrollView> _scrollRect;

  float _itemHeight = 1;
  float _1OverItemHeight = 1;
  float _viewportHeight = 0;
  std::map<int, Ref<ListItem>> _itemViews;
  CellPool<ListItem> _pooledViews{PoolOrder::LastReturned};
  Ref<IListViewAdapter> _adapter;
  int _currentTopIndex = -1;
  int _currentBottomIndex = -1;
  int _fromIndex = -1;
  int _toIndex = -1;
  float _animatedHeight = 0;
  bool _animatingEntryReplacement = false;
};

}  // namespace plumbay
