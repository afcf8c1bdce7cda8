// The daily challenge's facade. Initialize builds the module's services from what the game hands over, in a
// fixed order, and joins them to the game's interfaces; from then on the controller watches the date each
// frame, records the game's level events, opens the calendar through its windows and answers the game's
// questions. Before Initialize every operation that needs a service answers a neutral value.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/scene/routine_scope.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/settings/daily_challenge_play_button_content.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"
#include "modules/ui_elements/tab_bar/tab_bar_controller.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay::awards {
class AwardsManager;
}  // namespace plumbay::awards

namespace plumbay {

class DailyChallengeAwardsManager;
class DailyChallengeCupsProvider;
class DailyChallengeBackendApi;
class DailyChallengeCacheManager;
class DailyChallengeCalendarDataController;
class DailyChallengeDataController;
class DailyChallengeMonthData;
class DailyChallengeNotificationController;
class DailyChallengeResourceManager;
class DailyChallengeZorResourceManager;
class FontsControllerBase;
class IDailyChallengeAppStateSender;
class IDailyChallengeLevelPreviewProvider;
class IDailyChallengeNotificationAdapter;
class IDailyChallengeWindows;
class IDataProvider;
class IJsonProvider;
class ILocalizationController;
class ILocalizationListener;
class IWindowController;
class WindowsManager;
class IMirelAbController;
class IMirelAppController;
struct DailyChallengeCommonData;

struct DailyChallengeInitializationData {
  // Without settings the module runs on a fresh asset's defaults.
  Ref<DailyChallengeSettings> Settings;
  Ref<DailyChallengeSoundSettings> SoundSettings;
  Ref<DailyChallengeProgressBarScriptableSettings> ProgressBarScriptableSettings;
  // The game's persistent object of the module, below which its sounds live; without it there are none.
  Ref<SceneObject> Host;
  // Instantiated once, kept across scenes; without it the module opens no windows.
  Ref<WindowsManager> WindowsManagerTemplate;
  // The calendar instantiates it.
  Ref<TabBarController> NavigationBarTemplate;
  std::shared_ptr<IDataProvider> DataProvider;
  std::shared_ptr<IDailyChallengeAppStateSender> AppStateSender;
  std::shared_ptr<ILocalizationController> LocalizationController;
  std::shared_ptr<FontsControllerBase> FontsController;
  // The language of the module's windows.
  std::shared_ptr<ILocalizationListener> LocalizationListener;
  std::shared_ptr<IDailyChallengeNotificationAdapter> NotificationAdapter;
  std::shared_ptr<IJsonProvider> JsonProvider;
  std::shared_ptr<IMirelAppController> MirelAppController;
  std::shared_ptr<IMirelAbController> MirelAbController;
  // Missing in a configuration without the awards module; then no cup is claimed or shown.
  std::shared_ptr<awards::AwardsManager> AwardsManager;
  bool EnabledAutorotation = false;
  // The module's windows; needed together with the window manager.
  std::shared_ptr<IDailyChallengeWindows> Windows;
  // Optional.
  std::shared_ptr<IDailyChallengeLevelPreviewProvider> LevelPreviewProvider;
  std::string AppVersion;
  // Optional: the game's content beside the play buttons' labels.
  Ref<DailyChallengePlayButtonContentSettings> PlayButtonContentSettings;
  // The device culture's first day of the week; by default that of the player's favourite language.
  std::function<DayOfWeek()> FirstDayOfWeek;
  Action InitializedCallback;
};

class DailyChallengeController : public virtual Tracked {
 public:
  DailyChallengeController();
  ~DailyChallengeController() override;

  void Initialize(DailyChallengeInitializationData data);
  bool IsInitialized() const { return _initialized; }

