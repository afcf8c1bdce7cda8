/*
 * Fills and draws the cells of a month grid. SetData passes through TakeData, which stores the
 * entry, works out the lock and the selection and compares the resulting look with the last one
 * drawn. When they differ, the cell stays invisible until UpdateState has set its marks, colours
 * and number through the shared helpers and recorded the new look with NoteDrawn. A tap or
 * DisableSelection changes the selection and goes straight to UpdateState. The picture cell also
 * asks a preview provider for its sprite, and the answer may redraw the cell after SetData has
 * returned.
 */
#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {
namespace {

using DailyChallengeConstants::ProgressBarMaxProgressValue;

// One turn of the knob for a full ring; negative turns clockwise, the way the ring fills.
constexpr float KnobDegreesPerProgress = -360;
// The win pulse goes out and comes back.
constexpr int PulseLoops = 2;
constexpr float SelectionBackFadeSeconds = 0.2F;

}  // namespace

// The list of graphics is optional; with an empty one SetColors still colours the back.
void DailyChallengeCalendarDayProgressBar::Describe(TypeBuilder<DailyChallengeCalendarDayProgressBar>& type) {
  type.Base<Behaviour>()
      .OptionalField("progressBarGraphics", &DailyChallengeCalendarDayProgressBar::ProgressBarGraphics)
      .Field("contentProgressBar", &DailyChallengeCalendarDayProgressBar::ContentProgressBar)
      .Field("imageProgressCircle", &DailyChallengeCalendarDayProgressBar::ImageProgressCircle)
      .Field("imageProgressBar", &DailyChallengeCalendarDayProgressBar::ImageProgressBar)
      .Field("imageProgressBarBack", &DailyChallengeCalendarDayProgressBar::ImageProgressBarBack);
}

void DailyChallengeCalendarDayProgressBar::SetProgress(float progress) const {
  // An inactive ring ignores the call and keeps its old fill, so it has to be switched on before
  // its progress is set.
  if (!ContentProgressBar->IsActiveSelf()) return;
  // Progress below 0 counts as 0. The knob turns by the clamped fill, not by the raw progress, so
  // it stays at the end of the bar: a fill of 0.25 turns it by -90 degrees.
  const float fill = std::max(std::min(progress, ProgressBarMaxProgressValue), 0.0F);
  ImageProgressBar->SetFillAmount(fill);
  ImageProgressCircle->Owner().SetLocalEulerAngles({0, 0, KnobDegreesPerProgress * fill});
}

void DailyChallengeCalendarDayProgressBar::SetColors(Color bar, Color back) const {
  ImageProgressBarBack->SetColor(back);
  for (const Ref<Graphic>& graphic : ProgressBarGraphics) {
    if (graphic) graphic->SetColor(bar);
  }
}

void DailyChallengeCalendarDayShortBehaviour::Describe(
    TypeBuilder<DailyChallengeCalendarDayShortBehaviour>& type) {
  type.Base<Behaviour>().Field("text", &DailyChallengeCalendarDayShortBehaviour::Text);
}

// The digit sprites, their template and their parent are optional, but they work as a set: with
// one of them missing DrawsDigits is false and the number is written in the text field instead.
void DailyChallengeCalendarDayAbstractBehaviour::Describe(
    TypeBuilder<DailyChallengeCalendarDayAbstractBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("button", &DailyChallengeCalendarDayAbstractBehaviour::_button)
      .Field("canvasGroup", &DailyChallengeCalendarDayAbstractBehaviour::_canvasGroup)
      .Field("number", &DailyChallengeCalendarDayAbstractBehaviour::_number)
      .OptionalField("progressBarTemplate", &DailyChallengeCalendarDayAbstractBehaviour::_progressBarTemplate)
      .OptionalField("numberTemplate", &DailyChallengeCalendarDayAbstractBehaviour::_numberTemplate)
      .OptionalField("numbers", &DailyChallengeCalendarDayAbstractBehaviour::_numbers)
      .OptionalField("numbersParent", &DailyChallengeCalendarDayAbstractBehaviour::_numbersParent);
}

