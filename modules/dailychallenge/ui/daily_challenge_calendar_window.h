// The daily challenge's main screen: a pager of month pages, with arrows to the months before and after, and
// a play button that starts the selected day's level. A swipe or an arrow turns exactly one month, in a short
// slide; the heading names the month that the slide goes to. A month pack that is not on
// disk yet is fetched first while the play button waits; a failure for the shown month goes to the game as a
// level-start error.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/service.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/controller/daily_challenge_windows.h"
#include "modules/dailychallenge/widgets/daily_challenge_toast.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class DailyChallengeCacheManager;
class DailyChallengeCalendarDataController;
class DailyChallengeCalendarDayAbstractBehaviour;
class DailyChallengeCalendarMonthBehaviour;
class DailyChallengeCalendarMonthData;
class DailyChallengeController;
class DailyChallengeCupsProvider;
class DailyChallengePlayButton;
class TabBarController;
class ToastController;
class DailyChallengeDragListener;
struct DailyChallengeMirelPopupData;
class DailyChallengeScrollController;
class ICellData;
class RecyclingCellView;
class DailyChallengeResourceManager;
class DailyChallengeSoundController;
class IDailyChallengeAppStateSender;
class IDailyChallengeLevelPreviewProvider;
class Sprite;
class IFallbackData;
class ILocalizationController;
struct DailyChallengeSettingsValues;

