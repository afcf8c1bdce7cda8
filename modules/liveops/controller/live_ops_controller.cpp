#include "modules/liveops/controller/live_ops_controller.h"

#include <algorithm>
#include <charconv>

#include "engine/base/format.h"
#include "modules/awards/awards_manager.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/data/data_provider.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/event/live_ops_awards.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/resources/asset_bundles_resource_manager.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/ui/components/live_ops_bundle_data.h"
#include "modules/liveops/ui/themes/live_ops_theme_provider.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/localization/files/localization_files.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/screen/canvas_scaler_util.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

namespace {

using LiveOpsAnalytics::AnalyticsEventState;
using LiveOpsAnalytics::FailReason;

constexpr int FinishTimerSlot = 1;
constexpr int UiFinishTimerSlot = 2;
constexpr std::int64_t BytesPerMiB = 1048576;

int ParseId(const std::string& text) {
  int id = -1;
  std::from_chars(text.data(), text.data() + text.size(), id);
  return id;
}

}  // namespace

bool ClassifyDownloadFailure(int uid, std::string_view analyticsId, const IFallbackData* failure) {
  if (!failure) return false;
  switch (static_cast<FallbackReason>(failure->Code())) {
    case FallbackReason::Message:
      return false;
    case FallbackReason::Exception: {
      const auto& exception = static_cast<const ExceptionFallbackData&>(*failure);
      if (uid == -1 && exception.Exception) {
        std::string message;
        try {
          std::rethrow_exception(exception.Exception);
        } catch (const std::exception& error) {
          message = error.what();
        } catch (...) {
          message = "unknown";
        }
        LiveOpsAnalytics::LiveopsDownloadError(analyticsId, -1, FailReason::config_error, message, 0);
      }
      return false;
    }
    case FallbackReason::Network:
      return true;
    case FallbackReason::Storage: {
      const auto& storage = static_cast<const StorageFallbackData&>(*failure);
      LiveOpsAnalytics::LiveopsDownloadError(analyticsId, uid, FailReason::disk_space,
                                             std::to_string(storage.AvailableSpace / BytesPerMiB), 0);
      return true;
    }
    case FallbackReason::Server: {
      const auto& server = static_cast<const ServerFallbackData&>(*failure);
      LiveOpsAnalytics::LiveopsDownloadError(
          analyticsId, uid, uid == -1 ? FailReason::config_error : FailReason::server,
          Format("{0} {1}", server.ServerCode, server.Message), static_cast<float>(server.Time1s));
      return false;
    }
    case FallbackReason::None:
      break;
  }
  if (const auto* package = dynamic_cast<const LiveOps::PackageFallbackData*>(failure)) {
    if (const auto* server = dynamic_cast<const ServerFallbackData*>(package->InternalFallBackData.get())) {
      LiveOpsAnalytics::LiveopsDownloadError(
          analyticsId, uid, FailReason::server,
          Format("{0} {1} {2}", package->Id, server->ServerCode, server->Message),
          static_cast<float>(package->Time1s));
    }
  }
  return false;
}

// The events' view of the controller; it outlives nothing, since a gone controller throws.
class LiveOpsController::EventHost : public ILiveOpsEventHost {
 public:
  explicit EventHost(Ref<LiveOpsController> controller) : _controller(std::move(controller)) {}

  int GetContentSegment() override { return _controller->AppStateSender()->GetContentSegment(); }
  bool ValidateLevelPack(std::string& error) override {
    return _controller->AppStateSender()->ValidateLevelPack(error);
  }
  void OnSequenceUpdated(const LiveOpsStageBasedProgress& record, const LiveOpsSequence& sequence) override {
    _controller->SequenceUpdated(record, sequence);
  }
  bool IsUiTimeFinished(DateTime finishDate) override {
    return LiveOpsController::IsUiTimeFinished(finishDate);
  }
  void OnConditionsReached(LiveOpsEvent& event) override { _controller->OnConditionsReached(event); }
  void InitializeEventBannerData(LiveOpsEvent& event) override {
    _controller->InitializeEventBannerData(event);
  }
  void InitializeEventResourcesData(LiveOpsEvent& event) override {
    _controller->InitializeEventResourcesData(event);
  }
  void InitializeEventLocalizationData(LiveOpsEvent& event) override {
    _controller->InitializeEventLocalizationData(event);
  }

