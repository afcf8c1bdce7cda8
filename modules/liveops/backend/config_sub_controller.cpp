/*
 * Keeps the saved live-ops configuration, asks the service for the current one and hands the
 * result to the callback given to Initialize. Initialize has to come first, as the other methods
 * use the store, the service and the callback without checking them. An answer goes to OnComplete,
 * which saves a differing configuration and reports it; a failure goes to OnError, which plans the
 * next try. The hash, the configuration and its "changed" mark are saved, while the try counter
 * and the request's parameters are kept in memory only.
 */
#include "modules/liveops/backend/config_sub_controller.h"

#include "modules/core/data/data_provider.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/backend/url_builder.h"
#include "modules/liveops/data/live_ops_stored_record.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/wrappers/ab/ab_controller.h"

namespace plumbay {

void LiveOpsSubControllerConfigData::Describe(TypeBuilder<LiveOpsSubControllerConfigData>& type) {
  type.Field("ConfigHash", &LiveOpsSubControllerConfigData::ConfigHash)
      .Field("Config", &LiveOpsSubControllerConfigData::Config)
      .Field("IsConfigChanged", &LiveOpsSubControllerConfigData::IsConfigChanged);
}

void LiveOpsSubControllerConfig::Initialize(std::shared_ptr<IDataProvider> dataProvider,
                                            std::shared_ptr<IMirelAbProvider> abProvider,
                                            std::shared_ptr<LiveOpsSubControllerBackendApi> backendApi,
                                            std::string configUrl, OnLoaded onConfigLoaded) {
  _dataProvider = std::move(dataProvider);
  _abProvider = std::move(abProvider);
  _backendApi = std::move(backendApi);
  _configUrl = std::move(configUrl);
  _onLoaded = std::move(onConfigLoaded);
  // A damaged record is as good as none: the service is asked anyway.
  _data = ReadLiveOpsRecord<LiveOpsSubControllerConfigData>(*_dataProvider, std::string(SaveKey))
              .value_or(LiveOpsSubControllerConfigData{});
  // Makes sure the loaded configuration has a list, if only an empty one.
  if (!_data.Config.content) _data.Config.content.emplace();
}

void LiveOpsSubControllerConfig::Save() { _dataProvider->SetValue(SaveKey, _data); }

// The mark is cleared and saved before the caller reports it, so a second call answers false until
// something sets the mark again.
bool LiveOpsSubControllerConfig::TakeChanged() {
  const bool changed = _data.IsConfigChanged;
  if (changed) {
    _data.IsConfigChanged = false;
    Save();
  }
  return changed;
}

void LiveOpsSubControllerConfig::RequestCachedConfig() {
  const bool changed = TakeChanged();
  _onLoaded(_data.Config, true, changed);
}

// Stores the parameters because retries and session changes repeat the request through the
// overload without arguments.
void LiveOpsSubControllerConfig::RequestConfig(int currentEventId, std::string bannerType,
                                               std::string appVersion) {
  _currentEventId = currentEventId;
  _bannerType = std::move(bannerType);
  _appVersion = std::move(appVersion);
  RequestConfig();
}

void LiveOpsSubControllerConfig::RequestConfig() {
  _isLoading = true;
  _isRetryPending = false;
  UrlBuilder url(_configUrl);
  if (_currentEventId != -1) url.AddParameter("cached", std::to_string(_currentEventId));
  // Without a provider the parameter is left out; with a provider but no group it is sent empty.
  if (_abProvider) url.AddParameter("ab", _abProvider->GetGroup(LiveOpsConstants::AbTest).value_or(""));
  url.AddParameter("banner_type", _bannerType);
  // The callbacks hold a plain `this`, which may be gone when the answer comes. The weak pointer
  // expires with the object and does not keep it alive.
  const std::weak_ptr<bool> alive = _alive;
  _backendApi->RequestConfig(
      url.Url(), _data.ConfigHash, _appVersion,
      [this, alive](const IFallbackData& fallback) {
        if (alive.lock()) OnError(fallback);
      },
      [this, alive](std::shared_ptr<LiveOpsConfig> config, const std::string& hash) {
        if (alive.lock()) OnComplete(config, hash);
      });
}

void LiveOpsSubControllerConfig::OnComplete(const std::shared_ptr<LiveOpsConfig>& config,
                                            const std::string& hash) {
  // A caller may have started this request while a retry was still waiting; the answer makes that
  // retry needless.
  _retry.Stop();
  _isRetryPending = false;
  _isLoading = false;
  _tries = 0;
  if (config && !LiveOpsConfig::Equals(config.get(), &_data.Config)) {
    _data.Config = *config;
    // Cleared before saving because the call below reports the change itself; otherwise the next
    // report would announce it a second time.
    _data.IsConfigChanged = false;
    _data.ConfigHash = hash;
    Save();
    _onLoaded(_data.Config, false, true);
    return;
  }
  // Reached when no configuration came or it equals the saved one. Only the first case is reported
  // as coming from the cache, and either is "changed" only if the mark was still set.
  const bool changed = TakeChanged();
  _onLoaded(_data.Config, config == nullptr, changed);
}

void LiveOpsSubControllerConfig::OnError(const IFallbackData& fallback) {
  _isLoading = false;
  // Only the first failure of a series is sent to analytics; the retries that follow stay silent.
  // The counter goes up either way.
  if (_tries++ == 0) {
    if (const auto* server = dynamic_cast<const ServerFallbackData*>(&fallback)) {
      LiveOpsAnalytics::LiveopsDownloadError({}, -1, LiveOpsAnalytics::FailReason::config_error,
                                             Format("{0} {1}", server->ServerCode, server->Message),
                                             static_cast<float>(server->Time1s));
    } else if (const auto* failure = dynamic_cast<const ExceptionFallbackData*>(&fallback);
               failure && failure->Exception) {
      std::string message;
      try {
        // An exception_ptr can only be read by throwing it again, so this is caught on the spot.
        std::rethrow_exception(failure->Exception);
      } catch (const std::exception& exception) {
        message = exception.what();
      } catch (...) {
        message = "unknown exception";  // The payload holds something that is no std::exception.
      }
      LiveOpsAnalytics::LiveopsDownloadError({}, -1, LiveOpsAnalytics::FailReason::config_error, message, 0);
    }
  }
  // Also keeps the index below in range. Failures 1 to 4 wait 30, 60, 120 and 300 seconds; the
  // fifth makes _tries 5, more than the 4 delays, and ends the series.
  if (_tries > static_cast<int>(TriesDelays.size())) {
    _retry.Stop();
    _isRetryPending = false;
    return;
  }
  _isRetryPending = true;
  _retry.Start(
      CallAfterRealSeconds(TriesDelays[static_cast<std::size_t>(_tries - 1)], [this] { RequestConfig(); }));
}

void LiveOpsSubControllerConfig::OnSessionChanged() {
  // Reset even when a request is in flight, so that its failure starts a full new series at 30
  // seconds.
  _tries = 0;
  if (_isLoading) return;
  // Drops the waiting retry, which would otherwise send a second request beside this one.
  _retry.Stop();
  RequestConfig();
}

// Neither asks the service nor calls the callback; the raised mark makes the next report count as
// changed.
void LiveOpsSubControllerConfig::ClearSavedConfig() {
  _data.Config = LiveOpsConfig{};
  _data.ConfigHash.clear();
  _data.IsConfigChanged = true;
  Save();
}

}  // namespace plumbay
