// The module's facade: one component that the game makes once and that outlives scene loads. It owns the
// sub-controllers, the resource manager and the current event: which event shows now, how it is set up and
// torn down, its finish and screens-finish timers, what follows an event's change of state, and what a
// download failure means. Everything runs on the main thread; its events may call back into it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/behaviour.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/liveops/backend/config_sub_controller.h"
#include "modules/liveops/backend/live_ops_backend_api.h"
#include "modules/liveops/controller/live_ops_notifier.h"
#include "modules/liveops/data/common_progress_sub_controller.h"
#include "modules/liveops/deeplink/live_ops_deeplink.h"
#include "modules/liveops/event/event_resources_manager.h"
#include "modules/liveops/event/events_prepare.h"
#include "modules/liveops/integration/live_ops_initialization_data.h"
#include "modules/liveops/resources/resource_manager.h"
#include "modules/liveops/utils/timer_behaviour.h"

namespace plumbay {

class LiveOpsBundleData;
class LiveOpsThemeProvider;

// Reports a download failure as the analytics want it; true when a retry can mend it (no connection, no
// room).
bool ClassifyDownloadFailure(int uid, std::string_view analyticsId, const IFallbackData* failure);

class LiveOpsController : public Behaviour, public ILiveOpsSelectionHost {
 public:
  enum class ProcessState { None = 0, Progress = 1, Complete = 2 };

  static void Describe(TypeBuilder<LiveOpsController>& type);

  LiveOpsController();
  ~LiveOpsController() override;

  // Once; a second call only enables the module again.
  void Initialize(LiveOpsInitializationData data);
  // With a current event, it looks at its state again; without one, it selects one.
  void UpdateState(bool allowFinish);
  // Of the current event only.
  void SetEventFinished(int eventId);
  // Throws LiveOpsException before the first configuration was handled.
  LiveOpsEventState GetStartEventState() const;
  std::vector<int> GetFinishedEvents() const;
  std::vector<LiveOpsFinishedEvent> GetFinishedEvents(LiveOpsEventState state) const;
  static bool IsUiTimeFinished(DateTime finishTime);
  static DateTime GetUiFinishTime(DateTime finishTime);
  static DateTime GetUiFinishTime(const LiveOpsEventProgress& progress, int duration);
  void HideAllLiveOpsUi();
  void OpenStartScreen();
  std::optional<std::vector<NotificationData>> GetNotifications() const;