 private:
  Ref<LiveOpsController> _controller;
};

void LiveOpsController::Describe(TypeBuilder<LiveOpsController>& type) {
  type.Base<Behaviour>().Field("settings", &LiveOpsController::_settings);
}

LiveOpsController::LiveOpsController() = default;

LiveOpsController::~LiveOpsController() {
  if (_themeProvider) ThemeManager::UnregisterThemeProvider(_themeProvider.get());
  if (_backendApi) _backendApi->Dispose();
}

void LiveOpsController::Initialize(LiveOpsInitializationData data) {
  Owner().KeepAcrossScenes();
  _isEnabled = true;
  if (_initialization != ProcessState::None) return;
  _initialization = ProcessState::Progress;
  _data = std::move(data);
  TimerBehaviour::Instance();
  if (!_settings) throw std::invalid_argument("settings");
  if (_data->AppId > 0) _settings->SetAppId(_data->AppId);
  LiveOpsAnalytics::Initialize(_data->DataProvider);
  LiveOpsLocalization::Initialize();
  CreateSubControllers();
  CreateResourceManager();
  CreateEventInitializationData();
  InitializeSubControllers();
  Ref<LiveOpsController> self(this);
  _themeProvider = std::make_unique<LiveOpsThemeProvider>(
      [self] { return self ? self->_currentEvent : nullptr; },
      [self](const PackId& pack, const std::string& path) -> Ref<ThemeStringKeysSetting> {
        if (!self) return nullptr;
        return self->_resourceManager->LoadResource<ThemeStringKeysSetting>(pack.Id, pack.Type, path);
      },
      [](const Object& asset) { LiveOps::AssetBundlesResourceManager::UnloadAsset(asset); });
  ThemeManager::RegisterThemeProvider(_themeProvider.get());
  BindServices();
  if (_data->UpdateSavedConfig) _config->ClearSavedConfig();
  _resourceManager->ApplyUpdates();
  SelectDeeplinkEvent();
  Subscribe();
  _config->RequestCachedConfig();
  _config->RequestConfig(BackendEventId(), _data->AppStateSender->GetBannerType(),
                         LiveOpsSettings::AppVersion());
}

void LiveOpsController::Initialize(LiveOpsInitializationData data, std::string_view deeplink) {
  if (_initialization != ProcessState::None) return;
  if (auto link = LiveOpsDeeplink::Parse(deeplink); link && link->IsLiveOpsLink())
    _deeplink = std::move(link);
  Initialize(std::move(data));
}

// Before the first selection, so that a linked event that is not finished yet is taken first.
void LiveOpsController::SelectDeeplinkEvent() {
  int eventId = 0;
  if (!_deeplink || _commonProgress->CurrentEventId() != -1 || !_deeplink->IsEventIdParameter(eventId))
    return;
  const std::vector<int> finished = _commonProgress->GetFinishedEventsIds();
  if (std::ranges::find(finished, eventId) == finished.end()) _commonProgress->SetCurrentEventId(eventId);
}

void LiveOpsController::CreateSubControllers() {
  _commonProgress = std::make_shared<LiveOpsSubControllerCommonProgress>();
  _backendApi = std::make_shared<LiveOpsSubControllerBackendApi>();
  _config = std::make_shared<LiveOpsSubControllerConfig>();
}

