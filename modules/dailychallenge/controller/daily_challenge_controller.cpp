/*
 * Builds the daily challenge's services, binds them in the shared context and links them to the
 * game. Initialize creates the services in the order of their dependencies, binds them,
 * initialises them and then subscribes to their events; until it has finished, calls that need the
 * services do nothing or return a neutral value. Level events from the game go to the data
 * controller, whose month events are passed back to the game. A per-frame date check raises
 * OnDateChanged, which makes the calendar data rebuild. The OpenCalendar calls share one path that
 * opens the window, closes the game's screens and reports the opening.
 */
#include "modules/dailychallenge/controller/daily_challenge_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/date_time_calendar.h"
#include "engine/base/format.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "modules/awards/awards_manager.h"
#include "modules/core/data/data_provider.h"
#include "modules/dailychallenge/awards/daily_challenge_awards_manager.h"
#include "modules/dailychallenge/awards/daily_challenge_cups_provider.h"
#include "modules/dailychallenge/backend/daily_challenge_backend_api.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_level_preview_provider.h"
#include "modules/dailychallenge/controller/daily_challenge_windows.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/notifications/daily_challenge_notification_controller.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_zor_resource_manager.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "modules/localization/fonts/fonts_controller_base.h"
#include "modules/localization/localization_controller.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

using DailyChallengeAnalytics::PlayClickSource;
using DailyChallengeAnalytics::ShowCalendarPlacement;
using DailyChallengeConstants::Epsilon;

DailyChallengeController::DailyChallengeController() {
  // Also before Initialize: the first frame only records the day.
  _routines.EachFrame([this] { CheckDate(); });
}

// The events detached here belong to objects handed in through the initialisation data, which can
// outlive this controller. Without Initialize nothing was subscribed to them, so there is nothing
// to detach.
DailyChallengeController::~DailyChallengeController() {
  if (!_initialized) return;
  if (const auto& sender = _data.AppStateSender) {
    sender->LevelStarted.RemoveAll(this);
    sender->LevelProgressChanged.RemoveAll(this);
    sender->LevelComplete.RemoveAll(this);
    sender->CloseDailyUI.RemoveAll(this);
  }
  if (_data.AwardsManager) _data.AwardsManager->OnShowChallengesAwardsRetry.RemoveAll(this);
}

