// One page of the calendar's month pager: the grid of a month's days. Six weeks of cells are made once per
// page; a shorter month leaves the cells after its last day out. The window chooses the selected day, and
// hears the taps of every page.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "modules/dailychallenge/ui/pager/daily_challenge_scroll_controller.h"

namespace plumbay {

class DailyChallengeCalendarDayView;

class DailyChallengeCalendarMonthBehaviour : public DailyChallengeAbstractScrollElement {
 public:
  static constexpr int GridCells = 42;  // Six weeks.

  static void Describe(TypeBuilder<DailyChallengeCalendarMonthBehaviour>& type);

  void SetData(std::shared_ptr<ICellData> data) override;
  void RefreshCellView() override;
  void WillRecycle() override;
  void SetSelectedDate(DateTime date);

  const std::shared_ptr<DailyChallengeCalendarMonthData>& Data() const { return _data; }
  const std::vector<Ref<DailyChallengeCalendarDayView>>& Days() const { return _days; }
  const Ref<RectTransform>& Grid() const { return _grid; }

  // The window's choice of day, asked at each binding.
  std::function<DateTime()> SelectedDate;
  Event<DailyChallengeCalendarDayView&> DayTapped;

 private:
  void Init();
  void OnDayTapped(DailyChallengeCalendarDayView& day);

  Ref<RectTransform> _grid;
  Ref<DailyChallengeCalendarDayView> _dayTemplate;
  std::vector<Ref<DailyChallengeCalendarDayView>> _days;
  std::shared_ptr<DailyChallengeCalendarMonthData> _data;
};

}  // namespace plumbay
