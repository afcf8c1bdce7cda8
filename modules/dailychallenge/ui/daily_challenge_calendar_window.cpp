#include "modules/dailychallenge/ui/daily_challenge_calendar_window.h"

#include <charconv>

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_popups.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_zor_resource_manager.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"
#include "modules/dailychallenge/ui/daily_challenge_cup_window.h"
#include "modules/dailychallenge/ui/daily_challenge_month_swipe.h"
#include "modules/dailychallenge/ui/daily_challenge_tutorial_window.h"
#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {

using DailyChallengeAnalytics::CalendarMoving;
using DailyChallengeAnalytics::PlayClickSource;

void DailyChallengeCalendarWindow::Describe(TypeBuilder<DailyChallengeCalendarWindow>& type) {
  type.Base<AbstractWindowViewController>()
      .Field("title", &DailyChallengeCalendarWindow::_title)
      .Field("progress", &DailyChallengeCalendarWindow::_progress)
      .Field("weekdays", &DailyChallengeCalendarWindow::_weekdays)
      .Field("grid", &DailyChallengeCalendarWindow::_grid)
      .Field("dayTemplate", &DailyChallengeCalendarWindow::_dayTemplate)
      .Field("previous", &DailyChallengeCalendarWindow::_previous)
      .Field("next", &DailyChallengeCalendarWindow::_next)
      .Field("previousGroup", &DailyChallengeCalendarWindow::_previousGroup)
      .Field("nextGroup", &DailyChallengeCalendarWindow::_nextGroup)
      .Field("play", &DailyChallengeCalendarWindow::_play)
      .Field("playLabel", &DailyChallengeCalendarWindow::_playLabel)
      .Field("loadingIndicator", &DailyChallengeCalendarWindow::_loadingIndicator)
      .Field("swipe", &DailyChallengeCalendarWindow::_swipe);
}

void DailyChallengeCalendarWindow::OnInit() {
  _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
  _sender = DailyChallengeContext::GetInstance<IDailyChallengeAppStateSender>();
  _calendarData = DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>();
  _cacheManager = DailyChallengeContext::GetInstance<DailyChallengeCacheManager>();
  _resourceManager = DailyChallengeContext::GetInstance<DailyChallengeResourceManager>();
  _sounds = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
  _moduleSettings = DailyChallengeContext::GetInstance<DailyChallengeSettingsValues>();
  _localizationController = DailyChallengeContext::GetInstance<ILocalizationController>();
  _dayTemplate->Owner().SetActive(false);
  for (int cell = 0; cell < GridCells; ++cell) {
    const Ref<DailyChallengeCalendarDayView> day =
        Instantiate(_dayTemplate, Ref<SceneObject>(&_grid->Owner()));
    day->Owner().SetActive(true);
    day->Tapped.Add(this, &DailyChallengeCalendarWindow::OnDayTapped);
    _days.push_back(day);
  }
}

void DailyChallengeCalendarWindow::ShowLogic(Action onComplete) {
  if (!_isSubscribedOnDataChanged) {
    _calendarData->CalendarDataChanged.Add(this, &DailyChallengeCalendarWindow::OnCalendarDataChanged);
    _sender->AppPopupStateChanged.Add(this, &DailyChallengeCalendarWindow::OnAppPopupStateChanged);
    _isSubscribedOnDataChanged = true;
  }
  _monthIndex = _calendarData->OpeningMonthIndexOrNewest();
  _selectedDate = {};
  SetLoading(false);
  Refresh();
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  _cupCeremonies.Stop();
  _cupCeremonies = StartRoutine(PlayCupCeremonies());
}