  // Each answers whether the event screen was opened. The text form reports every link it is handed.
  bool OpenLiveOpsScreenFromDeeplink(const std::string& deeplink);
  bool OpenLiveOpsScreenFromDeeplink(LiveOpsDeeplinkType type);
  bool OpenLiveOpsScreenFromDeeplink(int eventId);
  bool OpenLiveOpsScreenFromDeeplink();
  // Refused for an event that is missing, not set up or whose packs are not all valid, and where the
  // event's packs bring no event screen.
  bool OpenLiveOpsEventScreen(LiveOpsScreenPlacement placement);
  bool OpenLiveOpsScreenFromWinScreen() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::WinScreen); }
  bool OpenLiveOpsFromBanner() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::Banner); }
  // A step of the current event's onboarding, reported once per event.
  void RecordOnBoardingStep(std::string_view step);
  // The banner was tapped while active.
  void OnBannerClicked() { RecordOnBoardingStep("1"); }
  const std::shared_ptr<LiveOpsSubControllerBackendApi>& BackendApi() const { return _backendApi; }
  // The level's entry of the current event's levels pack, as the game serialized it; none without event, pack
  // or entry.
  std::optional<Bytes> GetLevelBytes(const std::string& levelId) const;

  bool IsEnabled() const { return _isEnabled; }
  ProcessState Initialization() const { return _initialization; }
  const Ref<LiveOpsSettings>& Settings() const { return _settings; }
  void SetSettings(Ref<LiveOpsSettings> settings) { _settings = std::move(settings); }
  const std::shared_ptr<LiveOpsResourceManager>& ResourceManager() const { return _resourceManager; }
  Ref<WindowsManager> GetWindowsManager() const;
  const std::shared_ptr<ILiveOpsUiAdapter>& UiAdapter() const { return _data->UiAdapter; }
  const std::shared_ptr<ILiveOpsAppStateSender>& AppStateSender() const { return _data->AppStateSender; }
  std::shared_ptr<LiveOpsEvent> CurrentEvent() const override { return _currentEvent; }
  const LiveOpsEventConfig* CurrentEventConfig() const;
  Ref<LiveOpsBundleData> CurrentEventBundleData() const;
  // The popups' assets of the current event's resource pack.
  std::optional<LiveOpsEventResourcesManager> CurrentEventResources() const;
  int CurrentEventId() const { return _currentEvent ? _currentEvent->Id() : -1; }
  std::string CurrentEventAnalyticsId() const;
  bool IsUniversalEvent() const { return _currentEvent && _currentEvent->IsUniversal(); }
  int CurrentSegment() const { return _currentEvent ? _currentEvent->SegmentId() : 0; }
  const LiveOpsConfig& Config() const { return _config->Config(); }
  LiveOpsSubControllerCommonProgress& CommonProgressController() { return *_commonProgress; }
  LiveOpsSubControllerConfig& ConfigController() { return *_config; }
  LiveOpsSubControllerEventsPrepare& EventsPrepare() { return *_eventsPrepare; }
  LiveOpsThemeProvider& ThemeProvider() { return *_themeProvider; }

  Event<> EventChanged;
  Event<LiveOpsEvent&, LiveOpsEventState> EventStateChanged;
  Event<LiveOpsEvent&> EventInitializationStateChanged;
  Event<int, const std::vector<LiveOpsRewardItem_v3>&> ApplyReward;
  Event<int, LiveOpsEventState> EventFinished;
  Event<const LiveOpsStageBasedProgress&, const LiveOpsSequence&> SequenceUpdated;

  // The selection's side.
  void SetNewCurrentEvent(const std::shared_ptr<LiveOpsEvent>& event) override;
  std::shared_ptr<LiveOpsEventProgress> GetProgress(int eventId) override;
  void SetEventFinished(LiveOpsEventProgress& progress, bool isStartEvent) override;
  void SetEventProgress(const LiveOpsEventProgress& progress) override;
  LiveOpsCommonProgress& CommonProgress() override { return _commonProgress->Progress(); }
  void SaveCommonProgress() override { _commonProgress->SaveCommonProgress(); }
  ConditionCheckers GetSelectionCheckers(const LiveopsEventConditionsMeta& conditions) override;

 private:
  class EventHost;
  friend class EventHost;

  void CreateSubControllers();
  void CreateResourceManager();
  void CreateEventInitializationData();
  void InitializeSubControllers();
  void BindServices();
  void Subscribe();
  int BackendEventId();

  void OnConfigLoaded(const LiveOpsConfig& config, bool fromCache, bool isChanged);
  void OnSessionChanged();
  void OnHideLiveOpsUi();
  void OnUiFinish();
  void SetFinishTimer(const LiveOpsEvent& event);
  void TearDown(LiveOpsEvent& event);
  void RecordStartEventState(LiveOpsEventState state);
  void UpgradeModule(const std::string& previousVersion);

  void OnEventStateChanged(LiveOpsEvent& event, LiveOpsEventState state);
  void OnCanShowBanner(LiveOpsEvent& event);
  void OnCanShowFullUi(LiveOpsEvent& event);
  void OnConditionsReached(LiveOpsEvent& event);
  void InitializeEventBannerData(LiveOpsEvent& event);
  void InitializeEventResourcesData(LiveOpsEvent& event);
  void InitializeEventLocalizationData(LiveOpsEvent& event);

  void OnDownloadEventDepsSuccess(const EventToDownload& event);
  void OnPackageDownloaded(const EventToDownload& event, LiveOpsResourceType type);
  void OnDownloadEventDepsFailed(const EventToDownload& event, const IFallbackData& failure);

  Ref<LiveOpsSettings> _settings;
  std::shared_ptr<LiveOpsEvent> _currentEvent;
  std::optional<LiveOpsInitializationData> _data;
  std::shared_ptr<LiveOpsEventInitializationData> _eventInitializationData;
  ProcessState _initialization = ProcessState::None;
  bool _isEnabled = false;
  bool _oldAssetsRemoved = false;
  std::shared_ptr<LiveOpsSubControllerCommonProgress> _commonProgress;
  std::shared_ptr<LiveOpsSubControllerBackendApi> _backendApi;
  std::shared_ptr<LiveOpsSubControllerConfig> _config;
  std::unique_ptr<LiveOpsSubControllerEventsPrepare> _eventsPrepare;
  std::shared_ptr<LiveOpsResourceManager> _resourceManager;
  std::unique_ptr<LiveOpsThemeProvider> _themeProvider;
  std::vector<Connection> _subscriptions;
  TimerHandle _timer;          // The current event's finish.
  TimerHandle _timerUiFinish;  // The end of its screens.
};

}  // namespace plumbay
