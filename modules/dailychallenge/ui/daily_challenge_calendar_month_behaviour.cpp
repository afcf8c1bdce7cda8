/*
 * Fills a recycled month page from its data object and moves one selection marker between the day
 * cells. `SetData` sets the page up on first use and swaps the data subscription.
 * `UpdateMonthInfoPanel` then has `UpdateDays` bind the cells, choose the selected day and return
 * the number of won days shown in the title block. Taps come back through callbacks stored in the
 * day entries, and `OnDayClick` remembers the cell and raises `DaySelected`. While
 * `_isCupAnimation` is set, from `CupAnimation` until `EnableCupAfterCupAnimation`, the cup's
 * colour is left as it is.
 */
#include "modules/dailychallenge/ui/daily_challenge_calendar_month_behaviour.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"
#include "modules/dailychallenge/ui/daily_challenge_cup_image.h"
#include "modules/dailychallenge/ui/layout/serialized_values.h"
#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"
#include "modules/localization/localization_controller.h"
#include "modules/themes/theme_manager.h"

namespace plumbay {
namespace {

using namespace DailyChallengeConstants;

constexpr float MarkerPulseSeconds = 0.4F;
// Out and back.
constexpr int MarkerPulseLoops = 2;

// The year counts too, so the same month of another year does not match.
bool SameMonth(DateTime a, DateTime b) { return a.Year() == b.Year() && a.Month() == b.Month(); }

// Progress is a float, so a day counts as won when it lies within Epsilon of 1 on either side.
bool IsCompleted(const DailyChallengeCalendarDayData& day) { return std::abs(day.Progress - 1) < Epsilon; }

// Without a localization service, or in a language other than Arabic, the text comes back
// unchanged.
std::string ForDisplay(const ILocalizationController* localization, std::string text) {
  if (localization == nullptr || !localization->IsArabic()) return text;
  return ArabicSupport::Fix(text, false, localization->UseHindu());
}

}  // namespace

void DailyChallengeCalendarMonthInfo::Describe(TypeBuilder<DailyChallengeCalendarMonthInfo>& type) {
  type.Base<Behaviour>()
      .Field("textMonth", &DailyChallengeCalendarMonthInfo::_textMonth)
      .Field("textProgress", &DailyChallengeCalendarMonthInfo::_textProgress)
      .Field("imageProgress", &DailyChallengeCalendarMonthInfo::_imageProgress)
      .Field("starProgress", &DailyChallengeCalendarMonthInfo::_starProgress);
}

// The month number is padded to two digits to build the key, so March looks up the text for "03".
// That text is itself a format, which then takes the year. With no localization the title keeps
// its former text, while the count and the icons are still updated.
void DailyChallengeCalendarMonthInfo::UpdateProgress(DateTime month,
                                                     const ILocalizationController* localization,
                                                     int completedDays, bool useCustomImageForDays) {
  if (localization != nullptr) {
    const std::string format =
        localization->GetValueByKey(Format(MonthForCalendar, Format("{0:00}", month.Month())));
    _textMonth->SetText(ForDisplay(localization, Format(format, month.Year())));
  }
  const int length = DateTime::DaysInMonth(month.Year(), month.Month());
  // The count is held within the month's length: 12 won days in February 2024 read "12/29", and 33
  // in a month of 31 days would read "31/31".
  _textProgress->SetText(Format("{0}/{1}", std::clamp(completedDays, 0, length), length));
  _starProgress->SetActive(!useCustomImageForDays);
  _imageProgress->SetActive(useCustomImageForDays);
}

// This base version shows the final values at once and calls back before it returns. It is
// virtual, so a subclass can animate the change; `onComplete` may be empty and has to be tested
// before the call.
void DailyChallengeCalendarMonthInfo::UpdateProgressWithAnimation(DateTime month,
                                                                  const ILocalizationController* localization,
                                                                  int completedDays,
                                                                  bool useCustomImageForDays,
                                                                  const Action& onComplete) {
  UpdateProgress(month, localization, completedDays, useCustomImageForDays);
  if (onComplete) onComplete();
}

void DailyChallengeCalendarLayoutGroupSpacesController::Describe(
    TypeBuilder<DailyChallengeCalendarLayoutGroupSpacesController>& type) {
  type.Base<Behaviour>()
      .Field("value", &DailyChallengeCalendarLayoutGroupSpacesController::Value)
      .OptionalField("dayWidth", &DailyChallengeCalendarLayoutGroupSpacesController::_dayWidth)
      .OptionalField("dayCount", &DailyChallengeCalendarLayoutGroupSpacesController::_dayCount);
}

// On a phone the spacing comes from the width left after padding and days, divided by the day
// count, less one. With a width of 318, paddings of 5 and the default seven days of 34, that is
// (318 - 10 - 238) / 7 - 1 = 9. Padding and child expansion come from the settings on both kinds
// of device.
void DailyChallengeCalendarLayoutGroupSpacesController::UpdateValue(float width) {
  // The layout group is looked up on the first call and kept. Without a group or settings the row
  // stays as it is.
  if (!_group) _group = GetComponent<LinearLayoutGroup>();
  if (!_group || !Value) return;
  const LayoutGroupSettings& settings = Value->Value();
  if (ScreenUtils::IsTablet()) {
    _group->SetSpacing(settings.Spacing);
  } else {
    const Insets& padding = _group->Padding();
    const float days = _dayWidth * static_cast<float>(_dayCount);
    _group->SetSpacing((width - padding.Left - padding.Right - days) / static_cast<float>(_dayCount) - 1);
  }
  _group->SetPadding(settings.Padding);
  _group->SetExpandsChildren(AxisX, settings.ChildForceExpandWidth);
  _group->SetExpandsChildren(AxisY, settings.ChildForceExpandHeight);
}

void DailyChallengeObjectStateController::Describe(TypeBuilder<DailyChallengeObjectStateController>& type) {
  type.Base<Behaviour>().Field("parent", &DailyChallengeObjectStateController::_parent);
}

// A tablet leaves the object's active state untouched. On a phone the parent's height divided by
// its width has to exceed the limit; a parent without width hides the object, and testing that
// first avoids a division by zero.
void DailyChallengeObjectStateController::OnStart() {
  if (ScreenUtils::IsTablet()) return;
  const Vector2 size = _parent->Size();
  Owner().SetActive(size.x > 0 && size.y / size.x > ShortDaysAspectLimit);
}

void DailyChallengeCalendarMonthBehaviour::Describe(TypeBuilder<DailyChallengeCalendarMonthBehaviour>& type) {
  using Page = DailyChallengeCalendarMonthBehaviour;
  type.Base<DailyChallengeAbstractScrollElement>()
      .OptionalField("cupImage", &Page::_cupImage)
      .Field("dayShortTemplate", &Page::_dayShortTemplate)
      .Field("starDayTemplate", &Page::_starDayTemplate)
      .Field("imageDayTemplate", &Page::_imageDayTemplate)
      .Field("emptyDayTemplate", &Page::_emptyDayTemplate)
      .Field("monthInfoParentTransform", &Page::_monthInfoParentTransform)
      .OptionalField("monthInfoTopEmptySpace", &Page::_monthInfoTopEmptySpace)
      .OptionalField("monthInfoRect", &Page::_monthInfoRect)
      .Field("daySelectionImage", &Page::_daySelectionImage)
      .OptionalField("daySelectionImageSpriteDefault", &Page::_daySelectionImageSpriteDefault)
      .OptionalField("daySelectionImageSpriteImage", &Page::_daySelectionImageSpriteImage)
      .Field("rowsList", &Page::_rowsList)
      .OptionalField("rowsGroupsList", &Page::_rowsGroupsList)
      .OptionalField("image", &Page::_image)
      .Field("daysContent", &Page::_daysContent)
      .OptionalField("winAnimationDaySelectSize", &Page::_winAnimationDaySelectSize);
}

// `SetData` calls this for each month the page is given, so the flag keeps the handlers from being
// added twice. The services fetched here may be absent, and later code tests each one before using
// it.
void DailyChallengeCalendarMonthBehaviour::Init() {
  if (_isInitialized) return;
  _isInitialized = true;
  _sounds = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
  _calendarData = DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>();
  _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
  _settings = DailyChallengeContext::GetInstance<DailyChallengeSettingsValues>();
  _localization = DailyChallengeContext::GetInstance<ILocalizationController>();
  _progressBarSettings = DailyChallengeContext::GetInstance<DailyChallengeProgressBarScriptableSettings>();
  if (_localization)
    _localization->OnLanguageChange.Add(this, &DailyChallengeCalendarMonthBehaviour::CreateDaysShort);
  if (_cupImage) {
    _cupImage->ToastRequest.Add(this, &DailyChallengeCalendarMonthBehaviour::OnCupToastRequest);
    _cupImage->CupImageStateChanged.Add(this, &DailyChallengeCalendarMonthBehaviour::OnCupImageStateChanged);
  }
  // The templates are only copied from, and `CreateDaysShort` and `CreateDays` switch each copy on
  // themselves. All four are dereferenced here, so both day templates must be assigned even though
  // a page uses just one of them.
  for (const Ref<SceneObject>& templateObject :
       {Ref<SceneObject>(&_dayShortTemplate->Owner()), Ref<SceneObject>(&_starDayTemplate->Owner()),
        Ref<SceneObject>(&_imageDayTemplate->Owner()), Ref<SceneObject>(&_emptyDayTemplate->Owner())})
    templateObject->SetActive(false);
  _daySelectionImage->Owner().SetActive(false);
  CreateDaysShort();
}

// Takes back the handlers added in `Init` and `SetData`, since the data and the localization
// service can outlive the page and would otherwise still call it.
void DailyChallengeCalendarMonthBehaviour::OnDestroyed() {
  if (_cupImage) {
    _cupImage->ToastRequest.RemoveAll(this);
    _cupImage->CupImageStateChanged.RemoveAll(this);
  }
  ListenToData(false);
  if (_localization) _localization->OnLanguageChange.RemoveAll(this);
  DailyChallengeAbstractScrollElement::OnDestroyed();
}

// The week starts on the culture's first day; the Arabic texts are kept in the reverse order of the week.
void DailyChallengeCalendarMonthBehaviour::CreateDaysShort() {
  for (const Ref<DailyChallengeCalendarDayShortBehaviour>& label : _daysShort) {
    if (!label) continue;
    label->Owner().SetActive(false);
    label->Owner().Destroy();
  }
  _daysShort.clear();
  const bool arabic = _localization && _localization->IsArabic();
  // Weekdays count from 0 to 6 here and wrap round after seven labels. Without calendar data the
  // row starts at 0.
  int weekday = _calendarData ? static_cast<int>(_calendarData->GetFirstDayOfWeek()) : 0;
  for (int label = 0; label < DaysPerRow; ++label) {
    const Ref<DailyChallengeCalendarDayShortBehaviour> made =
        Instantiate(_dayShortTemplate, Ref<SceneObject>(&_daysContent->Owner()));
    made->Owner().SetActive(true);
    // The key's suffix runs from 1 to 7. With a first weekday of 1 the labels take 2, 3, 4, 5, 6,
    // 7, 1, and in Arabic 6, 5, 4, 3, 2, 1, 7. With no localization the key itself is shown.
    const std::string key = Format("{0}{1}", DayShort, arabic ? 7 - weekday : weekday + 1);
    made->Text->SetText(_localization ? ForDisplay(_localization.Get(), _localization->GetValueByKey(key))
                                      : key);
    _daysShort.push_back(made);
    weekday = (weekday + 1) % DaysPerRow;
  }
}

// Works on whatever `_data` holds now, so a change of data needs a call with false before the
// assignment and one with true after it. In another order the old month would keep its handler on
// this page.
void DailyChallengeCalendarMonthBehaviour::ListenToData(bool listen) {
  if (!_data) return;
  if (listen) {
    _data->OnCupImageRequiredChanged.Add(this,
                                         &DailyChallengeCalendarMonthBehaviour::OnCupImageRequiredChanged);
  } else {
    _data->OnCupImageRequiredChanged.RemoveAll(this);
  }
}

void DailyChallengeCalendarMonthBehaviour::SetData(std::shared_ptr<ICellData> data) {
  Init();
  ListenToData(false);
  // Null, or cell data of another type, leaves `_data` null. The page then stops below and keeps
  // what it last showed.
  _data = std::dynamic_pointer_cast<DailyChallengeCalendarMonthData>(data);
  ListenToData(true);
  if (!_data) return;
  for (const Ref<DailyChallengeCalendarLayoutGroupSpacesController>& row : _rowsGroupsList) {
    if (row) row->UpdateValue(_data->ElementWidth);
  }
  UpdateMonthInfoPanel(nullptr);
  // The event reports only later changes, so the present state is applied by hand once.
  OnCupImageRequiredChanged(_data->CupImageRequired());
}

// The window's refreshes after a change of the data lay the days out again.
void DailyChallengeCalendarMonthBehaviour::RefreshCellView() {
  if (_data) UpdateMonthInfoPanel(nullptr);
}

// The callback is a parameter that ends with this call. An override of
// `UpdateProgressWithAnimation` that finishes later has to keep its own copy of it.
void DailyChallengeCalendarMonthBehaviour::UpdateMonthInfoPanelWithAnimation(Action onComplete) {
  UpdateMonthInfoPanel(&onComplete);
}

// A null pointer means a plain refresh. A pointer to an empty action still takes the animated
// path, which is how `UpdateDayStateAfterStarAnimation` uses it.
void DailyChallengeCalendarMonthBehaviour::UpdateMonthInfoPanel(const Action* onComplete) {
  if (!_data) return;
  const int completed = UpdateDays(_data->CompletedLevelDate);
  // The date of the level just won serves for one refresh only. Were it kept, later refreshes
  // would go on choosing that day instead of the next one to play.
  _data->CompletedLevelDate = DateTime();
  // The title block is made once and kept when the page is recycled. If no template is available
  // yet, the next refresh tries again.
  if (!_monthInfoInstance && _progressBarSettings) {
    if (const Ref<RectTransform> made = _progressBarSettings->GetMonthInfoTemplate()) {
      _monthInfoInstance = Instantiate(made, Ref<SceneObject>(&_monthInfoParentTransform->Owner()))
                               ->GetComponent<DailyChallengeCalendarMonthInfo>();
    }
  }
  // The height is set after `Apply`, so the default holds over any height that call has written.
  if (_monthInfoRect) {
    _monthInfoRect->Apply();
    if (const Ref<LayoutElement> element = _monthInfoRect->GetComponent<LayoutElement>())
      element->SetPreferredHeight(MonthInfoRectHeightDefault);
  }
  if (_monthInfoTopEmptySpace) _monthInfoTopEmptySpace->SetFlexibleHeight(EmptySpaceFlexibleHeightDefault);
  if (!_monthInfoInstance) {
    // The caller may be waiting for the callback, so it runs even when there is no title block to
    // update.
    if (onComplete != nullptr && *onComplete) (*onComplete)();
    return;
  }
  const bool pictures = _controller && _controller->UseCustomImageForDays();
  if (onComplete != nullptr) {
    _monthInfoInstance->UpdateProgressWithAnimation(_data->Month, _localization.Get(), completed, pictures,
                                                    *onComplete);
  } else {
    _monthInfoInstance->UpdateProgress(_data->Month, _localization.Get(), completed, pictures);
  }
}

// Six rows of seven: the month's cells, then fillers that keep the last row's columns.
void DailyChallengeCalendarMonthBehaviour::CreateDays() {
  // Besides reporting the missing rows, this protects the `size() - 1` below, which would wrap
  // round to a huge index for an empty list.
  if (_rowsList.empty()) throw std::invalid_argument("A month page needs at least one row for its days");
  const bool pictures = _settings && _settings->UseCustomImagesForDays;
  // The kind of cell is fixed here for the page's lifetime, since the cells are made once and
  // reused for later months.
  const Ref<DailyChallengeCalendarDayAbstractBehaviour>& dayTemplate =
      pictures ? _imageDayTemplate : _starDayTemplate;
  // Seven cells go to a row: cell 6 falls in row 0, cell 7 in row 1 and cell 36 in row 5. If fewer
  // rows are assigned, the rest collect in the last one.
  const auto row = [&](int cell) {
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(cell / DaysPerRow), _rowsList.size() - 1);
    return Ref<SceneObject>(&_rowsList[index]->Owner());
  };
  // 37 cells are enough for a month of 31 days after six leading blanks, 6 + 31.
  for (int cell = 0; cell < DaysCount; ++cell) {
    const Ref<DailyChallengeCalendarDayAbstractBehaviour> day = Instantiate(dayTemplate, row(cell));
    day->Owner().SetActive(true);
    _days.push_back(day);
  }
  // The five fillers complete the grid, 37 + 5 = 42 = 6 * 7. They are not put into `_days`, so no
  // data is ever bound to them.
  for (int cell = DaysCount; cell < DaysCount + EmptyDaysInEndOfMonth; ++cell)
    Instantiate(_emptyDayTemplate, row(cell))->Owner().SetActive(true);
}

