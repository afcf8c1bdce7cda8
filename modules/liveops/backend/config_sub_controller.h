// The configuration on the device: the one saved by the last run is reported first, then the service is asked
// for the current one. A failed request is tried again after 30, 60, 120 and 300 seconds of real time, then
// not until the next session. A failure never replaces or re-reports the saved configuration.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine_scope.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/liveops/backend/live_ops_backend_api.h"
#include "modules/liveops/config/live_ops_config.h"

namespace plumbay {

class IDataProvider;
class IMirelAbProvider;

struct LiveOpsSubControllerConfigData {
  std::string ConfigHash;  // The "etag" that came with the saved configuration.
  LiveOpsConfig Config;
  bool IsConfigChanged = true;  // Not yet reported as changed.

  static void Describe(TypeBuilder<LiveOpsSubControllerConfigData>& type);
};

class LiveOpsSubControllerConfig {
 public:
  static constexpr char SaveKey[] = "LiveOpsSubControllerConfig_Data";
  static constexpr std::array<double, 4> TriesDelays = {30, 60, 120, 300};

  // The configuration in force (never null), whether it is the saved one, and whether it is new to the
  // caller.
  using OnLoaded = std::function<void(const LiveOpsConfig& config, bool isFromCache, bool isChanged)>;

  void Initialize(std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<IMirelAbProvider> abProvider,
                  std::shared_ptr<LiveOpsSubControllerBackendApi> backendApi, std::string configUrl,
                  OnLoaded onConfigLoaded);

  const LiveOpsConfig& Config() const { return _data.Config; }
  void RequestCachedConfig();
  void RequestConfig(int currentEventId, std::string bannerType, std::string appVersion);
  void RequestConfig();
  void OnSessionChanged();
  void ClearSavedConfig();
  bool IsRequestInFlight() const { return _isLoading; }

 private:
  void Save();
  // Clears the "changed" mark once reported; answers what it was.
  bool TakeChanged();
  void OnComplete(const std::shared_ptr<LiveOpsConfig>& config, const std::string& hash);
  void OnError(const IFallbackData& fallback);

  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<IMirelAbProvider> _abProvider;
  std::shared_ptr<LiveOpsSubControllerBackendApi> _backendApi;
  std::string _configUrl;
  OnLoaded _onLoaded;
  LiveOpsSubControllerConfigData _data;
  int _tries = 0;
  bool _isLoading = false;
  bool _isRetryPending = false;
  int _currentEventId = -1;
  std::string _bannerType;
  std::string _appVersion;
  std::shared_ptr<bool> _alive =
      std::make_shared<bool>(true);  // Answers that come after this is gone are dropped.
  RoutineScope _retry;               // Last, so that it goes first.
};

}  // namespace plumbay
