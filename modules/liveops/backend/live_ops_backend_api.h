// The module's only HTTP layer: the configuration and the CDN list from the live-ops service, and pack files
// from the CDNs. Answers become results or failure payloads; nothing throws to the caller. The saved hash is
// never sent: a first request says "etag: new", later ones say nothing. A configuration answer that holds no
// document, or a null list of events, is a failure, so a saved configuration is never replaced by nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/backend/web_request_provider.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/liveops/config/live_ops_config.h"

namespace plumbay {

// Named apart from the other modules' answers of the same shape.
namespace LiveOps {

struct CdnResponseUrls {
  std::optional<std::vector<std::string>> api;

  static void Describe(TypeBuilder<CdnResponseUrls>& type);
};

struct CdnResponse {
  bool success = false;  // Not consulted.
  std::optional<CdnResponseUrls> content;
  std::vector<std::string> errors;

  static void Describe(TypeBuilder<CdnResponse>& type);
};

}  // namespace LiveOps

class LiveOpsSubControllerBackendApi {
 public:
  static constexpr int NotModified = 304;
  static constexpr int WrongResponseData = 1001;  // A CDN answer without a list.

  // A configuration of nothing: not modified.
  using ConfigResult = std::function<void(std::shared_ptr<LiveOpsConfig> config, const std::string& hash)>;
  using CdnResult =
      std::function<void(std::optional<std::vector<std::string>> urls, const std::string& hash)>;

  void Initialize(std::function<int()> appIdGet, int timeoutConfig, int timeoutContent,
                  std::shared_ptr<IWebRequestProvider> provider);
  bool IsInternetConnection() const;

  void RequestConfig(const std::string& url, const std::string& configHash, const std::string& appVersion,
                     FallbackDelegate onError, ConfigResult onComplete);
  void RequestCdn(const std::string& url, const std::string& previousHash, FallbackDelegate onError,
                  CdnResult onComplete);
  void RequestResource(const std::string& url, IWebRequestProvider::Callback callback);
  // Aborts what is open; answers that still come are handed on.
  void Dispose();
  std::size_t OpenRequestCount() const { return _requests->size(); }

 private:
  void Get(const std::string& url, int timeout, const HttpHeaders& headers,
           IWebRequestProvider::Callback callback, uint64_t maxBodyBytes = BodyLimits::Json);

  std::function<int()> _appIdGet;
  int _timeoutConfig = 0;
  int _timeoutContent = 0;
  std::shared_ptr<IWebRequestProvider> _provider;
  // Shared with the callbacks, which may outlive this object.
  std::shared_ptr<std::vector<std::int64_t>> _requests = std::make_shared<std::vector<std::int64_t>>();
};

}  // namespace plumbay