// A second call is ignored and its data dropped, so the first set of services stays in place.
void DailyChallengeController::Initialize(DailyChallengeInitializationData data) {
  if (_initialized) return;
  _data = std::move(data);
  if (_data.Settings) _settings = _data.Settings->Values();
  const DailyChallengeSettingsValues& settings = _settings;
  _dataController = std::make_shared<DailyChallengeDataController>(settings, _data.DataProvider);
  if (!_data.FirstDayOfWeek) {
    // The language is asked for at each call and not captured now, so a month rebuilt later can
    // follow a changed device preference.
    _data.FirstDayOfWeek = [] { return FirstDayOfWeek(Application::PreferredLanguages().front()); };
  }
  _calendarData = std::make_shared<DailyChallengeCalendarDataController>(_data.FirstDayOfWeek);
  _cacheManager = std::make_shared<DailyChallengeCacheManager>(_data.DataProvider, settings, _dataController);
  _backendApi = std::make_shared<DailyChallengeBackendApi>(settings, _data.JsonProvider,
                                                           _data.MirelAppController, _data.MirelAbController);
  _zorReader = std::make_shared<DailyChallengeZorResourceManager>(_cacheManager);
  _resourceManager = std::make_shared<DailyChallengeResourceManager>(
      DailyChallengeResourceManager::Collaborators{.Settings = settings,
                                                   .DataController = _dataController,
                                                   .CacheManager = _cacheManager,
                                                   .DataProvider = _data.DataProvider,
                                                   .BackendApi = _backendApi,
                                                   .ZorReader = _zorReader,
                                                   .App = _data.MirelAppController,
                                                   .AppVersion = _data.AppVersion});
  _awardsBridge =
      std::make_shared<DailyChallengeAwardsManager>(_data.AwardsManager, _dataController, _resourceManager);
  // Its own subscriptions keep it going; the windows find it in the context.
  const auto cups = std::make_shared<DailyChallengeCupsProvider>(_resourceManager, _data.AwardsManager);
  // Notifications need both collaborators, and sounds below need a host; a service left null is
  // skipped when binding and has to be tested before use.
  if (_data.NotificationAdapter && _data.LocalizationController) {
    _notifications = std::make_shared<DailyChallengeNotificationController>(_data.NotificationAdapter,
                                                                            _data.LocalizationController);
  }
  CreateWindowsManager();
  if (_data.Host)
    _sounds = std::make_shared<DailyChallengeSoundController>(_data.AppStateSender, _data.SoundSettings,
                                                              _data.Host);
  // Recorded before the calendar is built. If midnight passes in between, the next CheckDate sees
  // a different day and raises OnDateChanged, which rebuilds the months.
  _today = DailyChallengeTimeManager::Today();
  DailyChallengeContext::Bind<DailyChallengeCupsProvider>(cups);
  BindServices();
  if (_windows) {
    _windows->Initialize(_data.LocalizationListener);
    _windows->OpenWindow.Add(this, &DailyChallengeController::OnWindowOpened);
  }

  _calendarData->Initialize(_dataController, OnDateChanged);
  _resourceManager->Initialize(OnDateChanged);
  _awardsBridge->Initialize();
  if (_sounds) _sounds->Initialize();

  // These come after the services' own initialisation, so changes that the data controller raises
  // during it are not relayed to the game.
  _dataController->CompletedMonth.Add(this, &DailyChallengeController::OnCompletedMonth);
  _dataController->ProgressChanged.Add(this, &DailyChallengeController::OnMonthProgressChanged);
  if (const auto& sender = _data.AppStateSender) {
    sender->LevelStarted.Add(this, &DailyChallengeController::OnLevelStarted);
    sender->LevelProgressChanged.Add(this, &DailyChallengeController::OnLevelProgress);
    sender->LevelComplete.Add(this, &DailyChallengeController::OnLevelProgress);
    sender->CloseDailyUI.Add(this, &DailyChallengeController::OnCloseDailyUI);
  }
  if (_notifications) {
    _data.NotificationAdapter->NotificationsRequest.Add(
        _notifications.get(), &DailyChallengeNotificationController::OnNotificationRequest);
  }
  _resourceManager->OnContentUpdated.Add(this, [this] { OnContentUpdated(); });
  _resourceManager->OnZorDownloaded.Add(this, &DailyChallengeController::OnZorDownloaded);
  if (_data.AwardsManager)
    _data.AwardsManager->OnShowChallengesAwardsRetry.Add(this, &DailyChallengeController::OnAwardsRetry);

  // Set before the callback, because OpenCalendar and the other guarded calls do nothing while it
  // is false; the callback can then use them at once.
  _initialized = true;
  if (_data.InitializedCallback) _data.InitializedCallback();
}

// Before the services initialise, so that one that looks another up while it does finds it.
void DailyChallengeController::BindServices() {
  const auto bind = [](const auto& service) {
    using Service = typename std::remove_cvref_t<decltype(service)>::element_type;
    // The service is bound under the pointer's declared type, so the game's sender is found as
    // IDailyChallengeAppStateSender and not by its concrete class. A null service is left unbound.
    if (service) DailyChallengeContext::Bind<Service>(service);
  };
  bind(_notifications);
  bind(_dataController);
  bind(_calendarData);
  bind(_resourceManager);
  bind(_cacheManager);
  bind(_sounds);
  if (_windows) DailyChallengeContext::Bind<plumbay::WindowsManager>(_windows);
  // The context gets a copy, so a later change to _settings does not reach code that reads the
  // settings from there.
  bind(std::make_shared<DailyChallengeSettingsValues>(_settings));
  if (_data.Settings) DailyChallengeContext::Bind<DailyChallengeSettings>(_data.Settings);
  if (_data.PlayButtonContentSettings) {
    DailyChallengeContext::Bind<DailyChallengePlayButtonContentSettings>(_data.PlayButtonContentSettings);
  }
  if (_data.ProgressBarScriptableSettings) {
    DailyChallengeContext::Bind<DailyChallengeProgressBarScriptableSettings>(
        _data.ProgressBarScriptableSettings);
  }
  bind(_data.AppStateSender);
  bind(_data.MirelAppController);
  bind(_data.NotificationAdapter);
  bind(_data.LocalizationController);
  bind(_data.FontsController);
  bind(_data.LevelPreviewProvider);
  bind(_data.JsonProvider);
  bind(_data.DataProvider);
  DailyChallengeContext::Bind<DailyChallengeController>(this);
}