void LiveOpsController::CreateResourceManager() {
  Ref<LiveOpsController> self(this);
  LiveOpsResourceManager::Callbacks callbacks;
  callbacks.OnDownloadError = [self](const EventToDownload& event, const IFallbackData& failure) {
    if (self) self->OnDownloadEventDepsFailed(event, failure);
  };
  callbacks.OnPackageDownloaded = [self](const EventToDownload& event, LiveOpsResourceType type) {
    if (self) self->OnPackageDownloaded(event, type);
  };
  callbacks.OnDownloadComplete = [self](const EventToDownload& event) {
    if (self) self->OnDownloadEventDepsSuccess(event);
  };
  std::shared_ptr<IMirelUtils> utils = _data->MirelUtils;
  _resourceManager = std::make_shared<LiveOpsResourceManager>(
      _data->DataProvider, _backendApi, _settings->CdnUrl(),
      [utils] { return utils->GetAvailableDiskMemoryBytes(); },
      ApplicationUtils::OpsResources() / LiveOpsConstants::SaveDirectory, std::move(callbacks));
}

void LiveOpsController::CreateEventInitializationData() {
  Ref<LiveOpsController> self(this);
  auto data = std::make_shared<LiveOpsEventInitializationData>();
  data->Controller = std::make_shared<EventHost>(self);
  data->ProgressChanged = [self](LiveOpsEvent& event, const LiveOpsEventProgress& progress) {
    if (self) self->_data->ProgressCollection->SetProgress(event.Id(), progress);
  };
  data->StateChanged = [self](LiveOpsEvent& event, LiveOpsEventState state) {
    if (self) self->OnEventStateChanged(event, state);
  };
  data->ProgressCollection = _data->ProgressCollection;
  data->ResourceManager = _resourceManager;
  data->AppStateSender = _data->AppStateSender;
  data->Awards = LiveOpsAwards::Create(awards::AwardsManager::Instance());
  data->Checks = _resourceManager->PackReaders();
  data->ApplyReward = [self](int eventId, const std::vector<LiveOpsRewardItem_v3>& rewards) {
    if (self) self->ApplyReward(eventId, rewards);
  };
  data->CanShowBanner = [self](LiveOpsEvent& event) {
    if (self) self->OnCanShowBanner(event);
  };
  data->CanShowFullUi = [self](LiveOpsEvent& event) {
    if (self) self->OnCanShowFullUi(event);
  };
  _eventInitializationData = std::move(data);
}

void LiveOpsController::InitializeSubControllers() {
  Ref<LiveOpsController> self(this);
  LiveOpsSubControllerSounds::Initialize(*_settings);
  Ref<LiveOpsSettings> settings = _settings;
  _backendApi->Initialize([settings] { return settings ? settings->AppId() : 0; },
                          _settings->RequestTimeoutConfigs, _settings->RequestTimeoutContent,
                          _data->WebRequestProvider);
  _config->Initialize(_data->DataProvider, _data->AbProvider, _backendApi, _settings->ConfigUrl(),
                      [self](const LiveOpsConfig& config, bool fromCache, bool isChanged) {
                        if (self) self->OnConfigLoaded(config, fromCache, isChanged);
                      });
  _commonProgress->Initialize(_data->DataProvider, LiveOpsSettings::AppVersion(),
                              _data->AppStateSender->InstallDate(),
                              [self](const std::string& previousVersion) {
                                if (self) self->UpgradeModule(previousVersion);
                              });
  _eventsPrepare =
      std::make_unique<LiveOpsSubControllerEventsPrepare>(*this, _eventInitializationData, _resourceManager);
}

void LiveOpsController::BindServices() {
  LiveOpsContext::Bind<LiveOpsResourceManager>(_resourceManager);
  LiveOpsContext::Bind<IDataProvider>(_data->DataProvider);
  LiveOpsContext::Bind<ILiveOpsUiAdapter>(_data->UiAdapter);
  LiveOpsContext::Bind<ILiveOpsAppStateSender>(_data->AppStateSender);
  LiveOpsContext::Bind<IWindowsManager>(Ref<IWindowsManager>(_data->WindowsManager.Get()));
  LiveOpsContext::Bind<LiveOpsController>(Ref<LiveOpsController>(this));
}

