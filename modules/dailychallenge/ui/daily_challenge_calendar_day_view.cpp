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
      .Field("progressFill", &DailyChallengeCalendarDayView::_progressFill)
      .OptionalField("numberTemplate", &DailyChallengeCalendarDayView::_numberTemplate)
      .OptionalField("numbers", &DailyChallengeCalendarDayView::_numbers)
      .OptionalField("numbersParent", &DailyChallengeCalendarDayView::_numbersParent);
}

std::vector<Ref<Sprite>> DailyChallengeCalendarDayView::ShownDigits() const {
  std::vector<Ref<Sprite>> shown;
  for (const Ref<Image>& digit : {_num1, _num2}) {
    if (digit && digit->IsEnabled()) shown.push_back(digit->GetSprite());
  }
  return shown;
}

void DailyChallengeCalendarDayView::SetDate(int day) {
  const Ref<SceneObject> parent(&_numbersParent->Owner());
  if (!_num1) _num1 = Instantiate(_numberTemplate, parent);
  _num1->Owner().SetActive(true);
  if (day > 9) {
    if (!_num2) _num2 = Instantiate(_numberTemplate, parent);
    _num2->Owner().SetActive(true);
    _num1->Rectangle().SetPivot({1, 0.5F});
    _num2->Rectangle().SetPivot({0, 0.5F});
    _num2->Rectangle().SetAnchoredPosition({0, 0});
  } else {
    _num1->Rectangle().SetPivot({0.5F, 0.5F});
  }
  _num1->Rectangle().SetAnchoredPosition({0, 0});
  if (_num2) _num2->SetEnabled(day > 9);
}

// Each digit keeps the template's height and takes its sprite's width for it.
void DailyChallengeCalendarDayView::SetDateStyle(int day, bool bold) const {
  const auto show = [&](const Ref<Image>& image, int digit) {
    const Ref<Sprite> sprite = _numbers->Digit(digit, bold);
    image->SetSprite(sprite);
    const float height = image->Rectangle().SizeDelta().y;
    if (sprite && sprite->Size().y > 0)
      image->Rectangle().SetSizeDelta({height * sprite->Size().x / sprite->Size().y, height});
  };
  if (day > 9) {
    show(_num1, day / 10);
    show(_num2, day % 10);
  } else {
    show(_num1, day);
  }
}

// A pair whose units digit is the wider one moves left by half the difference, so that it stands centred.
void DailyChallengeCalendarDayView::CalculateDatePosition(int day) const {
  const float first = _num1->Rectangle().SizeDelta().x;
  const float second = day >= 10 ? _num2->Rectangle().SizeDelta().x : first;
  _numbersParent->SetAnchoredPosition({(first - std::max(first, second)) / 2, 0});
}

void DailyChallengeCalendarDayView::SetDateColor(Color color) const {
  if (!DrawsDigits()) return _number->SetColor(color);
  for (const Ref<Image>& digit : {_num1, _num2}) {
    if (digit) digit->SetColor(color);
  }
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
  const int day = _data->Date.Day();
  if (DrawsDigits()) {
    _number->Owner().SetActive(false);
    SetDate(day);
    SetDateStyle(day, /*bold=*/!_isLocked);
    CalculateDatePosition(day);
  } else {
    _number->SetText(Format("{0}", day));
  }

  const bool completed = IsShownCompleted() && !_isLocked;
  const bool inProgress = !_isLocked && _data->Progress > 0 && _data->Progress < 1;
  (DrawsDigits() ? _numbersParent->Owner() : _number->Owner()).SetActive(!completed);
  _star->Owner().SetActive(completed);
  _progressBar->SetActive(inProgress);
  _selection->Owner().SetActive(_isSelected);

  const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
  if (inProgress) {
    _progressFill->SetFillAmount(std::clamp(_data->Progress, 0.0F, MaxShownProgress));
    _progressFill->SetColor(_isSelected ? colors.ColorProgressBarSelected : colors.ColorProgressBarDefault);
  }
  SetDateColor(_isSelected ? colors.ColorDaySelected
               : _isLocked ? colors.ColorDayLocked
                           : colors.ColorDayUnlocked);
}

}  // namespace plumbay