// A screen-space canvas of its own, so it needs no scene's camera and stays on screen across scene loads.
void DailyChallengeController::CreateWindowsManager() {
  if (!_data.WindowsManagerTemplate) return;
  _windows = Instantiate(_data.WindowsManagerTemplate);
  SceneObject& object = _windows->Owner();
  object.KeepAcrossScenes();
  // A listener that comes with the template wins; the default is added only when there is none.
  if (!object.GetComponent<IBackButtonListener>()) object.AddComponent<DefaultBackButtonListener>();
}

void DailyChallengeController::CheckDate() {
  const DateTime today = DailyChallengeTimeManager::Today();
  if (!_today) {
    _today = today;
    return;
  }
  if (*_today == today) return;
  // Stored before the event, so that one change of day raises it once and the next frame finds
  // equal dates. The test is for inequality, so a clock set back raises it as well.
  _today = today;
  OnDateChanged();
}

// Only reports the start and stores no progress. The sender is used without a null test because
// Initialize subscribes this handler only when a sender exists.
void DailyChallengeController::OnLevelStarted(DateTime date, float progress, PlayClickSource source) {
  const DateTime today = DailyChallengeTimeManager::Today();
  const DateTime day = date.Date();
  const int length = DateTime::DaysInMonth(day.Year(), day.Month());
  const bool complete = std::abs(1.0F - progress) < Epsilon;
  const bool thisMonth = day.Year() == today.Year() && day.Month() == today.Month();
  // Progress 0 gives new_, 0.4 gives inprogress and 1 gives completed; starting a completed day is
  // reported as a restart further down.
  const auto state = progress > 0 && progress < 1 ? DailyChallengeAnalytics::SelectedDayState::inprogress
                     : complete                   ? DailyChallengeAnalytics::SelectedDayState::completed
                                                  : DailyChallengeAnalytics::SelectedDayState::new_;
  int userLevel = 0;
  // A user level that is not a number is reported as 0.
  if (const auto parsed = ParseNumber<int>(_data.AppStateSender->UserLevel())) userLevel = *parsed;
  // The differences are negated, so a day three days back gives a DayDiff of -3. Progress and
  // Available are shares of the whole month: on the 10th of a 30-day month with 6 days completed
  // they are 0.2 and about 0.33. For a month other than the current one Available is 1.
  DailyChallengeAnalytics::DailyChallengeCalendarPlay({
      .Day = day == today ? DailyChallengeAnalytics::SelectedDay::current
                          : DailyChallengeAnalytics::SelectedDay::past,
      .DayDiff = -(today - day).Days(),
      .MonthDiff = -DailyChallengeTimeManager::MonthDifference(today, day),
      .Month = day,
      .State = state,
      .Progress =
          static_cast<float>(_dataController->GetCompletedDaysForMonth(day)) / static_cast<float>(length),
      .Available = thisMonth ? static_cast<float>(today.Day()) / static_cast<float>(length) : 1.0F,
      .Source = source,
      .Type = complete ? DailyChallengeAnalytics::PlayClickType::restart
                       : DailyChallengeAnalytics::PlayClickType::start,
      .UserLevel = userLevel,
      .LevelId = _data.AppStateSender->LevelId(),
  });
}

// Serves both LevelProgressChanged and LevelComplete, so a win is stored by the same call as
// partial progress.
void DailyChallengeController::OnLevelProgress(DateTime date, float progress) {
  _dataController->UpdateProgressForDay(date, progress);
}

void DailyChallengeController::OnMonthProgressChanged(const std::shared_ptr<DailyChallengeMonthData>& month,
                                                      DateTime date) {
  if (!_data.AppStateSender) return;
  const int completed = DailyChallengeDataController::CompletedDaysOf(*month);
  _data.AppStateSender->OnMonthProgressChanged(date, completed);
}

void DailyChallengeController::OnCompletedMonth(DateTime date) {
  if (_data.AppStateSender) _data.AppStateSender->OnCompletedMonth(date);
}

void DailyChallengeController::OnZorDownloaded(const std::string& key) {
  if (const std::optional<DateTime> month = DailyChallengeUtils::FromDateStringBackend(key)) {
    OnResourceBecameAvailable(month->Month(), month->Year());
  }
}

void DailyChallengeController::OnAwardsRetry() {
  // A catalogue already held is enough; the retry downloads only while there is none.
  if (_initialized && _resourceManager->Data().Content.empty()) _resourceManager->DownloadContent();
}