std::vector<Ref<Sprite>> DailyChallengeCalendarDayAbstractBehaviour::ShownDigits() const {
  std::vector<Ref<Sprite>> shown;
  // The units image outlives a change from a two-digit day to a one-digit day and is merely
  // disabled, so the enabled flag decides whether it counts as shown.
  for (const Ref<Image>& digit : {_num1, _num2}) {
    if (digit && digit->IsEnabled()) shown.push_back(digit->GetSprite());
  }
  return shown;
}

// Progress is compared with 1 within a tolerance, since it is a float. While the entry asks for
// its progress to be ignored, a won day is still reported as not completed.
bool DailyChallengeCalendarDayAbstractBehaviour::IsShownCompleted() const {
  return _data && std::abs(1.0F - _data->Progress) < DailyChallengeConstants::Epsilon &&
         !_data->IgnoreProgressForAnimation;
}

// Both ends are left out: a day at 0 has not been started and a day at 1 is won.
bool DailyChallengeCalendarDayAbstractBehaviour::IsInProgress() const {
  return _data && _data->Progress > 0 && _data->Progress < 1;
}

// The tap is connected while the cell is enabled and dropped in OnDisabled, so that enabling it
// again does not leave two handlers.
void DailyChallengeCalendarDayAbstractBehaviour::OnEnabled() {
  _button->Clicked.Add(this, &DailyChallengeCalendarDayAbstractBehaviour::OnClick);
}

void DailyChallengeCalendarDayAbstractBehaviour::OnDisabled() { _button->Clicked.RemoveAll(this); }

// Needs a non-null entry. After true the caller has to run UpdateState, because the cell has been
// made transparent and UpdateCell is what brings it back.
bool DailyChallengeCalendarDayAbstractBehaviour::TakeData(std::shared_ptr<DailyChallengeCalendarDayData> data,
                                                          DateTime today, bool isSelected) {
  _data = std::move(data);
  // Whole dates are compared, so today is open whatever the time of day, and tomorrow is locked.
  _isLocked = _data->Date.Date() > today.Date();
  // The page selects it, without the click's sound.
  if (isSelected && _data->OnClick) _data->OnClick(*this, false);
  // Set after the handler has run, so that a DisableSelection it may call on this same cell does
  // not undo the new selection.
  _isSelected = isSelected;
  // Nothing has been recorded before the first drawing, so a new cell differs here and gets drawn.
  if (_drawn == Look()) return false;
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  return true;
}

// Gathers what the drawing depends on, for comparison in TakeData. The colours are copied by
// value, so a colour config edited in place still counts as a change. Whatever new input
// UpdateState comes to read belongs here too, or a cell could be left with an outdated look.
DailyChallengeCalendarDayAbstractBehaviour::Drawn DailyChallengeCalendarDayAbstractBehaviour::Look() const {
  const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance();
  return {.Date = _data->Date,
          .Progress = _data->Progress,
          .State = _data->State,
          .IgnoresProgress = _data->IgnoreProgressForAnimation,
          .IsLocked = _isLocked,
          .IsSelected = _isSelected,
          .IsMirrored = localization && localization->IsArabic(),
          .HasPicture = ShownPicture() != nullptr,
          .Colors = *_data->ColorConfig};
}

void DailyChallengeCalendarDayAbstractBehaviour::OnClick() {
  // A tap on the day already selected is dropped as well, so the page is not told twice.
  if (!_data || _isLocked || _isSelected || _data->State != DailyChallengeDayState::Day) return;
  // An entry without this callback lets the tap through; with one, an answer of false drops the
  // tap before the selection changes.
  if (_data->IsSubscribe && !_data->IsSubscribe()) return;
  if (_data->OnClick) _data->OnClick(*this, true);
  _isSelected = true;
  UpdateState();
}

