// The data source of the daily challenge's recycling scroller: it keeps the list of cell records, picks each
// record's cell template by id and binds a cell to it. The calendar's month pager is one; its pages are
// elements, which bind any record and let go of what they show when they are recycled.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"
#include "modules/dailychallenge/ui/pager/daily_challenge_recycling_scroller.h"

namespace plumbay {

// A cell that takes one record of the data source.
class DailyChallengeAbstractScrollElement : public RecyclingCellView {
 public:
  static void Describe(TypeBuilder<DailyChallengeAbstractScrollElement>& type);

  virtual void SetData(std::shared_ptr<ICellData> data) = 0;
  virtual void WillRecycle() = 0;

  int TemplateId = 0;
};

class DailyChallengeScrollController : public Behaviour, public IDailyChallengeRecyclingScrollerDelegate {
 public:
  static void Describe(TypeBuilder<DailyChallengeScrollController>& type);

  const Ref<DailyChallengeRecyclingScroller>& Scroller() const { return _scroller; }
  Ref<ScrollView> ScrollRect() const { return _scroller ? _scroller->GetScrollRect() : nullptr; }
  const std::vector<std::shared_ptr<ICellData>>& Data() const { return _data; }

  // Shows the list at a normalized position, 0 to 1. With `clearAll` every cell made so far goes first.
  virtual void SetData(std::vector<std::shared_ptr<ICellData>> data, float scrollPosition, bool clearAll);

  int GetNumberOfCells(DailyChallengeRecyclingScroller& scroller) override;
  float GetCellViewSize(DailyChallengeRecyclingScroller& scroller, int dataIndex) override;
  // Throws std::out_of_range for a record whose template id no template has.
  Ref<RecyclingCellView> GetCellView(DailyChallengeRecyclingScroller& scroller, int dataIndex,
                                     int cellIndex) override;
  void CellViewWillRecycle(RecyclingCellView& cellView);

 private:
  Ref<DailyChallengeRecyclingScroller> _scroller;
  std::vector<Ref<DailyChallengeAbstractScrollElement>> _templates;
  std::vector<std::shared_ptr<ICellData>> _data;
  std::map<int, Ref<DailyChallengeAbstractScrollElement>> _sortedTemplates;
};

// One element of a row cell.
class DailyChallengeAbstractScrollRowElement : public Behaviour {
 public:
  static void Describe(TypeBuilder<DailyChallengeAbstractScrollRowElement>& type);

  virtual void SetData(std::shared_ptr<void> data) = 0;
  virtual void Init() {}
};

// A record of a row cell: one object for each element.
class DailyChallengeAbstractRowData : public ICellData {
 public:
  std::vector<std::shared_ptr<void>> Data;
};

// Several small elements side by side in one cell, made as needed and kept for the next record.
class DailyChallengeScrollRow : public DailyChallengeAbstractScrollElement {
 public:
  static void Describe(TypeBuilder<DailyChallengeScrollRow>& type);

  void SetData(std::shared_ptr<ICellData> data) override;
  void RefreshCellView() override;
  void WillRecycle() override;

  const std::vector<Ref<DailyChallengeAbstractScrollRowElement>>& Elements() const {
    return _templateInstances;
  }

 private:
  void Place(const std::shared_ptr<void>& object);

  Ref<DailyChallengeAbstractScrollRowElement> _cellViewTemplate;
  Ref<SceneObject> _cellParent;
  Ref<HorizontalLayoutGroup> _layoutGroup;
  Ref<LayoutElement> _layoutElement;
  float _itemSize = 0;
  float _spacing = 0;
  std::vector<Ref<DailyChallengeAbstractScrollRowElement>> _templateInstances;
  std::shared_ptr<DailyChallengeAbstractRowData> _data;
};

}  // namespace plumbay