// Works in two passes: the first chooses at most one day, the second binds the entries to the
// cells and counts the won days. The choice comes first because each cell is told on binding
// whether it is the selected one.
int DailyChallengeCalendarMonthBehaviour::UpdateDays(DateTime completedLevelDate) {
  if (_days.empty()) CreateDays();
  const DateTime today = DailyChallengeTimeManager::Today();
  const bool hasCompletedDate =
      completedLevelDate != DateTime() && SameMonth(completedLevelDate, _data->Month);
  const bool finished = _data->IsCompletedMonth || _data->IsCompletedAllAvailableDays;
  const std::vector<std::shared_ptr<DailyChallengeCalendarDayData>>& entries = _data->Days;
  // Entries beyond the number of cells are not shown, and cells beyond the number of entries are
  // blanked at the end.
  const std::size_t used = std::min(entries.size(), _days.size());

  std::vector<bool> selected(used, false);
  bool anySelected = false;
  // Going backwards makes the latest suitable day win. With today the 10th, the 9th and 10th won
  // and the 8th not, the 8th is chosen; once the month or all its available days are finished, it
  // is the latest won day, the 10th.
  for (std::size_t index = used; index-- > 0;) {
    const DailyChallengeCalendarDayData& entry = *entries[index];
    bool isSelected = false;
    if (hasCompletedDate) {
      // A day just won in this month takes precedence over the usual choice. If no entry has its
      // date, nothing is selected.
      isSelected = entry.Date.Date() == completedLevelDate.Date();
    } else if (!anySelected) {
      // Blank cells and days after today cannot be chosen.
      const bool open = entry.State != DailyChallengeDayState::Empty && entry.Date.Date() <= today.Date();
      isSelected = open && (finished ? IsCompleted(entry) : entry.Progress < 1);
    }
    // Only the first match found is marked, so two entries with the same date cannot both be
    // selected.
    selected[index] = isSelected && !anySelected;
    anySelected = anySelected || isSelected;
  }
  // A month with no day to choose shows no marker.
  if (!anySelected) _daySelectionImage->Owner().SetActive(false);

  int completed = 0;
  const Ref<DailyChallengeCalendarMonthBehaviour> self(this);
  for (std::size_t index = used; index-- > 0;) {
    const std::shared_ptr<DailyChallengeCalendarDayData>& entry = entries[index];
    // Both callbacks are set before the cell receives the entry, so they are in place if binding
    // already calls them. They are stored in the data rather than in the page, hence the test of
    // `self`.
    entry->OnClick = [self](DailyChallengeCalendarDayAbstractBehaviour& day, bool needSound) {
      if (self) self->OnDayClick(day, needSound);
    };
    entry->OnUpdateSelection = [self](DailyChallengeCalendarDayAbstractBehaviour& day, bool needAnimation) {
      if (self) self->OnUpdateSelection(day, needAnimation);
    };
    entry->IsSubscribe = _data->IsSubscribe;
    _days[index]->SetData(entry, today, selected[index]);
    if (selected[index]) SelectDay(*_days[index], /*needAnimation=*/false);
    if (1 - entry->Progress < Epsilon) ++completed;
  }
  // A recycled page may still hold days of a longer month in these cells, so they get an empty
  // entry with the default date.
  for (std::size_t index = used; index < _days.size(); ++index) {
    _days[index]->SetData(std::make_shared<DailyChallengeCalendarDayData>(
                              DateTime(), 0.0F, DailyChallengeDayState::Empty, _data->ColorConfig, false),
                          today, false);
  }
  return completed;
}