// Redraws at once without telling the page. The cell must already hold an entry, as UpdateState
// reads it.
void DailyChallengeCalendarDayAbstractBehaviour::DisableSelection() {
  _isSelected = false;
  UpdateState();
}

void DailyChallengeCalendarDayAbstractBehaviour::UpdateCell() {
  const bool isDay = _data->State == DailyChallengeDayState::Day;
  _canvasGroup->SetAlpha(isDay ? 1.0F : 0.0F);
  _canvasGroup->SetInteractable(isDay && !_isLocked);
  // A locked day is not interactable but still blocks raycasts, while a blank cell lets them pass
  // to what lies behind it.
  _canvasGroup->SetBlocksRaycasts(isDay);
  const int day = _data->Date.Day();
  if (DrawsDigits()) {
    _number->Owner().SetActive(false);
    // The order matters: SetDate makes the digit images, SetDateStyle gives them their sprites and
    // widths, and CalculateDatePosition measures those widths.
    SetDate(day);
    SetDateStyle(day, /*bold=*/!_isLocked);
    CalculateDatePosition(day);
    KeepDigitsReadable();
  } else {
    _number->SetText(Format("{0}", day));
  }
}

// Switches whichever form of the number the cell uses: the parent of the digits or the text.
void DailyChallengeCalendarDayAbstractBehaviour::SetDigitsActive(bool active) const {
  (DrawsDigits() ? _numbersParent->Owner() : _number->Owner()).SetActive(active);
}

// May return null, when there is no template or it fails to load; after a failed load the next
// call tries again.
Ref<DailyChallengeCalendarDayProgressBar> DailyChallengeCalendarDayAbstractBehaviour::EnsureProgressBar() {
  if (_progressBarInstance || !_progressBarTemplate) return _progressBarInstance;
  if (const Ref<DailyChallengeCalendarDayProgressBar> bar = _progressBarTemplate.Load()) {
    _progressBarInstance = Instantiate(bar, Ref<SceneObject>(&Owner()));
    // Under the number, over the cell's back.
    _progressBarInstance->Owner().SetSiblingIndex(1);
  }
  return _progressBarInstance;
}

// Shown, the ring takes the selected or the plain colours of the calendar's theme.
void DailyChallengeCalendarDayAbstractBehaviour::ShowProgressBar(bool shown) {
  // Hiding does not create a ring, so a cell that has not needed one goes on without it.
  if (!shown) {
    if (_progressBarInstance) _progressBarInstance->ContentProgressBar->SetActive(false);
    return;
  }
  const Ref<DailyChallengeCalendarDayProgressBar> bar = EnsureProgressBar();
  if (!bar) return;
  bar->ContentProgressBar->SetActive(true);
  const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
  bar->SetColors(_isSelected ? colors.ColorProgressBarSelected : colors.ColorProgressBarDefault,
                 _isSelected ? colors.ColorProgressBarBackSelected : colors.ColorProgressBarBackDefault);
}

void DailyChallengeCalendarDayAbstractBehaviour::UpdateProgress() {
  // The check comes before EnsureProgressBar, so that days without a ring to show do not load the
  // template.
  if (!IsInProgress() || _isLocked) return;
  if (const Ref<DailyChallengeCalendarDayProgressBar> bar = EnsureProgressBar())
    bar->SetProgress(_data->Progress);
}

// Puts the digit images in place and keeps them for later days. For 17 the tens digit has its
// pivot on its right edge and the units digit on its left, both at position 0, so they meet there.
// For 7 a single image is centred on that point.
void DailyChallengeCalendarDayAbstractBehaviour::SetDate(int day) {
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
  // A units image left from an earlier two-digit day is disabled, not destroyed; ShownDigits
  // relies on this flag.
  if (_num2) _num2->SetEnabled(day > 9);
}

