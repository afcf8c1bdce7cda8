/*
 * Runs a paged calendar of months in which the player picks a day and plays its level, downloading
 * the level first if it is missing. Month records come from the calendar data controller and are
 * handed to a recycling scroller; its pages report the chosen day back, and that day drives the
 * play button's label and action. Arrows, swipes and cup ceremonies all move the pager through
 * JumpTo, and JumpCompleted commits the new month. A won level makes a star or picture fly into
 * its day, and cup ceremonies wait for it to land. Flags for a running slide, flight or download
 * decide what each handler may do, so their order of setting and clearing matters.
 */
#include "modules/dailychallenge/ui/daily_challenge_calendar_window.h"

#include <charconv>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "engine/scene/routine.h"
#include "modules/core/application/application_utils.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/dailychallenge/awards/daily_challenge_cups_provider.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/controller/daily_challenge_level_preview_provider.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_popups.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_zor_resource_manager.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_day_view.h"
#include "modules/dailychallenge/ui/daily_challenge_calendar_month_behaviour.h"
#include "modules/dailychallenge/ui/daily_challenge_cup_window.h"
#include "modules/dailychallenge/ui/daily_challenge_drag_listener.h"
#include "modules/dailychallenge/ui/daily_challenge_tutorial_window.h"
#include "modules/dailychallenge/ui/play_button/daily_challenge_play_button.h"
#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"
#include "modules/localization/localization_controller.h"
#include "modules/ui_elements/tab_bar/tab_bar_controller.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {

using DailyChallengeAnalytics::CalendarMoving;
using DailyChallengeAnalytics::PlayClickSource;

namespace {

constexpr float ArrowFadeSeconds = 0.2F;
constexpr float FlaresFadeSeconds = 0.2F;
// The hole starts just inside the star's outline and ends as a square of this many canvas heights, enough
// to uncover the screen from wherever the star starts.
constexpr float StarMaskStartScale = 0.9F;
constexpr float StarMaskEndScale = 1.2F;

}  // namespace

// Binds the window's members to their names in the layout data. Members such as the arrows, the
// play button and the scroller are used without a null test and so must be present; single
// optional references are tested before use, and an optional page width left at zero is replaced
// in PageWidth.
void DailyChallengeCalendarWindow::Describe(TypeBuilder<DailyChallengeCalendarWindow>& type) {
  type.Base<AbstractWindowViewController>()
      .Field("previous", &DailyChallengeCalendarWindow::_previous)
      .Field("next", &DailyChallengeCalendarWindow::_next)
      .Field("previousGroup", &DailyChallengeCalendarWindow::_previousGroup)
      .Field("nextGroup", &DailyChallengeCalendarWindow::_nextGroup)
      .Field("play", &DailyChallengeCalendarWindow::_play)
      .Field("playLabel", &DailyChallengeCalendarWindow::_playLabel)
      .OptionalField("playButtonProgressBarGroup", &DailyChallengeCalendarWindow::_playButtonProgressBarGroup)
      .OptionalField("popoverContentGroup", &DailyChallengeCalendarWindow::_popoverContentGroup)
      .OptionalField("popoverContentRect", &DailyChallengeCalendarWindow::_popoverContentRect)
      .Field("scrollController", &DailyChallengeCalendarWindow::_scrollController)
      .Field("calendarRectTransform", &DailyChallengeCalendarWindow::_calendarRectTransform)
      .Field("dragListener", &DailyChallengeCalendarWindow::_dragListener)
      .OptionalField("flares", &DailyChallengeCalendarWindow::_flares)
      .OptionalField("dynamicFlares", &DailyChallengeCalendarWindow::_dynamicFlares)
      .OptionalField("content", &DailyChallengeCalendarWindow::_content)
      .OptionalField("toastControllerTemplate", &DailyChallengeCalendarWindow::_toastControllerTemplate)
      .OptionalField("starRect", &DailyChallengeCalendarWindow::_starRect)
      .OptionalField("levelImageBorderRect", &DailyChallengeCalendarWindow::_levelImageBorderRect)
      .OptionalField("levelImage", &DailyChallengeCalendarWindow::_levelImage)
      .OptionalField("fadeImage", &DailyChallengeCalendarWindow::_fadeImage)
      .OptionalField("maskImage", &DailyChallengeCalendarWindow::_maskImage)
      .OptionalField("maskedCanvasGroup", &DailyChallengeCalendarWindow::_maskedCanvasGroup)
      .OptionalField("maskedCanvas", &DailyChallengeCalendarWindow::_maskedCanvas)
      .OptionalField("widthLandscape", &DailyChallengeCalendarWindow::_widthLandscape)
      .OptionalField("widthPortrait", &DailyChallengeCalendarWindow::_widthPortrait)
      .OptionalField("playButtonExtension", &DailyChallengeCalendarWindow::_playButtonExtension)
      .OptionalField("tabBarRoot", &DailyChallengeCalendarWindow::_tabBarRoot);
}

// Fetches the services that the other methods use without fetching them again, so it has to run
// before the first showing or subscription.
void DailyChallengeCalendarWindow::OnInit() {
  _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
  _sender = DailyChallengeContext::GetInstance<IDailyChallengeAppStateSender>();
  _calendarData = DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>();
  _cacheManager = DailyChallengeContext::GetInstance<DailyChallengeCacheManager>();
  _resourceManager = DailyChallengeContext::GetInstance<DailyChallengeResourceManager>();
  _sounds = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
  _moduleSettings = DailyChallengeContext::GetInstance<DailyChallengeSettingsValues>();
  _localizationController = DailyChallengeContext::GetInstance<ILocalizationController>();
  _cups = DailyChallengeContext::GetInstance<DailyChallengeCupsProvider>();
  if (_playButtonExtension) _playButtonExtension->Init(DailyChallengePlayButton::Placement::Calendar);
  if (const Ref<TabBarController> bar = _controller->GetTabBarTemplate(); bar && _tabBarRoot)
    _tabBar = Instantiate(bar, Ref<SceneObject>(&_tabBarRoot->Owner()));
  if (_playButtonProgressBarGroup) _playButtonProgressBarGroup->SetAlpha(0);
  // The starting alphas are kept by position, before any fade has touched them, so that
  // OnCupImageStateChanged can bring each flare back to its own value and not to full.
  for (const Ref<CanvasGroup>& flare : _dynamicFlares) _dynamicFlaresDefaultValues.push_back(flare->Alpha());
  // Toasts are placed in the content rectangle, or in the window's own when none is bound. Texts
  // go through Localized, so they follow the same Arabic handling as the play label.
  _toast.Bind(
      *this, _toastControllerTemplate, _content ? _content : GetComponent<RectTransform>(),
      [this](std::string_view key) { return Localized(std::string(key)); }, [this] { PlayClick(); });
  if (_popoverContentGroup) _popoverContentGroup->Owner().SetActive(false);
  // Set before SetDataToScroll gives the scroller its first data; a page made without this hook
  // would choose its day without the window hearing of it.
  _scrollController->Scroller()->cellViewInstantiated = [self = Ref<DailyChallengeCalendarWindow>(this)](
                                                            DailyChallengeRecyclingScroller&,
                                                            RecyclingCellView& cell) {
    if (self) self->OnPageMade(cell);
  };
}

void DailyChallengeCalendarWindow::OnPageMade(RecyclingCellView& cell) {
  auto* page = dynamic_cast<DailyChallengeCalendarMonthBehaviour*>(&cell);
  if (!page) return;
  page->DaySelected.Add(this, &DailyChallengeCalendarWindow::OnDaySelected);
}