class DailyChallengeCalendarWindow : public AbstractWindowViewController,
                                     public IOpen<DailyChallengeCalendarWindowSettings>,
                                     public IShowAnimation,
                                     public IHideAnimation {
 public:
  static void Describe(TypeBuilder<DailyChallengeCalendarWindow>& type);

  std::string ScreenId() const override { return "dc_calendar"; }
  void Open(const DailyChallengeCalendarWindowSettings& settings) override { _settings = settings; }

  // The month shown, counted from the first month of the calendar; while a slide runs, the one before it.
  int MonthIndex() const;
  bool IsJumpActive() const { return _isJumpActive; }
  bool IsStarFlyAnimationPlaying() const { return _isStarFlyAnimationPlaying; }
  // What every month and day of the calendar asks before it answers a tap.
  bool GetSubscribeState() const { return IsSubscribed(); }
  // The page of the month shown, when the pager has it.
  Ref<DailyChallengeCalendarMonthBehaviour> GetCurrentMonth() const;
  const Ref<DailyChallengeScrollController>& Pager() const { return _scrollController; }
  DateTime SelectedDate() const { return _selectedDate; }
  bool IsLoadingActive() const { return _isLoadingActive; }
  bool IsToastShown() const { return _toast.IsShown(); }
  Ref<RectTransform> GetPlayButtonRect() const { return Ref<RectTransform>(&_play->Rectangle()); }

  void MoveToNextSlide(DailyChallengeAnalytics::CalendarMoving by);
  void MoveToPreviousSlide(DailyChallengeAnalytics::CalendarMoving by);
  // A month chosen by the game, clamped to the calendar.
  void MoveToCurrentSlide(int rawIndex);
  void OnPlayButtonClick();

  // A short fade over the window; the window takes input only after the star of a won day has landed.
  void PlayShow(Action showLogic, Action onComplete) override;
  void PlayHide(Action hideLogic, Action onComplete) override;

 private:
  void OnInit() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ApplyLocalization(const std::string& languageCode) override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;
  void OnUnload() override;
  void OnDestroyed() override;

  std::shared_ptr<DailyChallengeCalendarMonthData> ShownMonth() const;
  bool IsShownMonth(DateTime month) const;
  int MonthCount() const;
  void Refresh();
  void WriteTexts();
  // Each month's record learns its page width and whom to tell of taps, toasts and its cup picture.
  void UpdateScrollData();
  void SetDataToScroll(bool clearScroll);
  float CalendarWidth() const;
  float PageWidth() const;
  void OnDragStarted();
  void OnDragEnded();
  void MoveBy(int step, DailyChallengeAnalytics::CalendarMoving by);
  void JumpTo(int target, DailyChallengeAnalytics::CalendarMoving by);
  void JumpCompleted(int index);
  int GetActualScrollItemIndex(int increaseValue) const;
  void UpdateArrowNextViewState(int index, bool needAnimation);
  void UpdateArrowPrevViewState(int index, bool needAnimation);
  void UpdateBackFlaresAlpha(int index, bool immediate);
  void SendSwipeEvent(int index, DailyChallengeAnalytics::CalendarMoving by) const;
  void SetCupImageRequired(int index);
  void UpdateOrientation();
  Routine UpdateOrientationLater();
  Routine UpdateDataAndShowAnimations(DateTime date, bool isLevelCompleted, Action onComplete);
  Routine StarFlyAnimationRoutine(DateTime date, bool isLevelCompleted, int monthIndex);
  void CompletedStarFlyAnimation();
  void KillStarSequence();
  void UpdateDayStateAfterStarAnimation(DateTime date);
  Ref<RectTransform> FlyingRect() const;
  void ShowStarMask(Vector2 position, Vector2 starSize);
  void HideStarMask();
  void ShowFlyingPicture(DateTime date);
  void HideFlyingPicture();
  void GiveBackPicture(DateTime date, const Ref<Sprite>& sprite);
  static Service<IDailyChallengeLevelPreviewProvider> Previews();
  void OnPageMade(RecyclingCellView& cell);
  void OnDaySelected(DailyChallengeCalendarDayAbstractBehaviour& day);
  void OnTabBarClick(TabBarButtonType button);
  void ShowLoadingAnimation(bool needAnimation);
  void HideLoadingAnimation();
  void KillLoadingTweens(Finish finish) const;
  void OnCalendarDataChanged();
  void ResourceManagerOnZorDownloaded(const std::string& monthKey);
  void OnDownloadError(const DailyChallengeMirelPopupData& popup, const IFallbackData& fallback);
  void ResourceManagerOnContentUpdated();
  void OnAppPopupStateChanged(bool opened);
  // Each completed month whose cup is not taken yet, the latest first, hands its cup to the cup window.
  Routine PlayCupCeremonies();
  // One month's: the pager slides to it, its days pulse, and its cup goes to the cup window.
  Routine GetCupAnimationRoutine(int monthIndex);
  void OpenCupWindow(const DailyChallengeCalendarMonthData& month, std::array<Vector2, 2> cupCorners);
  void SendCupGotEvent(DateTime month) const;
  // A month's cup picture that cannot come, told by the month's page; only the shown month's counts.
  void OnToastRequest(DateTime month, DailyChallengeToastType type);
  Routine ShowToastAfterSubscribe();
  // The flares round the shown month's cup go out while its picture loads.
  void OnCupImageStateChanged(DateTime month, bool loaded, bool immediate);
  std::string Localized(const std::string& key) const;
  void PlayClick() const;

  Ref<Text> _playLabel;
  Ref<Button> _previous, _next, _play;
  // The game's content beside the play button's label.
  Ref<DailyChallengePlayButton> _playButtonExtension;
  // Where the game's tab bar goes, made from the template the game gave the module.
  Ref<RectTransform> _tabBarRoot;
  Ref<TabBarController> _tabBar;
  Ref<CanvasGroup> _previousGroup, _nextGroup;
  Ref<CanvasGroup> _playButtonProgressBarGroup;
  Ref<CanvasGroup> _popoverContentGroup;
  Ref<RectTransform> _popoverContentRect;
  Ref<DailyChallengeScrollController> _scrollController;
  Ref<RectTransform> _calendarRectTransform;
  Ref<DailyChallengeDragListener> _dragListener;
  std::vector<Ref<Graphic>> _flares;
  std::vector<Ref<CanvasGroup>> _dynamicFlares;
  std::vector<float> _dynamicFlaresDefaultValues;
  Sequence _flaresStateChangeSequence;
  // The toast's parent.
  Ref<RectTransform> _content;
  Ref<ToastController> _toastControllerTemplate;
  DailyChallengeToast _toast{
      DailyChallengeAnalytics::ToastScreen::calendar,
      {.Reachable = "dc_toast_description", .Offline = "dc_toast_offline_description"}};
  // A toast asked for while the window took no input, for this month.
  bool _needToShowToastAfterSubscribe = false;
  DateTime _toastRequestActualMonth;
  RoutineHandle _showToastAfterSubscribeRoutine;
  // Flies from the win screen's star into the day just won; with pictures for days, the picture in its
  // border flies instead.
  Ref<RectTransform> _starRect;
  Ref<RectTransform> _levelImageBorderRect;
  Ref<Image> _levelImage;
  DateTime _flyingPictureDate;
  // A cover over the calendar, as the win screen left it, with a hole that grows out of the star until the
  // calendar shows; then the rest of it fades.
  Ref<Graphic> _maskImage;
  Ref<CanvasGroup> _maskedCanvasGroup;
  Ref<Canvas> _maskedCanvas;
  Sequence _starMaskSequence;
  // Covers the window while it shows or hides.
  Ref<Graphic> _fadeImage;
  // Of a page; 0 takes the calendar area's width.
  float _widthLandscape = 0;
  float _widthPortrait = 0;

  DailyChallengeCalendarWindowSettings _settings;
  Service<DailyChallengeController> _controller;
  Service<IDailyChallengeAppStateSender> _sender;
  Service<DailyChallengeCalendarDataController> _calendarData;
  Service<DailyChallengeCacheManager> _cacheManager;
  Service<DailyChallengeResourceManager> _resourceManager;
  Service<DailyChallengeSoundController> _sounds;
  Service<DailyChallengeSettingsValues> _moduleSettings;
  Service<ILocalizationController> _localizationController;
  Service<DailyChallengeCupsProvider> _cups;
  std::vector<std::shared_ptr<ICellData>> _scrollData;
  bool _isJumpActive = false;
  int _scrollMoveDirectionDataIndex = 0;
  float _scrollPositionOnDragStarted = 0;
  bool _isStarFlyAnimationPlaying = false;
  DateTime _currentDateForAnimation;
  bool _isInPlayShow = false;
  TweenHandle _starHop, _starMove, _starSize;
  TweenHandle _showPopoverTween, _movePopoverTween, _showProgressBarTween;
  MirelScreenOrientation _orientation = MirelScreenOrientation::Portrait;
  DateTime _selectedDate;
  bool _isLoadingActive = false;
  bool _isSubscribedOnDataChanged = false;
  bool _wasSubscribedBeforePopup = false;
  bool _isCloseCupScreen = false;
  // The cup window has taken the month's cup from its page.
  bool _isOpenCupScreenAndLoadCup = false;
  RoutineHandle _cupCeremonies;
};

// The module's windows as the controller opens them.
class DailyChallengeWindows : public IDailyChallengeWindows {
 public:
  void OpenCalendar(IWindowsManager& windows, const DailyChallengeCalendarWindowSettings& settings) override;
  void OpenTutorial(IWindowsManager& windows, const DailyChallengeTutorialSettings& settings) override;
  bool IsCalendar(const IWindowController& window) const override;
};

}  // namespace plumbay