// Each digit keeps the template's height and takes its sprite's width for it.
void DailyChallengeCalendarDayAbstractBehaviour::SetDateStyle(int day, bool bold) const {
  // With a height of 20, a sprite of 30 by 40 gives a width of 20 * 30 / 40 = 15. A missing sprite
  // or one of zero height leaves the size alone, which also avoids a division by zero.
  const auto show = [&](const Ref<Image>& image, int digit) {
    const Ref<Sprite> sprite = _numbers->Digit(digit, bold);
    image->SetSprite(sprite);
    const float height = image->Rectangle().SizeDelta().y;
    if (sprite && sprite->Size().y > 0)
      image->Rectangle().SetSizeDelta({height * sprite->Size().x / sprite->Size().y, height});
  };
  if (day > 9) {
    // Day 17 splits into 17 / 10 = 1 and 17 % 10 = 7.
    show(_num1, day / 10);
    show(_num2, day % 10);
  } else {
    show(_num1, day);
  }
}

// A pair whose units digit is the wider one moves left by half the difference, so that it stands centred.
void DailyChallengeCalendarDayAbstractBehaviour::CalculateDatePosition(int day) const {
  // With widths 8 and 14 the pair reaches from -8 to 14 around the meeting point; the shift of (8
  // - 14) / 2 = -3 makes that -11 to 11. A single digit is compared with itself and stays at 0.
  const float first = _num1->Rectangle().SizeDelta().x;
  const float second = day >= 10 ? _num2->Rectangle().SizeDelta().x : first;
  _numbersParent->SetAnchoredPosition({(first - std::max(first, second)) / 2, 0});
}

// The module's windows are mirrored as a whole for a right-to-left language, and the digits with them; they
// are turned back, as the texts are.
void DailyChallengeCalendarDayAbstractBehaviour::KeepDigitsReadable() const {
  const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance();
  const float turn = localization && localization->IsArabic() ? -1.0F : 1.0F;
  SceneObject& digits = _numbersParent->Owner();
  const Vector3 scale = digits.LocalScale();
  // The sign is put on the absolute scale, so repeated calls do not flip the digits back and a
  // change of language corrects them in either direction.
  digits.SetLocalScale({std::abs(scale.x) * turn, scale.y, scale.z});
}

// Selection outranks the lock: a locked day that the page has selected takes the selected colour.
void DailyChallengeCalendarDayAbstractBehaviour::SetDateColor() const {
  const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
  const Color color = _isSelected ? colors.ColorDaySelected
                      : _isLocked ? colors.ColorDayLocked
                                  : colors.ColorDayUnlocked;
  if (!DrawsDigits()) return _number->SetColor(color);
  for (const Ref<Image>& digit : {_num1, _num2}) {
    if (digit) digit->SetColor(color);
  }
}

void DailyChallengeCalendarDayStarBehaviour::Describe(
    TypeBuilder<DailyChallengeCalendarDayStarBehaviour>& type) {
  type.Base<DailyChallengeCalendarDayAbstractBehaviour>()
      .Field("imageCompletedStar", &DailyChallengeCalendarDayStarBehaviour::_imageCompletedStar)
      .Field("imageCompletedStarForWinAnimationTemplate",
             &DailyChallengeCalendarDayStarBehaviour::_imageCompletedStarForWinAnimationTemplate)
      .Field("imageCompletedBack", &DailyChallengeCalendarDayStarBehaviour::_imageCompletedBack)
      .OptionalField("colorCompletedStar", &DailyChallengeCalendarDayStarBehaviour::_colorCompletedStar)
      .OptionalField("winAnimationDaySize", &DailyChallengeCalendarDayStarBehaviour::_winAnimationDaySize);
}