void DailyChallengeCalendarWindow::HideLogic(Action onComplete) {
  if (_isSubscribedOnDataChanged) {
    _calendarData->CalendarDataChanged.RemoveAll(this);
    _sender->AppPopupStateChanged.RemoveAll(this);
    _isSubscribedOnDataChanged = false;
  }
  SetLoading(false);
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void DailyChallengeCalendarWindow::OnDestroyed() {
  if (_isSubscribedOnDataChanged && _calendarData && _sender) {
    _calendarData->CalendarDataChanged.RemoveAll(this);
    _sender->AppPopupStateChanged.RemoveAll(this);
  }
  AbstractWindowViewController::OnDestroyed();
}

void DailyChallengeCalendarWindow::OnSubscribe() {
  _previous->Clicked.Add(this, &DailyChallengeCalendarWindow::MoveToPreviousMonth);
  _next->Clicked.Add(this, &DailyChallengeCalendarWindow::MoveToNextMonth);
  _play->Clicked.Add(this, &DailyChallengeCalendarWindow::OnPlayButtonClick);
  _swipe->IsRightToLeft = _localizationController && _localizationController->IsArabic();
  _swipe->Swiped.Add(this, &DailyChallengeCalendarWindow::OnSwiped);
  _manager->SetOnEscape(Guarded(this, [this] {
    if (_settings.OnBackEscape) _settings.OnBackEscape();
  }));
  _resourceManager->OnZorDownloaded.Add(this, &DailyChallengeCalendarWindow::OnZorDownloaded);
  _resourceManager->OnDownloadError.Add(this, &DailyChallengeCalendarWindow::OnDownloadError);
  _resourceManager->OnContentUpdated.Add(this, &DailyChallengeCalendarWindow::OnContentUpdated);
  if (_settings.OnSubscribe) _settings.OnSubscribe();
}

void DailyChallengeCalendarWindow::OnUnsubscribe() {
  _previous->Clicked.RemoveAll(this);
  _next->Clicked.RemoveAll(this);
  _play->Clicked.RemoveAll(this);
  _swipe->Swiped.RemoveAll(this);
  _manager->SetOnEscape(nullptr);
  _resourceManager->OnZorDownloaded.RemoveAll(this);
  _resourceManager->OnDownloadError.RemoveAll(this);
  _resourceManager->OnContentUpdated.RemoveAll(this);
}

void DailyChallengeCalendarWindow::ApplyLocalization(const std::string& languageCode) {
  AbstractWindowViewController::ApplyLocalization(languageCode);
  if (_calendarData) WriteTexts();
}

std::shared_ptr<DailyChallengeCalendarMonthData> DailyChallengeCalendarWindow::ShownMonth() const {
  return _calendarData->GetMonthByIndex(_monthIndex);
}

void DailyChallengeCalendarWindow::Refresh() {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = ShownMonth();
  if (!month) return;
  const DateTime today = DailyChallengeTimeManager::Today();
  // Without a flight of the star, a day just won shows as won at once.
  _calendarData->IsLevelCompleted = false;
  for (const std::shared_ptr<DailyChallengeCalendarDayData>& day : month->Days)
    day->IgnoreProgressForAnimation = false;
  const auto subscribed = [self = Ref<DailyChallengeCalendarWindow>(this)] {
    return self && self->IsSubscribed();
  };
  if (_selectedDate.Year() != month->Month.Year() || _selectedDate.Month() != month->Month.Month())
    SelectDefaultDay();
  for (std::size_t cell = 0; cell < _days.size(); ++cell) {
    const bool used = cell < month->Days.size();
    _days[cell]->Owner().SetActive(used);
    if (!used) continue;
    const std::shared_ptr<DailyChallengeCalendarDayData>& day = month->Days[cell];
    day->IsSubscribe = subscribed;
    _days[cell]->SetData(
        day, today, day->State == DailyChallengeDayState::Day && day->Date.Date() == _selectedDate.Date());
  }
  const int last = static_cast<int>(_calendarData->GetMonthsData().size()) - 1;
  // Hidden arrows keep their place, and a tap on one at the end does nothing.
  _previousGroup->SetAlpha(_monthIndex > 0 ? 1.0F : 0.0F);
  _nextGroup->SetAlpha(_monthIndex < last ? 1.0F : 0.0F);
  WriteTexts();
}

// The day of the level last played in this month, else the latest open day that is not won, else the latest
// open day.
void DailyChallengeCalendarWindow::SelectDefaultDay() {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = ShownMonth();
  const DateTime today = DailyChallengeTimeManager::Today().Date();
  const DateTime played = _calendarData->CurrentLevelDate.Date();
  std::optional<DateTime> latestOpen, latestUnwon;
  for (const std::shared_ptr<DailyChallengeCalendarDayData>& day : month->Days) {
    if (day->State != DailyChallengeDayState::Day || day->Date.Date() > today) continue;
    if (day->Date.Date() == played) {
      _selectedDate = played;
      return;
    }
    latestOpen = day->Date.Date();
    if (day->Progress < 1) latestUnwon = day->Date.Date();
  }
  _selectedDate = latestUnwon.value_or(latestOpen.value_or(month->Month));
}

std::string DailyChallengeCalendarWindow::Localized(const std::string& key) const {
  if (!_localizationController) return key;
  const std::string text = _localizationController->GetValueByKey(key);
  if (!_localizationController->IsArabic()) return text;
  return ArabicSupport::Fix(text, false, _localizationController->UseHindu());
}

void DailyChallengeCalendarWindow::WriteTexts() {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = ShownMonth();
  if (!month) return;
  const bool arabic = _localizationController && _localizationController->IsArabic();
  std::string title =
      _localizationController
          ? Format(_localizationController->GetValueByKey(Format("month_{0:00}_year", month->Month.Month())),
                   month->Month.Year())
          : "";
  if (arabic) title = ArabicSupport::Fix(title, false, _localizationController->UseHindu());
  _title->SetText(title);
  const int length = DateTime::DaysInMonth(month->Month.Year(), month->Month.Month());
  const int completed = std::clamp(_calendarData->GetCompletedDaysForMonth(month->Month), 0, length);
  _progress->SetText(Format("{0}/{1}", completed, length));

  int weekday = static_cast<int>(_calendarData->GetFirstDayOfWeek());
  for (const Ref<Text>& label : _weekdays) {
    // The Arabic texts are kept in the reverse order of the week.
    label->SetText(Localized(Format("dc_short_{0}", arabic ? 7 - weekday : weekday + 1)));
    weekday = (weekday + 1) % 7;
  }

  const float progress = _controller ? _controller->GetProgressForDay(_selectedDate) : 0.0F;
  _playLabel->SetText(Localized(progress >= 1  ? "dc_calendar_replay"
                                : progress > 0 ? "dc_calendar_continue"
                                               : "dc_calendar_play"));
}

void DailyChallengeCalendarWindow::MoveToPreviousMonth() {
  if (_monthIndex > 0) MoveBy(-1, CalendarMoving::arrow_tap);
}

void DailyChallengeCalendarWindow::MoveToNextMonth() {
  if (_monthIndex + 1 < static_cast<int>(_calendarData->GetMonthsData().size()))
    MoveBy(1, CalendarMoving::arrow_tap);
}

// Past either end a swipe stays on the month.
void DailyChallengeCalendarWindow::OnSwiped(int months) {
  const int target = _monthIndex + months;
  if (target >= 0 && target < static_cast<int>(_calendarData->GetMonthsData().size()))
    MoveBy(months, CalendarMoving::swipe);
}

void DailyChallengeCalendarWindow::MoveBy(int months, CalendarMoving by) {
  PlayClick();
  SetLoading(false);
  _monthIndex += months;
  _calendarData->SetCalendarSelectedMonth(ShownMonth()->Month);
  Refresh();
  DailyChallengeAnalytics::DailyChallengeMonthShow(ShownMonth()->Month, by);
}

void DailyChallengeCalendarWindow::OnDayTapped(DailyChallengeCalendarDayView& day) {
  PlayClick();
  _selectedDate = day.Data()->Date.Date();
  for (const Ref<DailyChallengeCalendarDayView>& cell : _days) {
    if (cell->Owner().IsActiveSelf() && cell->Data())
      cell->SetSelected(cell->Data()->Date.Date() == _selectedDate &&
                        cell->Data()->State == DailyChallengeDayState::Day);
  }
  WriteTexts();
}

void DailyChallengeCalendarWindow::OnPlayButtonClick() {
  PlayClick();
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = ShownMonth();
  if (!month || _selectedDate == DateTime()) return;
  const DailyChallengeSettingsValues& settings = *_moduleSettings;
  if (settings.UseLocalZor ||
      _cacheManager->IsPackExist(DailyChallengeUtils::ToDateStringBackend(_selectedDate))) {
    _controller->LastRequestedLevelDate = _selectedDate;
    _sender->RequestLevelStart(_selectedDate, _controller->GetProgressForDay(_selectedDate),
                               PlayClickSource::calendar, settings.UseLocalZor);
    return;
  }
  SetLoading(true);
  _resourceManager->DownloadContent();
}

void DailyChallengeCalendarWindow::SetLoading(bool loading) {
  _isLoading = loading;
  if (_loadingIndicator) _loadingIndicator->SetActive(loading);
  _play->SetInteractable(!loading);
}

void DailyChallengeCalendarWindow::OnCalendarDataChanged() { Refresh(); }

void DailyChallengeCalendarWindow::OnZorDownloaded(const std::string& monthKey) {
  if (!_isLoading || monthKey != DailyChallengeUtils::ToDateStringBackend(_selectedDate)) return;
  SetLoading(false);
  OnPlayButtonClick();
}

void DailyChallengeCalendarWindow::OnDownloadError(const DailyChallengeMirelPopupData& popup,
                                                   const IFallbackData& fallback) {
  if (!_isLoading) return;
  const auto* package = dynamic_cast<const PackageFallbackData*>(&fallback);
  if (package && package->Id != DailyChallengeUtils::ToDateStringBackend(_selectedDate)) return;
  SetLoading(false);
  _sender->RequestLevelStartError(_selectedDate, popup, fallback, _manager);
  DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
}

// A catalogue without the shown month means its pack will not come.
void DailyChallengeCalendarWindow::OnContentUpdated() {
  const std::string monthKey = DailyChallengeUtils::ToDateStringBackend(_selectedDate);
  if (!_isLoading || monthKey.empty() || _resourceManager->ContentExists(monthKey)) return;
  SetLoading(false);
  const DailyChallengeMirelPopupData popup = _resourceManager->DefineErrorPopupData();
  _sender->RequestLevelStartError(_selectedDate, popup, PackageFallbackData(nullptr, monthKey), _manager);
  DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
}

void DailyChallengeCalendarWindow::OnAppPopupStateChanged(bool opened) {
  if (opened) {
    _wasSubscribedBeforePopup = IsSubscribed();
    Unsubscribe();
  } else if (_wasSubscribedBeforePopup) {
    Subscribe();
  }
}

Routine DailyChallengeCalendarWindow::PlayCupCeremonies() {
  // After the show, so that the month's grid has its place.
  co_await NextFrame();
  const std::vector<int> indices = _calendarData->MonthIndicesForAnimation();
  for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
    const std::shared_ptr<DailyChallengeCalendarMonthData> month = _calendarData->GetMonthByIndex(*index);
    if (!month || !month->IsCompletedMonth || month->IsAwardReceived) continue;
    if (_monthIndex != *index) {
      _monthIndex = *index;
      _calendarData->SetCalendarSelectedMonth(month->Month);
      Refresh();
      co_await NextFrame();
    }
    if (_sounds) _sounds->PlaySound(DailyChallengeSoundType::CalendarMonthAnimation);
    _isCloseCupScreen = false;
    // The calendar shows no cup of its own, so the cup rises out of the month's grid.
    OpenCupWindow(*month,
                  DailyChallengeUiUtils::GetRectCorners(
                      *_grid, nullptr, _localizationController && _localizationController->IsArabic()));
    while (!_isCloseCupScreen) co_await NextFrame();
    co_await NextFrame();
  }
}

