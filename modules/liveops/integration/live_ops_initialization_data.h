// What the game hands the module when it starts it: its own services, its three adapters and the window
// manager kept for live-ops windows; and the settings asset on the controller's template. A missing service
// is refused at once, naming the first missing one in the order they are checked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "modules/liveops/integration/live_ops_app_state_sender.h"
#include "modules/liveops/integration/live_ops_placements.h"
#include "modules/liveops/integration/live_ops_progress_collection.h"

namespace plumbay {

class IDataProvider;
class IJsonProvider;
class ILocalizationListener;
class IMirelAbProvider;
class IMirelUtils;
class IWebRequestProvider;
class SoundEngineSettings;
class WindowsManager;

// One of the game's popups opened over the module's screens, or closed.
using PopupStateChanged = Event<bool /*opened*/>;

// The game's screens as the module asks for them.
class ILiveOpsUiAdapter {
 public:
  virtual ~ILiveOpsUiAdapter() = default;

  Event<> HideLiveOpsUi;
  PopupStateChanged AppPopupStateChanged;

  virtual void OpenStartScreen() = 0;
  virtual void CloseStartScreen() = 0;
  virtual void OpenLoadingScreen() = 0;
  // The current event's full screens may show now.
  virtual void ReadyToShowEvent() = 0;
  virtual void OpenAlertPopup(LiveOpsAlertPopupType type) = 0;
};

// Raised when the module is asked for something before its first configuration was handled.
class LiveOpsException : public std::runtime_error {
 public:
  static constexpr char NotInitialized[] = "Module is not initialized completely";
  using std::runtime_error::runtime_error;
};

// Only the production endpoints are ever addressed, whatever is stored.
enum class LiveOpsConfigUrl { ApiRelease = 0, ApiDevelop = 1, Local = 2 };
constexpr auto NamesOf(LiveOpsConfigUrl) {
  return NamesInOrder<LiveOpsConfigUrl>("ApiRelease", "ApiDevelop", "Local");
}

// The controller's settings asset. Besides what the module reads it keeps the developers' switches and the
// staging and local addresses, which no operation reads on a device: the module always speaks to the
// production service, on the device's own clock.
class LiveOpsSettings : public Asset {
 public:
  static void Describe(TypeBuilder<LiveOpsSettings>& type);

  // The application's, as the service and the stored progress are told it.
  static std::string AppVersion();

  int RequestTimeoutConfigs = 0;  // Seconds.
  int RequestTimeoutContent = 180;
  bool IsDebugMenu = false;
  bool DebugAppVersion = false;
  std::int64_t SecondsToAdd = 0;
  bool IsTestingApi = false;
  bool DisableDebugErrors = false;

  int AppId() const { return _appIdAndroid; }
  void SetAppId(int appId) { _appIdAndroid = appId; }
  bool SyncLevelsInProgress() const { return _syncLevelsInProgress; }
  LiveOpsConfigUrl TargetUrl() const { return LiveOpsConfigUrl::ApiRelease; }
  void SetTargetUrl(LiveOpsConfigUrl url) { _targetUrl = url; }
  // The service's endpoint followed by "/api/v1/event" and "/api/coord".
  const std::string& ConfigUrl() const { return _configUrl; }
  const std::string& CdnUrl() const { return _cdnUrl; }
  void SetEndpoint(const std::string& endpoint);
  bool UseCustomSoundAsset() const { return _useCustomSoundAsset; }
  const Ref<SoundEngineSettings>& SoundAsset() const { return _soundEngineSettings; }
  float PostcardWinDelay() const { return _postcardWinDelay; }

 private:
  int _appIdAndroid = 100100;
  bool _syncLevelsInProgress = false;
  LiveOpsConfigUrl _targetUrl = LiveOpsConfigUrl::ApiRelease;
  std::string _localUrl = "com.tovanik.liveops/config.json";
  std::string _apiDevConfigUrl;  // The staging service's "/api/v1/event" and "/api/coord".
  std::string _apiDevCdnUrl;
  std::string _configUrl;
  std::string _cdnUrl;
  bool _useCustomSoundAsset = false;
  Ref<SoundEngineSettings> _soundEngineSettings;
  float _postcardWinDelay = 0;  // Seconds.
};

class LiveOpsInitializationData {
 public:
  // Throws std::invalid_argument naming the first missing service; `initializedCallback` may be empty.
  LiveOpsInitializationData(std::shared_ptr<IMirelAbProvider> mirelAbProvider,
                            std::shared_ptr<ILiveOpsAppStateSender> appStateSender,
                            std::shared_ptr<IDataProvider> dataProvider,
                            std::shared_ptr<IJsonProvider> jsonProvider,
                            std::shared_ptr<ILocalizationListener> localizationListener,
                            std::shared_ptr<ILiveOpsProgressCollection> progressCollection,
                            std::shared_ptr<ILiveOpsUiAdapter> uiAdapter,
                            Ref<plumbay::WindowsManager> windowsManager,
                            std::shared_ptr<IWebRequestProvider> webRequestProvider,
                            std::shared_ptr<IMirelUtils> mirelUtils,
                            std::function<void()> initializedCallback, bool updateSavedConfig);

  std::shared_ptr<IMirelAbProvider> AbProvider;
  std::shared_ptr<ILiveOpsAppStateSender> AppStateSender;
  std::shared_ptr<IDataProvider> DataProvider;
  std::shared_ptr<IMirelUtils> MirelUtils;
  std::shared_ptr<IJsonProvider> JsonProvider;
  std::shared_ptr<IWebRequestProvider> WebRequestProvider;
  std::shared_ptr<ILocalizationListener> LocalizationListener;
  std::shared_ptr<ILiveOpsProgressCollection> ProgressCollection;
  std::shared_ptr<ILiveOpsUiAdapter> UiAdapter;
  Ref<plumbay::WindowsManager> WindowsManager;
  std::function<void()> InitializedCallback;  // Once, when the saved configuration has been handled.
  bool UpdateSavedConfig = false;
  int AppId = 0;  // Used only when above 0.
};

}  // namespace plumbay