void DailyChallengeCalendarDayStarBehaviour::SetData(std::shared_ptr<DailyChallengeCalendarDayData> data,
                                                     DateTime today, bool isSelected) {
  if (!TakeData(std::move(data), today, isSelected)) return;
  // The state goes first because it switches on the ring's content, and SetProgress ignores an
  // inactive ring.
  UpdateState();
  UpdateProgress();
}

void DailyChallengeCalendarDayStarBehaviour::UpdateState() {
  UpdateCell();
  // A locked day does not get the star, even if its entry says it is won.
  const bool completed = IsShownCompleted() && !_isLocked;
  if (IsInProgress() && !_isLocked) {
    _imageCompletedBack->Owner().SetActive(false);
    ShowProgressBar(true);
  } else {
    _imageCompletedBack->Owner().SetActive(completed);
    _imageCompletedStar->SetColor(_colorCompletedStar);
    ShowProgressBar(false);
  }
  // The star replaces the number, so one of the two is shown at a time.
  SetDigitsActive(!completed);
  _imageCompletedStar->Owner().SetActive(completed);
  SetDateColor();
  // Comes last, so that the record matches what has just been drawn and the next TakeData can skip
  // an identical entry.
  NoteDrawn();
}

// The back swells and comes back while a glowing copy of the star brightens and fades, then goes.
void DailyChallengeCalendarDayStarBehaviour::ShowWinAnimation(float duration) {
  // Each of the two loops takes half the time, so a duration of 1 second is 0.5 out and 0.5 back.
  const float half = duration / 2;
  const Ref<Image> glow = Instantiate(_imageCompletedStarForWinAnimationTemplate, Ref<SceneObject>(&Owner()));
  glow->Owner().SetSiblingIndex(1);
  glow->SetAlpha(0);
  glow->Owner().SetActive(true);
  (void)_imageCompletedBack->Rectangle()
      .SizeDeltaTo(_winAnimationDaySize, half)
      .SetLoops(PulseLoops, Loop::ThereAndBack)
      .SetEase(Ease::InOutCubic);
  (void)glow->FadeTo(1, half)
      .SetLoops(PulseLoops, Loop::ThereAndBack)
      .SetEase(Ease::InOutCubic)
      .OnComplete([glow] {
        if (glow) glow->Owner().SetActive(false);
      });
}

void DailyChallengeCalendarDayImageBehaviour::Describe(
    TypeBuilder<DailyChallengeCalendarDayImageBehaviour>& type) {
  type.Base<DailyChallengeCalendarDayAbstractBehaviour>()
      .Field("imageCompleted", &DailyChallengeCalendarDayImageBehaviour::_imageCompleted)
      .Field("starPreviewRect", &DailyChallengeCalendarDayImageBehaviour::_starPreviewRect)
      .Field("completedImageRect", &DailyChallengeCalendarDayImageBehaviour::_completedImageRect)
      .Field("imageSelectionBackCenter", &DailyChallengeCalendarDayImageBehaviour::_imageSelectionBackCenter)
      .OptionalField("winAnimationDaySelectSize",
                     &DailyChallengeCalendarDayImageBehaviour::_winAnimationDaySelectSize);
}

// Null until the provider's picture is set, so a sprite the image may carry from the scene does
// not count. Look turns this into its HasPicture flag.
Ref<Sprite> DailyChallengeCalendarDayImageBehaviour::ShownPicture() const {
  return _isSpriteSeted ? _imageCompleted->GetSprite() : nullptr;
}

void DailyChallengeCalendarDayImageBehaviour::SetData(std::shared_ptr<DailyChallengeCalendarDayData> data,
                                                      DateTime today, bool isSelected) {
  // Must run before TakeData replaces the entry, because the picture is handed back under the old
  // date. New data for the same date keeps the picture.
  if (_data && data && _data->Date != data->Date) UnloadDayPreviewTexture();
  const bool changed = TakeData(std::move(data), today, isSelected);
  if (changed) UpdateProgress();
  // Runs even when the look has not changed, so a won day still without its picture asks for it
  // again.
  LoadDayPreviewTexture();
  if (changed) UpdateState();
}