  // `corners`: lower-left and upper-right viewport points of the win screen's element that the completion
  // star flies from; the game's screens close at the end of this frame.
  void OpenCalendar(std::pair<Vector2, Vector2> corners,
                    DailyChallengeAnalytics::ShowCalendarPlacement placement);
  void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement, bool resetSelectedMonth);
  void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement, DateTime openMonth);
  void RestartLevelFromLoseScreen();
  float GetProgressForDay(DateTime date);
  bool IsAvailableDaysInCurrentMonth();
  int GetAvailableDays() const;
  int GetCompletedDaysForMonth(DateTime date) const;
  std::vector<DateTime> GetCompletedMonthsDates() const;
  std::vector<std::pair<DateTime, int>> GetAllAvailableMonthsDates() const;
  // Before initialization the empty text; after it none for a month the catalogue does not list.
  std::optional<std::string> GetResourceString(DateTime date, std::string_view assetName) const;
  std::optional<Bytes> GetResourceBytes(DateTime date, std::string_view assetName) const;
  void ForceUpdateContentForMonth(DateTime date);
  static void ClearCacheManagerData(IDataProvider& dataProvider);
  void SetCommonDailyChallengeDataAfterMigration(DailyChallengeCommonData data);
  bool UseCustomImageForDays() const { return _initialized && _settings.UseCustomImagesForDays; }
  const DailyChallengeCommonData* Data() const;
  void ShowTutorialWindowForDebug(int /*currentPage*/) {}

  // Only after initialization, and only when the game allows free rotation: pins the screen as it lies now,
  // and frees it again. The calendar's animations run pinned.
  void DisableAutorotation();
  void EnableAutorotation();
  // None before initialization.
  Ref<TabBarController> GetTabBarTemplate() const;
  void SetStatusBarStyle(StatusBarStyle style, bool isEnable);

  const Ref<plumbay::WindowsManager>& WindowsManager() const { return _windows; }
  const std::shared_ptr<DailyChallengeSoundController>& SoundController() const { return _sounds; }

  const std::shared_ptr<DailyChallengeCalendarDataController>& CalendarData() const { return _calendarData; }
  const std::shared_ptr<DailyChallengeResourceManager>& ResourceManager() const { return _resourceManager; }
  const std::shared_ptr<IDailyChallengeAppStateSender>& AppStateSender() const {
    return _data.AppStateSender;
  }

  DailyChallengeAnalytics::ShowCalendarPlacement ActualPlacement =
      DailyChallengeAnalytics::ShowCalendarPlacement::banner;
  DateTime LastRequestedLevelDate;
  // The open calendar, as the window manager last reported it.
  Ref<IWindowController> CalendarWindow;

  // Raised on the first frame of a new day, also when the clock was set back.
  Event<> OnDateChanged;
  Event<> OnContentUpdated;
  // Month, year: a month pack is on disk.
  Event<int, int> OnResourceBecameAvailable;

 private:
  void BindServices();
  void CreateWindowsManager();
  void OpenCalendarWindow(DailyChallengeAnalytics::ShowCalendarPlacement placement,
                          std::optional<std::pair<Vector2, Vector2>> corners);
  void ShowTutorialIfNeeded();
  void OnWindowOpened(IWindowController& window);
  void OnCloseDailyUI();
  void CheckDate();
  void OnLevelStarted(DateTime date, float progress, DailyChallengeAnalytics::PlayClickSource source);
  void OnLevelProgress(DateTime date, float progress);
  void OnMonthProgressChanged(const std::shared_ptr<DailyChallengeMonthData>& month, DateTime date);
  void OnCompletedMonth(DateTime date);
  void OnZorDownloaded(const std::string& key);
  void OnAwardsRetry();

  DailyChallengeInitializationData _data;
  DailyChallengeSettingsValues _settings;
  bool _initialized = false;
  std::optional<DateTime> _today;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::shared_ptr<DailyChallengeCalendarDataController> _calendarData;
  std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
  std::shared_ptr<DailyChallengeBackendApi> _backendApi;
  std::shared_ptr<DailyChallengeZorResourceManager> _zorReader;
  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
  std::shared_ptr<DailyChallengeAwardsManager> _awardsBridge;
  std::shared_ptr<DailyChallengeNotificationController> _notifications;
  std::shared_ptr<DailyChallengeSoundController> _sounds;
  Ref<plumbay::WindowsManager> _windows;
  RoutineScope _routines;  // Last, so that its tick stops before the members it uses go.
};

}  // namespace plumbay