// The steps depend on each other: leftovers of an earlier showing are cleared, the win is read,
// the scroller gets its records, and only then does Refresh clear the win flag.
void DailyChallengeCalendarWindow::ShowLogic(Action onComplete) {
  _toast.SetAvailable(true);
  // These two listeners last from show to hide, not from subscribe to unsubscribe: the calendar
  // has to hear a popup close while it takes no input, since that is what makes it subscribe
  // again. The flag prevents adding them twice.
  if (!_isSubscribedOnDataChanged) {
    _calendarData->CalendarDataChanged.Add(this, &DailyChallengeCalendarWindow::OnCalendarDataChanged);
    _sender->AppPopupStateChanged.Add(this, &DailyChallengeCalendarWindow::OnAppPopupStateChanged);
    _isSubscribedOnDataChanged = true;
  }
  _calendarData->OpeningMonthIndex = _calendarData->OpeningMonthIndexOrNewest();
  // A slide cut short by hiding would leave this flag up. ShownMonth would then answer with the
  // old target, and MoveBy would drop every tap.
  _isJumpActive = false;
  _selectedDate = {};
  HideLoadingAnimation();
  // Finishes any flight left from an earlier showing. It has to come before the flag is set again
  // below, because it clears that flag.
  CompletedStarFlyAnimation();
  // The won level's day shows as open until its star lands, once: the flags are the data controller's.
  const DateTime wonDate = _calendarData->CurrentLevelDate;
  // Copied now because Refresh sets the controller's flag to false; the routine started further
  // down still needs the answer.
  const bool won = _calendarData->IsLevelCompleted;
  // A flight needs a win, the corners of the star it leaves from, and a bound star rectangle. The
  // rectangle is required even when the level's picture will fly in place of the star.
  _isStarFlyAnimationPlaying = won && _settings.StarCorners && _starRect;
  _currentDateForAnimation = wonDate;
  // Comes before Refresh, since UpdateScrollData also reads the win flag to tell each month which
  // day was completed.
  SetDataToScroll(/*clearScroll=*/false);
  Refresh();
  if (_playButtonExtension) _playButtonExtension->Show();
  if (_tabBar) {
    _tabBar->SetButtons(_sender->GetTabBarButtons(), TabBarButtonType::DailyChallenge);
    _tabBar->Show();
  }
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  // Shown without its animation, the window still lets the star fly.
  if (!_isInPlayShow && _isStarFlyAnimationPlaying) {
    // PlayShow starts this routine itself, hence the test above for being inside it; without that
    // test two routines would drive the same star.
    if (IsActiveAndEnabled()) {
      StartRoutine(UpdateDataAndShowAnimations(wonDate, won, [] {}));
    } else {
      // With no routine to land the star, the flight is finished at once, so that the day does not
      // go on showing as open.
      CompletedStarFlyAnimation();
    }
  }
  // Stopped first, so that showing the window again does not leave two ceremony routines moving
  // the pager.
  _cupCeremonies.Stop();
  _cupCeremonies = StartRoutine(PlayCupCeremonies());
}

