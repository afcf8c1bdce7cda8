/*
 * Turns configuration, CDN list and pack requests into callbacks. The first two set their headers,
 * note the start time and go through the shared Get, and their callbacks sort the answer in a
 * fixed order: not modified, failed, unreadable, usable. Pack requests hand the raw response
 * straight to the caller. Initialize has to come first, because Get calls the provider it stores.
 * Ids of open requests sit in one shared list, which Get fills, answers shorten and Dispose
 * empties.
 */
#include "modules/liveops/backend/live_ops_backend_api.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/net/reachability.h"
#include "engine/platform/screen.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/utils/live_ops_time.h"

namespace plumbay {

void LiveOps::CdnResponseUrls::Describe(TypeBuilder<CdnResponseUrls>& type) {
  type.Field("api", &CdnResponseUrls::api);
}

void LiveOps::CdnResponse::Describe(TypeBuilder<CdnResponse>& type) {
  type.Field("success", &CdnResponse::success)
      .Field("content", &CdnResponse::content)
      .Field("errors", &CdnResponse::errors);
}

namespace {

// A timeout of 30 gives "timeout=30, max=1000".
std::string KeepAlive(int timeout) { return Format("timeout={0}, max=1000", timeout); }

// `start` is the moment taken just before the request went out, so the reported time covers the
// whole exchange.
ServerFallbackData ServerFailure(const std::string& url, const WebRequestResponse& response, DateTime start) {
  ServerFallbackData failure;
  failure.Url = url;
  failure.Message = response.Error;
  failure.ServerCode = static_cast<int>(response.Code);
  failure.Time1s = LiveOpsTimeManager::GetTime1s(start);
  return failure;
}

// A document, with a list of events; null events are left out.
std::shared_ptr<LiveOpsConfig> ReadConfig(std::string_view text) {
  auto config = std::make_shared<LiveOpsConfig>();
  // An empty body is read as a JSON null, so it fails with the same message as a literal null.
  ReadJsonText(text.empty() ? "null" : text, [&](const JsonReader& in) {
    if (in.IsNull()) throw JsonError("the answer holds no configuration");
    Codec<LiveOpsConfig>::Read(in, *config);
  });
  // Must stand before the erase, which dereferences the list.
  if (!config->content) throw JsonError("the configuration's content is null");
  // [A, null, B] becomes [A, B]. A list of nothing but nulls ends up empty and still counts as a
  // valid configuration.
  std::erase(*config->content, nullptr);
  return config;
}

}  // namespace

void LiveOpsSubControllerBackendApi::Initialize(std::function<int()> appIdGet, int timeoutConfig,
                                                int timeoutContent,
                                                std::shared_ptr<IWebRequestProvider> provider) {
  _appIdGet = std::move(appIdGet);
  _timeoutConfig = timeoutConfig;
  _timeoutContent = timeoutContent;
  _provider = std::move(provider);
}

bool LiveOpsSubControllerBackendApi::IsInternetConnection() const { return Reachability::HasNetwork(); }

void LiveOpsSubControllerBackendApi::Get(const std::string& url, int timeout, const HttpHeaders& headers,
                                         IWebRequestProvider::Callback callback, uint64_t maxBodyBytes) {
  // A provider may answer before it returns; such a request is never listed as open.
  auto answeredEarly = std::make_shared<bool>(false);
  const auto requests = _requests;
  const IWebRequestProvider::Handle handle = _provider->Get(
      url, timeout, headers,
      [requests, answeredEarly, callback = std::move(callback)](const WebRequestResponse& response) {
        *answeredEarly = true;
        // The id goes before the callback runs, so a Dispose called from inside the callback does
        // not abort the request that has just been answered.
        if (response.Request) std::erase(*requests, response.Request->Id());
        callback(response);
      },
      {.MaxBodyBytes = maxBodyBytes});
  // After an early answer the erase has already run, so adding the id now would leave an entry
  // that no answer removes. A null handle has no id to list.
  if (handle && !*answeredEarly) requests->push_back(handle->Id());
}

void LiveOpsSubControllerBackendApi::RequestConfig(const std::string& url, const std::string& configHash,
                                                   const std::string& appVersion, FallbackDelegate onError,
                                                   ConfigResult onComplete) {
  HttpHeaders headers;
  // Without a getter the header carries 0.
  headers.Set("x-mirel-vaid", std::to_string(_appIdGet ? _appIdGet() : 0));
  headers.Set("x-mirel-version", appVersion);
  headers.Set("x-mirel-module-version", std::string(LiveOpsConstants::Version));
  headers.Set("x-mirel-screen-resolution", Format("{0}x{1}", Screen::Width(), Screen::Height()));
  if (configHash.empty()) headers.Set("etag", "new");
  const DateTime start = LiveOpsTimeManager::Now();
  Get(url, _timeoutConfig, headers,
      [url, configHash, start, onError = std::move(onError),
       onComplete = std::move(onComplete)](const WebRequestResponse& response) {
        // Tested before Success, so a 304 counts as completion whatever that flag says. The caller
        // gets its own hash back and can go on using what it has saved.
        if (response.Code == NotModified) {
          onComplete(nullptr, configHash);
          return;
        }
        if (!response.Success) {
          onError(ServerFailure(url, response, start));
          return;
        }
        std::shared_ptr<LiveOpsConfig> config;
        // Only the parsing is inside the try. An exception thrown by onComplete is therefore not
        // mistaken for an unreadable answer and passed to onError as well.
        try {
          config = ReadConfig(response.GetText());
        } catch (const std::exception&) {
          onError(ExceptionFallbackData(std::current_exception()));
          return;
        }
        onComplete(std::move(config), response.GetHeader("etag"));
      });
}

void LiveOpsSubControllerBackendApi::RequestCdn(const std::string& url, const std::string& previousHash,
                                                FallbackDelegate onError, CdnResult onComplete) {
  HttpHeaders headers;
  headers.Set("keep-alive", KeepAlive(_timeoutConfig));
  if (previousHash.empty()) headers.Set("etag", "new");
  const DateTime start = LiveOpsTimeManager::Now();
  Get(url, _timeoutConfig, headers,
      [url, previousHash, start, onError = std::move(onError),
       onComplete = std::move(onComplete)](const WebRequestResponse& response) {
        if (response.Code == NotModified) {
          onComplete(std::nullopt, previousHash);
          return;
        }
        if (!response.Success) {
          onError(ServerFailure(url, response, start));
          return;
        }
        LiveOps::CdnResponse answer;
        try {
          answer = FromJsonText<LiveOps::CdnResponse>(response.GetText());
        } catch (const std::exception&) {
          onError(ExceptionFallbackData(std::current_exception()));
          return;
        }
        // An empty list still counts as a result; only a missing content or a missing list falls
        // through to the failure below.
        if (answer.content && answer.content->api) {
          onComplete(std::move(answer.content->api), response.GetHeader("etag"));
          return;
        }
        ServerFallbackData failure;
        failure.ServerCode = WrongResponseData;
        failure.Time1s = LiveOpsTimeManager::GetTime1s(start);
        // Errors "a" and "b" become one message of two lines; without any, a fixed text is used.
        failure.Message = answer.errors.empty() ? "result is null" : Join(answer.errors, "\n");
        onError(failure);
      });
}

// No sorting happens here: the callback must deal with failures and status codes itself. The body
// limit is the one for packs instead of Get's default for JSON.
void LiveOpsSubControllerBackendApi::RequestResource(const std::string& url,
                                                     IWebRequestProvider::Callback callback) {
  HttpHeaders headers;
  headers.Set("keep-alive", KeepAlive(_timeoutContent));
  Get(url, _timeoutContent, headers, std::move(callback), BodyLimits::Pack);
}

void LiveOpsSubControllerBackendApi::Dispose() {
  // The list is moved out first because an abort may answer at once, and that answer erases from
  // the shared list. Looping over the shared list itself would then break the iteration.
  const std::vector<std::int64_t> open = std::move(*_requests);
  _requests->clear();
  for (const std::int64_t id : open) _provider->Abort(id);
}

}  // namespace plumbay
