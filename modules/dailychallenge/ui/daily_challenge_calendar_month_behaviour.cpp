#include "modules/dailychallenge/ui/daily_challenge_calendar_month_behaviour.h"

#include "engine/base/type_table.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"

namespace plumbay {

void DailyChallengeCalendarMonthBehaviour::Describe(TypeBuilder<DailyChallengeCalendarMonthBehaviour>& type) {
  type.Base<DailyChallengeAbstractScrollElement>()
      .Field("grid", &DailyChallengeCalendarMonthBehaviour::_grid)
      .Field("dayTemplate", &DailyChallengeCalendarMonthBehaviour::_dayTemplate);
}

void DailyChallengeCalendarMonthBehaviour::Init() {
  if (!_days.empty()) return;
  _dayTemplate->Owner().SetActive(false);
  for (int cell = 0; cell < GridCells; ++cell) {
    const Ref<DailyChallengeCalendarDayView> day =
        Instantiate(_dayTemplate, Ref<SceneObject>(&_grid->Owner()));
    day->Owner().SetActive(true);
    day->Tapped.Add(this, &DailyChallengeCalendarMonthBehaviour::OnDayTapped);
    _days.push_back(day);
  }
}

void DailyChallengeCalendarMonthBehaviour::SetData(std::shared_ptr<ICellData> data) {
  Init();
  _data = std::dynamic_pointer_cast<DailyChallengeCalendarMonthData>(data);
  RefreshCellView();
}

void DailyChallengeCalendarMonthBehaviour::RefreshCellView() {
  if (!_data) return;
  const DateTime today = DailyChallengeTimeManager::Today();
  const DateTime selected = SelectedDate ? SelectedDate().Date() : DateTime();
  for (std::size_t cell = 0; cell < _days.size(); ++cell) {
    const bool used = cell < _data->Days.size();
    _days[cell]->Owner().SetActive(used);
    if (!used) continue;
    const std::shared_ptr<DailyChallengeCalendarDayData>& day = _data->Days[cell];
    _days[cell]->SetData(day, today,
                         day->State == DailyChallengeDayState::Day && day->Date.Date() == selected);
  }
}

void DailyChallengeCalendarMonthBehaviour::SetSelectedDate(DateTime date) {
  for (const Ref<DailyChallengeCalendarDayView>& cell : _days) {
    if (cell->Owner().IsActiveSelf() && cell->Data())
      cell->SetSelected(cell->Data()->Date.Date() == date.Date() &&
                        cell->Data()->State == DailyChallengeDayState::Day);
  }
}

// A recycled page shows nothing until it is bound again.
void DailyChallengeCalendarMonthBehaviour::WillRecycle() { _data.reset(); }

void DailyChallengeCalendarMonthBehaviour::OnDayTapped(DailyChallengeCalendarDayView& day) { DayTapped(day); }

}  // namespace plumbay