void DailyChallengeCalendarWindow::OpenCupWindow(const DailyChallengeCalendarMonthData& month,
                                                 std::array<Vector2, 2> cupCorners) {
  Unsubscribe();
  const Service<DailyChallengeDataController> data =
      DailyChallengeContext::GetInstance<DailyChallengeDataController>();
  data->UpdateAwardStateForMonth(month.Month, true);
  int userLevel = 0;
  const std::string level = _sender->UserLevel();
  std::from_chars(level.data(), level.data() + level.size(), userLevel);
  DailyChallengeAnalytics::DailyChallengeCupGot(
      data->GetCompletedCupsCount(),
      -DailyChallengeTimeManager::MonthDifference(DailyChallengeTimeManager::Today(), month.Month),
      Format("{0:0000}_{1:00}", month.Month.Year(), month.Month.Month()), userLevel);
  _manager->Open<DailyChallengeCupWindow>(DailyChallengeCupWindowSettings(month.Month, cupCorners, nullptr,
                                                                          Guarded(this,
                                                                                  [this] {
                                                                                    _isCloseCupScreen = true;
                                                                                    if (!IsSubscribed())
                                                                                      Subscribe();
                                                                                  })),
                                          /*isPopup=*/true);
}

void DailyChallengeCalendarWindow::PlayClick() const {
  if (_sounds) _sounds->PlaySound(DailyChallengeSoundType::Click);
}

void DailyChallengeWindows::OpenCalendar(IWindowsManager& windows,
                                         const DailyChallengeCalendarWindowSettings& settings) {
  windows.Open<DailyChallengeCalendarWindow>(settings);
}

void DailyChallengeWindows::OpenTutorial(IWindowsManager& windows,
                                         const DailyChallengeTutorialSettings& settings) {
  if (!settings.Pages) return;
  DailyChallengeTutorialWindowSettings opening;
  opening.Pages = settings.Pages;
  opening.CurrentPage = settings.CurrentPage;
  windows.Open<DailyChallengeTutorialWindow>(opening, /*isPopup=*/true);
}

bool DailyChallengeWindows::IsCalendar(const IWindowController& window) const {
  return dynamic_cast<const DailyChallengeCalendarWindow*>(&window) != nullptr;
}

}  // namespace plumbay
