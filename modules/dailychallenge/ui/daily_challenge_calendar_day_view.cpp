#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/localization/localization_controller.h"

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
      .OptionalField("numbersParent", &DailyChallengeCalendarDayView::_numbersParent)
      .OptionalField("imageCompleted", &DailyChallengeCalendarDayView::_imageCompleted);
}

Ref<Sprite> DailyChallengeCalendarDayView::ShownPicture() const {
  return _isSpriteSet ? _imageCompleted->GetSprite() : nullptr;
}

bool DailyChallengeCalendarDayView::UsesPictures() const {
  if (!_imageCompleted) return false;
  const Service<DailyChallengeSettingsValues> settings =
      DailyChallengeContext::GetInstance<DailyChallengeSettingsValues>();
  return settings && settings->UseCustomImagesForDays;
}

// Only for a day shown as won whose picture is not there yet; the answer may come at once or later.
void DailyChallengeCalendarDayView::LoadDayPreviewTexture() {
  if (!UsesPictures() || !IsShownCompleted() || _isLocked || _isSpriteSet) return;
  if (!_previewProvider)
    _previewProvider = DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>();
  if (!_previewProvider) return;
  const DateTime date = _data->Date;
  _previewProvider->GetCalendarDayLevelPreview(date, Guarded(this, [this, date](const Ref<Sprite>& sprite) {
                                                 if (!_data || _data->Date != date || _isSpriteSet || !sprite)
                                                   return;
                                                 _imageCompleted->SetSprite(sprite);
                                                 _isSpriteSet = true;
                                                 UpdateState();
                                               }));
}

void DailyChallengeCalendarDayView::UnloadDayPreviewTexture() {
  if (!_isSpriteSet) return;
  _isSpriteSet = false;
  if (_previewProvider && _data) _previewProvider->UnloadSprite(_data->Date, _imageCompleted);
  _imageCompleted->SetSprite(nullptr);
}

void DailyChallengeCalendarDayView::OnDestroyed() {
  UnloadDayPreviewTexture();
  Behaviour::OnDestroyed();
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

// The module's windows are mirrored as a whole for a right-to-left language, and the digits with them; they
// are turned back, as the texts are.
void DailyChallengeCalendarDayView::KeepDigitsReadable() const {
  const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance();
  const float turn = localization && localization->IsArabic() ? -1.0F : 1.0F;
  SceneObject& digits = _numbersParent->Owner();
  const Vector3 scale = digits.LocalScale();
  digits.SetLocalScale({std::abs(scale.x) * turn, scale.y, scale.z});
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
  if (_data && data && _data->Date != data->Date) UnloadDayPreviewTexture();
  _data = std::move(data);
  _isLocked = _data->Date.Date() > today.Date();
  _isSelected = isSelected;
  UpdateState();
  LoadDayPreviewTexture();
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
    KeepDigitsReadable();
  } else {
    _number->SetText(Format("{0}", day));
  }

  const bool completed = IsShownCompleted() && !_isLocked;
  const bool inProgress = !_isLocked && _data->Progress > 0 && _data->Progress < 1;
  (DrawsDigits() ? _numbersParent->Owner() : _number->Owner()).SetActive(!completed);
  // The star stands in for a picture that has not come.
  const bool picture = completed && _isSpriteSet;
  _star->Owner().SetActive(completed && !picture);
  if (_imageCompleted) _imageCompleted->Owner().SetActive(picture);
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