// The remembered cell may have become blank when the page took another month, so it is used only
// while it holds a real day. Otherwise the first real day is returned and also remembered, which
// is why this getter is not const. Null means that no cell holds a day.
Ref<DailyChallengeCalendarDayAbstractBehaviour> DailyChallengeCalendarMonthBehaviour::GetSelectedDay() {
  if (_selectedDay && _selectedDay->Data() && _selectedDay->Data()->State != DailyChallengeDayState::Empty)
    return _selectedDay;
  for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& day : _days) {
    if (day->Data() && day->Data()->State != DailyChallengeDayState::Empty) return _selectedDay = day;
  }
  return nullptr;
}

void DailyChallengeCalendarMonthBehaviour::OnDayClick(DailyChallengeCalendarDayAbstractBehaviour& day,
                                                      bool needSound) {
  SelectDay(day, /*needAnimation=*/true);
  // The former cell has to be read before `_selectedDay` is overwritten below. It is told to drop
  // its selection only if it is another cell with another date, so a second tap on the same day
  // does not deselect it.
  const Ref<DailyChallengeCalendarDayAbstractBehaviour> previous = _selectedDay;
  if (previous && previous.Get() != &day && previous->Data() && day.Data() &&
      previous->Data()->Date != day.Data()->Date)
    previous->DisableSelection();
  _selectedDay = Ref<DailyChallengeCalendarDayAbstractBehaviour>(&day);
  // The click is heard only when the caller asks for sound and the data's `IsSubscribe` callback
  // exists and returns true.
  if (needSound && _sounds && _data && _data->IsSubscribe && _data->IsSubscribe())
    _sounds->PlaySound(DailyChallengeSoundType::Click);
  // Raised last, so a listener that calls `GetSelectedDay` already gets the new day.
  DaySelected(day);
}

