// How the game plugs the live-ops module in: from the feature configuration's templates it makes the module's
// controller and its window canvas, builds the game's adapters, starts the module with them, hands the
// module's hint rewards to the player's profile and the current event's reminders to the notifications.
// Without a configuration nothing is made.
#pragma once

#include <memory>

#include "game/features/feature_wrapper_base.h"
#include "game/features/live_ops/live_ops_adapters.h"
#include "game/features/live_ops/live_ops_feature_config.h"
#include "modules/liveops/controller/live_ops_controller.h"

namespace plumbay {

class EventHintRewards;

class IWebRequestProvider;
class IWindowController;
class WindowsManagersResolver;

struct LiveOpsDependencies {
  std::shared_ptr<IMirelAbProvider> AbProvider;
  std::shared_ptr<IMirelAppController> MirelAppController;
  std::shared_ptr<IDataProvider> DataProvider;
  std::shared_ptr<IJsonProvider> JsonProvider;
  std::shared_ptr<plumbay::GameProfileManager> GameProfileManager;
  std::shared_ptr<ILocalizationListener> LocalizationListener;
  Ref<plumbay::WindowsManagersResolver> WindowsManagersResolver;
  std::shared_ptr<IMirelUtils> Utils;
};

// What the rest of the game may ask of the module; the dummy knows nothing.
class ILiveOpsFacade {
 public:
  virtual ~ILiveOpsFacade() = default;
  // Whether the link opened the event screen.
  virtual bool OpenLiveOpsScreenFromDeeplink(const std::string& deepLinkUrl) = 0;
  virtual std::shared_ptr<LiveOpsAppStateSender> AppStateSender() const = 0;
  // The banner widget that a host screen places; none without the plug-in.
  virtual LazyRef<LiveOpsBanner> BannerTemplate() const = 0;
  // Whether the event screen opened.
  virtual bool OpenLiveOpsScreenFromWinScreen() = 0;
};

class DummyLiveopsFacade : public ILiveOpsFacade {
 public:
  bool OpenLiveOpsScreenFromDeeplink(const std::string& /*deepLinkUrl*/) override { return false; }
  std::shared_ptr<LiveOpsAppStateSender> AppStateSender() const override { return nullptr; }
  LazyRef<LiveOpsBanner> BannerTemplate() const override { return {}; }
  bool OpenLiveOpsScreenFromWinScreen() override { return false; }
};

class LiveOpsFacade : public ILiveOpsFacade {
 public:
  LiveOpsFacade(Ref<LiveOpsController> controller, std::shared_ptr<LiveOpsUiAdapter> uiAdapter,
                Ref<LiveOpsFeatureConfig> featureConfig, std::shared_ptr<LiveOpsAppStateSender> sender)
      : _liveOpsController(std::move(controller)),
        _uiAdapter(std::move(uiAdapter)),
        _featureConfig(std::move(featureConfig)),
        _sender(std::move(sender)) {}

  // An opened link closes the game's start screen and is reported as "liveops_deeplink_opened".
  bool OpenLiveOpsScreenFromDeeplink(const std::string& deepLinkUrl) override;
  std::shared_ptr<LiveOpsAppStateSender> AppStateSender() const override { return _sender; }
  LazyRef<LiveOpsBanner> BannerTemplate() const override {
    return _featureConfig ? _featureConfig->LiveOpsBannerTemplate() : LazyRef<LiveOpsBanner>();
  }
  bool OpenLiveOpsScreenFromWinScreen() override {
    return _liveOpsController && _liveOpsController->OpenLiveOpsScreenFromWinScreen();
  }

 private:
  Ref<LiveOpsController> _liveOpsController;
  std::shared_ptr<LiveOpsUiAdapter> _uiAdapter;
  Ref<LiveOpsFeatureConfig> _featureConfig;
  std::shared_ptr<LiveOpsAppStateSender> _sender;
};

// Holds the controller as the scene does: the pointer below only follows the component, it never owns it.
class LiveOpsWrapper : public virtual Tracked,
                       public FeatureWrapperBase<Ref<LiveOpsController>, LiveOpsFeatureConfig, ILiveOpsFacade,
                                                 LiveOpsDependencies> {
 public:
  explicit LiveOpsWrapper(Ref<LiveOpsFeatureConfig> config)
      : FeatureWrapperBase(std::move(config), std::make_shared<DummyLiveopsFacade>()) {}
  ~LiveOpsWrapper() override;

  Ref<LiveOpsController> LiveOpsControllerInstance() const { return Controller ? *Controller : nullptr; }
  Ref<WindowsManager> LiveOpsWindowManager() const { return _liveOpsWindowManager; }
  std::shared_ptr<LiveOpsNotificationAdapter> NotificationAdapter() const { return _notificationAdapter; }

 protected:
  std::shared_ptr<Ref<LiveOpsController>> CreateController(const LiveOpsDependencies& dependencies) override;
  void OnInitStart(const LiveOpsDependencies& dependencies) override;
  std::shared_ptr<ILiveOpsFacade> CreateFacade(const LiveOpsDependencies& dependencies) override;
  void OnInitFinish(const LiveOpsDependencies& /*dependencies*/) override {}

 private:
  void OnRewardReceived(int eventId, const std::vector<LiveOpsRewardItem_v3>& rewards);
  void OnLevelStartRequested(const PlayRequestData& request);
  void OnLiveOpsInitialized();
  // Hands the current event's reminders to the notifications: at the adapter's requests, once the event is
  // ready and at each change of its state. Without an event ready to give them, those scheduled before stay.
  void OnNotificationsRequest();
  // The event's windows are the screen that the native side hears of, and take the back key.
  void OnOpenWindow(IWindowController& window);

  Ref<WindowsManager> _liveOpsWindowManager;
  Ref<WindowsManagersResolver> _windowsManagersResolver;
  std::shared_ptr<LiveOpsAppStateSender> _liveOpsAppStateSender;
  std::shared_ptr<LiveOpsUiAdapter> _uiAdapter;
  std::shared_ptr<LiveOpsNotificationAdapter> _notificationAdapter;
  std::shared_ptr<GameProfileManager> _gameProfileManager;
  std::shared_ptr<EventHintRewards> _hintRewards;
  Connection _rewards;
  Connection _levelStarts;
  Connection _notificationsRequests;
  Connection _eventReady;
  Connection _eventStates;
};

}  // namespace plumbay
