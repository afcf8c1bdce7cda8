/*
 * Builds the module's window canvas and controller from the configured templates, joins them to
 * the game's adapters and starts the module. OnInitStart uses the controller that CreateController
 * made, so that has to exist first, and the facade takes the adapters that OnInitStart made. From
 * then on control arrives through events: rewards become hints owed, level requests start a level
 * on the game's board, and reminder requests fetch the current event's list for the notification
 * adapter. The facade is the way in for deep links from the rest of the game.
 */
#include "game/features/live_ops/live_ops_wrapper.h"

#include "engine/scene/scene_object.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/app/scenes/windows_managers_resolver.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/features/live_ops/event_hint_rewards.h"
#include "game/features/live_ops/live_ops_game_mode.h"
#include "modules/backend/engine_web_request_provider.h"
#include "modules/core/context/project_context.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {

LiveOpsWrapper::~LiveOpsWrapper() {
  // The canvas is kept across scenes and may outlive the wrapper, so the handler is taken off it
  // here; it may also be gone already, hence the test.
  if (_liveOpsWindowManager) _liveOpsWindowManager->OpenWindow.RemoveAll(this);
}

std::shared_ptr<Ref<LiveOpsController>> LiveOpsWrapper::CreateController(
    const LiveOpsDependencies& /*dependencies*/) {
  const Ref<LiveOpsController> made = Instantiate(FeatureConfig->LiveOpsControllerTemplate().Load());
  return std::make_shared<Ref<LiveOpsController>>(made);
}

void LiveOpsWrapper::OnInitStart(const LiveOpsDependencies& dependencies) {
  _liveOpsWindowManager = Instantiate(FeatureConfig->LiveOpsWindowsManagerTemplate().Load());
  // Without this a scene change would take the canvas away while the controller and the facade
  // still count on it.
  _liveOpsWindowManager->Owner().KeepAcrossScenes();
  _liveOpsWindowManager->Initialize(dependencies.LocalizationListener);
  _windowsManagersResolver = dependencies.WindowsManagersResolver;
  _gameProfileManager = dependencies.GameProfileManager;
  _hintRewards =
      std::make_shared<EventHintRewards>(dependencies.DataProvider, dependencies.GameProfileManager);
  // Runs before the module starts and before rewards are connected, so what an earlier run left
  // owed is dealt with before this run notes hints of its own.
  _hintRewards->Settle();
  _uiAdapter = std::make_shared<LiveOpsUiAdapter>();
  _liveOpsAppStateSender = std::make_shared<LiveOpsAppStateSender>(dependencies.MirelAppController,
                                                                   dependencies.GameProfileManager);
  _notificationAdapter = std::make_shared<LiveOpsNotificationAdapter>(dependencies.DataProvider,
                                                                      dependencies.MirelAppController);
  // Connected before the controller's Initialize, because OnLiveOpsInitialized raises this request
  // and would otherwise find no listener if the module finished starting within that call.
  _notificationsRequests =
      _notificationAdapter->NotificationsRequest.Connect([this] { OnNotificationsRequest(); });
  LiveOpsInitializationData data(dependencies.AbProvider, _liveOpsAppStateSender, dependencies.DataProvider,
                                 dependencies.JsonProvider, dependencies.LocalizationListener,
                                 std::make_shared<LiveOpsProgressCollection>(dependencies.DataProvider),
                                 _uiAdapter, _liveOpsWindowManager,
                                 std::make_shared<EngineWebRequestProvider>(true), dependencies.Utils,
                                 Guarded(this, &LiveOpsWrapper::OnLiveOpsInitialized), false);
  const Ref<LiveOpsController> controller = *Controller;
  // The first requests come before the event has its packs, which may be ready within Initialize, and the
  // event's state decides which reminders it has.
  _eventReady = controller->EventInitializationStateChanged.Connect(
      [this](LiveOpsEvent& /*event*/) { OnNotificationsRequest(); });
  _eventStates = controller->EventStateChanged.Connect(
      [this](LiveOpsEvent& /*event*/, LiveOpsEventState /*state*/) { OnNotificationsRequest(); });
  controller->Initialize(std::move(data));
  // Until this line the UI adapter has no controller, and its ReadyToShowEvent could only fall
  // back to the start screen.
  _uiAdapter->Init(controller);
  _liveOpsWindowManager->OpenWindow.Add(this, &LiveOpsWrapper::OnOpenWindow);
  _rewards =
      controller->ApplyReward.Connect([this](int eventId, const std::vector<LiveOpsRewardItem_v3>& rewards) {
        OnRewardReceived(eventId, rewards);
      });
  // The module asks the sender for a level, the sender raises its event, and the wrapper, which
  // knows both the controller and the game's modes, does the work.
  _levelStarts = _liveOpsAppStateSender->LevelStartRequested.Connect(
      [this](const PlayRequestData& request) { OnLevelStartRequested(request); });
  ProjectContext::GetInstance<GameModeController>()->RegisterGameModeProvider(
      GameMode::LiveOps, std::make_shared<LiveOpsGameModeProvider>([this] { return Facade(); }));
}

