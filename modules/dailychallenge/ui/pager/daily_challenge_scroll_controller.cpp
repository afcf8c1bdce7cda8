/*
 * Feeds a recycling scroller from a list of records and fills the cells it asks for. SetData
 * stores the list and then reloads the scroller, whose delegate calls (count, size, cell) read
 * that same list by index. GetCellView turns a record's template id into a template, gets a cell
 * for it from the scroller and binds the record. When a cell is about to be recycled, the
 * scroller's handler leads back to the element's WillRecycle. In a row cell that switches the
 * small elements off, which is also what marks them free for the next record.
 */
#include "modules/dailychallenge/ui/pager/daily_challenge_scroll_controller.h"

#include <stdexcept>

#include "engine/base/type_table.h"

namespace plumbay {

void DailyChallengeAbstractScrollElement::Describe(TypeBuilder<DailyChallengeAbstractScrollElement>& type) {
  type.Base<RecyclingCellView>().OptionalField("templateId",
                                               &DailyChallengeAbstractScrollElement::TemplateId);
}

void DailyChallengeScrollController::Describe(TypeBuilder<DailyChallengeScrollController>& type) {
  type.Base<Behaviour>()
      .Field("scroller", &DailyChallengeScrollController::_scroller)
      .Field("templates", &DailyChallengeScrollController::_templates);
}

void DailyChallengeScrollController::SetData(std::vector<std::shared_ptr<ICellData>> data,
                                             float scrollPosition, bool clearAll) {
  // The list must be in place before ReloadData below, since the delegate methods answer from
  // `_data`.
  _data = std::move(data);
  if (clearAll) {
    _scroller->ClearActive();
    _scroller->ClearRecycled();
  }
  _scroller->SetDelegate(this, Ref<Component>(this));
  // The handler holds a Ref and tests it, so a recycle that comes after the controller is
  // destroyed does nothing.
  _scroller->cellViewWillRecycle = [self =
                                        Ref<DailyChallengeScrollController>(this)](RecyclingCellView& cell) {
    if (self) self->CellViewWillRecycle(cell);
  };
  _scroller->ReloadData(scrollPosition);
}

int DailyChallengeScrollController::GetNumberOfCells(DailyChallengeRecyclingScroller& /*scroller*/) {
  return static_cast<int>(_data.size());
}

float DailyChallengeScrollController::GetCellViewSize(DailyChallengeRecyclingScroller& /*scroller*/,
                                                      int dataIndex) {
  // Sizes may differ from record to record. `at` throws std::out_of_range for an index past the
  // end, and for a negative one too, because the cast makes it huge.
  return _data.at(static_cast<std::size_t>(dataIndex))->GetCellSize();
}

Ref<RecyclingCellView> DailyChallengeScrollController::GetCellView(DailyChallengeRecyclingScroller& scroller,
                                                                   int dataIndex, int /*cellIndex*/) {
  // The id lookup is built on the first request for a cell and then kept, so templates added to
  // `_templates` later are not found.
  if (_sortedTemplates.empty()) {
    for (const Ref<DailyChallengeAbstractScrollElement>& cell : _templates) {
      // `emplace` refuses a key that is already there: with the ids 1, 2, 1 the third template
      // throws instead of being silently ignored.
      if (!_sortedTemplates.emplace(cell->TemplateId, cell).second)
        throw std::invalid_argument("two pager templates share the id " + std::to_string(cell->TemplateId));
    }
  }
  const std::shared_ptr<ICellData>& entry = _data.at(static_cast<std::size_t>(dataIndex));
  const auto found = _sortedTemplates.find(entry->GetTemplateId());
  if (found == _sortedTemplates.end())
    throw std::out_of_range("no pager template has the id " + std::to_string(entry->GetTemplateId()));
  const Ref<DailyChallengeAbstractScrollElement> cell =
      scroller.GetCellView(found->second).As<DailyChallengeAbstractScrollElement>();
  // If the scroller gives no cell of the element type, the cast leaves `cell` null, nothing is
  // bound and the scroller gets null back.
  if (cell) cell->SetData(entry);
  return cell;
}

void DailyChallengeScrollController::CellViewWillRecycle(RecyclingCellView& cellView) {
  // Cells of another type have no WillRecycle and are passed over.
  if (auto* element = dynamic_cast<DailyChallengeAbstractScrollElement*>(&cellView)) element->WillRecycle();
}

void DailyChallengeAbstractScrollRowElement::Describe(
    TypeBuilder<DailyChallengeAbstractScrollRowElement>& type) {
  type.Base<Behaviour>();
}

void DailyChallengeScrollRow::Describe(TypeBuilder<DailyChallengeScrollRow>& type) {
  type.Base<DailyChallengeAbstractScrollElement>()
      .Field("cellViewTemplate", &DailyChallengeScrollRow::_cellViewTemplate)
      .Field("cellParent", &DailyChallengeScrollRow::_cellParent)
      .Field("layoutGroup", &DailyChallengeScrollRow::_layoutGroup)
      .Field("layoutElement", &DailyChallengeScrollRow::_layoutElement)
      .OptionalField("itemSize", &DailyChallengeScrollRow::_itemSize)
      .OptionalField("spacing", &DailyChallengeScrollRow::_spacing);
}

void DailyChallengeScrollRow::SetData(std::shared_ptr<ICellData> data) {
  // The cast gives null both for a null record and for one that is not row data.
  _data = std::dynamic_pointer_cast<DailyChallengeAbstractRowData>(data);
  if (!_data) {
    // Switches off what the row showed before, so that an unsuitable record leaves it blank.
    WillRecycle();
    return;
  }
  _layoutElement->SetMinHeight(_itemSize);
  _layoutElement->SetPreferredHeight(_itemSize);
  _layoutGroup->SetSpacing(_spacing);
  RefreshCellView();
}

// Places one element for each object of the record, in order. Place takes inactive elements only,
// so a row must have been recycled before it is refilled; elements still on would stay beside the
// new ones.
void DailyChallengeScrollRow::RefreshCellView() {
  DailyChallengeAbstractScrollElement::RefreshCellView();
  if (!_data) return;
  for (const std::shared_ptr<void>& object : _data->Data) Place(object);
}

// Reuses the first switched-off element or makes a new one. A recycled row with three elements
// that gets five objects reuses three and makes two; a following record of two objects leaves
// three switched off.
void DailyChallengeScrollRow::Place(const std::shared_ptr<void>& object) {
  Ref<DailyChallengeAbstractScrollRowElement> element;
  for (const Ref<DailyChallengeAbstractScrollRowElement>& made : _templateInstances) {
    // The element's own flag is tested, not its state in the hierarchy, so a hidden parent does
    // not make elements in use look free. Destroyed elements are skipped.
    if (made && !made->Owner().IsActiveSelf()) {
      element = made;
      break;
    }
  }
  if (element) {
    // Filled before it is switched on, so the previous object's content does not show.
    element->SetData(object);
    element->Owner().SetActive(true);
  } else {
    element = Instantiate(_cellViewTemplate, _cellParent);
    element->Owner().SetActive(true);
    // Init runs once, when the element is made, and before its first SetData; a reused element
    // does not get it again.
    element->Init();
    element->SetData(object);
    _templateInstances.push_back(element);
  }
  // An element without a LayoutElement gets one the first time and is found to have it on later
  // placings.
  Ref<LayoutElement> layout = element->GetComponent<LayoutElement>();
  if (!layout) layout = element->Owner().AddComponent<LayoutElement>();
  layout->SetMinWidth(_itemSize);
  layout->SetPreferredWidth(_itemSize);
  layout->SetMinHeight(_itemSize);
  layout->SetPreferredHeight(_itemSize);
}

void DailyChallengeScrollRow::WillRecycle() {
  for (const Ref<DailyChallengeAbstractScrollRowElement>& made : _templateInstances) {
    if (made) made->Owner().SetActive(false);
  }
}

}  // namespace plumbay