// Moves the marker only: the remembered day stays the same and `DaySelected` is not raised.
void DailyChallengeCalendarMonthBehaviour::OnUpdateSelection(DailyChallengeCalendarDayAbstractBehaviour& day,
                                                             bool needAnimation) {
  SelectDay(day, needAnimation);
}

// Behind the number for the plain marker; over the picture for the frame.
void DailyChallengeCalendarMonthBehaviour::SelectDay(DailyChallengeCalendarDayAbstractBehaviour& day,
                                                     bool needAnimation) {
  // One marker serves the whole page and is moved under the chosen cell, so the former cell loses
  // it without further work.
  SceneObject& marker = _daySelectionImage->Owner();
  marker.SetActive(true);
  const bool plain = day.UseDefaultSelection();
  _daySelectionImage->SetSprite(plain ? _daySelectionImageSpriteDefault : _daySelectionImageSpriteImage);
  marker.SetParent(Ref<SceneObject>(&day.Owner()), Keep::Local);
  if (plain) {
    marker.SetAsFirstSibling();
  } else {
    marker.SetAsLastSibling();
  }
  // Stretched over the cell: at its place however far the cell's own layout has come.
  _daySelectionImage->Rectangle().SetAnchoredPosition({0, 0});
  // A fade still running from an earlier tap would go on changing the alpha set below.
  _selectionFade.Kill();
  if (needAnimation) {
    _daySelectionImage->SetAlpha(0);
    _selectionFade = _daySelectionImage->FadeTo(1, DaySelectedDayFadeDuration);
  } else {
    _daySelectionImage->SetAlpha(1);
  }
}