void LiveOpsController::Subscribe() {
  Ref<LiveOpsController> self(this);
  ILiveOpsAppStateSender& sender = *_data->AppStateSender;
  _subscriptions.push_back(sender.LiveOpsLevelStarted.Connect([self](const std::string& id, int stage) {
    if (self) self->OnLiveOpsLevelStarted(id, stage);
  }));
  _subscriptions.push_back(
      sender.LiveOpsLevelProgressChanged.Connect([self](const std::string& id, float progress) {
        if (self && self->_currentEvent) self->_currentEvent->SetLevelProgress(id, progress);
      }));
  _subscriptions.push_back(sender.LiveOpsLevelComplete.Connect(
      [self](const std::string& id, float progress, int time1S, const UsedBoosters& boosters, int stage) {
        if (self) self->OnLevelFinish(id, progress, time1S, boosters, stage);
      }));
  _subscriptions.push_back(
      sender.LiveOpsLevelFailed.Connect([self](const std::string& id, float progress, int time1S, int stage) {
        if (self) self->OnLevelFailed(id, progress, time1S, stage);
      }));
  _subscriptions.push_back(sender.SessionChanged.Connect([self] {
    if (self) self->OnSessionChanged();
  }));
  _subscriptions.push_back(_data->UiAdapter->HideLiveOpsUi.Connect([self] {
    if (self) self->OnHideLiveOpsUi();
  }));
}

int LiveOpsController::BackendEventId() {
  const int id = _commonProgress->CurrentEventId();
  if (id == -1) return -1;
  const std::shared_ptr<LiveOpsEventProgress> progress = GetProgress(id);
  if (!progress || !progress->IsCustomValue(LiveOpsEventProgress::BannerShowed)) return -1;
  if (progress->FinishTimeLong != 0 &&
      IsUiTimeFinished(LiveOpsTimeManager::FromLiveopsLong(progress->FinishTimeLong))) {
    return -1;
  }
  return id;
}

void LiveOpsController::OnConfigLoaded(const LiveOpsConfig& config, bool fromCache, bool isChanged) {
  if (_initialization != ProcessState::Complete) {
    _initialization = ProcessState::Complete;
    if (_data->InitializedCallback) _data->InitializedCallback();
  }
  if (isChanged) {
    if (!_oldAssetsRemoved) {
      _oldAssetsRemoved = true;
      _resourceManager->RemoveUnusedPackages(CurrentEventConfig(), config,
                                             _commonProgress->GetFinishedEventsIds());
    }
    LiveOpsAnalytics::ConfigUpdated(config, fromCache, CurrentEventId());
  }
  _eventsPrepare->WorkWithConfig(config, isChanged);
}

void LiveOpsController::UpdateState(bool allowFinish) {
  if (_currentEvent) {
    _currentEvent->UpdateState(allowFinish);
  } else if (_eventsPrepare) {
    _eventsPrepare->TryToSelectEvent();
  }
}

void LiveOpsController::SetNewCurrentEvent(const std::shared_ptr<LiveOpsEvent>& event) {
  if (event == _currentEvent) return;
  if (const std::shared_ptr<LiveOpsEvent> old = _currentEvent) TearDown(*old);
  _currentEvent = event;
  if (event) {
    if (const std::optional<std::vector<PackId>> packs =
            event->PackagesValidation().GetAllowedToUpdatePacks()) {
      _resourceManager->ApplyUpdates(*packs);
    }
    event->InitializeEvent();
    event->StartChecking();
    if (event == _currentEvent && event->State() == LiveOpsEventState::Started) {
      SetFinishTimer(*event);
      Ref<LiveOpsController> self(this);
      _timerUiFinish = TimerBehaviour::Instance().SetupTimer(
          GetUiFinishTime(event->FinishDate()),
          [self] {
            if (self) self->OnUiFinish();
          },
          this, UiFinishTimerSlot);
    }
  }
  _commonProgress->SetCurrentEventId(CurrentEventId());
  EventChanged();
}