void LiveOpsWrapper::OnLiveOpsInitialized() { _notificationAdapter->Initialize(); }

void LiveOpsWrapper::OnNotificationsRequest() {
  const Ref<LiveOpsController> controller = LiveOpsControllerInstance();
  if (!controller) return;
  // No value and an empty list differ: no value leaves the scheduled reminders alone, while an
  // empty list reaches AddNotifications, which cancels them.
  if (const std::optional<std::vector<NotificationData>> reminders = controller->GetNotifications()) {
    _notificationAdapter->AddNotifications(*reminders);
  }
}

void LiveOpsWrapper::OnOpenWindow(IWindowController& window) {
  // Both are followed, not owned, so either may be gone by the time a window opens.
  if (!_windowsManagersResolver || !_liveOpsWindowManager) return;
  _windowsManagersResolver->SetActiveScreenToModule(window.ScreenId());
  _windowsManagersResolver->OnOpenWindow(*_liveOpsWindowManager);
}

// The module's windows close only once the game has taken the level.
void LiveOpsWrapper::OnLevelStartRequested(const PlayRequestData& request) {
  const Ref<LiveOpsController> controller = LiveOpsControllerInstance();
  if (!controller) return;
  if (StartLiveOpsLevel(request, *controller, *ProjectContext::GetInstance<SettingsWrapper>(),
                        *ProjectContext::GetInstance<GameModeController>())) {
    _uiAdapter->HideLiveOpsUi();
  }
}

std::shared_ptr<ILiveOpsFacade> LiveOpsWrapper::CreateFacade(const LiveOpsDependencies& /*dependencies*/) {
  // Copies the pointers as they are now, so the adapters must have been made before; the sender
  // handed out through the facade is the same one that the module listens to.
  return std::make_shared<LiveOpsFacade>(LiveOpsControllerInstance(), _uiAdapter, FeatureConfig,
                                         _liveOpsAppStateSender);
}

void LiveOpsWrapper::OnRewardReceived(int /*eventId*/, const std::vector<LiveOpsRewardItem_v3>& rewards) {
  // Postcards and medals are the module's and the awards module's own.
  int hints = 0;
  // Added up first so that one reward makes one Owe call: items of 2 and 3 hints beside a medal
  // give Owe(5), and a reward without hints gives Owe(0).
  for (const LiveOpsRewardItem_v3& reward : rewards) {
    if (reward.Type == LiveOpsRewardType::Hint) hints += static_cast<int>(reward.Data);
  }
  _hintRewards->Owe(hints);
}

bool LiveOpsFacade::OpenLiveOpsScreenFromDeeplink(const std::string& deepLinkUrl) {
  // The event screen is tried first. A link that opens nothing leaves the start screen and status
  // bar as they were and sends no analytics event.
  if (!_liveOpsController || !_liveOpsController->OpenLiveOpsScreenFromDeeplink(deepLinkUrl)) return false;
  // Closes the windows of the game's own manager; the event screen just opened belongs to the
  // module's canvas.
  _uiAdapter->CloseStartScreen();
  TovanikAnalytics::Create("liveops_deeplink_opened").AddParam("link", deepLinkUrl).Send();
  return true;
}

}  // namespace plumbay
