// Feeds a recycled list from a shared, read-only list of items, and scrolls it to an index: to the top, or to
// the middle of the viewport. The rows are copies of one template, whose height is the row height.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "modules/tournaments/ui/list/recycled_list_view.h"

namespace plumbay {

template <class TData, std::derived_from<ListItem> TItem>
class DataListAdapter : public Behaviour, public IListViewAdapter {
 public:
  using List = std::shared_ptr<const std::vector<TData>>;

  static void Describe(TypeBuilder<DataListAdapter>& type) {
    type.template Base<Behaviour>()
        .Field("template", &DataListAdapter::_template)
        .Field("itemsContainer", &DataListAdapter::_itemsContainer)
        .Field("listView", &DataListAdapter::_listView)
        .Field("listScrollRect", &DataListAdapter::_listScrollRect);
  }

  // A null list shows as an empty one. With resetScroll the list starts again at its top.
  void SetData(List content, bool resetScroll) {
    _data = content ? std::move(content) : std::make_shared<const std::vector<TData>>();
    _listView->OnAdapterDataUpdated();
    if (!resetScroll) return;
    _listScrollRect->SetNormalizedPosition(Vector2(1));
    _listView
        ->TryUpdateView();  // The scroll view is silent when the content's place and size look unchanged.
  }
  void OnDataUpdated() { _listView->OnAdapterDataUpdated(); }
  const List& Data() const { return _data; }

  void StopScroll() { _listScrollRect->StopMovement(); }
  void ForceScrollToIndex(int index) {
    _listScrollRect->SetNormalizedPosition(_listView->GetNormalizedPosForIndex(index));
    _listView->TryUpdateView();
  }
  void ForceScrollToIndexCentered(int index) {
    ForceScrollToIndex(index - _listView->EntriesShiftToCenter());
  }
  ValueTween<float> AnimateScrollToIndex(int index, float seconds) {
    return _listScrollRect->ScrollTo(AxisY, _listView->GetNormalizedPosForIndex(index).y, seconds)
        .OnUpdate([view = _listView] {
          if (view) view->TryUpdateView();
        });
  }
  ValueTween<float> AnimateScrollToIndexCentered(int index, float seconds) {
    return AnimateScrollToIndex(index - _listView->EntriesShiftToCenter(), seconds);
  }
  bool CanAnimateScrollToIndexCentered(int index) const {
    const float target = _listView->GetNormalizedPosForIndex(index - _listView->EntriesShiftToCenter()).y;
    return std::abs(target - _listView->NormalizedPosition()) > 0.001f;
  }
  void AddOffsetViewPort() { _listView->AddOffsetViewPort(); }
  void AddOffsetToMask(bool isUp) { _listView->AddOffsetToMask(isUp); }
  void OnOrientationChanged() { _listView->OnViewportResized(); }

  int Count() const override { return static_cast<int>(_data->size()); }
  Ref<ListItem> CreateItem() override { return Instantiate(_template, Ref(&_itemsContainer->Owner())); }
  const std::map<int, Ref<ListItem>>& ItemViews() const { return _listView->ItemViews(); }
  const Ref<RecycledListView>& ListView() const { return _listView; }

 protected:
  void OnCreated() override {
    _listView->SetAdapter(Ref<IListViewAdapter>(this), _template->Rectangle().Height());
  }

  // The item a row shows, if its position is in the list.
  const TData* ItemOf(const ListItem& row) const {
    const int position = row.Position();
    return position >= 0 && position < Count() ? &(*_data)[static_cast<size_t>(position)] : nullptr;
  }

 private:
  Ref<TItem> _template;
  Ref<RectTransform> _itemsContainer;
  Ref<RecycledListView> _listView;
  Ref<ScrollView> _listScrollRect;
  List _data = std::make_shared<const std::vector<TData>>();
};

}  // namespace plumbay