// A cup that is no longer required gives up its sprite. A required one is loaded for the page's
// month and shown, except during the cup ceremony, when `EnableCupAfterCupAnimation` shows it
// later.
void DailyChallengeCalendarMonthBehaviour::OnCupImageRequiredChanged(bool required) {
  if (!_cupImage || !_data) return;
  if (!required) {
    _cupImage->ClearCupSprite();
    return;
  }
  _cupImage->LoadCupSprite(_data->Month);
  if (!_isCupAnimation) _cupImage->SetCupObjectActive(true);
  UpdateCupColor();
}

// Left alone while the cup ceremony runs, which colours it at its end.
void DailyChallengeCalendarMonthBehaviour::UpdateCupColor() {
  if (_isCupAnimation || !_cupImage || !_data) return;
  // The unlocked colour needs both a completed month and a received award; a completed month whose
  // award is still open stays in the locked colour.
  const DailyThemeColorKey key = _data->IsCompletedMonth && _data->IsAwardReceived
                                     ? DailyThemeColorKey::cup_unlocked
                                     : DailyThemeColorKey::cup_locked;
  _cupImage->SetColor(ThemeManager::GetColorStatic(key).value_or(Color::Clear()));
}

// Only the sprite is given up here. The data and its subscription stay until the next `SetData` or
// the page's end.
void DailyChallengeCalendarMonthBehaviour::WillRecycle() {
  if (_cupImage) _cupImage->ClearCupSprite();
}

