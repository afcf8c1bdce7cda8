// The daily challenge's main screen: one month page at a time, with arrows to the months before and after,
// a grid of its days and a play button that starts the selected day's level. A month pack that is not on
// disk yet is fetched first while the play button waits; a failure for the shown month goes to the game as a
// level-start error.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/service.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/controller/daily_challenge_windows.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class DailyChallengeCacheManager;
class DailyChallengeCalendarDataController;
class DailyChallengeCalendarDayView;
class DailyChallengeCalendarMonthData;
class DailyChallengeController;
struct DailyChallengeMirelPopupData;
class DailyChallengeMonthSwipe;
class DailyChallengeResourceManager;
class DailyChallengeSoundController;
class IDailyChallengeAppStateSender;
class IFallbackData;
class ILocalizationController;
struct DailyChallengeSettingsValues;

class DailyChallengeCalendarWindow : public AbstractWindowViewController,
                                     public IOpen<DailyChallengeCalendarWindowSettings> {
 public:
  static constexpr int GridCells = 42;  // Six weeks.

  static void Describe(TypeBuilder<DailyChallengeCalendarWindow>& type);

  std::string ScreenId() const override { return "dc_calendar"; }
  void Open(const DailyChallengeCalendarWindowSettings& settings) override { _settings = settings; }

  // The month shown, counted from the first month of the calendar.
  int MonthIndex() const { return _monthIndex; }
  const std::vector<Ref<DailyChallengeCalendarDayView>>& Days() const { return _days; }
  DateTime SelectedDate() const { return _selectedDate; }
  bool IsLoading() const { return _isLoading; }

  void MoveToPreviousMonth();
  void MoveToNextMonth();
  void OnPlayButtonClick();

 private:
  void OnInit() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ApplyLocalization(const std::string& languageCode) override;
  void OnDestroyed() override;

  std::shared_ptr<DailyChallengeCalendarMonthData> ShownMonth() const;
  void Refresh();
  void WriteTexts();
  void SelectDefaultDay();
  void MoveBy(int months, DailyChallengeAnalytics::CalendarMoving by);
  void OnSwiped(int months);
  void OnDayTapped(DailyChallengeCalendarDayView& day);
  void SetLoading(bool loading);
  void OnCalendarDataChanged();
  void OnZorDownloaded(const std::string& monthKey);
  void OnDownloadError(const DailyChallengeMirelPopupData& popup, const IFallbackData& fallback);
  void OnContentUpdated();
  void OnAppPopupStateChanged(bool opened);
  // Each completed month whose cup is not taken yet, the latest first, hands its cup to the cup window.
  Routine PlayCupCeremonies();
  void OpenCupWindow(const DailyChallengeCalendarMonthData& month, std::array<Vector2, 2> cupCorners);
  std::string Localized(const std::string& key) const;
  void PlayClick() const;

  Ref<Text> _title, _progress, _playLabel;
  std::vector<Ref<Text>> _weekdays;
  Ref<RectTransform> _grid;
  Ref<DailyChallengeCalendarDayView> _dayTemplate;
  Ref<Button> _previous, _next, _play;
  Ref<CanvasGroup> _previousGroup, _nextGroup;
  Ref<SceneObject> _loadingIndicator;
  Ref<DailyChallengeMonthSwipe> _swipe;

  DailyChallengeCalendarWindowSettings _settings;
  Service<DailyChallengeController> _controller;
  Service<IDailyChallengeAppStateSender> _sender;
  Service<DailyChallengeCalendarDataController> _calendarData;
  Service<DailyChallengeCacheManager> _cacheManager;
  Service<DailyChallengeResourceManager> _resourceManager;
  Service<DailyChallengeSoundController> _sounds;
  Service<DailyChallengeSettingsValues> _moduleSettings;
  Service<ILocalizationController> _localizationController;
  std::vector<Ref<DailyChallengeCalendarDayView>> _days;
  int _monthIndex = 0;
  DateTime _selectedDate;
  bool _isLoading = false;
  bool _isSubscribedOnDataChanged = false;
  bool _wasSubscribedBeforePopup = false;
  bool _isCloseCupScreen = false;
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
