/*
 * Maps the settings asset's fields to their stored names, builds the two service addresses from
 * one endpoint, and takes over the services the game starts the module with. The constructor works
 * in two passes: it tests each required service first and only then moves them into the public
 * members, so an object that exists has them all non-null. The settings and the initialization
 * data share no state here.
 */
#include "modules/liveops/integration/live_ops_initialization_data.h"

#include "engine/platform/application.h"
#include "modules/soundengine/sound_settings.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

// The strings are the names the fields are described under, separate from the C++ names:
// _appIdAndroid is "appIdAndroid", while RequestTimeoutConfigs keeps its capital. Renaming a
// member is harmless as long as its string stays the same.
void LiveOpsSettings::Describe(TypeBuilder<LiveOpsSettings>& type) {
  using Self = LiveOpsSettings;
  type.Base<Asset>()
      .OptionalField("RequestTimeoutConfigs", &Self::RequestTimeoutConfigs)
      .OptionalField("RequestTimeoutContent", &Self::RequestTimeoutContent)
      .OptionalField("appIdAndroid", &Self::_appIdAndroid)
      .OptionalField("syncLevelsInProgress", &Self::_syncLevelsInProgress)
      .OptionalField("targetUrl", &Self::_targetUrl)
      .OptionalField("localUrl", &Self::_localUrl)
      .OptionalField("apiDevConfigUrl", &Self::_apiDevConfigUrl)
      .OptionalField("apiDevCdnUrl", &Self::_apiDevCdnUrl)
      .OptionalField("configUrl", &Self::_configUrl)
      .OptionalField("cdnUrl", &Self::_cdnUrl)
      .OptionalField("IsDebugMenu", &Self::IsDebugMenu)
      .OptionalField("DebugAppVersion", &Self::DebugAppVersion)
      .OptionalField("SecondsToAdd", &Self::SecondsToAdd)
      .OptionalField("IsTestingApi", &Self::IsTestingApi)
      .OptionalField("DisableDebugErrors", &Self::DisableDebugErrors)
      .OptionalField("useCustomSoundAsset", &Self::_useCustomSoundAsset)
      .OptionalField("soundEngineSettings", &Self::_soundEngineSettings)
      .OptionalField("postcardWinDelay", &Self::_postcardWinDelay);
}

std::string LiveOpsSettings::AppVersion() { return Application::Version(); }

// Both addresses are replaced together, so they cannot point at different endpoints. The paths
// bring their own leading slash; an endpoint that ends in one would give a double slash.
void LiveOpsSettings::SetEndpoint(const std::string& endpoint) {
  _configUrl = endpoint + "/api/v1/event";
  _cdnUrl = endpoint + "/api/coord";
}

namespace {

// Works for std::shared_ptr and Ref alike, as it needs only operator!. The name becomes the
// exception's what() text.
template <class T>
void Require(const T& service, const char* name) {
  if (!service) throw std::invalid_argument(name);
}

}  // namespace

LiveOpsInitializationData::LiveOpsInitializationData(
    std::shared_ptr<IMirelAbProvider> mirelAbProvider, std::shared_ptr<ILiveOpsAppStateSender> appStateSender,
    std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<IJsonProvider> jsonProvider,
    std::shared_ptr<ILocalizationListener> localizationListener,
    std::shared_ptr<ILiveOpsProgressCollection> progressCollection,
    std::shared_ptr<ILiveOpsUiAdapter> uiAdapter, Ref<plumbay::WindowsManager> windowsManager,
    std::shared_ptr<IWebRequestProvider> webRequestProvider, std::shared_ptr<IMirelUtils> mirelUtils,
    std::function<void()> initializedCallback, bool updateSavedConfig) {
  // Checked in this order, which is not the order of the arguments.
  Require(mirelAbProvider, "mirelAbProvider");
  Require(appStateSender, "appStateSender");
  Require(dataProvider, "dataProvider");
  // With mirelUtils and jsonProvider both null the error names mirelUtils, although jsonProvider
  // comes earlier among the arguments.
  Require(mirelUtils, "mirelUtils");
  Require(jsonProvider, "jsonProvider");
  Require(localizationListener, "localizationListener");
  Require(progressCollection, "progressCollection");
  Require(uiAdapter, "uiAdapter");
  Require(webRequestProvider, "webRequestProvider");
  Require(windowsManager, "windowsManager");
  // Moving starts only after the last check. A moved-from shared_ptr is null, so a Require placed
  // below its own move would throw every time.
  AbProvider = std::move(mirelAbProvider);
  AppStateSender = std::move(appStateSender);
  DataProvider = std::move(dataProvider);
  MirelUtils = std::move(mirelUtils);
  JsonProvider = std::move(jsonProvider);
  WebRequestProvider = std::move(webRequestProvider);
  LocalizationListener = std::move(localizationListener);
  ProgressCollection = std::move(progressCollection);
  UiAdapter = std::move(uiAdapter);
  WindowsManager = std::move(windowsManager);
  // Not checked above, so it can be empty; calling an empty std::function throws
  // std::bad_function_call, and whoever runs it has to test it first.
  InitializedCallback = std::move(initializedCallback);
  // AppId is no argument and keeps its default 0 until it is set on the finished object.
  UpdateSavedConfig = updateSavedConfig;
}

}  // namespace plumbay