void DailyChallengeCalendarMonthBehaviour::UnloadCupSprite() {
  if (_cupImage) _cupImage->Unload();
}

// The cup image does not name a month, so this handler and the next add the page's own before
// passing the event on. Without data or a callback the event is dropped.
void DailyChallengeCalendarMonthBehaviour::OnCupToastRequest(DailyChallengeToastType type) {
  if (_data && _data->ToastRequest) _data->ToastRequest(_data->Month, type);
}

void DailyChallengeCalendarMonthBehaviour::OnCupImageStateChanged(bool loaded, bool immediate) {
  if (_data && _data->CupImageStateChanged) _data->CupImageStateChanged(_data->Month, loaded, immediate);
}

std::array<Vector2, 2> DailyChallengeCalendarMonthBehaviour::GetDayCorners(DateTime date) const {
  for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& day : _days) {
    if (day->Data() && day->Data()->Date.Date() == date.Date())
      return DailyChallengeUiUtils::GetRectCorners(day->Rect(), nullptr,
                                                   _localization && _localization->IsArabic());
  }
  return {Vector2(0), Vector2(0)};
}

// The entry's flag is cleared before the refresh, so the cell is bound again with it off.
// Resetting the completed date lets the usual choice move the marker on to the latest open day not
// yet won.
void DailyChallengeCalendarMonthBehaviour::UpdateDayStateAfterStarAnimation(DateTime date) {
  if (!_data) return;
  for (const std::shared_ptr<DailyChallengeCalendarDayData>& day : _data->Days) {
    if (day->Date.Date() == date.Date()) day->IgnoreProgressForAnimation = false;
  }
  _data->CompletedLevelDate = DateTime();
  UpdateMonthInfoPanelWithAnimation(nullptr);
}