// Only for a day shown as won whose picture is not there yet; the answer may come at once or later.
void DailyChallengeCalendarDayImageBehaviour::LoadDayPreviewTexture() {
  if (!IsShownCompleted() || _isSpriteSeted) {
    _starPreviewRect->Owner().SetActive(false);
    return;
  }
  _imageCompleted->Owner().SetActive(false);
  _starPreviewRect->Owner().SetActive(true);
  if (!_previewProvider)
    _previewProvider = DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>();
  if (!_previewProvider) return;
  // Copied for the callback, since the cell may hold another entry by the time the answer comes.
  const DateTime date = _data->Date;
  _previewProvider->GetCalendarDayLevelPreview(
      date, Guarded(this, [this, date](const Ref<Sprite>& sprite) {
        // An answer is dropped when the cell has moved to another date, when an earlier request
        // has already supplied the picture, or when it brings no sprite; in the last case the star
        // stays.
        if (!_data || _data->Date != date || _isSpriteSeted || !sprite) return;
        _imageCompleted->SetSprite(sprite);
        _starPreviewRect->Owner().SetActive(false);
        _imageCompleted->Owner().SetActive(true);
        // Set before UpdateState, which reads it to show the picture and records it in the drawn
        // look.
        _isSpriteSeted = true;
        UpdateState();
        // The page moves its marker on top of the picture.
        if (_isSelected && _data->OnUpdateSelection) _data->OnUpdateSelection(*this, false);
      }));
}

// Does nothing without a picture, so it can be called repeatedly. The provider is given the date
// and the image while the sprite is still on it, and the image is cleared afterwards.
void DailyChallengeCalendarDayImageBehaviour::UnloadDayPreviewTexture() {
  if (!_isSpriteSeted) return;
  _isSpriteSeted = false;
  if (_previewProvider && _data) _previewProvider->UnloadSprite(_data->Date, _imageCompleted);
  _imageCompleted->SetSprite(nullptr);
}

void DailyChallengeCalendarDayImageBehaviour::OnDestroyed() {
  // Hands the picture back while the entry and the image are still at hand, before the base class
  // cleans up.
  UnloadDayPreviewTexture();
  DailyChallengeCalendarDayAbstractBehaviour::OnDestroyed();
}

// Run from SetData, from taps, from DisableSelection and from the preview callback, so it works
// out each part from the current flags and does not rely on what was shown before.
void DailyChallengeCalendarDayImageBehaviour::UpdateState() {
  UpdateCell();
  const bool completed = IsShownCompleted();
  SetDigitsActive(!completed || _isLocked);
  _imageSelectionBackCenter->Owner().SetActive(!completed || !_isSpriteSeted);
  _completedImageRect->Owner().SetActive(completed && !_isLocked && _isSpriteSeted);
  ShowProgressBar(IsInProgress() && !_isLocked);
  const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
  // A fade still running from the last change is stopped first, or two tweens would set the same
  // colour at once.
  _selectionBackTween.Kill();
  _selectionBackTween = _imageSelectionBackCenter->ColorTo(
      _isSelected ? colors.ColorProgressBarDefault : colors.ColorCalendarBackground,
      SelectionBackFadeSeconds);
  SetDateColor();
  NoteDrawn();
}

// Pulses the picture's rectangle, which UpdateState keeps inactive until a won day has its
// picture. As with the star, out and back take half the duration each.
void DailyChallengeCalendarDayImageBehaviour::ShowWinAnimation(float duration) {
  (void)_completedImageRect->SizeDeltaTo(_winAnimationDaySelectSize, duration / 2)
      .SetLoops(PulseLoops, Loop::ThereAndBack)
      .SetEase(Ease::InOutCubic);
}

}  // namespace plumbay