void LiveOpsController::TearDown(LiveOpsEvent& event) {
  _timer.Stop();
  _timerUiFinish.Stop();
  LiveOpsLocalization::RemoveBannerLocalizationIfExists();
  LiveOpsLocalization::RemoveEventLocalizationIfExists();
  _themeProvider->UnloadCurrent();
  if (const Ref<WindowsManager> windows = GetWindowsManager()) windows->Unload();
  _eventsPrepare->RemoveSelectableById(event.Id());
  _resourceManager->UnloadResources();
  ReleasePackAssets(event.Assets(),
                    [](const Object& asset) { LiveOps::AssetBundlesResourceManager::UnloadAsset(asset); });
}

void LiveOpsController::SetFinishTimer(const LiveOpsEvent& event) {
  Ref<LiveOpsController> self(this);
  _timer = TimerBehaviour::Instance().SetupTimer(
      event.FinishDate(),
      [self] {
        if (self) self->UpdateState(false);
      },
      this, FinishTimerSlot);
}

void LiveOpsController::OnUiFinish() {
  const Ref<WindowsManager> windows = GetWindowsManager();
  if (!windows || !windows->GetTop()) return;
  windows->CloseAll();
  _data->UiAdapter->OpenStartScreen();
}

void LiveOpsController::OnHideLiveOpsUi() {
  if (const Ref<WindowsManager> windows = GetWindowsManager()) windows->CloseTopmost(false);
}

void LiveOpsController::OnSessionChanged() {
  if (_initialization == ProcessState::Complete) _config->OnSessionChanged();
}

void LiveOpsController::OnEventStateChanged(LiveOpsEvent& event, LiveOpsEventState state) {
  if (state == LiveOpsEventState::Started) SetFinishTimer(event);
  if (state == LiveOpsEventState::Lost || state == LiveOpsEventState::Missed) {
    LiveOpsAnalytics::LiveOpsState(event.AnalyticsId(), event.Id(), AnalyticsEventState::state_completed,
                                   event.SegmentId(), "time");
  } else if (state == LiveOpsEventState::Won) {
    LiveOpsAnalytics::LiveOpsState(event.AnalyticsId(), event.Id(), AnalyticsEventState::state_completed,
                                   event.SegmentId(), "progress");
  }
  if (event.IsStartEvent()) RecordStartEventState(state);
  EventStateChanged(event, state);
}

void LiveOpsController::RecordStartEventState(LiveOpsEventState state) {
  LiveOpsCommonProgress& common = CommonProgress();
  // It moves forward once and freezes at an end.
  if (common.StartEventState > LiveOpsEventState::Started || common.StartEventState >= state) return;
  common.StartEventState = state;
  SaveCommonProgress();
}

void LiveOpsController::SetEventFinished(int eventId) {
  if (!_currentEvent || _currentEvent->Id() != eventId) return;
  const std::shared_ptr<LiveOpsEvent> event = _currentEvent;
  LiveOpsAnalytics::LiveOpsState(
      event->AnalyticsId(), eventId, AnalyticsEventState::state_finished, event->SegmentId(),
      event->IsCustomValue(LiveOpsEventProgress::BannerShowed) ? "hidden" : "skipped");
  SetEventFinished(*event->Progress(), event->IsStartEvent());
  SetNewCurrentEvent(nullptr);
}

void LiveOpsController::SetEventFinished(LiveOpsEventProgress& progress, bool isStartEvent) {
  const int eventId = ParseId(progress.EventId);
  if (progress.SetCustomValue(LiveOpsEventProgress::Finished)) SetEventProgress(progress);
  if (progress.IsCustomValue(LiveOpsEventProgress::BannerShowed)) CommonProgress().IsOldUser = true;
  _commonProgress->AddFinishedEvent(eventId, progress.State, progress.FinishTimeLong);
  if (isStartEvent) RecordStartEventState(progress.State);
  SaveCommonProgress();
  EventFinished(eventId, progress.State);
}