void DailyChallengeController::OpenCalendar(std::pair<Vector2, Vector2> corners,
                                            ShowCalendarPlacement placement) {
  // The selected month is left alone here, so the calendar opens on the month that its data last
  // chose, which after a win is that of the level just won.
  if (_initialized) OpenCalendarWindow(placement, corners);
}

void DailyChallengeController::OpenCalendar(ShowCalendarPlacement placement, bool resetSelectedMonth) {
  if (!_initialized) return;
  // Has to run before OpenCalendarWindow, which reads the opening month. It also forgets the level
  // just won, so the newest month with open days can be chosen instead.
  if (resetSelectedMonth) _calendarData->ResetCalendarSelectedMonth();
  OpenCalendarWindow(placement, std::nullopt);
}

void DailyChallengeController::OpenCalendar(ShowCalendarPlacement placement, DateTime openMonth) {
  if (!_initialized) return;
  _calendarData->SetCalendarSelectedMonth(openMonth);
  OpenCalendarWindow(placement, std::nullopt);
}

void DailyChallengeController::OpenCalendarWindow(ShowCalendarPlacement placement,
                                                  std::optional<std::pair<Vector2, Vector2>> corners) {
  ActualPlacement = placement;
  const bool fromWinScreen = corners.has_value();
  if (_windows && _data.Windows) {
    // The tab and back handlers hold the sender and not this controller, so they keep working on
    // their own if the controller goes first. The tutorial handler needs the controller and is
    // therefore wrapped in Guarded.
    const std::shared_ptr<IDailyChallengeAppStateSender> game = _data.AppStateSender;
    _data.Windows->OpenCalendar(
        *_windows, {.OnSubscribe = Guarded(this, &DailyChallengeController::ShowTutorialIfNeeded),
                    .OnTabBarClick =
                        [game](TabBarButtonType button) {
                          if (game) game->OnTabBarClick(button);
                        },
                    .OnBackEscape =
                        [game] {
                          if (game) game->OnBackEscape();
                        },
                    .StarCorners = std::move(corners)});
  }
  if (_data.AppStateSender) {
    // From the win screen its star must still be there while the calendar takes over.
    if (fromWinScreen) {
      _routines.Start(CallAfterFrames(1, [game = _data.AppStateSender] { game->CloseProjectUI(); }));
    } else {
      _data.AppStateSender->CloseProjectUI();
    }
  }
  auto state = DailyChallengeAnalytics::LoadingState::local;
  // Levels that ship with the game are reported as local. Otherwise the pack of the month about to
  // open decides between ready and loading: with an OpeningMonthIndex of -1 and five months the
  // fifth is tested, and with no months at all the state is loading.
  if (!_settings.UseLocalZor) {
    const auto month = _calendarData->GetMonthByIndex(_calendarData->OpeningMonthIndexOrNewest());
    const bool ready =
        month && _cacheManager->IsPackExist(DailyChallengeUtils::ToDateStringBackend(month->Month));
    state =
        ready ? DailyChallengeAnalytics::LoadingState::ready : DailyChallengeAnalytics::LoadingState::loading;
  }
  DailyChallengeAnalytics::DailyChallengeCalendarShow(placement, state);
}

// Once ever: after the calendar's first subscription, at the end of that frame.
void DailyChallengeController::ShowTutorialIfNeeded() {
  if (_dataController->IsTutorialShown()) return;
  _routines.Start(CallAfterFrames(1, [this] {
    // Asked again because several subscriptions in one frame can each have started this routine
    // before the flag was set; only the first one to run then shows the tutorial.
    if (_dataController->IsTutorialShown()) return;
    if (_windows && _data.Windows) {
      _data.Windows->OpenTutorial(*_windows, {.CurrentPage = 0, .Pages = _settings.TutorialPages.Load()});
    }
    _dataController->SetTutorialShown(true);
    DailyChallengeAnalytics::DailyChallengeCalendarInfoShow();
  }));
}

void DailyChallengeController::OnWindowOpened(IWindowController& window) {
  // Each newly opened window decides this anew: opening anything but the calendar clears
  // CalendarWindow, even if the calendar is still open beneath it.
  CalendarWindow = _data.Windows && _data.Windows->IsCalendar(window) ? Ref<IWindowController>(&window)
                                                                      : Ref<IWindowController>();
  SetStatusBarStyle(window.StatusBar(), window.IsStatusBar());
}

void DailyChallengeController::OnCloseDailyUI() {
  // Cleared first, so code that runs while the windows close no longer finds a calendar window
  // here.
  CalendarWindow = nullptr;
  if (_windows) _windows->CloseAll();
}

