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
#include "modules/liveops/analytics/live_ops_analytics.h"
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
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {

class LiveOpsBundleData;
class Sprite;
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
  // The link that started the game may name the event to show first; a second call does nothing.
  void Initialize(LiveOpsInitializationData data, std::string_view deeplink);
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
  const std::shared_ptr<LiveOpsSubControllerBackendApi>& BackendApi() const { return _backendApi; }
  // The event screen; false without a current event that is initialised and has all its packs valid.
  bool OpenLiveOpsEventScreen(LiveOpsScreenPlacement placement);
  bool OpenLiveOpsScreenFromGame() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::GameScreen); }
  bool OpenLiveOpsScreenFromWinScreen() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::WinScreen); }
  bool OpenLiveOpsFromBanner() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::Banner); }
  bool OpenLiveOpsScreenFromLoseScreen() {
    return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::LoseScreen);
  }
  // Throws std::out_of_range for a placement that names no single opening.
  static LiveOpsAnalytics::OpenPlacement GetAnalytics(LiveOpsScreenPlacement placement);
  void OnBannerClicked();
  // Reports an onboarding step of the current event once, and records it in the event's progress.
  void OnBoardingStep(std::string_view step);

  // The current event's levels; empty, or -1, without one.
  std::optional<LiveOpsLevel> GetLevel(std::string_view levelId) const;
  std::optional<LiveOpsLevel> GetLevel(int levelNum) const;
  int GetLevelNumber(std::string_view levelId) const;
  int GetLevelsCount(LiveOpsLevelState state) const;
  int GetTotalLevelsCount() const;
  std::optional<std::vector<LiveOpsLevel>> GetAllLevels() const;
  std::optional<std::vector<LiveOpsLevel>> GetLevels(LiveOpsLevelState state) const;
  std::optional<std::vector<LiveOpsLevel>> GetStageLevels(std::string_view levelId) const;
  // The level's entry of the levels pack, unread: the game knows its format.
  std::optional<std::string> GetLevelString(std::string_view levelId) const;
  std::optional<Bytes> GetLevelBytes(std::string_view levelId) const;
  // The current event's levels pack: an entry read as JSON into T (T's default without an event), and an
  // open parser (none without an event).
  template <class T>
  T GetFromLevelsPack() const {
    if (!_currentEvent || !_currentEvent->Config().level_pack) return T{};
    return _resourceManager->LoadFromLevelPack<T>(_currentEvent->Config().level_pack->id);
  }
  std::unique_ptr<ZORPackageParser> GetCurrentLevelPackParser() const;
  int GetCountOfLevelsToPlay() const;
  Ref<Sprite> GetSprite(const std::string& path, int packId, LiveOpsResourceType type,
                        ZorTextureType textureType) {
    return _resourceManager->LoadZorSprite(path, packId, type, textureType);
  }
  // None without a current event.
  Ref<Sprite> GetSpriteFromLevelsPack(const std::string& path);
  // Throws std::out_of_range for a banner or any other kind of pack.
  std::optional<std::filesystem::path> GetPackFileByEventId(int eventId, LiveOpsResourceType type) const;
  std::filesystem::path GetPackByPackId(int packId, LiveOpsResourceType type) const;
  Ref<Sprite> GetCustomAward(int quality) const;
  static std::optional<std::pair<Color, Color>> TryGetEventGradientColor();
  static std::optional<Color> TryGetWinScreenShadowColor();
  std::vector<LiveOpsRewardItem_v3> GetRewardsToShow(const std::vector<LiveOpsRewardItem_v3>& all) const;
  // Of any event: the current one's, else its stored record's.
  std::optional<std::string> GetCustomValue(int eventId, std::string_view key, bool& found) const;
  bool SetCustomValue(int eventId, std::string_view key, std::optional<std::string> value);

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

  // Moving the module's state between this device's stores and a second pair, which the game carries.
  void GetSyncData(IDataProvider& syncDataProvider, ILiveOpsProgressCollection& syncProgressCollection);
  void MergeSyncData(const IDataProvider& syncDataProvider,
                     const ILiveOpsProgressCollection& syncProgressCollection);
  // True when the second store had a record of T for the id.
  template <class T>
  static bool SyncStageBasedProgress(const ILiveOpsProgressCollection& syncCollection,
                                     ILiveOpsProgressCollection& mainCollection, int id,
                                     bool syncLevelsInProgress);
  // Progress that an older game kept outside the module; nothing when the module has a record already.
  static void MigrateToMirelLiveOps(IDataProvider& dataProvider,
                                    ILiveOpsProgressCollection& progressCollection,
                                    const LiveOpsCommonProgress& previousProgress,
                                    const LiveOpsEventProgress* currentEventProgress,
                                    const LiveOpsPostcardLevelsProgress* currentPostcardProgress,
                                    const MapProgress* currentMapProgress);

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

  TovanikAnalytics::KeptFirst KeepProgressBeforeTelling() const;
  void CreateSubControllers();
  void CreateResourceManager();
  void CreateEventInitializationData();
  void InitializeSubControllers();
  void BindServices();
  void SelectDeeplinkEvent();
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

  void OnLiveOpsLevelStarted(const std::string& levelId, int stage);
  void OnLevelFinish(const std::string& levelId, float progress, int time1S, const UsedBoosters& usedBoosters,
                     int stage);
  void OnLevelFailed(const std::string& levelId, float progress, int time1S, int stage);
  std::optional<LiveOpsLevel> FindAnalyticsLevel(std::string_view levelId) const;
  int FinishedLevelNumber(const std::string& analyticsLevelId,
                          const std::optional<LiveOpsLevel>& level) const;

  void OnDownloadEventDepsSuccess(const EventToDownload& event);
  void OnPackageDownloaded(const EventToDownload& event, LiveOpsResourceType type);
  void OnDownloadEventDepsFailed(const EventToDownload& event, const IFallbackData& failure);

  Ref<LiveOpsSettings> _settings;
  std::shared_ptr<LiveOpsEvent> _currentEvent;
  std::optional<LiveOpsInitializationData> _data;
  std::optional<LiveOpsDeeplink> _deeplink;  // Only a live-ops link.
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