std::shared_ptr<LiveOpsEventProgress> LiveOpsController::GetProgress(int eventId) {
  return _data->ProgressCollection->GetProgress<LiveOpsEventProgress>(eventId);
}

void LiveOpsController::SetEventProgress(const LiveOpsEventProgress& progress) {
  _data->ProgressCollection->SetProgress(ParseId(progress.EventId), progress);
}

ConditionCheckers LiveOpsController::GetSelectionCheckers(const LiveopsEventConditionsMeta& conditions) {
  ConditionCheckers checkers;
  const std::shared_ptr<ILiveOpsAppStateSender>& sender = _data->AppStateSender;
  if (!conditions.start_date.empty()) checkers.push_back(std::make_shared<LiveOpsTimeConditionChecker>());
  if (conditions.after_completing_tutorial) {
    checkers.push_back(std::make_shared<LiveOpsTutorialConditionChecker>(sender));
  }
  if (conditions.days_since_install > 0) {
    checkers.push_back(std::make_shared<LiveOpsDayAfterInstallConditionChecker>(
        LiveOpsTimeManager::FromLiveopsLong(CommonProgress().InstallDateLong),
        LiveOpsConstants::EventStartHour));
  }
  if (conditions.sessions_since_install > 0) {
    checkers.push_back(std::make_shared<LiveOpsSessionConditionChecker>(sender));
  }
  if (conditions.levels_need > 0)
    checkers.push_back(std::make_shared<LiveOpsLevelsNeedConditionChecker>(sender));
  return checkers;
}

void LiveOpsController::OnCanShowBanner(LiveOpsEvent& event) {
  if (&event == _currentEvent.get()) EventInitializationStateChanged(event);
}

void LiveOpsController::OnCanShowFullUi(LiveOpsEvent& event) {
  if (&event != _currentEvent.get()) return;
  EventInitializationStateChanged(event);
  _data->UiAdapter->ReadyToShowEvent();
}

void LiveOpsController::OnConditionsReached(LiveOpsEvent& /*event*/) {
  if (!_currentEvent && _eventsPrepare) _eventsPrepare->TryToSelectEvent();
}

void LiveOpsController::InitializeEventBannerData(LiveOpsEvent& event) {
  if (event.Assets().LocalizationFilesBanner) {
    LiveOpsLocalization::AddBannerLocalization(*event.Assets().LocalizationFilesBanner);
  }
  _themeProvider->AddBannerSettings();
}

void LiveOpsController::InitializeEventResourcesData(LiveOpsEvent& event) {
  if (const Ref<WindowsManager> windows = GetWindowsManager()) {
    SceneObject& object = windows->Owner();
    if (!object.GetComponent<IBackButtonListener>()) object.AddComponent<DefaultBackButtonListener>();
    WindowsManager::Catalogues catalogues;
    if (event.Assets().BundleData && event.Assets().BundleData->UiScreenSettings) {
      catalogues.push_back(event.Assets().BundleData->UiScreenSettings);
    }
    windows->Initialize(std::move(catalogues), _data->LocalizationListener);
    if (const Ref<CanvasScalerUtil> scaler = object.GetComponent<CanvasScalerUtil>()) {
      scaler->ApplyReferenceResolution();
    }
  }
  if (event.IsInternalBanner()) _themeProvider->AddBannerSettings();
  _themeProvider->AddEventSettings();
}

void LiveOpsController::InitializeEventLocalizationData(LiveOpsEvent& event) {
  if (event.Assets().LocalizationFiles) {
    LiveOpsLocalization::AddEventLocalization(*event.Assets().LocalizationFiles);
  }
}

void LiveOpsController::OnDownloadEventDepsSuccess(const EventToDownload& event) {
  if (event.TotalPackagesCount == 0 || event.IsUpdate) return;
  LiveOpsAnalytics::LiveopsDownloadSuccess(event.AnalyticsId, event.Id,
                                           LiveOpsTimeManager::GetTime1s(event.StartDownloadTime),
                                           _data->MirelUtils->GetAvailableDiskMemoryBytes());
}

