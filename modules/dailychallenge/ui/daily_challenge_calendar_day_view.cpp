#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "modules/dailychallenge/daily_challenge_constants.h"

namespace plumbay {
namespace {

// A full bar would read as a finished day.
constexpr float MaxShownProgress = 0.975F;

}  // namespace

void DailyChallengeCalendarDayView::Describe(TypeBuilder<DailyChallengeCalendarDayView>& type) {
  type.Base<Behaviour>()
      .Field("button", &DailyChallengeCalendarDayView::_button)
      .Field("canvasGroup", &DailyChallengeCalendarDayView::_canvasGroup)
      .Field("selection", &DailyChallengeCalendarDayView::_selection)
      .Field("number", &DailyChallengeCalendarDayView::_number)
      .Field("star", &DailyChallengeCalendarDayView::_star)
      .Field("progressBar", &DailyChallengeCalendarDayView::_progressBar)
      .Field("progressFill", &DailyChallengeCalendarDayView::_progressFill);
}

void DailyChallengeCalendarDayView::OnEnabled() {
  _button->Clicked.Add(this, &DailyChallengeCalendarDayView::OnClick);
}

void DailyChallengeCalendarDayView::OnDisabled() { _button->Clicked.RemoveAll(this); }

void DailyChallengeCalendarDayView::SetData(std::shared_ptr<DailyChallengeCalendarDayData> data,
                                            DateTime today, bool isSelected) {
  _data = std::move(data);
  _isLocked = _data->Date.Date() > today.Date();
  _isSelected = isSelected;
  UpdateState();
}

void DailyChallengeCalendarDayView::SetSelected(bool isSelected) {
  _isSelected = isSelected;
  UpdateState();
}

bool DailyChallengeCalendarDayView::IsShownCompleted() const {
  return _data && std::abs(1.0F - _data->Progress) < DailyChallengeConstants::Epsilon &&
         !_data->IgnoreProgressForAnimation;
}

void DailyChallengeCalendarDayView::OnClick() {
  if (!_data || _isLocked || _isSelected || _data->State != DailyChallengeDayState::Day) return;
  if (_data->IsSubscribe && !_data->IsSubscribe()) return;
  Tapped(*this);
}

void DailyChallengeCalendarDayView::UpdateState() {
  const bool isDay = _data->State == DailyChallengeDayState::Day;
  _canvasGroup->SetAlpha(isDay ? 1.0F : 0.0F);
  _canvasGroup->SetInteractable(isDay && !_isLocked);
  _canvasGroup->SetBlocksRaycasts(isDay);
  _number->SetText(Format("{0}", _data->Date.Day()));

  const bool completed = IsShownCompleted() && !_isLocked;
  const bool inProgress = !_isLocked && _data->Progress > 0 && _data->Progress < 1;
  _number->Owner().SetActive(!completed);
  _star->Owner().SetActive(completed);
  _progressBar->SetActive(inProgress);
  _selection->Owner().SetActive(_isSelected);

  const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
  if (inProgress) {
    _progressFill->SetFillAmount(std::clamp(_data->Progress, 0.0F, MaxShownProgress));
    _progressFill->SetColor(_isSelected ? colors.ColorProgressBarSelected : colors.ColorProgressBarDefault);
  }
  _number->SetColor(_isSelected ? colors.ColorDaySelected
                    : _isLocked ? colors.ColorDayLocked
                                : colors.ColorDayUnlocked);
}

}  // namespace plumbay