void DailyChallengeController::DisableAutorotation() {
  // Asking for the orientation the screen has now pins it there, until EnableAutorotation releases
  // it. With EnabledAutorotation off, both calls leave the screen to the game.
  if (_initialized && _data.EnabledAutorotation) Screen::SetOrientation(Screen::Orientation());
}

void DailyChallengeController::EnableAutorotation() {
  if (_initialized && _data.EnabledAutorotation) Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

Ref<TabBarController> DailyChallengeController::GetTabBarTemplate() const {
  // The reference is empty before Initialize, so callers have to test the result.
  return _initialized ? _data.NavigationBarTemplate : Ref<TabBarController>();
}

void DailyChallengeController::SetStatusBarStyle(StatusBarStyle style, bool isEnable) {
  if (_initialized && _data.AppStateSender) _data.AppStateSender->SetStatusBarState(style, isEnable);
}

// Whatever day was lost, it is today's level that starts again.
void DailyChallengeController::RestartLevelFromLoseScreen() {
  if (!_initialized || !_data.AppStateSender) return;
  const DateTime today = DailyChallengeTimeManager::Today();
  // Set before the request, so code that runs inside RequestLevelStart already sees the new date.
  LastRequestedLevelDate = today;
  _data.AppStateSender->RequestLevelStart(today, _dataController->GetProgressForDay(today),
                                          PlayClickSource::lose_screen, _settings.UseLocalZor);
}

float DailyChallengeController::GetProgressForDay(DateTime date) {
  return _initialized ? _dataController->GetProgressForDay(date) : 0.0F;
}

bool DailyChallengeController::IsAvailableDaysInCurrentMonth() {
  if (!_initialized) return false;
  const DateTime today = DailyChallengeTimeManager::Today();
  const auto month = _dataController->GetProgressForMonth(today);
  // Looks only at the days up to today; later ones do not count as available. On the 3rd, progress
  // of 1, 0.5 and 0 returns true at day 2.
  for (int day = 1; day <= today.Day(); ++day) {
    if (std::abs(month->Day(day) - 1.0F) > Epsilon) return true;
  }
  return false;
}

int DailyChallengeController::GetAvailableDays() const {
  return _initialized ? _dataController->GetAvailableDays() : 0;
}

int DailyChallengeController::GetCompletedDaysForMonth(DateTime date) const {
  return _initialized ? _dataController->GetCompletedDaysForMonth(date) : 0;
}

std::vector<DateTime> DailyChallengeController::GetCompletedMonthsDates() const {
  return _initialized ? _dataController->GetCompletedMonthsDates() : std::vector<DateTime>{};
}

std::vector<std::pair<DateTime, int>> DailyChallengeController::GetAllAvailableMonthsDates() const {
  return _initialized ? _dataController->GetAllMonthProgress() : std::vector<std::pair<DateTime, int>>{};
}

std::optional<std::string> DailyChallengeController::GetResourceString(DateTime date,
                                                                       std::string_view assetName) const {
  // Before Initialize this gives an empty string, while GetResourceBytes gives no value, so a
  // caller that only tests for a value would take the string as found.
  if (!_initialized) return std::string();
  return _resourceManager->GetResourceString(date, assetName);
}

std::optional<Bytes> DailyChallengeController::GetResourceBytes(DateTime date,
                                                                std::string_view assetName) const {
  if (!_initialized) return std::nullopt;
  return _resourceManager->GetResourceBytes(date, assetName);
}

void DailyChallengeController::ForceUpdateContentForMonth(DateTime date) {
  if (_initialized) _resourceManager->ForceUpdateContentForMonth(date);
}

// Works without Initialize: it goes through the given provider and a static call, so the stored
// cache can be cleared before any service exists.
void DailyChallengeController::ClearCacheManagerData(IDataProvider& dataProvider) {
  DailyChallengeCacheManager::RemoveAllCache(dataProvider);
}

void DailyChallengeController::SetCommonDailyChallengeDataAfterMigration(DailyChallengeCommonData data) {
  // Data handed over before Initialize is dropped, so a migration has to come after it.
  if (_initialized) _dataController->SetCommonDailyChallengeDataAfterMigration(std::move(data));
}

const DailyChallengeCommonData* DailyChallengeController::Data() const {
  // The pointer looks into the data controller and gives no ownership, so it must not be kept once
  // that controller is gone.
  return _initialized ? &_dataController->Data() : nullptr;
}

}  // namespace plumbay