void LiveOpsController::OnPackageDownloaded(const EventToDownload& event, LiveOpsResourceType type) {
  if (const std::shared_ptr<LiveOpsEvent> candidate = _eventsPrepare->GetSelectableById(event.Id)) {
    candidate->PackagesValidation().SetPackageDownloaded(type);
  }
}

void LiveOpsController::OnDownloadEventDepsFailed(const EventToDownload& event,
                                                  const IFallbackData& failure) {
  _resourceManager->Retry(ClassifyDownloadFailure(event.Id, event.AnalyticsId, &failure));
}

void LiveOpsController::UpgradeModule(const std::string& previousVersion) {
  _config->ClearSavedConfig();
  if (ApplicationUtils::CompareVersions(previousVersion, "3.0.0") == 1) _resourceManager->MoveCacheFolder();
}

LiveOpsEventState LiveOpsController::GetStartEventState() const {
  if (_initialization != ProcessState::Complete) throw LiveOpsException(LiveOpsException::NotInitialized);
  return _commonProgress->Progress().StartEventState;
}

std::vector<int> LiveOpsController::GetFinishedEvents() const {
  if (!_commonProgress) throw LiveOpsException(LiveOpsException::NotInitialized);
  return _commonProgress->GetFinishedEventsIds();
}

std::vector<LiveOpsFinishedEvent> LiveOpsController::GetFinishedEvents(LiveOpsEventState state) const {
  if (!_commonProgress) throw LiveOpsException(LiveOpsException::NotInitialized);
  return _commonProgress->GetFinishedEvents(state);
}

bool LiveOpsController::IsUiTimeFinished(DateTime finishTime) {
  return GetUiFinishTime(finishTime) < LiveOpsTimeManager::Now();
}

DateTime LiveOpsController::GetUiFinishTime(DateTime finishTime) {
  return finishTime.AddSeconds(LiveOpsConstants::ShowFinishUiTime);
}

DateTime LiveOpsController::GetUiFinishTime(const LiveOpsEventProgress& progress, int duration) {
  const DateTime finish =
      progress.FinishTimeLong != 0
          ? LiveOpsTimeManager::FromLiveopsLong(progress.FinishTimeLong)
          : LiveOpsTimeManager::FromLiveopsLong(progress.StartTimeLong).AddSeconds(duration);
  return GetUiFinishTime(finish);
}

void LiveOpsController::HideAllLiveOpsUi() {
  if (const Ref<WindowsManager> windows = GetWindowsManager()) windows->CloseAll();
}

void LiveOpsController::OpenStartScreen() {
  HideAllLiveOpsUi();
  _data->UiAdapter->OpenStartScreen();
}

std::optional<std::vector<NotificationData>> LiveOpsController::GetNotifications() const {
  return LiveOpsSubControllerNotifier::GetNotifications(_isEnabled, _currentEvent);
}

Ref<WindowsManager> LiveOpsController::GetWindowsManager() const {
  return _data ? _data->WindowsManager : nullptr;
}

const LiveOpsEventConfig* LiveOpsController::CurrentEventConfig() const {
  return _currentEvent ? &_currentEvent->Config() : nullptr;
}

Ref<LiveOpsBundleData> LiveOpsController::CurrentEventBundleData() const {
  return _currentEvent ? _currentEvent->Assets().BundleData : nullptr;
}

std::optional<LiveOpsEventResourcesManager> LiveOpsController::CurrentEventResources() const {
  if (!_currentEvent) return std::nullopt;
  return LiveOpsEventResourcesManager(_resourceManager, _currentEvent->Config());
}

std::string LiveOpsController::CurrentEventAnalyticsId() const {
  return _currentEvent ? _currentEvent->AnalyticsId() : std::string();
}

}  // namespace plumbay