// Ends everything that could outlast the showing: toast, waiting routine, listeners, loading bar
// and star. The base class gets the completion callback last, when this window is already at rest.
void DailyChallengeCalendarWindow::HideLogic(Action onComplete) {
  _toast.HideAtOnce();
  _showToastAfterSubscribeRoutine.Stop();
  if (_isSubscribedOnDataChanged) {
    _calendarData->CalendarDataChanged.RemoveAll(this);
    _sender->AppPopupStateChanged.RemoveAll(this);
    _isSubscribedOnDataChanged = false;
  }
  // A hidden calendar holds no cup picture.
  for (int index = 0; index < MonthCount(); ++index) {
    // A month that has no page at the moment gives no cell and is passed over.
    if (const Ref<RecyclingCellView> cell = _scrollController->Scroller()->GetCellViewAtDataIndex(index))
      if (const auto page = cell.As<DailyChallengeCalendarMonthBehaviour>()) page->UnloadCupSprite();
  }
  HideLoadingAnimation();
  CompletedStarFlyAnimation();
  if (_playButtonExtension) _playButtonExtension->Hide();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

// Repeats the removal done in HideLogic for a window unloaded without being hidden; after a normal
// hide the flag is already down and nothing happens.
void DailyChallengeCalendarWindow::OnUnload() {
  _toast.Unload();
  if (_isSubscribedOnDataChanged) {
    _calendarData->CalendarDataChanged.RemoveAll(this);
    _sender->AppPopupStateChanged.RemoveAll(this);
    _isSubscribedOnDataChanged = false;
  }
  AbstractWindowViewController::OnUnload();
}

void DailyChallengeCalendarWindow::OnDestroyed() {
  if (_isSubscribedOnDataChanged && _calendarData && _sender) {
    _calendarData->CalendarDataChanged.RemoveAll(this);
    _sender->AppPopupStateChanged.RemoveAll(this);
  }
  AbstractWindowViewController::OnDestroyed();
}

// Subscribing happens many times in one showing: after popups, after the cup window and after new
// data. Whatever is added here therefore has to be removed in OnUnsubscribe, or one tap would be
// handled twice.
void DailyChallengeCalendarWindow::OnSubscribe() {
  _previous->Clicked.Add(this, [this] { MoveToPreviousSlide(CalendarMoving::arrow_tap); });
  _next->Clicked.Add(this, [this] { MoveToNextSlide(CalendarMoving::arrow_tap); });
  _play->Clicked.Add(this, &DailyChallengeCalendarWindow::OnPlayButtonClick);
  _dragListener->DragStarted.Add(this, &DailyChallengeCalendarWindow::OnDragStarted);
  _dragListener->DragEnded.Add(this, &DailyChallengeCalendarWindow::OnDragEnded);
  // Also gives the back key its action again after a cup ceremony has replaced it with an empty
  // handler.
  _manager->SetOnEscape(Guarded(this, [this] {
    if (_settings.OnBackEscape) _settings.OnBackEscape();
  }));
  _resourceManager->OnZorDownloaded.Add(this, &DailyChallengeCalendarWindow::ResourceManagerOnZorDownloaded);
  _resourceManager->OnDownloadError.Add(this, &DailyChallengeCalendarWindow::OnDownloadError);
  _resourceManager->OnContentUpdated.Add(this,
                                         &DailyChallengeCalendarWindow::ResourceManagerOnContentUpdated);
  if (_playButtonExtension) _playButtonExtension->Subscribe();
  if (_tabBar) {
    _tabBar->Subscribe(Guarded(this, [this](TabBarButtonType button) { OnTabBarClick(button); }),
                       Guarded(this, [this] { PlayClick(); }));
  }
  if (_settings.OnSubscribe) _settings.OnSubscribe();
  // A wait left from an earlier subscription is dropped, so that just one routine answers the
  // pending toast.
  _showToastAfterSubscribeRoutine.Stop();
  _showToastAfterSubscribeRoutine = StartRoutine(ShowToastAfterSubscribe());
}

// The window's subscription settles over two frames; the network may have changed meanwhile.
Routine DailyChallengeCalendarWindow::ShowToastAfterSubscribe() {
  co_await NextFrame();
  co_await NextFrame();
  // If the window has lost its subscription during the two frames, the request stays flagged and
  // the next subscription tries again.
  if (!_needToShowToastAfterSubscribe || !IsSubscribed()) co_return;
  _needToShowToastAfterSubscribe = false;
  // The kind is chosen from the connection as it is now, not as it was when the toast was asked
  // for: a request made offline is shown as an error if the network has returned.
  OnToastRequest(_toastRequestActualMonth, ApplicationUtils::IsInternetConnection()
                                               ? DailyChallengeToastType::error
                                               : DailyChallengeToastType::offline);
}

// Mirrors OnSubscribe entry by entry. The pending toast flag is deliberately outside this cleanup,
// because it is meant to survive until the next subscription.
void DailyChallengeCalendarWindow::OnUnsubscribe() {
  _previous->Clicked.RemoveAll(this);
  _next->Clicked.RemoveAll(this);
  _play->Clicked.RemoveAll(this);
  _dragListener->DragStarted.RemoveAll(this);
  _dragListener->DragEnded.RemoveAll(this);
  _manager->SetOnEscape(nullptr);
  _resourceManager->OnZorDownloaded.RemoveAll(this);
  _resourceManager->OnDownloadError.RemoveAll(this);
  _resourceManager->OnContentUpdated.RemoveAll(this);
  if (_playButtonExtension) _playButtonExtension->Unsubscribe();
  if (_tabBar) _tabBar->Unsubscribe();
  _showToastAfterSubscribeRoutine.Stop();
}

// The calendar is the daily challenge's own tab; another one is the game's to open once the calendar is gone.
void DailyChallengeCalendarWindow::OnTabBarClick(TabBarButtonType button) {
  if (button == TabBarButtonType::DailyChallenge) return;
  // Input is cut before the hide animation starts, so that a second tap during the fade cannot
  // open another tab.
  Unsubscribe();
  // The handler is copied into the callback together with the button, so the call after hiding
  // does not read the window's settings.
  Hide(/*beforePopup=*/false, /*playAnimation=*/true, [onClick = _settings.OnTabBarClick, button] {
    if (onClick) onClick(button);
  });
}

void DailyChallengeCalendarWindow::ApplyLocalization(const std::string& languageCode) {
  AbstractWindowViewController::ApplyLocalization(languageCode);
  // The data controller is empty until OnInit has run, and WriteTexts needs it to find the shown
  // month.
  if (_calendarData) WriteTexts();
  _toast.OnLanguageChange();
}

// The month the pager last settled on. During a slide this is still the month being left, because
// OpeningMonthIndex is written only in JumpCompleted; ShownMonth gives the target instead.
int DailyChallengeCalendarWindow::MonthIndex() const { return _calendarData->OpeningMonthIndexOrNewest(); }

int DailyChallengeCalendarWindow::MonthCount() const {
  return static_cast<int>(_calendarData->GetMonthsData().size());
}

// While a slide runs, the month it goes to.
std::shared_ptr<DailyChallengeCalendarMonthData> DailyChallengeCalendarWindow::ShownMonth() const {
  return _calendarData->GetMonthByIndex(_isJumpActive ? _scrollMoveDirectionDataIndex : MonthIndex());
}

// Compares year and month and ignores the day: 1 March and 31 March 2024 match, while March 2023
// does not.
bool DailyChallengeCalendarWindow::IsShownMonth(DateTime month) const {
  const std::shared_ptr<DailyChallengeCalendarMonthData> shown = ShownMonth();
  return shown && shown->Month.Year() == month.Year() && shown->Month.Month() == month.Month();
}

// Empty when the settled month has no page in the scroller, so callers have to test the result.
Ref<DailyChallengeCalendarMonthBehaviour> DailyChallengeCalendarWindow::GetCurrentMonth() const {
  const Ref<RecyclingCellView> cell = _scrollController->Scroller()->GetCellViewAtDataIndex(MonthIndex());
  return cell ? cell.As<DailyChallengeCalendarMonthBehaviour>() : nullptr;
}

// Brings the records and pages up to date after a show or a data change. With no month to show it
// leaves before touching anything, the win flag included.
void DailyChallengeCalendarWindow::Refresh() {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = ShownMonth();
  if (!month) return;
  // The win is used up here, so that the next showing does not fly the star again. Code that needs
  // the flag has to read it before this call.
  _calendarData->IsLevelCompleted = false;
  const auto subscribed = [self = Ref<DailyChallengeCalendarWindow>(this)] {
    return self && self->GetSubscribeState();
  };
  for (const std::shared_ptr<DailyChallengeCalendarMonthData>& each : _calendarData->GetMonthsData()) {
    // The day of a star still in flight stays chosen until it lands.
    if (_isStarFlyAnimationPlaying && each->Month.Year() == _currentDateForAnimation.Year() &&
        each->Month.Month() == _currentDateForAnimation.Month())
      each->CompletedLevelDate = _currentDateForAnimation;
    for (const std::shared_ptr<DailyChallengeCalendarDayData>& day : each->Days) {
      // The day under a flying star keeps its progress hidden; the others show theirs.
      // UpdateDayStateAfterStarAnimation lifts the last one on landing.
      if (!_isStarFlyAnimationPlaying || day->Date.Date() != _currentDateForAnimation.Date())
        day->IgnoreProgressForAnimation = false;
      day->IsSubscribe = subscribed;
    }
  }
  // The pages choose their days again, and the shown one reports its choice.
  _scrollController->Scroller()->RefreshActiveCellViews();
  // Written after the pages have refreshed, because their choice of day sets the date that the
  // label depends on.
  WriteTexts();
}

// Without a localization controller the key itself is returned, so the text is never missing
// altogether. Only Arabic goes through the extra pass, which also takes the choice of digits.
std::string DailyChallengeCalendarWindow::Localized(const std::string& key) const {
  if (!_localizationController) return key;
  const std::string text = _localizationController->GetValueByKey(key);
  if (!_localizationController->IsArabic()) return text;
  return ArabicSupport::Fix(text, false, _localizationController->UseHindu());
}

void DailyChallengeCalendarWindow::WriteTexts() {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = ShownMonth();
  if (!month) return;
  // The label follows the chosen day's progress: 0 reads as play, 0.4 as continue, and 1 or more
  // as replay.
  const float progress = _controller ? _controller->GetProgressForDay(_selectedDate) : 0.0F;
  _playLabel->SetText(Localized(progress >= 1  ? "dc_calendar_replay"
                                : progress > 0 ? "dc_calendar_continue"
                                               : "dc_calendar_play"));
}

// The distance between two neighbouring pages in the scroll arithmetic, whereas PageWidth is the
// width given to each page's record. Without the rectangle it is zero.
float DailyChallengeCalendarWindow::CalendarWidth() const {
  return _calendarRectTransform ? _calendarRectTransform->Width() : 0;
}

float DailyChallengeCalendarWindow::PageWidth() const {
  // The width set for the current orientation wins if it is above zero. With a landscape width of
  // 0 and a calendar 900 wide, a landscape page is 900 wide.
  const float configured =
      _orientation == MirelScreenOrientation::Landscape ? _widthLandscape : _widthPortrait;
  return configured > 0 ? configured : CalendarWidth();
}

// Prepares each month's record for its page. The records are shared pointers that the data
// controller also holds, so what is written here is seen by both it and the pages.
void DailyChallengeCalendarWindow::UpdateScrollData() {
  _scrollData.clear();
  // Outside a fresh win this stays the default date, which means that no day was just completed.
  const DateTime completed = _calendarData->IsLevelCompleted ? _calendarData->CurrentLevelDate : DateTime();
  for (const std::shared_ptr<DailyChallengeCalendarMonthData>& month : _calendarData->GetMonthsData()) {
    month->ElementWidth = PageWidth();
    month->IsSubscribe = [self = Ref<DailyChallengeCalendarWindow>(this)] {
      return self && self->GetSubscribeState();
    };
    // The record can outlive the window, so its callbacks are guarded with the window as owner.
    month->ToastRequest = Guarded(this, &DailyChallengeCalendarWindow::OnToastRequest);
    month->CupImageStateChanged = Guarded(this, &DailyChallengeCalendarWindow::OnCupImageStateChanged);
    month->CompletedLevelDate = completed;
    _scrollData.push_back(month);
  }
}

// Hands the scroller the records and places it on the opening month at once. With 5 months, a
// width of 1000 and index 3, the ratio is taken from 3000 and 4000; a ratio of 0.75 puts the
// resting position back at 3000.
void DailyChallengeCalendarWindow::SetDataToScroll(bool clearScroll) {
  const float w = CalendarWidth();
  const int i = MonthIndex();
  const int n = MonthCount();
  UpdateScrollData();
  const float p = ScrollRatio(w * static_cast<float>(i), w * static_cast<float>(n - 1));
  // Set even though nobody has dragged yet: the arrows also count their target page from this
  // position.
  _scrollPositionOnDragStarted = w * (p * static_cast<float>(n - 1));
  UpdateArrowNextViewState(i, false);
  UpdateArrowPrevViewState(i, false);
  // The last argument has the opposite sense to the arrows' one: false there sets the alpha at
  // once, false here lets the flares fade.
  UpdateBackFlaresAlpha(i, false);
  _scrollController->SetData(_scrollData, p, clearScroll);
  SetCupImageRequired(i);
  SendSwipeEvent(i, CalendarMoving::show_calendar);
}

void DailyChallengeCalendarWindow::OnDragStarted() {
  // The position before the drag is the reference for both its direction and its target page.
  _scrollPositionOnDragStarted = _scrollController->Scroller()->ScrollPosition();
}

// However far the drag went, one month.
void DailyChallengeCalendarWindow::OnDragEnded() {
  const float now = _scrollController->Scroller()->ScrollPosition();
  // Only the direction counts. From 2000 to 2040 or to 2900 both ask for the next month, and
  // ending exactly at 2000 asks for none.
  if (now > _scrollPositionOnDragStarted) {
    MoveToNextSlide(CalendarMoving::swipe);
  } else if (now < _scrollPositionOnDragStarted) {
    MoveToPreviousSlide(CalendarMoving::swipe);
  }
}

int DailyChallengeCalendarWindow::GetActualScrollItemIndex(int increaseValue) const {
  // Counts from where the pager last rested and not from where it is now, since a long drag may
  // already have crossed into another page. At rest on 2000 with a width of 1000 the page is 2, so
  // a step of 1 asks for page 3.
  return NearestPageIndex(_scrollPositionOnDragStarted, CalendarWidth(), increaseValue, MonthCount());
}

void DailyChallengeCalendarWindow::MoveToNextSlide(CalendarMoving by) { MoveBy(1, by); }

void DailyChallengeCalendarWindow::MoveToPreviousSlide(CalendarMoving by) { MoveBy(-1, by); }

void DailyChallengeCalendarWindow::MoveBy(int step, CalendarMoving by) {
  // While the flag is up, another tap or swipe is dropped and not queued.
  if (_isJumpActive) return;
  _isJumpActive = true;
  HideLoadingAnimation();
  JumpTo(GetActualScrollItemIndex(step), by);
}

// Slides to a given month without a player's gesture, as the cup ceremonies need. The index is
// brought into range, so with 3 months a request for 7 goes to 2; the inner maximum keeps the
// bounds valid for an empty calendar.
void DailyChallengeCalendarWindow::MoveToCurrentSlide(int rawIndex) {
  if (_isJumpActive) return;
  _isJumpActive = true;
  JumpTo(std::clamp(rawIndex, 0, std::max(MonthCount() - 1, 0)), CalendarMoving::show_calendar);
}

void DailyChallengeCalendarWindow::JumpTo(int target, CalendarMoving by) {
  // Written first, because ShownMonth reads it as soon as the jump flag is up.
  _scrollMoveDirectionDataIndex = target;
  UpdateBackFlaresAlpha(target, false);
  SetCupImageRequired(target);
  // A swipe past either end slides back to the same month, which makes no click and is not
  // reported as a month shown.
  if (target != MonthIndex()) {
    PlayClick();
    SendSwipeEvent(target, by);
  }
  UpdateArrowNextViewState(target, true);
  UpdateArrowPrevViewState(target, true);
  // A rotation would change page widths in the middle of the slide; JumpCompleted allows it again.
  if (_controller) _controller->DisableAutorotation();
  // The heading turns with the slide.
  const bool jumping = _isJumpActive;
  // Raised so that ShownMonth answers with the target while the pages refresh. OnDaySelected then
  // accepts the target page's day and not the old page's, and WriteTexts labels the button for it.
  // The caller's value is put back afterwards.
  _isJumpActive = true;
  _scrollController->Scroller()->RefreshActiveCellViews();
  WriteTexts();
  _isJumpActive = jumping;
  _scrollController->Scroller()->JumpToDataIndex(
      target, 0, 0, true, TweenType::linear, DailyChallengeConstants::CalendarPagesMovingDuration,
      Guarded(this, [this, target] { JumpCompleted(target); }), LoopJumpDirectionEnum::Closest);
}

// Makes the slide's target the settled month. The index is written before the jump flag drops, so
// that ShownMonth passes from target to settled month without naming the old one in between.
void DailyChallengeCalendarWindow::JumpCompleted(int index) {
  // The new resting position, from which the next arrow tap or drag counts.
  _scrollPositionOnDragStarted = _scrollController->Scroller()->ScrollPosition();
  _calendarData->OpeningMonthIndex = index;
  _isJumpActive = false;
  if (_controller) _controller->EnableAutorotation();
  const std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>>& months =
      _calendarData->GetMonthsData();
  if (_cups && _scrollController->Scroller()->GetCellViewAtDataIndex(index) &&
      index < static_cast<int>(months.size()))
    _cups->CacheHResCupForMonth(months[static_cast<std::size_t>(index)]->DateKey);
  // Takes the cup image requirement off the months left behind. SetCupImageRequired only adds it
  // to the target when the slide starts, so during the slide both months can hold one.
  for (std::size_t month = 0; month < months.size(); ++month)
    months[month]->SetCupImageRequired(static_cast<int>(month) == index);
}

// Only the alpha changes: a tap on a hidden arrow slides to the month already shown.
void DailyChallengeCalendarWindow::UpdateArrowNextViewState(int index, bool needAnimation) {
  // The last month has no next one: with 5 months, index 4 hides the arrow.
  const float alpha = MonthCount() == index + 1 ? 0.0F : 1.0F;
  // The cast discards the tween handle and gives both branches the type void, as the conditional
  // operator requires.
  needAnimation ? (void)_nextGroup->FadeTo(alpha, ArrowFadeSeconds) : _nextGroup->SetAlpha(alpha);
}

void DailyChallengeCalendarWindow::UpdateArrowPrevViewState(int index, bool needAnimation) {
  const float alpha = index == 0 ? 0.0F : 1.0F;
  needAnimation ? (void)_previousGroup->FadeTo(alpha, ArrowFadeSeconds) : _previousGroup->SetAlpha(alpha);
}

// The flares tell completed months from the others by their alpha. A month that cannot be found
// counts as not completed, and the index is brought into range first.
void DailyChallengeCalendarWindow::UpdateBackFlaresAlpha(int index, bool immediate) {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month =
      _calendarData->GetMonthByIndex(std::clamp(index, 0, std::max(MonthCount() - 1, 0)));
  const float alpha = month && month->IsCompletedMonth
                          ? DailyChallengeConstants::CalendarFlaresForUnlockedMonths
                          : DailyChallengeConstants::CalendarFlaresForLockedMonths;
  for (const Ref<Graphic>& flare : _flares) {
    if (flare) (void)flare->FadeTo(alpha, immediate ? 0.0F : FlaresFadeSeconds).SetEase(Ease::InOutSine);
  }
}

void DailyChallengeCalendarWindow::SendSwipeEvent(int index, CalendarMoving by) const {
  if (const std::shared_ptr<DailyChallengeCalendarMonthData> month = _calendarData->GetMonthByIndex(index))
    DailyChallengeAnalytics::DailyChallengeMonthShow(month->Month, by);
}

void DailyChallengeCalendarWindow::SetCupImageRequired(int index) {
  if (const std::shared_ptr<DailyChallengeCalendarMonthData> month = _calendarData->GetMonthByIndex(index))
    month->SetCupImageRequired(true);
}

void DailyChallengeCalendarWindow::OnOrientationChanged(MirelScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  // The flight's start and end were measured in the old layout, so it is finished here. This also
  // lowers the flag that would make UpdateOrientation leave out the reload.
  CompletedStarFlyAnimation();
  _toast.OnOrientationChanged();
  // Stored before UpdateOrientation, which picks the page width by it.
  _orientation = orientation;
  UpdateOrientation();
  // The first update uses whatever sizes are there now; this one repeats it when the layout has
  // settled.
  StartRoutine(UpdateOrientationLater());
}

// The new layout has its sizes only after a frame or two.
Routine DailyChallengeCalendarWindow::UpdateOrientationLater() {
  co_await NextFrame();
  co_await NextFrame();
  UpdateOrientation();
}

// Gives the records their new width, reloads the scroller on the same month, and works out the
// resting position again. With a factor of 0.5, 5 months and a calendar 800 wide, that position is
// 1600.
void DailyChallengeCalendarWindow::UpdateOrientation() {
  const float w = PageWidth();
  const int i = MonthIndex();
  const float s = _scrollController->Scroller()->ScrollSize();
  for (const std::shared_ptr<DailyChallengeCalendarMonthData>& month : _calendarData->GetMonthsData())
    month->ElementWidth = w;
  const float factor = ScrollRatio(w * static_cast<float>(i), s);
  // A flight begun since the rotation aims at a cell in the present pages, so they are left in
  // place until it is over.
  if (!_isStarFlyAnimationPlaying) _scrollController->Scroller()->ReloadData(factor);
  _scrollPositionOnDragStarted = CalendarWidth() * (factor * static_cast<float>(MonthCount() - 1));
}

void DailyChallengeCalendarWindow::PlayShow(Action showLogic, Action onComplete) {
  // The cover starts opaque and fades away over the calendar, and is then switched off.
  if (_fadeImage) {
    _fadeImage->Owner().SetActive(true);
    _fadeImage->SetAlpha(1);
    (void)_fadeImage->FadeTo(0, DailyChallengeConstants::CalendarShowHideFadeDuration)
        .SetEase(Ease::Linear)
        .OnComplete(Guarded(this, [this] { _fadeImage->Owner().SetActive(false); }));
  }
  // Both are read before the show logic runs, because Refresh inside it clears the win flag.
  const DateTime date = _calendarData->CurrentLevelDate;
  const bool won = _calendarData->IsLevelCompleted;
  // Tells ShowLogic that the animations will be started from here, so that it does not start them
  // a second time.
  _isInPlayShow = true;
  if (showLogic) showLogic();
  _isInPlayShow = false;
  if (Owner().IsActiveInHierarchy())
    StartRoutine(UpdateDataAndShowAnimations(date, won, std::move(onComplete)));
}

void DailyChallengeCalendarWindow::PlayHide(Action hideLogic, Action onComplete) {
  // One closing step serves both ways out, with or without a fade: the cover goes first, then the
  // hide logic runs, and the caller is told last.
  const Action hide = [self = Ref<DailyChallengeCalendarWindow>(this), hideLogic = std::move(hideLogic),
                       onComplete = std::move(onComplete)] {
    if (!self) return;
    if (self->_fadeImage) self->_fadeImage->Owner().SetActive(false);
    if (hideLogic) hideLogic();
    if (onComplete) onComplete();
  };
  if (!_fadeImage) return hide();
  _fadeImage->Owner().SetActive(true);
  _fadeImage->SetAlpha(0);
  (void)_fadeImage->FadeTo(1, DailyChallengeConstants::CalendarShowHideFadeDuration)
      .SetEase(Ease::Linear)
      .OnComplete(hide);
}

// The cups of completed months are the cup window's to show; the calendar hands over once the star is in.
Routine DailyChallengeCalendarWindow::UpdateDataAndShowAnimations(DateTime date, bool isLevelCompleted,
                                                                  Action onComplete) {
  // Rotation stays off until the star is in and the caller has been told, so that the measured
  // path remains valid.
  if (_controller) _controller->DisableAutorotation();
  if (_isStarFlyAnimationPlaying) co_await StarFlyAnimationRoutine(date, isLevelCompleted, MonthIndex());
  co_await EndOfFrame();
  // Called after the star has landed; when the data changed, this is the step that lets the
  // calendar take input again.
  if (onComplete) onComplete();
  co_await EndOfFrame();
  if (_controller) _controller->EnableAutorotation();
}

// The star leaves the win screen's star, hops, and shrinks into the day's cell; the day shows as won when it
// lands.
Routine DailyChallengeCalendarWindow::StarFlyAnimationRoutine(DateTime date, bool isLevelCompleted,
                                                              int monthIndex) {
  constexpr float HopSeconds = DailyChallengeConstants::StarFlyMiddleAnimationDuration;
  constexpr float FlightSeconds = DailyChallengeConstants::StarFlyAnimationDuration;
  // The star still shrinks when it lands, and is brought to the day's size as the flight ends.
  constexpr float ResizeSeconds = 0.8F;
  // When OnCalendarDataChanged replays the show, Refresh has already cleared the win, so the
  // routine leaves here, before it could disturb a flight still under way.
  if (!isLevelCompleted) co_return;
  KillStarSequence();
  const RectTransform& root = *GetComponent<RectTransform>();
  const Ref<RectTransform> flying = FlyingRect();
  // The cover goes up in the window's first frame, so that the win screen gives way to it, not to the
  // calendar.
  const auto placeStart = [&] {
    // Layout is brought up to date first, because the corners are turned into a position and size
    // inside the root rectangle.
    Canvas::UpdateAll();
    const auto [start, startSize] = DailyChallengeUiUtils::SetRectByCorners(
        {_settings.StarCorners->first, _settings.StarCorners->second}, root);
    flying->SetAnchoredPosition(start);
    flying->SetSizeDelta(startSize);
    ShowStarMask(start, startSize);
    return std::pair(start, startSize);
  };
  if (_settings.StarCorners && flying) placeStart();
  co_await EndOfFrame();
  // Looked up after the frame has ended, which gives the scroller time to put the opening month's
  // page in place.
  const Ref<RecyclingCellView> cell = _scrollController->Scroller()->GetCellViewAtDataIndex(monthIndex);
  const auto page = cell ? cell.As<DailyChallengeCalendarMonthBehaviour>() : nullptr;
  // An orientation change or a new showing may have finished the flight meanwhile.
  if (!_isStarFlyAnimationPlaying) co_return;
  if (!page || !_settings.StarCorners || !flying) {
    // Leaving without this would keep the flight flag up: the won day would go on showing as open
    // and PlayCupCeremonies would wait for ever.
    CompletedStarFlyAnimation();
    co_return;
  }
  if (_sounds) _sounds->PlaySound(DailyChallengeSoundType::StarFlyAnimation);
  // Measured a second time, since the layout may have moved during the frame that has passed.
  const auto [start, startSize] = placeStart();
  // The day's corners are converted against the same root as the start, so the two positions can
  // be joined by one move.
  const auto [end, endSize] = DailyChallengeUiUtils::SetRectByCorners(page->GetDayCorners(date), root);
  if (flying == _levelImageBorderRect) ShowFlyingPicture(date);
  flying->Owner().SetActive(true);
  // Drawn after its siblings, and so above them.
  flying->Owner().SetAsLastSibling();
  co_await EndOfFrame();
  // Every wait in the flight is followed by this test. Whoever lowered the flag has already
  // cleaned up, so the routine just leaves.
  if (!_isStarFlyAnimationPlaying) co_return;
  if (_maskImage && _maskedCanvasGroup) {
    // On a root 1080 high the hole grows to a square of 1296.
    const float side = StarMaskEndScale * root.Height();
    _starMaskSequence =
        Tweens::NewSequence(this)
            .Append(_maskImage->Rectangle().SizeDeltaTo(Vector2(side),
                                                        DailyChallengeConstants::StarFlyBackHideDuration))
            .Append(_maskedCanvasGroup->FadeTo(0, DailyChallengeConstants::StarFlyBackHideDuration));
  }
  // The sequence lasts twice this long, first growing the hole and then fading the cover, and only
  // the first half is waited for. The star hops while the cover fades.
  co_await Seconds(DailyChallengeConstants::StarFlyBackHideDuration);
  if (!_isStarFlyAnimationPlaying) co_return;
  // The hop is half the star's height: a star 200 high that starts at y 300 rises to 400.
  _starHop = flying->AnchoredMoveTo(start + Vector2(0, startSize.y / 2), HopSeconds).SetEase(Ease::OutCubic);
  co_await _starHop;
  if (!_isStarFlyAnimationPlaying) co_return;
  // Move and resize run side by side, but only the move is awaited; its end is the landing.
  _starMove = flying->AnchoredMoveTo(end, FlightSeconds).SetEase(Ease::InSine);
  _starSize = flying->SizeDeltaTo(endSize, ResizeSeconds).SetEase(Ease::InSine);
  co_await _starMove;
  CompletedStarFlyAnimation();
}

// The single way a flight ends, whether it lands or is cut short by hiding, rotating or a new
// showing. It can be called with no flight running: tweens and cover are still cleared, and the
// day is left alone.
void DailyChallengeCalendarWindow::CompletedStarFlyAnimation() {
  KillStarSequence();
  HideStarMask();
  if (!_isStarFlyAnimationPlaying) return;
  _isStarFlyAnimationPlaying = false;
  if (_starRect) _starRect->Owner().SetActive(false);
  HideFlyingPicture();
  UpdateDayStateAfterStarAnimation(_currentDateForAnimation);
}

// Completed, so that the star and the hole end where they were going.
void DailyChallengeCalendarWindow::KillStarSequence() {
  for (const TweenHandle* tween : {&_starHop, &_starMove, &_starSize}) tween->Kill(Finish::Complete);
  _starMaskSequence.Kill(Finish::Complete);
}

// The cover shows whole but for a hole just inside the star, which flies above it.
void DailyChallengeCalendarWindow::ShowStarMask(Vector2 position, Vector2 starSize) {
  // The cover needs all three parts; with one missing the star flies over the bare calendar.
  if (!_maskImage || !_maskedCanvas || !_maskedCanvasGroup) return;
  _maskImage->Rectangle().SetAnchoredPosition(position);
  // The mask image's size is the size of the hole: a star 200 wide starts with a hole of 180.
  _maskImage->Rectangle().SetSizeDelta(starSize * StarMaskStartScale);
  // Put back to full because an earlier flight has faded it to 0, and HideStarMask only disables
  // the canvas.
  _maskedCanvasGroup->SetAlpha(1);
  _maskedCanvas->SetEnabled(true);
}

void DailyChallengeCalendarWindow::HideStarMask() {
  if (_maskedCanvas) _maskedCanvas->SetEnabled(false);
}

// A game that draws its daily levels sees the picture it won fly in, not a star.
Ref<RectTransform> DailyChallengeCalendarWindow::FlyingRect() const {
  // The picture needs both its border and its image bound, as well as a game that asks for custom
  // images; otherwise the star is used.
  const bool pictures =
      _controller && _controller->UseCustomImageForDays() && _levelImageBorderRect && _levelImage;
  return pictures ? _levelImageBorderRect : _starRect;
}

void DailyChallengeCalendarWindow::ShowFlyingPicture(DateTime date) {
  // A picture left from an earlier flight is given back before a new one is requested.
  HideFlyingPicture();
  _levelImageBorderRect->Owner().SetActive(true);
  const Service<IDailyChallengeLevelPreviewProvider> previews = Previews();
  if (!previews) return;
  // Recorded before the request, because the callback compares against it and may be called
  // straight away.
  _flyingPictureDate = date;
  previews->GetWinScreenLevelPreview(
      date, Guarded(this, [this, date](const Ref<Sprite>& sprite) {
        if (!sprite) return;
        // A picture can arrive after the flight is over or for another date. It is then given back
        // to the provider and not shown.
        if (_flyingPictureDate == date && _levelImageBorderRect->Owner().IsActiveSelf()) {
          _levelImage->SetSprite(sprite);
        } else {
          GiveBackPicture(date, sprite);
        }
      }));
}

void DailyChallengeCalendarWindow::HideFlyingPicture() {
  if (!_levelImageBorderRect || !_levelImage) return;
  _levelImageBorderRect->Owner().SetActive(false);
  // Returned under the date it was requested for, which HideFlyingPicture's callers do not pass.
  if (const Ref<Sprite> shown = _levelImage->GetSprite()) GiveBackPicture(_flyingPictureDate, shown);
  _levelImage->SetSprite(nullptr);
}

// The provider knows a picture by the image that shows it.
void DailyChallengeCalendarWindow::GiveBackPicture(DateTime date, const Ref<Sprite>& sprite) {
  const Service<IDailyChallengeLevelPreviewProvider> previews = Previews();
  if (!previews) return;
  // The sprite to return is put into the image just for the unload call, and what the image showed
  // before goes back afterwards. This lets a late picture be returned without disturbing the one
  // on view.
  const Ref<Sprite> shown = _levelImage->GetSprite();
  _levelImage->SetSprite(sprite);
  previews->UnloadSprite(date, _levelImage);
  _levelImage->SetSprite(shown);
}

Service<IDailyChallengeLevelPreviewProvider> DailyChallengeCalendarWindow::Previews() {
  return DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>();
}

void DailyChallengeCalendarWindow::UpdateDayStateAfterStarAnimation(DateTime date) {
  // All months are searched by date, since the won day need not lie in the month now open.
  for (const std::shared_ptr<DailyChallengeCalendarMonthData>& month : _calendarData->GetMonthsData()) {
    for (const std::shared_ptr<DailyChallengeCalendarDayData>& day : month->Days) {
      if (day->Date.Date() == date.Date()) day->IgnoreProgressForAnimation = false;
    }
  }
  // The open month's page, when there is one, updates the day itself; otherwise the active pages
  // are refreshed from the records.
  if (const Ref<DailyChallengeCalendarMonthBehaviour> page = GetCurrentMonth()) {
    page->UpdateDayStateAfterStarAnimation(date);
  } else {
    _scrollController->Scroller()->RefreshActiveCellViews();
  }
}

// Every page chooses its day; the play button follows the month shown, or the one a slide goes to.
void DailyChallengeCalendarWindow::OnDaySelected(DailyChallengeCalendarDayAbstractBehaviour& day) {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = ShownMonth();
  if (!month || !day.Data() || day.Data()->Date.Year() != month->Month.Year() ||
      day.Data()->Date.Month() != month->Month.Month())
    return;
  // The time of day is cut off, so that the date can be used as the key for packs and progress.
  _selectedDate = day.Data()->Date.Date();
  WriteTexts();
}

// Starts the chosen day's level if its pack is at hand, and otherwise asks for a download. When
// the pack arrives, ResourceManagerOnZorDownloaded calls this method again and the first branch is
// taken.
void DailyChallengeCalendarWindow::OnPlayButtonClick() {
  PlayClick();
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = ShownMonth();
  // A default date means that no page has reported a chosen day yet, so only the click is heard.
  if (!month || _selectedDate == DateTime()) return;
  const DailyChallengeSettingsValues& settings = *_moduleSettings;
  if (settings.UseLocalZor ||
      _cacheManager->IsPackExist(DailyChallengeUtils::ToDateStringBackend(_selectedDate))) {
    _controller->LastRequestedLevelDate = _selectedDate;
    if (_playButtonExtension) _playButtonExtension->OnClick();
    _sender->RequestLevelStart(_selectedDate, _controller->GetProgressForDay(_selectedDate),
                               PlayClickSource::calendar, settings.UseLocalZor);
    return;
  }
  // The loading state comes before the request: the handlers for arrival, error and new catalogue
  // ignore news that comes while nothing is loading.
  ShowLoadingAnimation(/*needAnimation=*/true);
  _resourceManager->DownloadContent();
}

void DailyChallengeCalendarWindow::KillLoadingTweens(Finish finish) const {
  for (const TweenHandle* tween : {&_showPopoverTween, &_movePopoverTween, &_showProgressBarTween})
    tween->Kill(finish);
}

// The play button's bar at once; the popover above it only when the wait is long enough to explain.
void DailyChallengeCalendarWindow::ShowLoadingAnimation(bool needAnimation) {
  using namespace DailyChallengeConstants;
  if (_isJumpActive || _isLoadingActive) return;
  // Fades left from the previous wait are brought to their end, so that the new ones start from
  // settled values.
  KillLoadingTweens(Finish::Complete);
  _play->SetInteractable(false);
  _isLoadingActive = true;
  const float seconds = needAnimation ? ButtonStateChangeDuration : 0.0F;
  if (_playButtonProgressBarGroup) _showProgressBarTween = _playButtonProgressBarGroup->FadeTo(1, seconds);
  if (!_popoverContentGroup || !_popoverContentRect) return;
  _popoverContentGroup->SetAlpha(0);
  // The toast already says why the button waits.
  if (_toast.IsShown()) return;
  _popoverContentGroup->Owner().SetActive(true);
  // The popover starts below its place and rises to 0 while it fades in, both after the same
  // delay.
  _popoverContentRect->SetAnchoredPosition(Vector2(0, -PopoverPositionOffset));
  const float delay = needAnimation ? PopoverShowDelay : 0.0F;
  const float showing = needAnimation ? PopoverShowDuration : 0.0F;
  _showPopoverTween = _popoverContentGroup->FadeTo(1, showing).SetDelay(delay).SetUnscaled();
  _movePopoverTween = _popoverContentRect->AnchoredMoveYTo(0, showing).SetDelay(delay).SetUnscaled();
}

// A wait that ends before the popover shows leaves it unseen: its pending tweens are dropped, not completed.
void DailyChallengeCalendarWindow::HideLoadingAnimation() {
  using namespace DailyChallengeConstants;
  // Done before the loading test, so that the button takes input again even when no wait was
  // running.
  _play->SetInteractable(true);
  KillLoadingTweens(Finish::Abandon);
  if (!_isLoadingActive) return;
  _isLoadingActive = false;
  _isJumpActive = false;
  if (_playButtonProgressBarGroup)
    _showProgressBarTween = _playButtonProgressBarGroup->FadeTo(0, ButtonStateChangeDuration);
  // The popover may never have been switched on, as when a toast was already showing, and then
  // there is nothing to fade.
  if (_popoverContentGroup && _popoverContentGroup->Owner().IsActiveSelf()) {
    _showPopoverTween = _popoverContentGroup->FadeTo(0, PopoverShowDuration);
    if (_popoverContentRect)
      _movePopoverTween = _popoverContentRect->AnchoredMoveYTo(-PopoverPositionOffset, PopoverShowDuration);
  }
}

// A new day or theme rebuilds the months: the pages take the new records, and a calendar that takes input
// shows itself again, with whatever a won month brings, before it takes input once more.
void DailyChallengeCalendarWindow::OnCalendarDataChanged() {
  SetDataToScroll(/*clearScroll=*/false);
  Refresh();
  // A calendar that takes no input just keeps the new records; whatever cut its input is left to
  // restore it.
  if (!IsSubscribed()) return;
  Unsubscribe();
  // There is no show logic to run, because the records were refreshed above; just the fade and the
  // closing steps are replayed.
  PlayShow(nullptr, Guarded(this, [this] {
             // Tested because a closing popup or cup window may have subscribed the calendar while
             // the fade ran.
             if (!IsSubscribed()) Subscribe();
           }));
}

void DailyChallengeCalendarWindow::ResourceManagerOnZorDownloaded(const std::string& monthKey) {
  // The key is compared with the chosen day's date, whatever the parameter is called. Packs for
  // other days and packs nobody waits for are ignored.
  if (!_isLoadingActive || monthKey != DailyChallengeUtils::ToDateStringBackend(_selectedDate)) return;
  // Ends the wait before the repeated click, so that the click could start a new wait if the pack
  // were still not found.
  HideLoadingAnimation();
  OnPlayButtonClick();
}

void DailyChallengeCalendarWindow::OnDownloadError(const DailyChallengeMirelPopupData& popup,
                                                   const IFallbackData& fallback) {
  if (!_isLoadingActive) return;
  const auto* package = dynamic_cast<const PackageFallbackData*>(&fallback);
  // An error that names a pack matters only if it is the chosen day's. One of another kind names
  // no pack and ends the wait in any case.
  if (package && package->Id != DailyChallengeUtils::ToDateStringBackend(_selectedDate)) return;
  HideLoadingAnimation();
  _sender->RequestLevelStartError(_selectedDate, popup, fallback, _manager);
  DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
}

// A catalogue without the shown month means its pack will not come.
void DailyChallengeCalendarWindow::ResourceManagerOnContentUpdated() {
  const std::string monthKey = DailyChallengeUtils::ToDateStringBackend(_selectedDate);
  // While the catalogue still lists the day's content, the wait goes on.
  if (!_isLoadingActive || monthKey.empty() || _resourceManager->ContentExists(monthKey)) return;
  HideLoadingAnimation();
  const DailyChallengeMirelPopupData popup = _resourceManager->DefineErrorPopupData();
  // Builds the same kind of fallback as a failed package, with the chosen day's key, so the error
  // is handled in one way for both causes.
  _sender->RequestLevelStartError(_selectedDate, popup, PackageFallbackData(nullptr, monthKey), _manager);
  DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
}

void DailyChallengeCalendarWindow::OnAppPopupStateChanged(bool opened) {
  if (opened) {
    // Remembered before the unsubscription, so that closing the popup does not give input back to
    // a calendar that had none, for instance one under the cup window.
    _wasSubscribedBeforePopup = IsSubscribed();
    Unsubscribe();
  } else if (_wasSubscribedBeforePopup) {
    Subscribe();
  }
}

Routine DailyChallengeCalendarWindow::PlayCupCeremonies() {
  // After the show, so that the month's grid has its place, and after the star of a day just won has landed:
  // the last day of a month is what completes it, and the pager must not slide away beneath the star.
  co_await NextFrame();
  while (_isStarFlyAnimationPlaying) co_await NextFrame();
  // The list is walked from its end, one ceremony at a time: for 1 and 3, month 3 is celebrated
  // first and month 1 after it.
  const std::vector<int> indices = _calendarData->MonthIndicesForAnimation();
  for (auto index = indices.rbegin(); index != indices.rend(); ++index)
    co_await GetCupAnimationRoutine(*index);
}

Routine DailyChallengeCalendarWindow::GetCupAnimationRoutine(int monthIndex) {
  const std::shared_ptr<DailyChallengeCalendarMonthData> month = _calendarData->GetMonthByIndex(monthIndex);
  // Checked again for each month, because the list was taken before the earlier ceremonies ran and
  // an award may have been received since.
  if (!month || !month->IsCompletedMonth || month->IsAwardReceived) co_return;
  if (MonthIndex() != monthIndex) {
    MoveToCurrentSlide(monthIndex);
    while (_isJumpActive) co_await NextFrame();
  }
  const Ref<DailyChallengeCalendarMonthBehaviour> page = GetCurrentMonth();
  if (!page) co_return;
  if (_sounds) _sounds->PlaySound(DailyChallengeSoundType::CalendarMonthAnimation);
  // No toast while the cup is handed over; the back key waits for the cup window, or for the calendar's
  // next subscription.
  _toast.SetAvailable(false);
  _manager->SetOnEscape([] {});
  // The cup window's callbacks raise these two flags. Left over from the previous ceremony, they
  // would let this one run past its waits.
  _isCloseCupScreen = false;
  _isOpenCupScreenAndLoadCup = false;
  // The month's days pulse, then its cup rises out of the page into the cup window.
  const RoutineHandle ceremony = page->StartRoutine(page->CupAnimation(
      nullptr, Guarded(this, [this](const DailyChallengeCalendarMonthData& shown,
                                    std::array<Vector2, 2> corners) { OpenCupWindow(shown, corners); })));
  while (ceremony.IsRunning()) co_await NextFrame();
  while (!_isOpenCupScreenAndLoadCup && !_isCloseCupScreen) co_await NextFrame();
  // The page's own cup is taken away once the cup window has its cup, and comes back when that
  // window closes, so that two cups are not seen together.
  if (page) page->DisableCupForCupAnimation();
  while (!_isCloseCupScreen) co_await NextFrame();
  if (page) page->EnableCupAfterCupAnimation();
  co_await NextFrame();
}

void DailyChallengeCalendarWindow::OpenCupWindow(const DailyChallengeCalendarMonthData& month,
                                                 std::array<Vector2, 2> cupCorners) {
  // The calendar takes no input beneath the cup window; the closing callback below gives it back.
  Unsubscribe();
  const Service<DailyChallengeDataController> data =
      DailyChallengeContext::GetInstance<DailyChallengeDataController>();
  data->UpdateAwardStateForMonth(month.Month, true);
  SendCupGotEvent(month.Month);
  _manager->Open<DailyChallengeCupWindow>(
      DailyChallengeCupWindowSettings(month.Month, cupCorners,
                                      Guarded(this, [this] { _isOpenCupScreenAndLoadCup = true; }),
                                      Guarded(this,
                                              [this] {
                                                _isCloseCupScreen = true;
                                                if (!IsSubscribed()) Subscribe();
                                              })),
      /*isPopup=*/true);
}

// Counted after the month's award is marked received; earlier months differ by a negative count.
void DailyChallengeCalendarWindow::SendCupGotEvent(DateTime month) const {
  const Service<DailyChallengeDataController> data =
      DailyChallengeContext::GetInstance<DailyChallengeDataController>();
  int userLevel = 0;
  const std::string level = _sender->UserLevel();
  // The level comes as text. Only its leading digits count, so 12a gives 12, while empty or
  // non-numeric text leaves the 0 set above.
  std::from_chars(level.data(), level.data() + level.size(), userLevel);
  // The month is sent as a padded key: March 2024 becomes 2024_03.
  DailyChallengeAnalytics::DailyChallengeCupGot(
      data->GetCompletedCupsCount(),
      -DailyChallengeTimeManager::MonthDifference(DailyChallengeTimeManager::Today(), month),
      Format("{0:0000}_{1:00}", month.Year(), month.Month()), userLevel);
}

// One toast of each kind per showing; one asked for while the window takes no input waits for it.
void DailyChallengeCalendarWindow::OnToastRequest(DateTime month, DailyChallengeToastType type) {
  // A request from a month that is no longer shown is dropped, so the toast speaks only for the
  // page in view.
  if (!_toast.IsAvailable(type) || !IsShownMonth(month)) return;
  if (!IsSubscribed()) {
    // Only the month is kept, and a later request replaces an earlier one; ShowToastAfterSubscribe
    // chooses the kind.
    _needToShowToastAfterSubscribe = true;
    _toastRequestActualMonth = month;
    return;
  }
  _toast.Show(type);
}

void DailyChallengeCalendarWindow::OnCupImageStateChanged(DateTime month, bool loaded, bool immediate) {
  if (!IsShownMonth(month)) return;
  // The running fade is stopped where it is, and the new one carries on from there.
  _flaresStateChangeSequence.Kill();
  Sequence sequence = Tweens::NewSequence(this);
  const float seconds = immediate ? 0.0F : FlaresFadeSeconds;
  // Inserted at time 0, the fades run together and not one after another. A flare that began at
  // 0.6 goes to 0.6 when the cup is loaded and to 0 when it is not.
  for (std::size_t i = 0; i < _dynamicFlares.size() && i < _dynamicFlaresDefaultValues.size(); ++i)
    sequence.Insert(0, _dynamicFlares[i]->FadeTo(loaded ? _dynamicFlaresDefaultValues[i] : 0, seconds));
  _flaresStateChangeSequence = sequence;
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
  // A tutorial without pages opens nothing.
  if (!settings.Pages) return;
  DailyChallengeTutorialWindowSettings opening;
  opening.Pages = settings.Pages;
  opening.CurrentPage = settings.CurrentPage;
  windows.Open<DailyChallengeTutorialWindow>(opening, /*isPopup=*/true);
}

bool DailyChallengeWindows::IsCalendar(const IWindowController& window) const {
  // A pointer cast gives null for any other kind of window and does not throw.
  return dynamic_cast<const DailyChallengeCalendarWindow*>(&window) != nullptr;
}

}  // namespace plumbay