// Both callbacks are taken by value, so they stay alive in the coroutine across its waits. The
// cells start one after another, the third after three delays. The flag set here is not cleared at
// the end: `EnableCupAfterCupAnimation` has to be called afterwards, or the cup keeps its colour
// through later refreshes.
Routine DailyChallengeCalendarMonthBehaviour::CupAnimation(
    Action onComplete,
    std::function<void(const DailyChallengeCalendarMonthData&, std::array<Vector2, 2>)> openCupScreen) {
  _isCupAnimation = true;
  // The loop keeps its place in `_days` across the waits, so the list must not change meanwhile;
  // `CreateDays` fills it only while it is empty.
  for (const Ref<DailyChallengeCalendarDayAbstractBehaviour>& day : _days) {
    co_await Seconds(DayShowAnimationDelay);
    if (!day) continue;
    day->ShowWinAnimation(DayShowAnimationDuration);
    if (day->IsSelected()) {
      (void)_daySelectionImage->Rectangle()
          .SizeDeltaTo(_winAnimationDaySelectSize, MarkerPulseSeconds)
          .SetLoops(MarkerPulseLoops, Loop::ThereAndBack)
          .SetEase(Ease::InOutCubic);
    }
  }
  // Gives the last cell, started just before, its full duration.
  co_await Seconds(DayShowAnimationDuration);
  if (onComplete) onComplete();
  co_await EndOfFrame();
  // The data is tested again because it may have been replaced during the waits. Without an
  // assigned cup area the page's own rectangle is used.
  if (openCupScreen && _data) {
    const RectTransform& area = _image ? *_image : *GetComponent<RectTransform>();
    openCupScreen(*_data, DailyChallengeUiUtils::GetRectCorners(area, nullptr, false));
  }
}

void DailyChallengeCalendarMonthBehaviour::DisableCupForCupAnimation() {
  if (_cupImage) _cupImage->SetCupObjectActive(false);
}

void DailyChallengeCalendarMonthBehaviour::EnableCupAfterCupAnimation() {
  // The flag has to be cleared first, since `UpdateCupColor` returns at once while it is set. The
  // cup is coloured before it is shown, so it does not appear in its old colour.
  _isCupAnimation = false;
  UpdateCupColor();
  if (_cupImage) _cupImage->SetCupObjectActive(true);
}

}  // namespace plumbay
